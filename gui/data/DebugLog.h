#pragma once

#include <cstdio>
#include <string>
#include <vector>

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
  // The next log made goes on at the end of the file instead of starting
  // it afresh: for the lines of a shutdown written after the log closed.
  static void setAppendOnNextOpen(bool append) { s_appendNext = append; }

  // While one lives, the lines this thread writes are kept in lines instead
  // of written, and the shared log is neither made nor touched: work done
  // ahead on another thread hands its lines to the main thread, which
  // writes them where the work would have run.
  class Capture {
  public:
    explicit Capture(std::vector<std::string> &lines);
    ~Capture();
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

  private:
    std::vector<std::string> *m_previous;
  };

private:
  DebugLog();
  // The stand-in a capturing thread is given: it owns no file.
  struct Sink {};
  explicit DebugLog(Sink);
  ~DebugLog();
  DebugLog(const DebugLog &) = delete;
  DebugLog &operator=(const DebugLog &) = delete;

  static DebugLog *s_instance;
  static bool s_verbose;
  static int s_lineCounter;
  static bool s_appendNext;

  std::string m_path;
  FILE *m_file = nullptr;
};
