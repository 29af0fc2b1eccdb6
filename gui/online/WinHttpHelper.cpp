/*
 * Runs one HTTP transfer on a curl easy handle attached to a shared multi stack. The constructor
 * configures and attaches the handle; curl's callbacks then move the state from sent through
 * awaiting to reading while they collect the body, and onTransferDone settles the result. Outcomes
 * only raise a close flag, and closeIfWanted frees the handle later, because curl forbids removing
 * a handle from inside its own callbacks.
 */
#include "online/WinHttpHelper.h"

#include <cstring>

#include "data/DebugLog.h"
#include "online/CurlLibrary.h"

namespace PGUI {

namespace {

std::string s_extraCertificate;

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// The scheme decides the protocol; anything but http(s) could reach local
// files or other services.
bool isWebAddress(const std::string &url) {
  std::string head = url.substr(0, 8);
  for (char &c : head)
    if (c >= 'A' && c <= 'Z')
      c = (char)(c - 'A' + 'a');
  return head.compare(0, 7, "http://") == 0 || head.compare(0, 8, "https://") == 0;
}

} // namespace

// A label that is already long enough gets no dots and is not cut: the constructor's label has 21
// characters, so the colon alone makes 22.
void logPaddedValue(const std::string &label, long long value) {
  std::string text = label + ":";
  while (text.size() < 22)
    text += ".";
  log(text + std::to_string(value));
}

void WinHttpHelper::setExtraTrustedCertificate(const std::string &pem) { s_extraCertificate = pem; }

// The buffer has one byte more than the largest accepted chunk, which leaves room for a closing
// zero. A failed setup does not throw; it leaves a helper whose state is FAILED.
WinHttpHelper::WinHttpHelper(CURLM *multi, const std::string &url, const std::string &body, bool binary,
                             size_t maxBytes, long wallTimeoutSeconds)
    : m_readBuffer(kReadSize + 1, 0), m_binary(binary), m_maxBytes(maxBytes) {
  // The body goes up to its first zero byte; an empty one makes a GET.
  m_body = std::string(body.c_str());
  const size_t slashes = url.find("//");
  m_url = slashes == std::string::npos ? url : url.substr(slashes + 2);
  if (!setUp(multi, url, wallTimeoutSeconds))
    markFailed();
  closeIfWanted();
  logPaddedValue("winhttphelper setup: ", 1);
}

// An early return leaves what was created so far in the members; the constructor then marks the
// failure and closeRequest frees it.
bool WinHttpHelper::setUp(CURLM *multi, const std::string &url, long wallTimeoutSeconds) {
  m_curl = CurlLibrary::get();
  if (!multi || !m_curl) {
    logError(CURLE_FAILED_INIT);
    return false;
  }
  if (!isWebAddress(url)) {
    logError(CURLE_UNSUPPORTED_PROTOCOL);
    return false;
  }
  const CurlLibrary &curl = *m_curl;
  m_request = curl.easy_init();
  if (!m_request) {
    logError(CURLE_FAILED_INIT);
    return false;
  }
  CURL *c = m_request;
  // The manager's collectFinished reads this pointer back to find the helper of a finished handle.
  curl.easy_setopt(c, CURLOPT_PRIVATE, this);
  if (curl.easy_setopt(c, CURLOPT_URL, url.c_str()) != CURLE_OK) {
    logError(CURLE_URL_MALFORMAT);
    return false;
  }
  curl.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With redirects off, a 302 answer arrives in headersEnded and fails there like any other status
  // that is not 200.
  curl.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate matches the host name; the peer check above covers
  // only its chain of trust.
  curl.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(c, CURLOPT_HTTP_VERSION, (long)CURL_HTTP_VERSION_1_1);
  curl.easy_setopt(c, CURLOPT_USERAGENT, "Munchora3/1.0");
  // Asks curl for chunks that fit the read buffer, since onWrite fails the transfer on a larger
  // one.
  curl.easy_setopt(c, CURLOPT_BUFFERSIZE, (long)kReadSize);
  curl.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)m_maxBytes);
  // The limits in poll advance only with the steps passed to it. A caller blocking in the
  // manager's perform makes no poll calls, so this is the limit that ends its wait.
  if (wallTimeoutSeconds > 0)
    curl.easy_setopt(c, CURLOPT_TIMEOUT, wallTimeoutSeconds);
  // Only the headers the protocol needs: curl's own defaults are removed.
  m_headers = curl.slist_append(m_headers, "Accept:");
  // A name with nothing after the colon removes that header. Otherwise curl may announce a larger
  // POST with "Expect: 100-continue" and wait for the interim answer.
  m_headers = curl.slist_append(m_headers, "Expect:");
  m_headers = curl.slist_append(m_headers, "Content-Type:");
  curl.easy_setopt(c, CURLOPT_HTTPHEADER, m_headers);
  if (!m_body.empty()) {
    curl.easy_setopt(c, CURLOPT_POSTFIELDSIZE, (long)m_body.size());
    // This turns the request into a POST. Curl does not copy the text, so it must come from the
    // member, which has to stay unchanged until the handle is closed.
    curl.easy_setopt(c, CURLOPT_POSTFIELDS, m_body.c_str());
  }
  curl.easy_setopt(c, CURLOPT_HEADERFUNCTION, &WinHttpHelper::onHeader);
  curl.easy_setopt(c, CURLOPT_HEADERDATA, this);
  curl.easy_setopt(c, CURLOPT_WRITEFUNCTION, &WinHttpHelper::onWrite);
  curl.easy_setopt(c, CURLOPT_WRITEDATA, this);
  curl.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &WinHttpHelper::onProgress);
  curl.easy_setopt(c, CURLOPT_XFERINFODATA, this);
  // Curl calls the progress function only when this option is switched off.
  curl.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (!s_extraCertificate.empty()) {
    curl.easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &WinHttpHelper::onSslContext);
    curl.easy_setopt(c, CURLOPT_SSL_CTX_DATA, this);
  }
  m_requestHandleOpen = true;
  m_multi = multi;
  const CURLMcode added = curl.multi_add_handle(multi, c);
  if (added != CURLM_OK) {
    // closeRequest takes the handle off the stack only while m_multi is set, and this one was
    // never added.
    m_multi = nullptr;
    logError(CURLE_FAILED_INIT);
    return false;
  }
  if (m_state != FAILED && m_state != SENT && m_state != COMPLETE)
    m_state = SENT;
  return true;
}

WinHttpHelper::~WinHttpHelper() {
  closeRequest();
  delete[] m_responseBytes;
}

void WinHttpHelper::logError(long code) { log("Error " + std::to_string(code) + " has occurred."); }

// The first outcome wins: once the state is final, a later failure or completion changes nothing.
void WinHttpHelper::markFailed() {
  if (isFinal())
    return;
  m_state = FAILED;
  m_closeWanted = true;
}

void WinHttpHelper::markComplete() {
  if (isFinal())
    return;
  m_state = COMPLETE;
  m_closeWanted = true;
}

void WinHttpHelper::closeIfWanted() {
  if (m_closeWanted)
    closeRequest();
}

// The header list goes last because curl uses it for as long as the handle exists. Members are
// nulled on the way, so a repeated call does nothing.
void WinHttpHelper::closeRequest() {
  m_closeWanted = false;
  // Both exist only once the library has loaded.
  if (m_request) {
    if (m_multi)
      m_curl->multi_remove_handle(m_multi, m_request);
    m_curl->easy_cleanup(m_request);
    m_request = nullptr;
  }
  m_multi = nullptr;
  if (m_headers) {
    m_curl->slist_free_all(m_headers);
    m_headers = nullptr;
  }
  m_requestHandleOpen = false;
}

bool WinHttpHelper::headersEnded() {
  long code = 0;
  if (m_curl->easy_getinfo(m_request, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK) {
    logError(CURLE_BAD_FUNCTION_ARGUMENT);
    markFailed();
    return false;
  }
  // An interim answer is followed by the real one.
  if (code >= 100 && code < 200)
    return true;
  if (code != 200) {
    logError(CURLE_HTTP_RETURNED_ERROR);
    markFailed();
    return false;
  }
  // Stays negative when the server announces no length; the byte count in onWrite then limits the
  // body.
  curl_off_t length = -1;
  m_curl->easy_getinfo(m_request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length > 0 && (size_t)length > m_maxBytes) {
    logError(CURLE_FILESIZE_EXCEEDED);
    markFailed();
    return false;
  }
  if (m_state != FAILED && m_state != READING && m_state != COMPLETE)
    m_state = READING;
  return true;
}

// Curl calls this once per header line. Returning anything but the given length aborts the
// transfer, which is how the 0 returns stop it.
size_t WinHttpHelper::onHeader(char *data, size_t size, size_t count, void *target) {
  WinHttpHelper *h = static_cast<WinHttpHelper *>(target);
  const size_t length = size * count;
  if (h->isFinal())
    return 0;
  h->m_idleSeconds = 0.0;
  if (h->m_state != FAILED && h->m_state != AWAITING && h->m_state != COMPLETE && h->m_state != READING)
    h->m_state = AWAITING;
  // A header block ends with an empty line. An interim 1xx answer has a block of its own, so this
  // can be true more than once per transfer.
  const bool blankLine = (length == 2 && data[0] == '\r' && data[1] == '\n') || (length == 1 && data[0] == '\n');
  if (blankLine && !h->headersEnded())
    return 0;
  return length;
}

size_t WinHttpHelper::onWrite(char *data, size_t size, size_t count, void *target) {
  WinHttpHelper *h = static_cast<WinHttpHelper *>(target);
  const size_t n = size * count;
  // READING is set only after the headers of a 200 answer have been accepted.
  if (h->isFinal() || h->m_state != READING)
    return 0;
  h->m_idleSeconds = 0.0;
  // Checked before the copy, so the buffer cannot overflow. The total may reach the limit exactly:
  // with a limit of 5000 and 4000 bytes read, 1000 more pass and 1001 fail.
  if (n > (size_t)kReadSize || h->m_chunkTotal + n > h->m_maxBytes) {
    h->logError(CURLE_FILESIZE_EXCEEDED);
    h->markFailed();
    return 0;
  }
  // Clearing everything puts a zero behind the new data; otherwise the text append below would run
  // on into the rest of a longer earlier chunk.
  std::fill(h->m_readBuffer.begin(), h->m_readBuffer.end(), 0);
  std::memcpy(h->m_readBuffer.data(), data, n);
  h->m_chunkTotal += n;
  if (h->m_binary) {
    log("got some data: " + std::to_string(n));
    if (n > 0)
      h->m_chunks.emplace_back(h->m_readBuffer.begin(), h->m_readBuffer.begin() + (long)n);
  } else {
    // A zero byte ends the chunk's text.
    h->m_responseText.append(h->m_readBuffer.data());
  }
  return n;
}

int WinHttpHelper::onProgress(void *target, long long, long long, long long, long long ulNow) {
  WinHttpHelper *h = static_cast<WinHttpHelper *>(target);
  // Sending the body counts as progress too.
  if (ulNow != h->m_lastUploaded) {
    h->m_lastUploaded = ulNow;
    h->m_idleSeconds = 0.0;
  }
  // A non-zero answer makes curl abort a transfer whose outcome is already settled.
  return h->isFinal() ? 1 : 0;
}

// Curl calls this before the TLS handshake, and any result but CURLE_OK stops the connection. The
// store takes its own reference to the certificate, so the one made here is released.
int WinHttpHelper::onSslContext(CURL *, void *sslContext, void *target) {
  const CurlLibrary &tls = *static_cast<WinHttpHelper *>(target)->m_curl;
  if (!tls.bio_new_mem_buf)
    return CURLE_SSL_CERTPROBLEM;
  BIO *bio = tls.bio_new_mem_buf(s_extraCertificate.data(), (int)s_extraCertificate.size());
  if (!bio)
    return CURLE_OUT_OF_MEMORY;
  X509 *certificate = tls.pem_read_bio_x509(bio, nullptr, nullptr, nullptr);
  tls.bio_free(bio);
  if (!certificate)
    return CURLE_SSL_CERTPROBLEM;
  tls.x509_store_add_cert(tls.ssl_ctx_get_cert_store(static_cast<SSL_CTX *>(sslContext)), certificate);
  tls.x509_free(certificate);
  return CURLE_OK;
}

void WinHttpHelper::onTransferDone(int curlCode) {
  // If a callback has already settled the outcome, curl's resulting abort code is not logged as a
  // second error.
  if (!isFinal()) {
    long code = 0;
    if (curlCode != CURLE_OK) {
      logError(curlCode);
      // A result of CURLE_OK is not enough: the status must be 200 and the headers must have been
      // accepted.
      markFailed();
    } else if (m_curl->easy_getinfo(m_request, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 200 ||
               m_state != READING) {
      logError(CURLE_HTTP_RETURNED_ERROR);
      markFailed();
    } else {
      if (m_binary) {
        log("got some data: 0");
        // One block of the whole size, filled from the chunks in order.
        m_responseSize = (int)m_chunkTotal;
        // An empty body still gets a non-null block, of size 0, so null keeps meaning that there
        // is nothing to take.
        m_responseBytes = new unsigned char[m_chunkTotal];
        size_t at = 0;
        for (const std::vector<unsigned char> &chunk : m_chunks) {
          std::memcpy(m_responseBytes + at, chunk.data(), chunk.size());
          at += chunk.size();
        }
        m_chunks.clear();
      }
      markComplete();
    }
  }
  m_closeWanted = true;
}

// Data in either direction resets the idle time but not the total. The limits themselves still
// pass: 12.0 idle seconds go on, 12.5 fail.
void WinHttpHelper::poll(double stepSeconds) {
  m_idleSeconds += stepSeconds;
  m_totalSeconds += stepSeconds;
  if (!isFinal() && (m_idleSeconds > kIdleLimitSeconds || m_totalSeconds > kTotalLimitSeconds)) {
    markFailed();
    log("WinHttpHelper Timeout");
  }
  closeIfWanted();
}

// Clearing the pointer passes the ownership on, as the destructor deletes whatever is still held.
unsigned char *WinHttpHelper::takeResponseBytes(int &size) {
  unsigned char *bytes = m_responseBytes;
  size = bytes ? m_responseSize : 0;
  m_responseBytes = nullptr;
  m_responseSize = 0;
  return bytes;
}

} // namespace PGUI
