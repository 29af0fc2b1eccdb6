/*
 * Owns the curl multi stack and a list of shared transfers. addRequest creates the stack on first
 * use and lists the new helper; update moves the I/O, passes finished messages to their helpers
 * and polls them, which closes final ones so that they leave the list. perform does the same I/O
 * for a blocking caller but removes nothing, so finished transfers stay listed until the next
 * update.
 */
#include "online/WinHttpHelperManager.h"

#include "online/CurlLibrary.h"
#include "shell/Timer.h"

using PGUI::CurlLibrary;

WinHttpHelperManager *WinHttpHelperManager::s_instance = nullptr;

WinHttpHelperManager *WinHttpHelperManager::getInstance() {
  if (!s_instance)
    s_instance = new WinHttpHelperManager();
  return s_instance;
}

void WinHttpHelperManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// The manager's update runs every frame from the first: the library loads
// with the first transfer instead.
WinHttpHelperManager::WinHttpHelperManager() {}

WinHttpHelperManager::~WinHttpHelperManager() {
  // A request may outlive the manager in its owner's hands; its handle is
  // closed here, while the stack still exists, and never again.
  for (const boost::shared_ptr<PGUI::WinHttpHelper> &request : m_requests)
    request->closeRequest();
  m_requests.clear();
  // Comes after the loop because curl wants the easy handles removed before their stack is freed.
  if (m_multi)
    m_curl->multi_cleanup(m_multi);
}

boost::shared_ptr<PGUI::WinHttpHelper> WinHttpHelperManager::addRequest(const std::string &url,
                                                                        const std::string &body, bool binary,
                                                                        size_t maxBytes, long wallTimeoutSeconds) {
  // Tried again by each call while there is no stack. If it stays null, the helper below fails in
  // its own setup.
  if (!m_multi && (m_curl = CurlLibrary::get()) != nullptr)
    m_multi = m_curl->multi_init();
  boost::shared_ptr<PGUI::WinHttpHelper> request(
      new PGUI::WinHttpHelper(m_multi, url, body, binary, maxBytes, wallTimeoutSeconds));
  // A helper that failed in its constructor is listed too; the next update drops it, while the
  // caller's reference keeps its state readable.
  m_requests.push_back(request);
  return request;
}

// A message points into curl's memory and does not survive the removal of its handle, so
// onTransferDone only asks for the close and the callers carry it out after this loop.
void WinHttpHelperManager::collectFinished() {
  int queued = 0;
  while (CURLMsg *message = m_curl->multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE)
      continue;
    void *owner = nullptr;
    m_curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    if (owner)
      static_cast<PGUI::WinHttpHelper *>(owner)->onTransferDone(message->data.result);
  }
}

void WinHttpHelperManager::update() {
  if (m_multi) {
    int running = 0;
    m_curl->multi_perform(m_multi, &running);
    collectFinished();
  }
  const double step = Timer::getInstance()->getStepTime();
  for (auto it = m_requests.begin(); it != m_requests.end();) {
    boost::shared_ptr<PGUI::WinHttpHelper> request = *it;
    // Polling before the test lets a transfer that finished in this update's I/O close its handle
    // and leave the list in the same pass.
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
  m_curl->multi_wait(m_multi, nullptr, 0, waitMs, nullptr);
  int running = 0;
  m_curl->multi_perform(m_multi, &running);
  collectFinished();
  // Uses closeIfWanted rather than poll, which would advance the time limits.
  for (const boost::shared_ptr<PGUI::WinHttpHelper> &request : m_requests)
    request->closeIfWanted();
}
