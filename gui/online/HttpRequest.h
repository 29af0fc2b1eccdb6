#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

// One HTTP transfer that game code starts and later asks for its outcome
// and its body. The transfer runs on a thread of its own; the status and
// the body are read under the request's lock. Only http and https
// addresses are fetched, https with the server's certificate checked, and
// a transfer that takes too long or answers too much fails.
class HttpRequest {
public:
  enum Status { PENDING = 1, SUCCEEDED = 2, FAILED = 3 };

  explicit HttpRequest(long timeoutSeconds = 10, size_t maxResponseBytes = 64 * 1024);
  // Waits for a running transfer, at most its time limit.
  virtual ~HttpRequest();
  HttpRequest(const HttpRequest &) = delete;
  HttpRequest &operator=(const HttpRequest &) = delete;

  // Starts a POST of the body to the address (a GET when the body is
  // empty); mode 1 asks for the answer as bytes, which this platform keeps
  // as text too. A request starts once; later calls change nothing.
  virtual void post(const std::string &url, const std::string &body, int mode);
  // PENDING while the transfer runs, SUCCEEDED after an answer of status
  // 200 within the limits, else FAILED (also for a request never started).
  virtual int getStatus() const;
  // The answer's body so far.
  virtual std::string getResponseText() const;

private:
  void run(std::string url, std::string body);
  static size_t receive(char *data, size_t size, size_t count, void *request);

  long m_timeoutSeconds;
  size_t m_maxResponseBytes;
  mutable std::mutex m_lock;
  std::thread m_thread;
  bool m_started = false;
  int m_status = FAILED;
  std::string m_responseText;
};
