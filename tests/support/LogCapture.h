#pragma once

// Every SDL_Log line written while it lives; the log's output before it
// comes back when it goes.

#include <SDL.h>

#include <string>
#include <vector>

struct LogCapture {
  std::vector<std::string> lines;

  LogCapture() {
    SDL_LogGetOutputFunction(&m_before, &m_beforeData);
    SDL_LogSetOutputFunction(&LogCapture::output, this);
  }
  ~LogCapture() { SDL_LogSetOutputFunction(m_before, m_beforeData); }
  LogCapture(const LogCapture &) = delete;
  LogCapture &operator=(const LogCapture &) = delete;

  // A line holds this part.
  bool has(const std::string &part) const {
    for (const std::string &l : lines)
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }
  bool hasPrefix(const std::string &prefix) const {
    for (const std::string &l : lines)
      if (l.compare(0, prefix.size(), prefix) == 0)
        return true;
    return false;
  }
  // Lines that are exactly this text.
  int count(const std::string &text) const {
    int n = 0;
    for (const std::string &l : lines)
      if (l == text)
        n++;
    return n;
  }
  // Every line, for a failure message.
  std::string all() const {
    std::string s;
    for (const std::string &l : lines)
      s += l + "\n";
    return s;
  }

private:
  static void output(void *self, int, SDL_LogPriority, const char *message) {
    static_cast<LogCapture *>(self)->lines.push_back(message);
  }
  SDL_LogOutputFunction m_before = nullptr;
  void *m_beforeData = nullptr;
};
