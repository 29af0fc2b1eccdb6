#pragma once

#include <string>

// How each world's generated levels look and play: the view, the art, the
// player creature's start type, water and sky, the floor colour and the
// songs. Indexed by world (0 office to 6 clay ufo).
struct CampaignWorld {
  int world;
  const char *prefix;    // of the world's level names, "pc_" ...
  const char *worldType; // the settings' "worldtype"
  const char *viewType;  // "topdown", "sidescrollwater" or "sidescrollair"
  const char *artType;   // "cell" or "clay"
  int startType;         // the player start's entity type
  int waterStyle;        // of the sea in a water level
  float background[3];
  float walls[3];        // the tint of the wall blocks
  const char *music;     // the level music script
};

namespace CampaignWorlds {

const int kCount = 7;

const CampaignWorld &get(int world);
// The world a level name's prefix names; -1 for none.
int worldOfLevel(const std::string &levelName);
bool isTopDown(const CampaignWorld &world);
bool hasWater(const CampaignWorld &world);

} // namespace CampaignWorlds
