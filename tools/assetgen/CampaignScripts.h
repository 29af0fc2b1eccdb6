#pragma once

#include <string>
#include <utility>
#include <vector>

// The level scripts of the generated campaign: a tip before the first level
// of every world, a tutorial arrow in the first levels of the first world,
// and a comic after each world's last main level; and every level's title. The hand-made
// demos' scripts of the same names come after these and win.
namespace CampaignScripts {

// The tip's script function of the level, or "" when it has none.
std::string tipFunction(const std::string &levelName);
// The end comic's script function of the level, or "".
std::string comicEndFunction(const std::string &levelName);
// Whether the level's first sub-level lays a tutorial arrow to its first meal.
bool hasTutorialArrow(const std::string &levelName);
// The base name of the level's end comic ("<level>_end"), or "".
std::string endComicName(const std::string &levelName);

const int kEndComicPanels = 3;
// Every end comic's base name.
std::vector<std::string> endComicNames();

// The level's name as words: "pc_truck_chase1" is "Truck Chase 1", a chain's
// "at_atlantis1part2" is "Atlantis Part 2".
std::string displayName(const std::string &levelName);
// Each level's title as its prompt shows it: its words, less a lone "1"
// (not a part's) where no other level of the list is its "2".
std::vector<std::pair<std::string, std::string>> levelTitles(const std::vector<std::string> &levelNames);

// Lua text for scriptlevels.lua.
std::string levelScripts();
const std::vector<std::pair<std::string, std::string>> &strings();

} // namespace CampaignScripts
