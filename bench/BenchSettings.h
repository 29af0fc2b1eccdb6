// Settings the world benchmarks share: a scratch folder for the user files,
// a 1920 x 1080 display and the game's 16 ms frame step, set once per run.
#pragma once

#include <cstdlib>
#include <string>

#include "core/Options.h"
#include "shell/Timer.h"

inline void useBenchSettings(const char *tag) {
  static bool done = false;
  if (done)
    return;
  done = true;
  std::string pattern = std::string("/tmp/") + tag + "_XXXXXX";
  if (mkdtemp(&pattern[0]))
    setenv("XDG_DATA_HOME", pattern.c_str(), 1);
  Options::getInstance()->setActiveWidth(1920);
  Options::getInstance()->setActiveHeight(1080);
  g_stepTime = 0.016;
}
