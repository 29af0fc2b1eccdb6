/*
 * Holds one fixed row of settings per world and finds a world by its number or by the prefix of a
 * level's name; the view tests read only the row they are given.
 */
#include "CampaignWorlds.h"

#include <cstring>

namespace CampaignWorlds {

namespace {

// Rows are looked up by position, so each row's first number must equal its index.
const CampaignWorld kWorlds[kCount] = {
    {0, "pc_", "paperclip", "topdown", "cell", 12, 0, {0.62f, 0.70f, 0.58f}, {0.60f, 0.52f, 0.44f}, "levelmusic_default"},
    {1, "at_", "atlantis", "sidescrollwater", "cell", 18, 0, {0.20f, 0.45f, 0.62f}, {0.42f, 0.46f, 0.50f}, "levelmusic_calm"},
    {2, "hh_", "house", "topdown", "cell", 16, 0, {0.88f, 0.90f, 0.94f}, {0.52f, 0.58f, 0.70f}, "levelmusic_default"},
    {3, "uf_", "worldufo", "sidescrollair", "cell", 17, 0, {0.62f, 0.80f, 0.95f}, {0.36f, 0.62f, 0.30f}, "levelmusic_default"},
    {4, "me_", "medieval", "topdown", "cell", 15, 0, {0.52f, 0.66f, 0.40f}, {0.58f, 0.55f, 0.48f}, "levelmusic_calm"},
    {5, "co_", "clayocean", "sidescrollwater", "clay", 14, 5, {0.30f, 0.55f, 0.70f}, {0.85f, 0.68f, 0.45f}, "levelmusic_calm"},
    {6, "cu_", "clayufo", "sidescrollair", "clay", 13, 5, {0.15f, 0.12f, 0.30f}, {0.50f, 0.38f, 0.60f}, "levelmusic_default"},
};

} // namespace

// An out-of-range number, including the -1 of a failed prefix search, falls back to world 0.
const CampaignWorld &get(int world) { return kWorlds[world >= 0 && world < kCount ? world : 0]; }

int worldOfLevel(const std::string &levelName) {
  // A name shorter than the prefix just fails to match; "at_atlantis1part2" matches the second row
  // and gives 1.
  for (const CampaignWorld &w : kWorlds)
    if (levelName.compare(0, std::strlen(w.prefix), w.prefix) == 0)
      return w.world;
  return -1;
}

bool isTopDown(const CampaignWorld &world) { return std::strcmp(world.viewType, "topdown") == 0; }

// True for rows 1 and 5; the air side views fail both this test and isTopDown.
bool hasWater(const CampaignWorld &world) { return std::strcmp(world.viewType, "sidescrollwater") == 0; }

} // namespace CampaignWorlds
