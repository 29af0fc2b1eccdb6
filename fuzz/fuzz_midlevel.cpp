// Reads arbitrary bytes as a profile's mid-level saves, through the load a
// profile switch makes, then stores and drops runs as the play screen does.
// Every record answers its own look-up, and a copy saved from the records
// reads back as the same records. With MUNCH_FUZZ_SEEDS=<dir> it writes
// files the saves themselves wrote after a few interrupted runs, then exits.
#include "ProgressFuzzSupport.h"

#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "game/core/RunningGame.h"
#include "core/Difficulty.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;
using namespace progressfuzz;

namespace {

void writeSeeds(const std::string &dir) {
  makeSettings();
  MidLevelProgress *saves = MidLevelProgress::getInstance();
  saves->load(kProfile, "");
  check(saves->writeXML("none.xml"));
  writeText(dir + "/none.xml", readFile(userFolder() + "none.xml"));
  testgame::RunningGame game;
  game.start("pc_chain1", {"pc_chain1_1", "pc_chain1_2", "pc_chain1_3"}, 3, 2);
  game.enter(1, 61.25, 1200);
  game.storeMidLevelProgress();
  game.start("hh_bathroom", {"hh_bathroom_1", "hh_bathroom_2"}, 0, 1);
  game.enter(1, 0.016, -40);
  game.markCheated();
  game.storeMidLevelProgress();
  check(saves->writeXML("two.xml"));
  writeText(dir + "/two.xml", readFile(userFolder() + "two.xml"));
  MidLevelProgress::deleteInstance();
  clearUserFolder();
}

struct Record {
  std::string multiLevel, level;
  std::vector<double> numbers;
  bool operator==(const Record &o) const {
    if (multiLevel != o.multiLevel || level != o.level || numbers.size() != o.numbers.size())
      return false;
    for (size_t i = 0; i < numbers.size(); ++i)
      if (!same(numbers[i], o.numbers[i]))
        return false;
    return true;
  }
};

// The records of the copy file, in file order, read back through the saves.
std::vector<Record> records(const std::string &text) {
  std::vector<Record> list;
  XmlDocument document;
  document.parse(text);
  XmlElement root = document.getRoot();
  for (XmlElement child = root.nextChild("midlevel"); child.isValid(); child = root.nextChild("midlevel")) {
    Record r;
    child.getString("multilevelname", r.multiLevel);
    child.getString("levelname", r.level);
    std::string difficulty;
    child.getString("difficulty", difficulty);
    int players = 0;
    child.getInt("numplayers", players);
    MidLevelSave *save = MidLevelProgress::getInstance()->find(r.multiLevel, difficultyFromName(difficulty), players);
    check(save != nullptr);
    r.numbers = {(double)save->difficulty, (double)save->numPlayers, save->levelTime, (double)save->points,
                 (double)save->pointsWithoutDamageDeductions, (double)save->preBoosterPositivePoints,
                 (double)save->preBoosterNegativePoints, (double)save->damagePointDeductionsPreMult,
                 (double)save->cheated};
    list.push_back(r);
  }
  return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_midlevel", writeSeeds);
  makeSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static testgame::RunningGame *game = new testgame::RunningGame();
  clearUserFolder();
  writeFile(userFolder() + Profiles::midLevelFileName(kProfile) + ".xml", data, size);

  MidLevelProgress::deleteInstance();
  MidLevelProgress *saves = MidLevelProgress::getInstance();
  saves->load(kProfile, "");
  check(saves->isLoaded());

  check(saves->writeXML("copy.xml"));
  const std::string copy = readFile(userFolder() + "copy.xml");
  const std::vector<Record> before = records(copy);
  MidLevelProgress::deleteInstance();
  saves = MidLevelProgress::getInstance();
  saves->readXML("copy.xml");
  check(records(copy) == before);

  // The play screen enters a sub-level of a run, then the run ends.
  game->start("fuzz_chain", {"fuzz_chain_1", "fuzz_chain_2"}, 2, 1);
  game->enter(1, 12.5, 300);
  game->storeMidLevelProgress();
  check(saves->has("fuzz_chain", 2, 1) && saves->find("fuzz_chain", 2, 1)->levelName == "fuzz_chain_2");
  saves->remove("fuzz_chain", 2, 1);
  check(!saves->has("fuzz_chain", 2, 1));
  MidLevelProgress::deleteInstance();
  return 0;
}
