#include "online/FirstRunTracker.h"

#include "data/Paths.h"
#include "data/XmlDocument.h"

FirstRunTracker *FirstRunTracker::s_instance = nullptr;

FirstRunTracker *FirstRunTracker::getInstance() {
  if (!s_instance)
    s_instance = new FirstRunTracker();
  return s_instance;
}

void FirstRunTracker::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

namespace {

// Only the exact words count; anything else leaves the flag false.
bool readFlag(const XmlElement &element, const char *name) {
  std::string text;
  element.getString(name, text);
  return text == "true";
}

} // namespace

FirstRunTracker::FirstRunTracker() {
  m_filePath = Paths::getInstance()->getUserFolder() + "firstrun.xml";
  XmlDocument doc;
  doc.loadFile(m_filePath);
  if (doc.isLoaded()) {
    XmlElement root = doc.getRoot();
    if (root.isValid()) {
      m_firstRun = false;
      m_firstRunSucceeded = readFlag(root, "firstrunsucceeded");
      m_uploadedFirstDebugLog = readFlag(root, "uploadedfirstdebuglog");
    }
  }
  if (m_firstRun)
    save();
}

void FirstRunTracker::update() {
  if (m_firstRun && !m_succeededMarked) {
    m_firstRunSucceeded = true;
    save();
    m_succeededMarked = true;
  }
  if (m_firstRun || m_firstRunSucceeded || m_uploadedFirstDebugLog || m_uploadAttempted)
    return;
  // Without a network layer the earlier first run's log is not sent; one
  // attempt per run, as with a failed request.
  m_uploadAttempted = true;
}

void FirstRunTracker::pollUpload() {}

void FirstRunTracker::save() {
  XmlDocument doc;
  XmlElement root("firstruntracker");
  root.setString("firstrunsucceeded", m_firstRunSucceeded ? "true" : "false");
  root.setString("uploadedfirstdebuglog", m_uploadedFirstDebugLog ? "true" : "false");
  doc.setRoot(root);
  doc.saveFile(m_filePath);
}
