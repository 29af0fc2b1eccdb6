#pragma once

#include <memory>
#include <string>

class HttpRequest;

// Remembers, in firstrun.xml in the user folder, whether the very first run
// of the game reached its sixteenth manager update. The start-up asks it
// whether this is the first run (such a run is verbose). A later run
// sends a failed first run's log once, by POST, to the report address of
// the settings; without an https address, or with a log over 1 MB,
// nothing leaves the machine.
class FirstRunTracker {
public:
  static const long kMaxLogBytes = 1024 * 1024;

  // Created on first use; reads firstrun.xml and writes it at once on a first run.
  static FirstRunTracker *getInstance();
  static bool exists() { return s_instance != nullptr; }
  // Deletes the running upload with the tracker.
  static void deleteInstance();

  // True when no readable firstrun.xml existed at creation.
  bool isFirstRun() const { return m_firstRun; }
  bool hasFirstRunSucceeded() const { return m_firstRunSucceeded; }
  bool hasUploadedFirstDebugLog() const { return m_uploadedFirstDebugLog; }
  bool wasUploadAttempted() const { return m_uploadAttempted; }
  bool isUploading() const { return m_upload != nullptr; }

  // From the sixteenth manager update on: marks a first run as succeeded,
  // or starts the upload of a failed one's log.
  void update();
  // Every manager update: the outcome of a running upload.
  void pollUpload();

  const std::string &getFilePath() const { return m_filePath; }

private:
  FirstRunTracker();
  ~FirstRunTracker();
  FirstRunTracker(const FirstRunTracker &) = delete;
  FirstRunTracker &operator=(const FirstRunTracker &) = delete;

  void save();
  void startUpload();

  static FirstRunTracker *s_instance;

  std::string m_filePath;
  bool m_firstRun = true;
  bool m_firstRunSucceeded = false;
  bool m_succeededMarked = false;
  bool m_uploadedFirstDebugLog = false;
  bool m_uploadAttempted = false;
  std::unique_ptr<HttpRequest> m_upload;
};
