#pragma once

#include <cstdio>
#include <string>

// The game's own diagnostic log: numbered lines in "debugfile.txt" in the
// user folder, flushed one by one so the file is whole up to the last line
// even when the process dies. Writes nothing in a verbose run.
class DebugLog {
public:
  static DebugLog *getInstance();
  static void deleteInstance();

  // One line: the running line number, a blank, the text as given.
  void write(std::string text);

  // The start-up's verbose decision; the line counter runs on regardless.
  static void setVerbose(bool verbose) { s_verbose = verbose; }
  static bool isVerbose() { return s_verbose; }

private:
  DebugLog();
  ~DebugLog();
  DebugLog(const DebugLog &) = delete;
  DebugLog &operator=(const DebugLog &) = delete;

  static DebugLog *s_instance;
  static bool s_verbose;
  static int s_lineCounter;
  // The file this run has started already.
  static std::string s_openedPath;

  std::string m_path;
  FILE *m_file = nullptr;
};
