#include "data/XmlReadAhead.h"

#include "data/XmlDocument.h"

XmlReadAhead::XmlReadAhead(std::string path, std::function<void(XmlDocument &)> then)
    : m_path(std::move(path)), m_document(new XmlDocument()) {
  // The thread owns the document and the flag until it is joined.
  m_thread = std::thread([this, then] {
    m_loaded = m_document->loadFileQuietly(m_path);
    if (m_loaded && then)
      then(*m_document);
  });
}

XmlReadAhead::~XmlReadAhead() { join(); }

void XmlReadAhead::join() {
  if (m_thread.joinable())
    m_thread.join();
}

bool XmlReadAhead::take(const std::string &path, XmlDocument &out) {
  join();
  if (m_taken || path != m_path || !m_loaded)
    return false;
  m_taken = true;
  out.swap(*m_document);
  return true;
}
