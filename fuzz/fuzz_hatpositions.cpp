// Reads arbitrary bytes as "hatsposdata.xml", through the hats as the hub
// makes them, then draws every hat on a creature as the play screen does.
// Whatever the file holds, each world has its two players' hats and its
// world picture, and nothing outside the seven worlds answers. With
// MUNCH_FUZZ_SEEDS=<dir> it writes the asset tool's placements, then exits.
#include "ReaderFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "entity/ElementEntity.h"
#include "maths/Matrix.h"
#include "play/PowerHat.h"
#include "play/PowerHats.h"

#include <cstdint>
#include <string>

using namespace readerfuzz;

namespace {

std::string placementFile() { return Paths::getInstance()->getEditableDirectFolder() + "hatsposdata.xml"; }

void writeSeeds(const std::string &dir) {
  AssetTreeWriter tree(scratchFolder() + "/base");
  check(tree.writeHatPositions());
  writeText(dir + "/hats.xml", readFile(placementFile()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_hatpositions", writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static ElementEntity *creature = new ElementEntity();
  writeFile(placementFile(), data, size);
  PowerHats::deleteInstance();
  PowerHats *hats = PowerHats::getInstance();
  for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
    check(hats->getWorldItem(world) != nullptr);
    check(hats->getHatStyle(world) >= PowerHats::STYLE_TOP && hats->getHatStyle(world) <= PowerHats::STYLE_CLAY);
    for (const char *player : {"player1", "player2"}) {
      PowerHat *hat = hats->findHat(PowerHats::hatKey(world, player));
      check(hat != nullptr && hat->world == world);
      for (int level : {-1, 0, 3, 99})
        hats->drawHat(hat, *creature, 1.0f, Matrix(), level);
    }
  }
  check(hats->getWorldItem(-1) == nullptr && hats->getWorldItem(PowerHats::WORLD_COUNT) == nullptr);
  check(hats->getHatStyle(PowerHats::WORLD_COUNT) == -1);
  return 0;
}
