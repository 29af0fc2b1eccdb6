#pragma once

#include <string>
#include <vector>

// The medieval demo level: a village green seen from above, where crossbow
// men, unicorns and dragons shoot at the dragon among houses and trees. It
// places that level's variants of the catalogue.
namespace MedievalDemo {

constexpr const char *kMultiLevelName = "me_ranged1";
constexpr const char *kSubLevelName = "me_ranged1_1";
constexpr double kLeft = -1600.0, kRight = 1600.0, kTop = -1000.0, kBottom = 1000.0;
constexpr double kStartArea = 3000.0;
constexpr int kTriggerArea = 60000;
// The shooters of the level that stand in it, and how many of each.
constexpr int kBowmanCount = 3;
constexpr int kUnicornCount = 2;
constexpr int kDragonCount = 2;

// Writes the multi-level file and the sub-level's settings and content
// below the base folder; false on any failure, with the failures added to
// errors.
bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace MedievalDemo
