// Reads arbitrary bytes as a profile's eaten totals, through the load a
// profile switch makes, over the catalogue's eatable kinds, then adds a
// won level's meals as the victory screen does. The sums stay within the
// int range, the gallery shows what the totals hold, and a copy saved from
// the totals reads back as the same totals. With MUNCH_FUZZ_SEEDS=<dir> it
// writes files the totals themselves saved after a few levels, then exits.
#include "ProgressFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "core/EatenCountTable.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "core/EatenEntry.h"

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace readerfuzz;
using namespace progressfuzz;

namespace {

void makeKinds() {
  AssetTreeWriter tree(scratchFolder() + "/base");
  check(tree.writeEntityGeometry());
  check(ElementEntityDefs::getInstance()->getCount() > 0);
  check(EatenEntityDefs::getInstance()->getCount() > 2);
}

// A won level's eaten list: each kind given once, with that count.
void addLevel(const std::vector<std::pair<int, int>> &meals) {
  std::vector<std::unique_ptr<EatenEntry>> entries;
  std::vector<EatenEntry *> list;
  for (const auto &meal : meals) {
    entries.emplace_back(new EatenEntry());
    entries.back()->kindIndex = meal.first;
    entries.back()->count = meal.second;
    list.push_back(entries.back().get());
  }
  TotalEntitiesEaten::getInstance()->addLevelEaten(list);
}

void writeSeeds(const std::string &dir) {
  makeSettings();
  makeKinds();
  TotalEntitiesEaten *totals = TotalEntitiesEaten::getInstance();
  totals->load(kProfile, "");
  check(totals->saveAs("fresh"));
  writeText(dir + "/fresh.xml", readFile(userFolder() + "fresh.xml"));
  addLevel({{0, 3}, {1, 12}, {2, 1}});
  addLevel({{1, 7}, {EatenEntityDefs::getInstance()->getCount() - 1, 40000}});
  check(totals->saveAs("played"));
  writeText(dir + "/played.xml", readFile(userFolder() + "played.xml"));
  TotalEntitiesEaten::deleteInstance();
  clearUserFolder();
}

std::map<std::string, int> counts(const EatenCountTable *table) {
  std::map<std::string, int> out;
  for (const auto &entry : table->getEntries())
    out[entry.first] = entry.second->count;
  return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_eatentotals", writeSeeds);
  makeSettings();
  makeKinds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  writeFile(userFolder() + Profiles::eatenFileName(kProfile) + ".xml", data, size);

  TotalEntitiesEaten::deleteInstance();
  TotalEntitiesEaten *totals = TotalEntitiesEaten::getInstance();
  totals->load(kProfile, "");
  check(totals->isLoaded());
  totals->countEatenKinds();
  for (int world = -1; world <= 7; ++world)
    totals->countEatenKindsInWorld(world);

  // A copy read back shows the same gallery and saves the same file.
  check(totals->saveAs("copyea"));
  const std::map<std::string, int> gallery = counts(totals->getGalleryTable());
  TotalEntitiesEaten::deleteInstance();
  totals = TotalEntitiesEaten::getInstance();
  totals->load("", "copy");
  check(counts(totals->getGalleryTable()) == gallery);
  check(totals->saveAs("again"));
  check(readFile(userFolder() + "again.xml") == readFile(userFolder() + "copyea.xml"));

  addLevel({{0, INT_MAX}, {1, 5}, {-1, 3}, {1 << 20, 9}});
  totals->snapshot();
  totals->countEatenKinds();
  TotalEntitiesEaten::deleteInstance();
  return 0;
}
