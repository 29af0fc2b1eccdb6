#pragma once

#include <string>
#include <vector>

// The side-water demo multi-level: a wide sea seen from the side, with every
// look of its surface switched on, in a cell-look sub-level and a clay-look
// one. Swimmers cross it, floaters drift at the surface and walkers stand on
// the islands at either end. Needs the tree's atlas, pictures and entity
// geometry in place, like the other demo levels.
namespace waterdemo {

constexpr const char *kMultiLevelName = "demo_water";
constexpr const char *kSubLevelNames[] = {"demo_water_cell", "demo_water_clay"};
// The water rectangle of both sub-levels, and their islands' top.
constexpr double kLeft = -10000, kRight = 10000, kSurface = 0, kBottom = 2400;
constexpr double kIslandTop = -40;

bool writeWaterDemoLevels(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace waterdemo
