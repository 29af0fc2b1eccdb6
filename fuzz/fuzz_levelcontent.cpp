// Reads arbitrary bytes as the content file of a level with the settings of
// the demo multi-level's first room (nine layers), through the level loader,
// then makes the calls the play screen makes on a loaded level. Whatever the
// file holds, the level's lists must match what its layers hold, and the
// process-wide record state must be as before. With MUNCH_FUZZ_SEEDS=<dir>
// it writes the demo rooms' content files and a few made with the element
// writers, then exits.
#include "LevelFuzzSupport.h"

#include "DemoRoom.h"

using namespace levelfuzz;

namespace {

const char *const kLevel = "fuzzcontent";
const int kLayers = DemoRoom::kLayerCount;

void writeSeeds(const std::string &dir) {
  using namespace contentfile;
  for (const char *room : DemoLevels::kMultiLevelParts)
    copyDemoFile(std::string(room) + ".bin", dir);
  // Small enough for the runs' input limit of 8 KB.
  check(writeContentFile(dir + "/mixed.bin", 1, mixedLayers(kLayers, 40)));
  check(writeContentFile(dir + "/one_of_each.bin", 1, mixedLayers(1, SECTIONS)));
  check(writeContentFile(dir + "/empty.bin", 1, mixedLayers(kLayers, 0)));

  // An entity of a definition that does not exist between two that do.
  std::vector<LayerRecords> unknown(1);
  boost::shared_ptr<ElementEntity> stranger(new ElementEntity());
  stranger->setName("no_such_creature", false);
  stranger->setArea(300.0);
  unknown[0].sections[ENTITIES] = {sampleRecord(ENTITIES, 1), stranger, sampleRecord(ENTITIES, 5)};
  check(writeContentFile(dir + "/unknown_definition.bin", 1, unknown));

  // Spawners and what they adopt, in two layers.
  std::vector<LayerRecords> spawners(2);
  for (int n : {0, 5, 10, 15, 20})
    spawners[n % 2].sections[ENTITIES].push_back(sampleRecord(ENTITIES, n));
  check(writeContentFile(dir + "/spawners.bin", 1, spawners));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_levelcontent");
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
  writeText(levelsFolder() + kLevel + ".xml",
            readFile(levelsFolder() + DemoLevels::kMultiLevelParts[0] + ".xml"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const Snapshot before = Snapshot::take();
  writeFile(levelsFolder() + kLevel + ".bin", data, size);

  Level *level = loadLevel(kLevel);
  check(level->getName() == kLevel);
  check(level->getElementEngine()->getNumLayers() == kLayers);
  checkLevel(*level);
  level->markSoundsUsed();
  level->placeEntityParts();
  level->markImagesUsed();
  delete level;

  endRun(before);
  return 0;
}
