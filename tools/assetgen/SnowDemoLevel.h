#pragma once

#include <string>
#include <vector>

// The snowy demo level: a clearing in the woods seen from above, all of it
// snow, where axe-throwing lumberjacks hunt the hippo among the pines and
// beavers flee it. It places that level's variants of the catalogue.
namespace SnowDemo {

constexpr const char *kMultiLevelName = "hh_axefight1";
constexpr const char *kSubLevelName = "hh_axefight1_1";
constexpr double kLeft = -1600.0, kRight = 1600.0, kTop = -1000.0, kBottom = 1000.0;
constexpr double kStartArea = 2000.0;
constexpr int kTriggerArea = 40000;
// The variants of the level that stand in it, and how many of each.
constexpr int kBeaverCount = 6;
constexpr int kThrowerCount = 3;

// Writes the multi-level file and the sub-level's settings and content
// below the base folder; false on any failure, with the failures added to
// errors.
bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace SnowDemo
