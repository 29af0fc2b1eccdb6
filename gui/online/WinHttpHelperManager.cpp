#include "online/WinHttpHelperManager.h"

#include <curl/curl.h>

#include <mutex>

#include "shell/Timer.h"

WinHttpHelperManager *WinHttpHelperManager::s_instance = nullptr;

namespace {
std::once_flag s_curlReady;
} // namespace

WinHttpHelperManager *WinHttpHelperManager::getInstance() {
  if (!s_instance)
    s_instance = new WinHttpHelperManager();
  return s_instance;
}

void WinHttpHelperManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

WinHttpHelperManager::WinHttpHelperManager() {
  std::call_once(s_curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  m_multi = curl_multi_init();
}

WinHttpHelperManager::~WinHttpHelperManager() {
  // A request may outlive the manager in its owner's hands; its handle is
  // closed here, while the stack still exists, and never again.
  for (const boost::shared_ptr<PGUI::WinHttpHelper> &request : m_requests)
    request->closeRequest();
  m_requests.clear();
  if (m_multi)
    curl_multi_cleanup(m_multi);
}

boost::shared_ptr<PGUI::WinHttpHelper> WinHttpHelperManager::addRequest(const std::string &url,
                                                                        const std::string &body, bool binary,
                                                                        size_t maxBytes, long wallTimeoutSeconds) {
  boost::shared_ptr<PGUI::WinHttpHelper> request(
      new PGUI::WinHttpHelper(m_multi, url, body, binary, maxBytes, wallTimeoutSeconds));
  m_requests.push_back(request);
  return request;
}

void WinHttpHelperManager::collectFinished() {
  int queued = 0;
  while (CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE)
      continue;
    void *owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    if (owner)
      static_cast<PGUI::WinHttpHelper *>(owner)->onTransferDone(message->data.result);
  }
}

void WinHttpHelperManager::update() {
  if (m_multi) {
    int running = 0;
    curl_multi_perform(m_multi, &running);
    collectFinished();
  }
  const double step = Timer::getInstance()->getStepTime();
  for (auto it = m_requests.begin(); it != m_requests.end();) {
    boost::shared_ptr<PGUI::WinHttpHelper> request = *it;
    request->poll(step);
    if (request->isFinal() && !request->isRequestHandleOpen())
      it = m_requests.erase(it);
    else
      ++it;
  }
}

void WinHttpHelperManager::perform(int waitMs) {
  if (!m_multi)
    return;
  curl_multi_wait(m_multi, nullptr, 0, waitMs, nullptr);
  int running = 0;
  curl_multi_perform(m_multi, &running);
  collectFinished();
  for (const boost::shared_ptr<PGUI::WinHttpHelper> &request : m_requests)
    request->closeIfWanted();
}
