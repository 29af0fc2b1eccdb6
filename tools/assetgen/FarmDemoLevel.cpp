#include "FarmDemoLevel.h"

#include "DemoLevelPieces.h"

namespace FarmDemo {

namespace {

// The farm in level units (y grows downwards); the ground's top.
const double kLeft = -2400, kTop = -1600, kRight = 2400, kBottom = 400, kGround = 300;
// The saucer's start: entity type 17 is the side-on saucer of this world.
const int kStartEntityType = 17;

// The gunners and the eagle are larger than the saucer, so they hunt it;
// the animals below are smaller, to be eaten, and break when shot.
const std::vector<DemoLevelPieces::Placed> kPlaced = {
    {"biplane_biplaneshoot1_1", -600, -900, 9000, false},
    {"biplane_biplaneshoot1_1", 900, -1100, 9000, false},
    {"biplane_biplaneshoot1_2", 1800, -700, 12000, false},
    {"golden_eagle_biplaneshoot1_1", -1500, -1000, 6000, false},
    {"golden_eagle_biplaneshoot1_2", 300, -1300, 2000, false},
    {"crow_biplaneshoot1_1", -300, -500, 800, false},
    {"crow_biplaneshoot1_1", 1300, -400, 800, false},
    {"uf_chicken_biplaneshoot1_1", -1200, kGround, 600, true},
    {"uf_chicken_biplaneshoot1_1", -900, kGround, 600, true},
    {"uf_pig_biplaneshoot1_1", -200, kGround, 1500, true},
    {"uf_pig_biplaneshoot1_2", 500, kGround, 1800, true},
    {"uf_cow_biplaneshoot1_2", 1200, kGround, 4000, true},
    {"barn_base", 2000, kGround, 40000, true},
    {"windmill_base", -2000, kGround, 30000, true},
    {"corn_stalk_base", 200, kGround, 1500, true},
};

} // namespace

std::vector<std::string> placedVariants() { return DemoLevelPieces::definitions(kPlaced); }

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  const DemoLevelPieces::AirLevel level{kName, "cell", "worldufo",
                                        kLeft, kTop, kRight, kBottom, kGround,
                                        0.55, 0.8, 0.95,
                                        kPlaced, true,
                                        {kStartEntityType, kStartArea, -1100, -800}};
  return DemoLevelPieces::writeAirLevel(baseFolder, level, errors);
}

} // namespace FarmDemo
