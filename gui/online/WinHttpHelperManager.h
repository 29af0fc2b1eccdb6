#pragma once

#include <cstddef>
#include <list>
#include <string>

#include <boost/shared_ptr.hpp>

#include "online/WinHttpHelper.h"

namespace PGUI {
struct CurlLibrary;
}

// Every running HTTP transfer, in the order they were started, over one
// curl multi stack. The manager's update advances them once per frame on
// the main thread without waiting, and drops each transfer once it is
// final and its handle closed.
class WinHttpHelperManager {
public:
  static const size_t kDefaultMaxBytes = 1024 * 1024;

  static WinHttpHelperManager *getInstance();
  static bool exists() { return s_instance != nullptr; }
  // Closes the handle of every transfer still running, once, and frees the stack.
  static void deleteInstance();

  // Starts a transfer: a POST when the body (cut at its first zero byte)
  // is not empty, else a GET.
  boost::shared_ptr<PGUI::WinHttpHelper> addRequest(const std::string &url, const std::string &body, bool binary,
                                                    size_t maxBytes = kDefaultMaxBytes, long wallTimeoutSeconds = 0);

  // One step without waiting: the stack's I/O, then each transfer's poll
  // with the game clock's simulation step.
  void update();
  // For a caller that blocks on a transfer: waits at most waitMs for I/O
  // and advances the stack, with no game-time accounting.
  void perform(int waitMs);

  size_t getRequestCount() const { return m_requests.size(); }

private:
  WinHttpHelperManager();
  ~WinHttpHelperManager();
  WinHttpHelperManager(const WinHttpHelperManager &) = delete;
  WinHttpHelperManager &operator=(const WinHttpHelperManager &) = delete;

  void collectFinished();

  static WinHttpHelperManager *s_instance;

  // Both set by the first transfer, once the library has loaded.
  const PGUI::CurlLibrary *m_curl = nullptr;
  CURLM *m_multi = nullptr;
  std::list<boost::shared_ptr<PGUI::WinHttpHelper>> m_requests;
};
