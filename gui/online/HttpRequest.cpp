/*
 * Wraps one transfer owned jointly with the helper manager: post() registers it there, and the
 * query methods translate the helper's state and body for the caller. get() is a post() with an
 * empty body, so both share the rule that an object starts only once.
 */
#include "online/HttpRequest.h"

#include "online/WinHttpHelper.h"
#include "online/WinHttpHelperManager.h"

HttpRequest::HttpRequest(long wallTimeoutSeconds, size_t maxResponseBytes)
    : m_wallTimeoutSeconds(wallTimeoutSeconds), m_maxResponseBytes(maxResponseBytes) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::get(const std::string &url, int mode) { post(url, std::string(), mode); }

void HttpRequest::post(const std::string &url, const std::string &body, int mode) {
  if (m_started)
    return;
  m_mode = mode;
  m_helper = WinHttpHelperManager::getInstance()->addRequest(url, body, mode == 1, m_maxResponseBytes,
                                                             m_wallTimeoutSeconds);
  m_started = true;
}

int HttpRequest::getStatus() const {
  // No helper means the request was never started, so a caller polling it sees a failure instead
  // of waiting for ever.
  if (!m_helper)
    return FAILED;
  switch (m_helper->getState()) {
  case PGUI::WinHttpHelper::COMPLETE:
    return SUCCEEDED;
  case PGUI::WinHttpHelper::FAILED:
    return FAILED;
  default:
    return PENDING;
  }
}

std::string HttpRequest::getResponseText() const { return m_helper ? m_helper->getResponseText() : std::string(); }

unsigned char *HttpRequest::getResponseBytes(int &size) {
  size = 0;
  return m_helper ? m_helper->takeResponseBytes(size) : nullptr;
}

void HttpRequest::pump(int waitMs) {
  // Without this check, pumping could touch the manager after its deletion.
  if (m_helper && WinHttpHelperManager::exists())
    WinHttpHelperManager::getInstance()->perform(waitMs);
}
