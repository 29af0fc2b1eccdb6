// Reads arbitrary bytes as a multi-level file, through the multi-level
// loader, over the demo multi-level's rooms and three sub-levels of its own
// in the levels folder (two with content, one with settings only); then
// walks the chain to its end and converts between its sub-levels. Whatever
// the file holds, every sub-level must be loaded and numbered in order,
// lookups must stay inside the list, and the process-wide record state must
// be as before. With MUNCH_FUZZ_SEEDS=<dir> it writes the demo multi-level
// file and a few others, then exits.
#include "LevelFuzzSupport.h"

#include "shell/Timer.h"
#include "world/MultiLevel.h"

using namespace levelfuzz;

namespace {

const char *const kMultiLevel = "fuzzmulti";

void writeSubLevels() {
  writeLevel("fuzz_sub_a", 3, 24);
  writeLevel("fuzz_sub_b", 2, 16, "topdown");
  writeText(levelsFolder() + "fuzz_sub_c.xml", settingsXml(1, "sidescrollair"));
}

void writeSeeds(const std::string &dir) {
  copyDemoFile(std::string("multilevels/") + DemoLevels::kMultiLevelName + ".xml", dir);
  const std::pair<const char *, std::string> seeds[] = {
      {"chain.xml",
       "<multilevel victorytype=\"1\" numspecialentities=\"3\" smallfailstring=\"fail_small\""
       " tipscriptfunction=\"tips\" comicstartfunction=\"comic_in\" comicendfunction=\"comic_out\""
       " levelmusicscript=\"music\" allownegeatenpoints=\"true\" levelversion=\"2\">"
       "<level name=\"fuzz_sub_a\" mantissa=\"2.5\" exponent=\"-3\" transfilter=\"mars1_1\""
       " fudge_mantissa=\"1.5\" fudge_exponent=\"1\" posx=\"100\" posy=\"-50\""
       " triggerarea=\"5000\" gootostart=\"true\"/>"
       "<level name=\"fuzz_sub_b\" mantissa=\"1\" exponent=\"0\" triggerspecial=\"2\""
       " gootostartresume=\"true\"/>"
       "<level name=\"fuzz_sub_c\" mantissa=\"4\" exponent=\"2\" triggerarea=\"100000\"/>"
       "</multilevel>"},
      {"single.xml", "<multilevel><level name=\"fuzz_sub_a\"/></multilevel>"},
      {"alike.xml",
       "<multilevel><level name=\"fuzz_sub_b\" mantissa=\"0\"/><level name=\"fuzz_sub_b\"/>"
       "<level name=\"missing\"/></multilevel>"},
      {"empty.xml", "<multilevel/>"},
  };
  for (const auto &seed : seeds)
    writeText(dir + "/" + seed.first, seed.second);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_multilevel");
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
  writeSubLevels();
  g_stepTime = 0.1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const Snapshot before = Snapshot::take();
  writeFile(levelsFolder() + "multilevels/" + kMultiLevel + ".xml", data, size);

  {
    MultiLevel multi(nullptr);
    multi.load(kMultiLevel);
    const int count = multi.getNumLevels();
    check(multi.getName() == kMultiLevel);
    check(multi.getCurrentLevelIndex() == (count > 0 ? 0 : -1));
    check(!multi.getLevel(-1) && !multi.getLevel(count) && !multi.getSpecialZoom(count));
    for (int i = 0; i < count; ++i) {
      Level *level = multi.getLevel(i);
      check(level && level->getIndex() == i && multi.getSpecialZoom(i));
      checkLevel(*level);
      const int found = multi.findLevelIndex(level->getName());
      check(found >= 0 && found <= i && multi.getLevel(found)->getName() == level->getName());
    }

    // To the last sub-level, each change finished by the frames after it.
    const Point2D start(12.5, -40.0);
    for (int step = 0; multi.hasNextLevel(); ++step) {
      check(step < count);
      multi.startNextLevel();
      check(multi.isInTransition());
      multi.convertPointFromPreviousLevel(start);
      multi.convertLengthToPreviousLevel(10.0);
      for (int frame = 0; frame < 7; ++frame)
        multi.update();
      check(!multi.isInTransition());
    }
    const int last = multi.getCurrentLevelIndex();
    check(last == count - 1);
    multi.startNextLevel();
    check(multi.getCurrentLevelIndex() == last && !multi.isInTransition());
    multi.convertPointBetweenLevels(multi.convertPointBetweenLevels(start, 0, last), last, 0);
    multi.convertAreaBetweenLevels(100.0, last, 0);
  }

  endRun(before);
  return 0;
}
