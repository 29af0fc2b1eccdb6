#pragma once

#include <string>
#include <vector>

// A playable level for every entry of the level catalogue: its multi-level
// file, the settings and content of its one sub-level ("<level>_1"), its
// growth curve and its difficulty curve. Built from the level's world (its
// view, art, water, player creature and songs) and the catalogue's kinds for
// it, laid out from a few templates varied by a seed of the level's name, so
// the tree is the same on every machine. The demo writers run after it and
// put their hand-made levels in place of the generated ones of their names.
namespace CampaignLevels {

// The player's start area, and the area that wins.
const double kStartArea = 300.0;
const double kTargetArea = 1800.0;

// Every level of the catalogue, world by world, main list then side list.
std::vector<std::string> levelNames();
std::string subLevelName(const std::string &levelName);

// Writes below the base folder (the one holding assets/). False, with the
// reasons in errors, when a file could not be written or a level has no
// kind to place.
bool writeAll(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace CampaignLevels
