/*
 * Compares the level catalogue, the star thresholds and the world name tables with expected
 * values. LevelDefinitions holds a hub of main and side levels for each world, and while it is
 * built it takes thresholds and par times from the curves that DifficultyCurveManager has loaded.
 * A test with a curve file must therefore load it before the first getInstance(), or delete the
 * catalogue and build it again. CampaignRamp turns one curve into three thresholds for each of the
 * five difficulties; its tests work on single LevelEntry objects.
 */
#include "core/CampaignRamp.h"
#include "core/DifficultyCurve.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelResult.h"
#include "core/WorldNames.h"

#include "data/BinaryFile.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <climits>
#include <cmath>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The catalogue is a process-wide singleton; every test runs in its own
// process, so each builds it afresh.

TEST(LevelDefinitions, HubsHoldTheirListsInCatalogueOrder) {
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  // The counts per world add up to the totals checked at the end: 12 + 11 + 12 + 12 + 12 + 13 = 72
  // main and 13 + 12 + 12 + 11 + 11 + 14 = 73 side levels. A level added to the catalogue changes
  // its row and a total.
  struct Case {
    int world;
    int mainCount;
    const char *firstMain;
    const char *lastMain;
    int sideCount;
    const char *firstSide;
    const char *lastSide;
  } cases[] = {
      {0, 12, "pc_paperclip3part1", "pc_paperclip3", 13, "pc_maze2", "pc_enemy3"},
      {1, 11, "at_atlantis1part1", "at_atlantis1", 12, "at_buried1", "at_sub3"},
      {2, 12, "hh_house1part1", "hh_house1", 12, "hh_bathroom1", "hh_yellowsnow1"},
      {3, 12, "uf_ufo1part1", "uf_ufo1", 11, "uf_weevil1", "uf_stacks1"},
      {4, 12, "me_dragon1part1", "me_dragon1", 11, "me_mutton1", "me_hoard1"},
      {5, 13, "co_goo1part1", "co_goo1", 14, "co_astronaut1", "cu_clayufo1"},
  };
  for (const Case &c : cases) {
    HubLevels *hub = catalogue->getHub(c.world);
    ASSERT_NE(hub, nullptr) << c.world;
    // The counts must stop the test when wrong: an index off the list gives null, and the names
    // below are read through the pointer at once.
    ASSERT_EQ(hub->getMainLevelCount(), c.mainCount) << c.world;
    ASSERT_EQ(hub->getSideLevelCount(), c.sideCount) << c.world;
    EXPECT_EQ(hub->getMainLevel(0)->getName(), c.firstMain);
    EXPECT_EQ(hub->getMainLevel(c.mainCount - 1)->getName(), c.lastMain);
    EXPECT_EQ(hub->getSideLevel(0)->getName(), c.firstSide);
    EXPECT_EQ(hub->getSideLevel(c.sideCount - 1)->getName(), c.lastSide);
    EXPECT_EQ(hub->getMainLevel(c.mainCount), nullptr);
    EXPECT_EQ(hub->getSideLevel(-1), nullptr);
    // Worlds start locked until progress is applied.
    EXPECT_TRUE(hub->isWorldLocked(1));
    EXPECT_TRUE(hub->isWorldLocked(2));
  }
  // Worlds 0 to 5 have a hub; numbers on either side give null and not the nearest hub.
  EXPECT_EQ(catalogue->getHub(-1), nullptr);
  EXPECT_EQ(catalogue->getHub(6), nullptr);
  // The lists themselves: 72 main and 73 side levels, 145 in all.
  EXPECT_EQ(catalogue->countMainLevels(), 72);
  EXPECT_EQ(catalogue->countExtraLevels(), 73);
}

// findLevel searches by name alone, without a world, so of two levels that shared a name one could
// not be reached.
TEST(LevelDefinitions, EveryLevelNameIsUnique) {
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  std::set<std::string> names;
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world) {
    HubLevels *hub = catalogue->getHub(world);
    for (int i = 0; i < hub->getMainLevelCount(); ++i)
      EXPECT_TRUE(names.insert(hub->getMainLevel(i)->getName()).second) << hub->getMainLevel(i)->getName();
    for (int i = 0; i < hub->getSideLevelCount(); ++i)
      EXPECT_TRUE(names.insert(hub->getSideLevel(i)->getName()).second) << hub->getSideLevel(i)->getName();
  }
  EXPECT_EQ(names.size(), 145u);
}

TEST(LevelDefinitions, LevelNumbersFromTheCatalogue) {
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  // A sample with the less common values in it, such as factors other than 1.0 and rates other
  // than 100. The par times are the catalogue's own and hold only as long as no loaded curve file
  // replaces them.
  struct Case {
    const char *name;
    int parTime;
    int timeBonusRate;
    double pointsFactor;
    int hardAllowance;
  } cases[] = {
      {"pc_paperclip3part1", 432, 100, 1.0, 0},
      {"pc_level2", 154, 100, 0.25, 0},
      {"pc_color2", 656, 20, 1.0, 400},
      {"pc_justpaperclip1", 130, 50, 1.0, 0},
      {"at_scylla1", 190, 100, 0.5, 600},
      {"uf_ufo1part1", 744, 100, 1.0, 500},
      {"uf_corn1", 268, 100, 0.33, 500},
      {"me_dancing1", 144, 8, 1.0, 0},
      {"co_race1", 106, 100, 4.0, 300},
      {"cu_clayufo1", 386, 100, 1.0, 1200},
  };
  for (const Case &c : cases) {
    const LevelEntry *level = catalogue->findLevel(c.name, 1);
    ASSERT_NE(level, nullptr) << c.name;
    EXPECT_EQ(level->getParTime(), c.parTime) << c.name;
    EXPECT_EQ(level->getTimeBonusRate(), c.timeBonusRate) << c.name;
    EXPECT_DOUBLE_EQ(level->getPointsFactor(), c.pointsFactor) << c.name;
    EXPECT_EQ(level->getHardAllowance(), c.hardAllowance) << c.name;
  }
}

TEST(LevelDefinitions, FindLevelAndTheDevFallback) {
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  const LevelEntry *found = catalogue->findLevel("at_sub2", 2);
  ASSERT_NE(found, nullptr);
  // The same object comes back for both values of the second argument and through the hub's list,
  // so a change to the entry is seen by all three ways.
  EXPECT_EQ(found, catalogue->findLevel("at_sub2", 1));
  EXPECT_EQ(found, catalogue->getHub(1)->getSideLevel(7));
  EXPECT_EQ(catalogue->findLevel("AT_SUB2"), nullptr);
  EXPECT_EQ(catalogue->findLevel(""), nullptr);
  // The fallback entry is in no list.
  EXPECT_EQ(catalogue->findLevel("dev"), nullptr);

  const LevelEntry *dev = catalogue->getDevEntry();
  ASSERT_NE(dev, nullptr);
  EXPECT_EQ(dev->getName(), "dev");
  EXPECT_EQ(dev->getTimeBonusRate(), 50);
  EXPECT_DOUBLE_EQ(dev->getPointsFactor(), 1.0);
  EXPECT_EQ(dev->getParTime(), 0);
  EXPECT_EQ(dev->getHardAllowance(), 0);
  // Main levels carry the same -1, where side levels have a number of stars.
  EXPECT_EQ(dev->getStarsRequired(), -1);
  // Its thresholds are defined: all zero.
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(dev->getThreeStarScore(d), 0);
    EXPECT_EQ(dev->getTwoStarScore(d), 0);
    EXPECT_EQ(dev->getOneStarScore(d), 0);
  }
}

TEST(LevelDefinitions, UnlockRequirementsMatchThePublishedTable) {
  const std::map<std::string, int> golden = {
      // World 0.
      {"pc_maze2", 40}, {"pc_justpaperclip1", 50}, {"pc_guard1", 61}, {"pc_highway1", 71},
      {"pc_forklift1", 81}, {"pc_ants1", 99}, {"pc_forklift2", 117}, {"pc_airplane2", 135}, {"pc_enemy2", 156},
      {"pc_paper1", 177}, {"pc_enemy1", 198}, {"pc_truck_chase1", 220}, {"pc_enemy3", 241},
      // World 1.
      {"at_buried1", 90}, {"at_sub1", 108}, {"at_tower1", 126}, {"at_coral1", 142}, {"at_swimming1", 163},
      {"at_underwater1", 184}, {"at_scylla1", 203}, {"at_sub2", 225}, {"at_lightning1", 247},
      {"at_scallop1", 263}, {"at_zeus1", 279}, {"at_sub3", 291},
      // World 2.
      {"hh_bathroom1", 149}, {"hh_bear1", 170}, {"hh_beaver1", 191}, {"hh_snowballfight1", 209},
      {"hh_dog1", 230}, {"hh_iceresurfacer1", 252}, {"hh_axefight1", 268}, {"hh_curling1", 281},
      {"hh_chopping1", 293}, {"hh_hockey1", 303}, {"hh_hockey2", 312}, {"hh_yellowsnow1", 322},
      // World 3.
      {"uf_weevil1", 214}, {"uf_beam1", 236}, {"uf_cow1", 257}, {"uf_aliens1", 274}, {"uf_jetpacks2", 284},
      {"uf_goats1", 296}, {"uf_firefly1", 305}, {"uf_beam2", 315}, {"uf_bomb1", 324}, {"uf_firefly2", 331},
      {"uf_stacks1", 339},
      // World 4.
      {"me_mutton1", 286}, {"me_chick1", 298}, {"me_ranged1", 308}, {"me_swordmaze1", 317},
      {"me_badgermush1", 327}, {"me_sheep3", 334}, {"me_dancing1", 341}, {"me_sheep2", 346},
      {"me_dancing2", 351}, {"me_dragonrace1", 355}, {"me_hoard1", 360},
      // World 5.
      {"co_astronaut1", 289}, {"co_trees1", 300}, {"co_astronaut2", 310}, {"co_spaceship1", 320},
      {"co_spaceship2", 329}, {"co_piratefight1", 336}, {"co_rock1", 343}, {"co_race1", 348},
      {"co_cannon2", 353}, {"co_piratefight2", 358}, {"co_grow1", 362}, {"cu_dung2", 365}, {"cu_dung1", 367},
      {"cu_clayufo1", 370},
  };
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  // Counting closes the check in the other direction: each side level must be in the table, and as
  // names are unique, equal numbers mean that the table names no level the catalogue lacks.
  int sideLevels = 0;
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world) {
    HubLevels *hub = catalogue->getHub(world);
    for (int i = 0; i < hub->getMainLevelCount(); ++i)
      EXPECT_EQ(hub->getMainLevel(i)->getStarsRequired(), -1) << hub->getMainLevel(i)->getName();
    for (int i = 0; i < hub->getSideLevelCount(); ++i) {
      const LevelEntry *level = hub->getSideLevel(i);
      auto it = golden.find(level->getName());
      // The iterator is read on the next line, so a missing name has to end the test here.
      ASSERT_NE(it, golden.end()) << level->getName();
      EXPECT_EQ(level->getStarsRequired(), it->second) << level->getName();
      ++sideLevels;
    }
  }
  EXPECT_EQ(sideLevels, static_cast<int>(golden.size()));
}

TEST(LevelEntry, StarsForScoreAndResult) {
  LevelEntry level("x");
  // The order is difficulty, then the scores for three, two and one star. A score equal to a
  // threshold earns its stars: 900 gives three, 899 two.
  level.setStarScores(2, 900, 700, 500);
  level.setStarScores(4, 90, 70, 50);
  struct Case {
    int difficulty;
    int score;
    int stars;
  } cases[] = {
      {2, 899, 2}, {2, 900, 3}, {2, 5000, 3}, {2, 700, 2}, {2, 699, 1},
      {2, 500, 1}, {2, 499, 0}, {2, -100000, 0}, {4, 90, 3}, {4, 69, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(level.starsForScore(c.difficulty, c.score), c.stars) << c.difficulty << " " << c.score;

  // A result earns nothing until it is completed, however high its score.
  LevelResult result("x", 2, 1);
  result.setScore(950);
  EXPECT_EQ(level.starsForResult(result), 0) << "not completed";
  result.setCompleted(true);
  EXPECT_EQ(level.starsForResult(result), 3);
  result.setDifficulty(4);
  EXPECT_EQ(level.starsForResult(result), 3);
  // 60 is far below the 500 that difficulty 2 asks for one star, but reaches the 50 of difficulty
  // 4: the thresholds follow the result's own difficulty.
  result.setScore(60);
  EXPECT_EQ(level.starsForResult(result), 1);
}

// The counterpart of the star count: 899 earns two stars and so misses one. Scores on a threshold
// count as reaching it here too.
TEST(LevelDefinitions, MissingStars) {
  struct Case {
    int score;
    int missing;
  } cases[] = {{1000, 0}, {900, 0}, {899, 1}, {700, 1}, {699, 2}, {500, 2}, {499, 3}, {-5, 3}};
  for (const Case &c : cases)
    EXPECT_EQ(LevelDefinitions::missingStars(c.score, 900, 700, 500), c.missing) << c.score;
}

TEST(WorldNames, TablesOfEveryWorld) {
  // World 6 is the odd row: it has an internal name and a player but no short name, and it shares
  // display index 5 with world 5 while its type index is its own. Numbers without a world give
  // "none", an empty player name and -1.
  struct Case {
    int world;
    const char *internal;
    const char *shortName;
    const char *player;
    int displayIndex;
    int typeIndex;
  } cases[] = {
      {0, "paperclip", "paperclip", "paperclipball", 0, 0},
      {1, "atlantis", "atlantis", "cetus", 1, 1},
      {2, "house", "house", "hippo", 2, 2},
      {3, "worldufo", "worldufo", "ufo", 3, 3},
      {4, "medieval", "medieval", "dragon", 4, 4},
      {5, "clayocean", "clay", "clay_goo", 5, 5},
      {6, "clayufo", "none", "clay_ufo", 5, 6},
      {7, "none", "none", "", -1, -1},
      {-1, "none", "none", "", -1, -1},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(worldInternalName(c.world), c.internal) << c.world;
    EXPECT_EQ(worldShortName(c.world), c.shortName) << c.world;
    EXPECT_EQ(worldPlayerEntityName(c.world), c.player) << c.world;
    EXPECT_EQ(worldPlayerEntityNameCopy(c.world), c.player) << c.world;
    EXPECT_EQ(worldDisplayIndex(c.world), c.displayIndex) << c.world;
    EXPECT_EQ(worldTypeIndex(c.world), c.typeIndex) << c.world;
    // Only real worlds can be turned back from their name; world 7 is called "none", which leads
    // to -1 and not to 7.
    if (c.typeIndex >= 0) {
      EXPECT_EQ(worldFromInternalName(c.internal), c.world);
    }
  }
  // Short names and other spellings are not internal names.
  EXPECT_EQ(worldFromInternalName("clay"), -1);
  EXPECT_EQ(worldFromInternalName("none"), -1);
  EXPECT_EQ(worldFromInternalName("Paperclip"), -1);
  EXPECT_EQ(worldFromInternalName(""), -1);
}

TEST(CampaignRamp, TidyThresholds) {
  // The cut is subtracted first, then each score loses its last digit, then ties are parted. In
  // the second row all three become 1230; the middle one stays and its neighbours move by ten to
  // 1240 and 1220. In the row with cut 255, 1000 - 255 = 745 becomes 740. At the ends of the int
  // range the outer score cannot move a full ten and stops at INT_MAX or INT_MIN, so the sums must
  // not be allowed to overflow.
  struct Case {
    const char *what;
    int raw3, raw2, raw1, cut;
    int three, two, one;
  } cases[] = {
      {"plain truncation to tens", 1278, 1025, 777, 0, 1270, 1020, 770},
      {"ties pulled apart", 1234, 1239, 1231, 0, 1240, 1230, 1220},
      {"cut before truncating", 1000, 800, 600, 255, 740, 540, 340},
      {"negative values truncate toward zero", 17, -3, -13, 0, 10, 0, -10},
      {"all equal", 0, 0, 0, 0, 10, 0, -10},
      // Damaged curves give raw scores at the ends of the int range.
      {"all at the top", INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX, 2147483640, 2147483630},
      {"all at the bottom", INT_MIN, INT_MIN, INT_MIN, 0, -2147483630, -2147483640, INT_MIN},
      {"a negative cut past the top", INT_MAX, INT_MAX - 20, 0, -1073741824, INT_MAX, 2147483640, 1073741820},
      {"a cut past the bottom", INT_MIN, INT_MIN, INT_MIN, 1073741824, -2147483630, -2147483640, INT_MIN},
  };
  for (const Case &c : cases) {
    int three = 0, two = 0, one = 0;
    CampaignRamp::tidyThresholds(c.raw3, c.raw2, c.raw1, c.cut, three, two, one);
    EXPECT_EQ(three, c.three) << c.what;
    EXPECT_EQ(two, c.two) << c.what;
    EXPECT_EQ(one, c.one) << c.what;
  }
  EXPECT_EQ(CampaignRamp::truncateToTens(127), 120);
  EXPECT_EQ(CampaignRamp::truncateToTens(-13), -10);
}

// The value is 1000 times x, so a threshold can be read straight off a skill fraction.
DifficultyCurve lineTo1000() {
  DifficultyCurve curve;
  curve.addPoint(Point2D(0, 0));
  curve.addPoint(Point2D(1, 1000));
  return curve;
}

struct Thresholds {
  int three, two, one;
};

// Taking the array by reference to exactly five rows makes the compiler refuse a table that does
// not have one row for each difficulty.
void expectThresholds(const LevelEntry &level, const Thresholds (&expected)[5]) {
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(level.getThreeStarScore(d), expected[d].three) << level.getName() << " difficulty " << d;
    EXPECT_EQ(level.getTwoStarScore(d), expected[d].two) << level.getName() << " difficulty " << d;
    EXPECT_EQ(level.getOneStarScore(d), expected[d].one) << level.getName() << " difficulty " << d;
  }
}

TEST(CampaignRamp, ThresholdsFromACurve) {
  const DifficultyCurve curve = lineTo1000();
  // On this line the raw targets are 1000 times the skill fractions: at
  // scale 1 they are 900, 760 and 500.
  LevelEntry plain("plain");
  // The low fraction comes before the high one, the reverse of levelTargets. The expected rows fit
  // scales of 0.6, 0.85, 1, 1 and 0.95 for difficulties 0 to 4: very hard gives 855, 722 and 475,
  // which are cut down to 850, 720 and 470.
  CampaignRamp::setThresholdsFromCurve(plain, curve, 0.5, 0.9);
  // Without a hard allowance the hard thresholds equal the normal ones.
  const Thresholds plainExpected[5] = {
      {540, 450, 300}, {760, 640, 420}, {900, 760, 500}, {900, 760, 500}, {850, 720, 470}};
  expectThresholds(plain, plainExpected);

  // A small allowance is scaled by 3 (hard) and 4 (very hard).
  LevelEntry small("small");
  // Hard takes off 3 x 20 = 60, so 900 becomes 840. Very hard takes off 4 x 20 = 80 before the
  // last digit goes: 855 - 80 = 775 becomes 770. The three easier rows are unchanged.
  small.setHardAllowance(20);
  CampaignRamp::setThresholdsFromCurve(small, curve, 0.5, 0.9);
  const Thresholds smallExpected[5] = {
      {540, 450, 300}, {760, 640, 420}, {900, 760, 500}, {840, 700, 440}, {770, 640, 390}};
  expectThresholds(small, smallExpected);

  // A large one is capped at half the raw one-star score (250, and 238 of 475).
  LevelEntry large("large");
  // 3 x 2000 = 6000 would push every score below zero. With the cap, hard loses 250 (900 to 650)
  // and very hard 238 (855 to 617, then 610), and the one-star score stays positive.
  large.setHardAllowance(2000);
  CampaignRamp::setThresholdsFromCurve(large, curve, 0.5, 0.9);
  const Thresholds largeExpected[5] = {
      {540, 450, 300}, {760, 640, 420}, {900, 760, 500}, {650, 510, 250}, {610, 480, 230}};
  expectThresholds(large, largeExpected);
}

// A damaged curve file may hold any finite value: the thresholds stay in
// range and in order.
TEST(CampaignRamp, ThresholdsFromAnExtremeCurveStayInOrder) {
  // On the steep rise the raw targets all end up at INT_MAX and have to be pulled apart again. On
  // the fall the higher skill gives the lower value. In the third case the middle fraction is 0.65
  // x 0.9 + 0.35 x 0.1 = 0.62, so two targets lie far above the int range and one far below it.
  struct Case {
    const char *what;
    double y0, y1;
    double low, high;
    int allowance;
  } cases[] = {
      {"steep rise", 0, 1e12, 0.5, 0.9, 0},
      {"steep fall", 0, -1e12, 0.5, 0.9, 0},
      {"from far below to far above", -1e12, 1e12, 0.1, 0.9, 20},
      {"flat at the top", 1e12, 1e12, 0.5, 0.9, 2000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DifficultyCurve curve;
    curve.addPoint(Point2D(0, c.y0));
    curve.addPoint(Point2D(1, c.y1));
    LevelEntry level("extreme");
    level.setHardAllowance(c.allowance);
    CampaignRamp::setThresholdsFromCurve(level, curve, c.low, c.high);
    for (int d = 0; d < 5; ++d) {
      // The exact numbers do not matter here, only that no two thresholds meet: with a tie, one
      // score would skip a star.
      EXPECT_GT(level.getThreeStarScore(d), level.getTwoStarScore(d)) << "difficulty " << d;
      EXPECT_GT(level.getTwoStarScore(d), level.getOneStarScore(d)) << "difficulty " << d;
    }
  }
}

// Writes a curve file that names two catalogue levels.
std::string writeCurveFile(const std::string &dir) {
  const std::string path = dir + "/difficultycurves.bin";
  BinaryFile file;
  // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
  EXPECT_TRUE(file.openForWrite(path));
  file.writeInt(2);
  // Both levels get the same line as lineTo1000, so that differences between their thresholds come
  // from the catalogue's numbers alone.
  for (const char *name : {"pc_paperclip3part1", "pc_maze2"}) {
    file.writeString(name);
    file.writeInt(2);
    file.writeDouble(0);
    file.writeDouble(0);
    file.writeDouble(1);
    file.writeDouble(1000);
  }
  // Even an empty second section needs its count, as a file that ends after the first one is
  // refused as corrupt.
  file.writeInt(0); // section 1
  EXPECT_TRUE(file.close());
  return path;
}

TEST(CampaignRamp, CatalogueThresholdsComeFromTheCurveFile) {
  char pattern[] = "/tmp/curves_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  // Must come before the catalogue is first asked for, which is when the thresholds are worked
  // out.
  ASSERT_TRUE(DifficultyCurveManager::getInstance()->loadFile(writeCurveFile(dir)));

  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  const Thresholds mainExpected[5] = {
      {540, 450, 300}, {760, 640, 420}, {900, 760, 500}, {900, 760, 500}, {850, 720, 470}};
  // The same rows as for the entry without an allowance above: this level's allowance is 0.
  expectThresholds(*catalogue->findLevel("pc_paperclip3part1"), mainExpected);
  // pc_maze2 has a hard allowance of 2000: capped at half the one-star score.
  const Thresholds sideExpected[5] = {
      {540, 450, 300}, {760, 640, 420}, {900, 760, 500}, {650, 510, 250}, {610, 480, 230}};
  expectThresholds(*catalogue->findLevel("pc_maze2"), sideExpected);

  // A level without a curve keeps defined thresholds: zero, so finishing it
  // with any score of zero or more earns three stars.
  const LevelEntry *noCurve = catalogue->findLevel("pc_level2");
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(noCurve->getThreeStarScore(d), 0);
    EXPECT_EQ(noCurve->getTwoStarScore(d), 0);
    EXPECT_EQ(noCurve->getOneStarScore(d), 0);
    EXPECT_EQ(noCurve->starsForScore(d, 0), 3);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

// A tree's par times sit beside its curves, in the file's second section:
// a one-point curve of the level's name whose value is the par in seconds.
TEST(LevelDefinitions, ParTimesFromTheCurveFilesSecondSection) {
  // A par is rounded to whole seconds: 17.4 gives 17 and 29.5 gives 30. Values out of range are
  // logged and the level keeps the catalogue's own par, as 401 does against 0.5, although that
  // would round up to 1. A level without a par curve keeps its own as well, with no message.
  struct Case {
    const char *level;
    double value; // NAN: the level has no par curve
    int par;      // what the catalogue then holds
    bool logged;
  } cases[] = {
      {"pc_paperclip3part1", 17.4, 17, false},
      {"pc_maze2", 29.5, 30, false},
      {"pc_level2", NAN, 154, false},
      {"pc_ants1easy", 0.5, 401, true},
      {"pc_maze1", -3.0, 415, true},
      {"pc_parking1", 1e9, 283, true},
  };
  char pattern[] = "/tmp/parcurves_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, path = dir + "/difficultycurves.bin";
  BinaryFile file;
  ASSERT_TRUE(file.openForWrite(path));
  // An empty first section: no level gets a threshold curve, and the par curves land in section 1.
  file.writeInt(0);
  int named = 1; // and one the catalogue does not know
  // The count stands ahead of the curves in the file, so it has to be known before the first one
  // is written.
  for (const Case &c : cases)
    named += std::isnan(c.value) ? 0 : 1;
  file.writeInt(named);
  for (const Case &c : cases) {
    if (std::isnan(c.value))
      continue;
    file.writeString(c.level);
    file.writeInt(1);
    // With a single point the curve has the same value at every x, so the x written here has no
    // influence.
    file.writeDouble(0.0);
    file.writeDouble(c.value);
  }
  // A name the catalogue does not have must not disturb the par times of the others.
  file.writeString("no_such_level");
  file.writeInt(1);
  file.writeDouble(0.0);
  file.writeDouble(60.0);
  ASSERT_TRUE(file.close());

  std::vector<std::string> lines;
  // SDL takes a plain function pointer, so the lambda cannot capture and gets the vector through
  // the user data pointer. The hook is set before the catalogue is built, because the messages
  // come during that step.
  SDL_LogSetOutputFunction(
      [](void *out, int, SDL_LogPriority, const char *message) {
        static_cast<std::vector<std::string> *>(out)->push_back(message);
      },
      &lines);
  // A catalogue that already existed would keep the par times it was built with; deleting it makes
  // the getInstance() below read the new curves.
  LevelDefinitions::deleteInstance();
  ASSERT_TRUE(DifficultyCurveManager::getInstance()->loadFile(path));
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  // The hook holds the address of a local vector, so it is taken off before the vector goes away.
  SDL_LogSetOutputFunction(nullptr, nullptr);
  for (const Case &c : cases) {
    const LevelEntry *level = catalogue->findLevel(c.level);
    ASSERT_NE(level, nullptr) << c.level;
    EXPECT_EQ(level->getParTime(), c.par) << c.level;
    // The level's name and the reason must stand in the same message, so a complaint about another
    // level does not count.
    bool logged = false;
    for (const std::string &line : lines)
      logged = logged || (line.find(c.level) != std::string::npos && line.find("out of range") != std::string::npos);
    EXPECT_EQ(logged, c.logged) << c.level;
  }
  // Both singletons hold data from the temporary file and would otherwise hand it on to whatever
  // runs next in the process.
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
