#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace PGUI {

struct CurlLibrary;

// One asynchronous HTTP transfer (a GET, or a POST with a text body) over a
// handle of the manager's curl multi stack. Everything runs on the main
// thread: curl calls back only from inside the manager's update.
//
// Only http and https are fetched; https checks the server's certificate
// against the system store, and no redirect is followed. An answer other
// than 200, a body over its limit, 12 s of game time without progress and
// 60 s of game time in all end the transfer as failed.
class WinHttpHelper {
public:
  enum State { CREATED = 0, FAILED = 1, SENT = 2, AWAITING = 3, READING = 4, COMPLETE = 5 };
  static const int kReadSize = 2000;
  static constexpr double kIdleLimitSeconds = 12.0;
  static constexpr double kTotalLimitSeconds = 60.0;

  // Starts the transfer at once on the multi stack. A wall-clock limit of 0
  // leaves only the game-time limits.
  WinHttpHelper(CURLM *multi, const std::string &url, const std::string &body, bool binary, size_t maxBytes,
                long wallTimeoutSeconds);
  ~WinHttpHelper();
  WinHttpHelper(const WinHttpHelper &) = delete;
  WinHttpHelper &operator=(const WinHttpHelper &) = delete;

  // Once per manager update: the idle and total limits in game time.
  void poll(double stepSeconds);
  // The multi stack reports the transfer done with curl's result code.
  void onTransferDone(int curlCode);
  // Closes the request handle when an outcome asked for it; only outside
  // curl's callbacks.
  void closeIfWanted();
  // Removes the handle from the multi stack and frees it; once only.
  void closeRequest();

  int getState() const { return m_state; }
  bool isFinal() const { return m_state == FAILED || m_state == COMPLETE; }
  bool isRequestHandleOpen() const { return m_requestHandleOpen; }
  const std::string &getUrl() const { return m_url; }
  const std::string &getResponseText() const { return m_responseText; }
  // Hands the body of a binary transfer over (the caller frees it with
  // delete[]); null when there is none or it was taken before.
  unsigned char *takeResponseBytes(int &size);

  // Test-only: one more certificate authority (PEM) trusted beside the
  // system store by transfers started afterwards; empty removes it.
  static void setExtraTrustedCertificate(const std::string &pem);

private:
  static size_t onHeader(char *data, size_t size, size_t count, void *helper);
  static size_t onWrite(char *data, size_t size, size_t count, void *helper);
  static int onProgress(void *helper, long long dlTotal, long long dlNow, long long ulTotal, long long ulNow);
  static int onSslContext(CURL *curl, void *sslContext, void *helper);

  bool setUp(CURLM *multi, const std::string &url, long wallTimeoutSeconds);
  void logError(long code);
  void markFailed();
  void markComplete();
  bool headersEnded();

  std::string m_responseText;
  std::vector<char> m_readBuffer;
  bool m_binary;
  unsigned char *m_responseBytes = nullptr;
  int m_responseSize = 0;
  std::list<std::vector<unsigned char>> m_chunks;
  size_t m_chunkTotal = 0;
  const CurlLibrary *m_curl = nullptr;
  CURLM *m_multi = nullptr;
  CURL *m_request = nullptr;
  curl_slist *m_headers = nullptr;
  int m_state = CREATED;
  std::string m_url;
  std::string m_body;
  bool m_requestHandleOpen = false;
  bool m_closeWanted = false;
  double m_idleSeconds = 0.0;
  double m_totalSeconds = 0.0;
  size_t m_maxBytes;
  long long m_lastUploaded = 0;
};

// Appends ":" to the label, pads it with "." to 22 characters and writes it
// with the value to the debug log.
void logPaddedValue(const std::string &label, long long value);

} // namespace PGUI
