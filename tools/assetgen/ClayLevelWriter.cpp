#include "ClayLevelWriter.h"

#include "DemoLevelPieces.h"

namespace ClayLevel {

namespace {

// The sea in level units (y grows downwards): the surface, the floor.
const double kLeft = -2400, kRight = 2400, kSurface = -900, kFloor = 900, kBottom = 1100;
// The clay goo, entity type 14.
const int kStartEntityType = 14;
const double kStartArea = 1000;

// Each hunter bigger than its prey and smaller than its own hunter; the
// goo starts between the prawns and the angelfish.
const std::vector<DemoLevelPieces::Placed> kPlaced = {
    {"clay_prawn_predator1_1", -1600, -300, 400, false},       {"clay_prawn_predator1_1", -1300, -100, 450, false},
    {"clay_prawn_predator1_1", -900, -450, 380, false},        {"clay_prawn_goo1_01", 600, 400, 350, false},
    {"blue_angelfish_predator1_1", -1100, -250, 1800, false},  {"blue_angelfish_predator1_2", 200, -300, 1600, false},
    {"blue_angelfish_predator1_2", 500, -150, 1700, false},    {"clay_dolphin_predator1_2", 900, -500, 6000, false},
    {"clay_dolphin_predator1_3", -300, 200, 5500, false},      {"clay_hammerhead_predator1_3", 1500, 0, 14000, false},
    {"clay_hammerhead_predator1_4", -1800, 300, 12000, false}, {"clay_kraken_predator1_4", 2000, 500, 30000, false},
    {"clay_brain_coral1_through", -2000, kFloor, 5000, true},  {"clay_sea_grass_1_through", -600, kFloor, 3000, true},
    {"clay_fan_coral_through", 400, kFloor, 4000, true},       {"clay_rock1_through", 1200, kFloor, 3500, true},
    {"clay_tube_sponge1_through", 1900, kFloor, 3000, true},   {"clay_sea_star_2_through", -1300, kFloor, 800, true},
};

} // namespace

std::vector<std::string> placedVariants() { return DemoLevelPieces::definitions(kPlaced); }

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  const DemoLevelPieces::SeaLevel level{kName, "clay", "clayocean",
                                        kLeft, kRight, kSurface, kFloor, kBottom,
                                        kPlaced,
                                        {kStartEntityType, kStartArea, -1450, -600}};
  return DemoLevelPieces::writeSeaLevel(baseFolder, level, errors);
}

} // namespace ClayLevel
