/*
 * Keeps one table of placed entities and uses it twice: placedVariants turns it into the list of
 * definition names, and write hands it to DemoLevelPieces::writeSeaLevel with the sea's bounds and
 * the start. Both read the same rows, so a row added here reaches the list and the level together.
 * The flag at the end of a row is set on just the rows whose y is kFloor.
 */
#include "UnderseaLevelWriter.h"

#include "DemoLevelPieces.h"

namespace UnderseaLevel {

namespace {

// The sea in level units (y grows downwards): the surface, the floor.
const double kLeft = -2400, kRight = 2400, kSurface = -900, kFloor = 900, kBottom = 1100;
// The cetus, entity type 18.
const int kStartEntityType = 18;
// The yardstick for the fourth figure of the rows below: jellies, togas and goatfish at 900 to
// 1800 lie under it, the triton, divers and submarine at 3500 to 20000 above.
const double kStartArea = 2500;

// Prey smaller than the cetus, hunters bigger; the city lies on the floor.
const std::vector<DemoLevelPieces::Placed> kPlaced = {
    {"barrel_jelly_shootdiver1_1", -1500, -500, 1200, false},
    {"barrel_jelly_shootdiver1_1", -300, -650, 1500, false},
    {"barrel_jelly_shootdiver1_1", 1300, -400, 1000, false},
    {"last_years_toga_shootdiver1_1", -900, -200, 900, false},
    {"last_years_toga_shootdiver1_1", 700, -100, 1100, false},
    {"goatfish_shootdiver1_1", -1750, -250, 1800, false},
    {"goatfish_shootdiver1_1", 400, 300, 1600, false},
    {"triton_shootdiver1_1", -1150, -720, 3500, false},
    {"diver_shootdiver1_1", -1250, -380, 6000, false},
    {"diver_shootdiver1_1", 1700, -200, 5000, false},
    {"submarine_shootdiver1_1", -600, 150, 20000, false},
    {"building_1_static", -1700, kFloor, 30000, true},
    {"building_2_static", -800, kFloor, 25000, true},
    {"column_static", 200, kFloor, 6000, true},
    {"building_3_static", 1200, kFloor, 28000, true},
    {"red_coral_2_through", 1900, kFloor, 4000, true},
    {"red_coral_4_through", -2100, kFloor, 3500, true},
};

} // namespace

std::vector<std::string> placedVariants() { return DemoLevelPieces::definitions(kPlaced); }

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  // The braces fill the struct by position, so two swapped bounds would still compile. The start
  // at -2050, -600 is 350 units in from the left edge and 300 below the surface.
  const DemoLevelPieces::SeaLevel level{kName, "cell", "atlantis",
                                        kLeft, kRight, kSurface, kFloor, kBottom,
                                        kPlaced,
                                        {kStartEntityType, kStartArea, -2050, -600}};
  return DemoLevelPieces::writeSeaLevel(baseFolder, level, errors);
}

} // namespace UnderseaLevel
