#pragma once

#include <cstddef>
#include <string>

#include <boost/shared_ptr.hpp>

namespace PGUI {
class WinHttpHelper;
} // namespace PGUI

// The handle through which game code starts an HTTP transfer and later asks
// for its outcome and its body. The transfer itself lives in the
// WinHttpHelperManager, which advances it once per frame; a caller that
// must wait drives it with pump.
class HttpRequest {
public:
  enum Status { PENDING = 1, SUCCEEDED = 2, FAILED = 3 };

  // A wall-clock limit of 0 leaves the game-time limits of the transfer;
  // a body over maxResponseBytes fails it.
  explicit HttpRequest(long wallTimeoutSeconds = 0, size_t maxResponseBytes = 1024 * 1024);
  virtual ~HttpRequest();
  HttpRequest(const HttpRequest &) = delete;
  HttpRequest &operator=(const HttpRequest &) = delete;

  // Mode 1 collects the answer as bytes. A request starts once; later
  // calls change nothing.
  virtual void get(const std::string &url, int mode);
  // A POST of the body up to its first zero byte; a GET when that is empty.
  virtual void post(const std::string &url, const std::string &body, int mode);
  // PENDING while the transfer runs, SUCCEEDED after a whole answer of
  // status 200, FAILED otherwise, also for a request never started.
  virtual int getStatus() const;
  virtual std::string getResponseText() const;
  // Hands over the body of a binary transfer, which the caller frees with
  // delete[]; null (size 0) when there is none or it was taken before.
  unsigned char *getResponseBytes(int &size);
  // Advances the transfers, waiting at most waitMs for the network.
  virtual void pump(int waitMs);

  bool isStarted() const { return m_started; }
  int getMode() const { return m_mode; }

private:
  boost::shared_ptr<PGUI::WinHttpHelper> m_helper;
  bool m_started = false;
  int m_mode = 0;
  long m_wallTimeoutSeconds;
  size_t m_maxResponseBytes;
};
