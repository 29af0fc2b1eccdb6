#pragma once

#include <string>
#include <vector>

// A playable level for every entry of the level catalogue: its multi-level
// file, the settings and content of its sub-levels ("<level>_1" and on, more
// than one where the level is a chain) and their growth curves. (Its par
// time and difficulty curve come from play, see CampaignCalibration.h.)
// Built from the level's world (its
// view, art, water, player creature and songs) and the catalogue's kinds for
// it, laid out from a few templates varied by a seed of the level's name, so
// the tree is the same on every machine. The demo writers run after it and
// put their hand-made levels in place of the generated ones of their names.
namespace CampaignLevels {

// The player's start area, and the area that wins: the range over which
// the player's thrust rises with its size (roots of the area 20 to 97), and
// large enough that the creatures read clearly at the standard zoom.
const double kStartArea = 1200.0;
const double kTargetArea = 7200.0;
// The share of a meal's area the player gains: about twenty meals a level.
const double kGrowthRate = 0.5;

// Every level of the catalogue, world by world, main list then side list.
std::vector<std::string> levelNames();
// The first sub-level's name.
std::string subLevelName(const std::string &levelName);

// One sub-level as written: the rule that carries its entities into the
// next ("none" on the last), the area the player comes in with and the one
// that ends it, and the running number of the level's own kinds placed in
// it (0: all of them).
struct SubLevel {
  std::string name;
  std::string filter;
  double entryArea, triggerArea;
  int tier;
};
// The level's sub-levels in play order; a chain's grow from the start area
// to the target one step each.
std::vector<SubLevel> subLevels(const std::string &levelName);

// The path the first levels' tutorial arrow follows, from the start to the
// nearest meal.
const char *const kTutorialPath = "tutorial_path";

// Writes below the base folder (the one holding assets/). False, with the
// reasons in errors, when a file could not be written or a level has no
// kind to place.
bool writeAll(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace CampaignLevels
