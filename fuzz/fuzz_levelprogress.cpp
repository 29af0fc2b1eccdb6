// Reads arbitrary bytes as a profile's level-progress file, through the
// load a profile switch makes (which counts the stars and refreshes the
// levels' states), then records a result as a won level does. Star totals
// are never negative, the results answer their own look-ups, and a copy
// saved from them reads back as the same results. With
// MUNCH_FUZZ_SEEDS=<dir> it writes files the progress itself saved after a
// few results, then exits.
#include "ProgressFuzzSupport.h"

#include "core/LevelProgress.h"
#include "core/LevelProgressData.h"
#include "core/LevelResult.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;
using namespace progressfuzz;

namespace {

void writeSeeds(const std::string &dir) {
  makeSettings();
  const std::vector<std::string> levels = someLevels();
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(kProfile, "");
  check(progress->saveAs("empty"));
  writeText(dir + "/empty.xml", readFile(userFolder() + "empty.xml"));
  int score = 1000;
  for (const std::string &level : levels) {
    progress->recordLevelResult(2, level, 1, true, score);
    progress->recordLevelResult(4, level, 2, false, -score);
    score *= 3;
  }
  progress->addLevelResult(0, levels.front(), 1);
  progress->setLastPlayedLevel(levels.back());
  progress->addPlayTime();
  check(progress->saveAs("played"));
  writeText(dir + "/played.xml", readFile(userFolder() + "played.xml"));
  LevelProgress::deleteInstance();
  clearUserFolder();
}

struct Copy {
  std::vector<std::string> names;
  std::vector<int> numbers;
  double playTime;
};

Copy copyOf(const LevelProgress &progress) {
  Copy c;
  const LevelProgressData *data = progress.getData();
  check(data != nullptr);
  c.playTime = progress.getPlayTime();
  c.names = {data->getHighScoreName(), data->getLastPlayedLevel()};
  c.numbers = {data->getHighScoreProfileId()};
  for (int i = 0; i < data->getResultCount(); ++i) {
    const LevelResult *r = data->getResult(i);
    c.names.push_back(r->getName());
    c.numbers.insert(c.numbers.end(), {r->getGameVersion(), r->getDifficulty(), r->getPlayerCount(),
                                       (int)r->isCompleted(), r->getScore()});
  }
  return c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_levelprogress", writeSeeds);
  makeSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::vector<std::string> levels = someLevels();
  clearUserFolder();
  writeFile(userFolder() + Profiles::progressFileName(kProfile) + ".xml", data, size);

  LevelProgress::deleteInstance();
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(kProfile, "");
  check(progress->isLoaded());
  for (int difficulty = 0; difficulty < LevelProgressData::kDifficultyCount; ++difficulty)
    for (int players = 1; players <= 2; ++players)
      check(progress->getStarTotal(difficulty, players) >= 0);
  const LevelProgressData *read = progress->getData();
  for (int i = 0; i < read->getResultCount(); ++i) {
    const LevelResult *r = read->getResult(i);
    check(r->getDifficulty() >= 0 && r->getDifficulty() < LevelProgressData::kDifficultyCount);
    const LevelResult *found = progress->findLevelResult(r->getDifficulty(), r->getName(), r->getPlayerCount());
    check(found != nullptr && found->matches(r->getDifficulty(), r->getName(), r->getPlayerCount()));
    check(!r->isCompleted() || progress->isAnyLevelCompleted(r->getName()));
  }

  const Copy before = copyOf(*progress);
  check(progress->saveAs("copy"));
  check(progress->readXML("copy.xml"));
  const Copy after = copyOf(*progress);
  check(after.names == before.names && after.numbers == before.numbers &&
        same(after.playTime, before.playTime));

  // A won level on top of what was read.
  check(progress->recordLevelResult(2, levels.front(), 1, true, 2000000000) ||
        progress->isLevelCompleted(2, levels.front(), 1));
  progress->recountStars();
  LevelDefinitions::getInstance()->refreshLevelStates();
  bool completed = false;
  int score = 0;
  check(progress->getLevelResult(2, levels.front(), 1, completed, score) && completed);
  LevelProgress::deleteInstance();
  return 0;
}
