#pragma once

// What the fuzzers of a profile's save files share: the settings that name
// the files, an empty profile list (so that nothing saves on its own), the
// level catalogue, and the names of a few of its levels.

#include "ReaderFuzzSupport.h"

#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/DisplayModes.h"
#include "text/StringTable.h"

#include <cmath>
#include <string>
#include <vector>

namespace progressfuzz {

using readerfuzz::check;

// The profile whose files the fuzzers read.
const char *const kProfile = "Fuzzing Player";

inline void makeSettings() {
  DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
  Options::getInstance();
  StringTable::getInstance();
  Profiles::getInstance();
  check(!Profiles::getInstance()->hasActiveProfile());
  LevelDefinitions::getInstance();
}

// The first main levels of the first worlds.
inline std::vector<std::string> someLevels() {
  std::vector<std::string> names;
  for (int world = 0; world < 4; ++world)
    if (HubLevels *hub = LevelDefinitions::getInstance()->getHub(world))
      for (int i = 0; i < hub->getMainLevelCount() && i < 2; ++i)
        names.push_back(hub->getMainLevel(i)->getName());
  check(!names.empty());
  return names;
}

inline bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace progressfuzz
