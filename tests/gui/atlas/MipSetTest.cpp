#include "atlas/MipSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/DebugLog.h"
#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "data/Paths.h"

namespace {

// Maps log their deletion: the debug log goes to a folder of the test's own.
class MipSetTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/mipset_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
  }
  void TearDown() override {
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (std::system(("rm -rf '" + m_dir + "'").c_str()) != 0)
      ADD_FAILURE() << "could not remove " << m_dir;
  }
  std::string m_dir;
};

TEST_F(MipSetTest, EachLevelReachesDownToItsHalvingOfTheBaseScaleExactly) {
  // Level 0 serves 0.128 (a fifth of the design width over 3000, in float
  // arithmetic) and up; each level below serves down to half of that. The
  // bound itself belongs to the larger copy, the next float below it to the
  // smaller one.
  MipSet set;
  float bound = 384.0f / 3000.0f;
  for (int level = 0; level < MipSet::LEVEL_COUNT; level++) {
    float below = std::nextafter(bound, 0.0f);
    EXPECT_EQ(set.rawLevelForScale(bound), level) << bound;
    EXPECT_EQ(set.rawLevelForScale(below), level + 1) << below;
    EXPECT_FLOAT_EQ(set.fractionalLevelForScale(bound), level + 1.0f) << bound;
    bound *= 0.5f;
  }
}

TEST_F(MipSetTest, LevelsHalveFromTheBaseScale) {
  ImageMap map("m");
  NamedCell l1(&map, 1), l2(&map, 2), l4(&map, 4);
  MipSet set;
  set.setLevel(1, &l1);
  set.setLevel(2, &l2);
  set.setLevel(4, &l4);
  set.setLevel(8, &l4);  // no such level
  set.setLevel(-1, &l4); // nor this
  set.finish();
  EXPECT_EQ(set.minLevel, 1);
  EXPECT_EQ(set.maxLevel, 4);
  EXPECT_EQ(set.currentCell, 1);
  EXPECT_EQ(map.getCurrentCellIndex(), 1);

  struct Case {
    float scale;
    int raw, clamped;
  } cases[] = {{0.2f, 0, 1}, {0.128f, 0, 1}, {0.1f, 1, 1}, {0.05f, 2, 2},
               {0.02f, 3, 3}, {0.0005f, 8, 4}};
  for (const Case &c : cases) {
    EXPECT_EQ(set.rawLevelForScale(c.scale), c.raw) << c.scale;
    EXPECT_EQ(set.levelForScale(c.scale), c.clamped) << c.scale;
  }
  EXPECT_FLOAT_EQ(set.fractionalLevelForScale(0.1f), 1.64f);
  EXPECT_FLOAT_EQ(set.fractionalLevelForScale(0.128f), 1.0f);

  // A missing level in range selects nothing new.
  set.selectLevel(3);
  EXPECT_EQ(set.currentCell, 1);
  set.selectLevel(4);
  EXPECT_EQ(set.currentCell, 4);
  set.selectMinLevel();
  EXPECT_EQ(set.currentCell, 1);
}

TEST_F(MipSetTest, ScalesOfZeroOrBelowEndAtTheSmallestCopy) {
  ImageMap map("m");
  NamedCell l0(&map, 0), l3(&map, 3);
  MipSet set;
  set.setLevel(0, &l0);
  set.setLevel(3, &l3);
  set.finish();
  // The halving of the base scale runs out at 0.
  int zero = set.rawLevelForScale(0.0f);
  EXPECT_GT(zero, 100);
  for (float s : {0.0f, -0.0f, -1.0f, -std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(set.rawLevelForScale(s), zero) << s;
    EXPECT_EQ(set.levelForScale(s), 3) << s;
    float f = set.fractionalLevelForScale(s);
    EXPECT_TRUE(std::isfinite(f)) << s;
    EXPECT_GE(f, (float)zero) << s;
  }
  // The smallest positive float still ends.
  EXPECT_EQ(set.levelForScale(std::numeric_limits<float>::denorm_min()), 3);
}

TEST_F(MipSetTest, EmptySetAndMarking) {
  MipSet empty;
  empty.finish();
  EXPECT_EQ(empty.minLevel, -1);
  EXPECT_EQ(empty.currentMap, nullptr);
  empty.selectMinLevel();
  empty.markNeeded();

  ImageMap a("a"), b("b");
  NamedCell ca(&a, 0), cb(&b, 0);
  MipSet set;
  set.setLevel(0, &ca);
  set.setLevel(2, &cb);
  set.finish();
  EXPECT_FALSE(set.hasSingleLevel());
  set.markNeeded();
  EXPECT_TRUE(a.isNeeded());
  EXPECT_TRUE(b.isNeeded());
  int level = 9;
  set.clampLevel(level);
  EXPECT_EQ(level, 2);
  level = -2;
  set.clampLevel(level);
  EXPECT_EQ(level, 0);
}

} // namespace
