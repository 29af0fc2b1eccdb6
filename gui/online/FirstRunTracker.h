#pragma once

#include <string>

// Remembers, in firstrun.xml in the user folder, whether the very first run
// of the game reached its sixteenth manager update. The start-up asks it
// whether this is the first run (such a run is verbose).
//
// There is no network layer on this platform: the upload of a failed first
// run's log is never started, so the log stays on the player's machine.
class FirstRunTracker {
public:
  // Created on first use; reads firstrun.xml and writes it at once on a first run.
  static FirstRunTracker *getInstance();
  static void deleteInstance();

  // True when no readable firstrun.xml existed at creation.
  bool isFirstRun() const { return m_firstRun; }
  bool hasFirstRunSucceeded() const { return m_firstRunSucceeded; }
  bool hasUploadedFirstDebugLog() const { return m_uploadedFirstDebugLog; }
  bool wasUploadAttempted() const { return m_uploadAttempted; }

  // From the sixteenth manager update on: marks a first run as succeeded.
  void update();
  // Every manager update: checks a running upload (none on this platform).
  void pollUpload();

  const std::string &getFilePath() const { return m_filePath; }

private:
  FirstRunTracker();
  FirstRunTracker(const FirstRunTracker &) = delete;
  FirstRunTracker &operator=(const FirstRunTracker &) = delete;

  void save();

  static FirstRunTracker *s_instance;

  std::string m_filePath;
  bool m_firstRun = true;
  bool m_firstRunSucceeded = false;
  bool m_succeededMarked = false;
  bool m_uploadedFirstDebugLog = false;
  bool m_uploadAttempted = false;
};
