/*
 * Writes numbered log lines to one shared file, or hands them to a vector while the calling thread
 * has a capture. The capture pointer is per thread, so other threads are unaffected by it. The
 * append flag is read once, when the next instance is made.
 */
#include "data/DebugLog.h"

#include "data/Paths.h"

DebugLog *DebugLog::s_instance = nullptr;
bool DebugLog::s_verbose = false;
int DebugLog::s_lineCounter = 0;
bool DebugLog::s_appendNext = false;

namespace {

thread_local std::vector<std::string> *t_capture = nullptr;

} // namespace

// The previous target is kept so that captures can nest; they must end in reverse order for the
// right one to come back.
DebugLog::Capture::Capture(std::vector<std::string> &lines) : m_previous(t_capture) { t_capture = &lines; }

DebugLog::Capture::~Capture() { t_capture = m_previous; }

DebugLog *DebugLog::getInstance() {
  if (t_capture) {
    static DebugLog sink{Sink()};
    return &sink;
  }
  if (!s_instance)
    s_instance = new DebugLog();
  return s_instance;
}

void DebugLog::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

DebugLog::DebugLog() {
  bool append = s_appendNext;
  s_appendNext = false;
  if (s_verbose)
    return;
  m_path = Paths::getInstance()->getUserFolder() + "debugfile.txt";
  // A missing or read-only user folder leaves the log off.
  m_file = fopen(m_path.c_str(), append ? "a" : "w");
}

DebugLog::DebugLog(Sink) {}

DebugLog::~DebugLog() {
  if (m_file)
    fclose(m_file);
}

void DebugLog::write(std::string text) {
  if (t_capture) {
    t_capture->push_back(std::move(text));
    return;
  }
  int n = ++s_lineCounter;
  if (s_verbose || !m_file)
    return;
  std::string line = std::to_string(n) + " " + text + "\n";
  fwrite(line.data(), 1, line.size(), m_file);
  fflush(m_file);
}
