// Reads arbitrary bytes as "difficultycurves.bin", through the level
// catalogue's build, which takes every level's star thresholds from its
// curve, then scores results against them as the victory screen does. A
// file read whole must hand back its first curve by name, every kept curve
// must answer for any skill, and every score earns 0 to 3 stars. With
// MUNCH_FUZZ_SEEDS=<dir> it writes curve files with the asset tool's
// writer, then exits.
#include "ProgressFuzzSupport.h"

#include "CampaignCurves.h"
#include "core/DifficultyCurve.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelResult.h"
#include "data/BinaryFile.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;
using namespace progressfuzz;

namespace {

std::string curveFile() { return Paths::getInstance()->getEditableDirectFolder() + "difficultycurves.bin"; }

void writeSeeds(const std::string &dir) {
  makeSettings();
  std::vector<CampaignCurves::Curve> curves, parTimes;
  double top = 20000.0;
  for (const std::string &level : someLevels()) {
    curves.push_back({level, {{0.0, 0.0}, {0.5, top * 0.4}, {0.9, top}, {1.0, top * 1.1}}});
    parTimes.push_back({level, {{0.0, top / 200.0}}});
    top *= 1.5;
  }
  check(CampaignCurves::writeDifficultyCurves(dir + "/levels.bin", curves, parTimes));
  check(CampaignCurves::writeDifficultyCurves(dir + "/one.bin", {{someLevels().front(), {{0.3, 500.0}}}}, {}));
  check(CampaignCurves::writeDifficultyCurves(dir + "/flat.bin",
                                              {{someLevels().back(), {{0.5, 10.0}, {0.5, 90.0}}}, {"", {}}},
                                              {{someLevels().back(), {{0.0, 0.0}}}}));
  check(CampaignCurves::writeDifficultyCurves(dir + "/none.bin", {}, {}));
}

// Every main level's thresholds score a spread of results.
void scoreLevels() {
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  for (int world = 0; world < 8; ++world) {
    HubLevels *hub = catalogue->getHub(world);
    for (int i = 0; hub && i < hub->getMainLevelCount(); ++i) {
      const LevelEntry *level = hub->getMainLevel(i);
      for (int difficulty = 0; difficulty < 5; ++difficulty) {
        const int three = level->getThreeStarScore(difficulty);
        const int two = level->getTwoStarScore(difficulty);
        const int one = level->getOneStarScore(difficulty);
        for (int score : {INT_MIN, -1, 0, one, two, three, INT_MAX}) {
          LevelResult result(level->getName(), difficulty, 1);
          result.setCompleted(true);
          result.setScore(score);
          const int stars = level->starsForResult(result);
          check(stars >= 0 && stars <= 3);
          const int missing = LevelDefinitions::missingStars(score, three, two, one);
          check(missing >= 0 && missing <= 3);
        }
      }
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_difficultycurves", writeSeeds);
  makeSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeFile(curveFile(), data, size);
  DifficultyCurveManager::deleteInstance();
  LevelDefinitions::deleteInstance();
  LevelDefinitions::getInstance();
  scoreLevels();

  DifficultyCurveManager *curves = DifficultyCurveManager::getInstance();
  const bool whole = curves->loadFile(curveFile());
  // The first record's name, read on its own.
  BinaryFile in;
  check(in.openForRead(curveFile()));
  const int32_t count = in.readInt();
  const std::string first = in.readString();
  const bool named = in.ok();
  in.close();
  if (whole && count > 0)
    check(named && curves->findCurve(first, 0) != nullptr);
  if (named)
    for (int section = -1; section <= 2; ++section)
      if (const DifficultyCurve *curve = curves->findCurve(first, section)) {
        check(section == 0 || section == 1);
        int a = 0, b = 0, c = 0;
        for (double x : {-1e300, -1.0, 0.0, 0.65, 1.0, 1e300})
          curve->valueAt(x);
        curve->levelTargets(1e300, -1e300, 1.0, a, b, c);
        curve->levelTargets(0.9, 0.5, 0.6, a, b, c);
      }
  return 0;
}
