#include "ClayUfoLevelWriter.h"

#include "DemoLevelPieces.h"

namespace ClayUfoLevel {

namespace {

// The meadow in level units (y grows downwards); the ground's top.
const double kLeft = -1500, kTop = -1200, kRight = 1500, kBottom = 400, kGround = 300;
// The saucer's start: entity type 13 is the clay saucer.
const int kStartEntityType = 13;
const double kStartArea = 3000;

// Small enough to eat at once, some bigger than the saucer: the level's
// rules show both sides.
const std::vector<DemoLevelPieces::Placed> kPlaced = {
    {"clay_yellow_fly_clayufo1_1", -900, -300, 800, false},   {"clay_dragonfly_clayufo1_1", -600, -500, 2000, false},
    {"clay_dragonfly_clayufo1_2", -300, -650, 2500, false},   {"clay_dragonfly_clayufo1_3", 0, -400, 1500, false},
    {"clay_swallow_clayufo1_2", 300, -700, 6000, false},      {"clay_swallow_clayufo1_3", 600, -800, 9000, false},
    {"clay_blue_jay_clayufo1_4", 900, -600, 5000, false},     {"clay_blue_jay_clayufo1_5", 1200, -500, 12000, false},
    {"clay_chicken_clayufo1_4", -1000, kGround, 1200, true},  {"clay_chicken_clayufo1_5", -700, kGround, 2500, true},
    {"clay_pig_clayufo1_4", -300, kGround, 5000, true},       {"clay_cow_clayufo1_5", 300, kGround, 15000, true},
    {"clay_sun_smile_clayufo1_5", 1100, -1000, 20000, false}, {"clay_dung_face_static", 700, kGround, 1000, true},
    {"clay_dung_face_gravity", 900, kGround, 700, true},      {"clay_dung_static", 1100, kGround, 400, true},
    {"clay_worm_static", 1300, kGround, 300, true},
};
} // namespace

std::vector<std::string> placedVariants() { return DemoLevelPieces::definitions(kPlaced); }

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  const DemoLevelPieces::AirLevel level{kName, "clay", "clayufo",
                                        kLeft, kTop, kRight, kBottom, kGround,
                                        0.62, 0.8, 0.95,
                                        kPlaced, false,
                                        {kStartEntityType, kStartArea, -1300, -200}};
  return DemoLevelPieces::writeAirLevel(baseFolder, level, errors);
}

} // namespace ClayUfoLevel
