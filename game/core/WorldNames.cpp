/*
 * Turns a world number from 0 to 6 into its names and indices through tables that share one order,
 * so a new world needs an entry at the same place in each. Other numbers give "none", -1 or an
 * empty name.
 */
#include "core/WorldNames.h"

#include "text/StringTable.h"

namespace {

const int kWorldNameCount = 7;

const char *const kInternalNames[kWorldNameCount] = {"paperclip", "atlantis",  "house",  "worldufo",
                                                     "medieval",  "clayocean", "clayufo"};
const char *const kShortNames[kWorldNameCount] = {"paperclip", "atlantis", "house", "worldufo",
                                                  "medieval",  "clay",     "none"};
// Worlds 5 and 6 share display index 5.
const int kDisplayIndices[kWorldNameCount] = {0, 1, 2, 3, 4, 5, 5};

bool isWorld(int world) { return world >= 0 && world < kWorldNameCount; }

} // namespace

std::string worldInternalName(int world) { return isWorld(world) ? kInternalNames[world] : "none"; }

// The match is exact; "none" is in no table entry here and gives -1.
int worldFromInternalName(const std::string &name) {
  for (int world = 0; world < kWorldNameCount; ++world)
    if (name == kInternalNames[world])
      return world;
  return -1;
}

std::string worldShortName(int world) { return isWorld(world) ? kShortNames[world] : "none"; }

int worldDisplayIndex(int world) { return isWorld(world) ? kDisplayIndices[world] : -1; }

int worldTypeIndex(int world) { return isWorld(world) ? world : -1; }

// Returns a reference, so the names are static, with an extra last entry for bad numbers: world 9
// has type -1 and gets names[7], the empty one.
const std::string &worldPlayerEntityName(int world) {
  static const std::string names[kWorldNameCount + 1] = {"paperclipball", "cetus",    "hippo",    "ufo",
                                                         "dragon",        "clay_goo", "clay_ufo", ""};
  int type = worldTypeIndex(world);
  return names[type < 0 ? kWorldNameCount : type];
}

std::string worldPlayerEntityNameCopy(int world) { return worldPlayerEntityName(world); }

std::string worldDisplayName(int world) {
  return StringTable::getInstance()->getString(worldInternalName(world) + "_worldname", "", "", "", "", "");
}

// World 5 looks up "clay_hubname", while its display name uses "clayocean_worldname".
std::string worldHubName(int world) {
  return StringTable::getInstance()->getString(worldShortName(world) + "_hubname", "", "", "", "", "");
}
