#include "data/DebugLog.h"

#include "data/Paths.h"

DebugLog *DebugLog::s_instance = nullptr;
bool DebugLog::s_verbose = false;
int DebugLog::s_lineCounter = 0;
std::string DebugLog::s_openedPath;

DebugLog *DebugLog::getInstance() {
  if (!s_instance)
    s_instance = new DebugLog();
  return s_instance;
}

void DebugLog::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

DebugLog::DebugLog() {
  if (s_verbose)
    return;
  m_path = Paths::getInstance()->getUserFolder() + "debugfile.txt";
  // A missing or read-only user folder leaves the log off. Lines written
  // after the manager closed the log (the shutdown's last ones) go on at
  // its end rather than wiping it.
  m_file = fopen(m_path.c_str(), m_path == s_openedPath ? "a" : "w");
  if (m_file)
    s_openedPath = m_path;
}

DebugLog::~DebugLog() {
  if (m_file)
    fclose(m_file);
}

void DebugLog::write(std::string text) {
  int n = ++s_lineCounter;
  if (s_verbose || !m_file)
    return;
  std::string line = std::to_string(n) + " " + text + "\n";
  fwrite(line.data(), 1, line.size(), m_file);
  fflush(m_file);
}
