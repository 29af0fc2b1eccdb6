/*
 * Describes one top-down level with the header's bounds, names and areas, and lays out what stands
 * in it. writeLevels passes that record and the place function to the shared top-down writer, and
 * returns its result as it comes. Positions are formulas over a loop index, so counts and spacings
 * have to change together to stay inside the bounds.
 */
#include "MedievalDemoLevel.h"

#include "DemoLevelPieces.h"

namespace MedievalDemo {
namespace {

// The dragon, the medieval world's player.
const int kStartEntityType = 15;

void place(DemoLevelPieces::Elements &elements) {
  // The walls stand 60 thick outside the bounds; the top and bottom ones run 60 past each side,
  // which closes the corners.
  elements.wall(kLeft - 60, kTop - 60, kRight + 60, kTop);
  elements.wall(kLeft - 60, kBottom, kRight + 60, kBottom + 60);
  elements.wall(kLeft - 60, kTop, kLeft, kBottom);
  elements.wall(kRight, kTop, kRight + 60, kBottom);

  // A village on a green: houses and trees to hide behind, the shooters
  // and the unicorns among them, the dragons that hunt the player.
  for (int i = 0; i < 4; ++i)
    elements.entity("peasant_house_base", "house_" + std::to_string(i), -1200 + 800 * i, -700, 60000);
  // Odd trees are pines and stand 120 nearer the top: y goes 700, 580, 700 and so on, while x runs
  // from -1300 to 1300.
  for (int i = 0; i < 6; ++i)
    elements.entity(i % 2 ? "me_pinetree_base" : "me_tree_base", "tree_" + std::to_string(i), -1300 + 520 * i,
                    700 - 120 * (i % 2), 40000);
  for (int i = 0; i < 4; ++i)
    elements.entity("me_bush_base", "bush_" + std::to_string(i), -600 + 400 * i, 250, 8000);
  // Three bowmen land at x -900, 0 and 900; a fourth would land at 1800, beyond kRight.
  for (int i = 0; i < kBowmanCount; ++i)
    elements.entity("crossbow_man_ranged1_1", "bowman_" + std::to_string(i), -900 + 900 * i, -300, 5000);
  for (int i = 0; i < kUnicornCount; ++i)
    elements.entity("unicorn_ranged1_1", "unicorn_" + std::to_string(i), -500 + 1000 * i, 450, 9000);
  elements.entity("unicorn_ranged1_2", "unicorn_fast", 1100, 100, 9000);
  // Two dragons land at x -1300 and 1300, one near each side wall; a third would fall at 3900.
  for (int i = 0; i < kDragonCount; ++i)
    elements.entity("dragon_npc_ranged1_2", "dragon_" + std::to_string(i), -1300 + 2600 * i, 0, 14000);
  for (int i = 0; i < 4; ++i)
    elements.entity("squirrel_ranged1_1", "squirrel_" + std::to_string(i), -300 + 200 * i, 600, 600);
  for (int i = 0; i < 6; ++i)
    elements.entity(i % 2 ? "silver_coin_base" : "gold_coin_base", "coin_" + std::to_string(i), 200 + 80 * i, -120,
                    200);
}

} // namespace

bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  const DemoLevelPieces::TopDownLevel level{kMultiLevelName, kSubLevelName, kTriggerArea, "levelmusic_calm",
                                            "medieval",
                                            kLeft, kTop, kRight, kBottom,
                                            0.52, 0.66, 0.40,
                                            kStartEntityType, kStartArea};
  return DemoLevelPieces::writeTopDownLevel(baseFolder, level, place, errors);
}

} // namespace MedievalDemo
