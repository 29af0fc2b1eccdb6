/*
 * Tells a first run from later ones by whether firstrun.xml can be read, and keeps two flags in
 * that file. The constructor settles the question and writes the file at once on a first run;
 * update() then either marks that run as succeeded or, in a later run, starts the upload of the
 * failed run's log. pollUpload() collects the result and stores it, so the log is not sent again
 * after a success.
 */
#include "online/FirstRunTracker.h"

#include <fstream>
#include <iterator>

#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "online/HttpRequest.h"
#include "shell/SettingsAccess.h"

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
  // Writes "false" for success straight away. If this run dies before update() is reached, the
  // next start finds that value and knows the first run failed.
  if (m_firstRun)
    save();
}

FirstRunTracker::~FirstRunTracker() = default;

void FirstRunTracker::update() {
  // m_firstRun stays true for the whole run, so m_succeededMarked is what keeps the file from
  // being written again on each update.
  if (m_firstRun && !m_succeededMarked) {
    m_firstRunSucceeded = true;
    save();
    m_succeededMarked = true;
  }
  if (m_firstRun || m_firstRunSucceeded || m_uploadedFirstDebugLog || m_uploadAttempted)
    return;
  startUpload();
  // Set even when startUpload() gave up early, which limits a run to one attempt.
  m_uploadAttempted = true;
}

void FirstRunTracker::startUpload() {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  const std::string address = settings ? settings->getFirstRunReportUrl() : std::string();
  // The log describes the player's machine: it only travels encrypted, to
  // an address the settings name.
  if (address.compare(0, 8, "https://") != 0)
    return;
  std::ifstream in(Paths::getInstance()->getUserFolder() + "firstverboselog.txt", std::ios::binary);
  if (!in)
    return;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxLogBytes)
    return;
  in.seekg(0, std::ios::beg);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  m_upload.reset(new HttpRequest());
  m_upload->post(address, text, 0);
}

void FirstRunTracker::pollUpload() {
  if (!m_upload || m_upload->getStatus() == HttpRequest::PENDING)
    return;
  if (m_upload->getStatus() == HttpRequest::SUCCEEDED) {
    m_uploadedFirstDebugLog = true;
    save();
  }
  // A failed upload is dropped without saving: the file still says "false", so the next run tries
  // again.
  m_upload.reset();
}

void FirstRunTracker::save() {
  XmlDocument doc;
  XmlElement root("firstruntracker");
  root.setString("firstrunsucceeded", m_firstRunSucceeded ? "true" : "false");
  root.setString("uploadedfirstdebuglog", m_uploadedFirstDebugLog ? "true" : "false");
  doc.setRoot(root);
  doc.saveFile(m_filePath);
}
