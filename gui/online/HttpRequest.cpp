#include "online/HttpRequest.h"

#include <curl/curl.h>

namespace {

std::once_flag s_curlReady;

} // namespace

HttpRequest::HttpRequest(long timeoutSeconds, size_t maxResponseBytes)
    : m_timeoutSeconds(timeoutSeconds), m_maxResponseBytes(maxResponseBytes) {}

HttpRequest::~HttpRequest() {
  if (m_thread.joinable())
    m_thread.join();
}

void HttpRequest::post(const std::string &url, const std::string &body, int) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_started)
    return;
  m_started = true;
  m_status = PENDING;
  std::call_once(s_curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  m_thread = std::thread(&HttpRequest::run, this, url, body);
}

int HttpRequest::getStatus() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_status;
}

std::string HttpRequest::getResponseText() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_responseText;
}

size_t HttpRequest::receive(char *data, size_t size, size_t count, void *target) {
  HttpRequest *request = static_cast<HttpRequest *>(target);
  const size_t length = size * count;
  std::lock_guard<std::mutex> guard(request->m_lock);
  // Handing back less than was given ends the transfer as failed.
  if (request->m_responseText.size() + length > request->m_maxResponseBytes)
    return 0;
  request->m_responseText.append(data, length);
  return length;
}

void HttpRequest::run(std::string url, std::string body) {
  bool succeeded = false;
  if (CURL *curl = curl_easy_init()) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Other schemes (file, ftp, ...) could read or write local files.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Munchora3/1.0");
    if (!body.empty()) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, (long)body.size());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRequest::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    long code = 0;
    if (curl_easy_perform(curl) == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK)
      succeeded = code == 200;
    curl_easy_cleanup(curl);
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_status = succeeded ? SUCCEEDED : FAILED;
}
