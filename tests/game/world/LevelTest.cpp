#include "world/Level.h"

#include "game/entity/GrowthCurveTestSupport.h"

#include <gtest/gtest.h>

using namespace growthtest;

namespace {

class NamedLevel : public Level {
public:
  explicit NamedLevel(const std::string &name) { m_name = name; }
};

TEST(Level, DamageSettingsStartAtTheirDefaults) {
  NamedLevel level("demo_office_1");
  EXPECT_FALSE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 1.0);

  level.setDontShrinkPlayerOnDamage(true);
  level.setGrowthCurveDamageRatio(0.25);
  EXPECT_TRUE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 0.25);

  GrowthCurve curve;
  level.setGrowthCurve(&curve);
  level.setDefaults();
  EXPECT_FALSE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 1.0);
  EXPECT_EQ(level.getName(), "");
}

class LevelGrowthCurve : public CurveFolderTest {};

TEST_F(LevelGrowthCurve, IsTheCurveOfTheLevelsNameAndAMissIsAskedAgain) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"demo_office_1", {{0, 5}, {100000, 2000}}}, {"demo_office_2", {{0, 9}}}}));
  NamedLevel first("demo_office_1"), second("demo_office_2"), other("no_such_level");
  GrowthCurveManager *curves = GrowthCurveManager::getInstance();
  ASSERT_NE(curves->find("demo_office_1"), nullptr);

  EXPECT_EQ(first.getGrowthCurve(), curves->find("demo_office_1"));
  EXPECT_EQ(second.getGrowthCurve(), curves->find("demo_office_2"));
  EXPECT_EQ(other.getGrowthCurve(), nullptr);

  // A miss is asked again. (The reload frees the curves handed out before,
  // so only the level that missed is asked afterwards.)
  ASSERT_TRUE(writeCurveFile(m_path, {{"no_such_level", {{0, 1}}}}));
  curves->loadFile(m_path);
  EXPECT_EQ(other.getGrowthCurve(), curves->find("no_such_level"));
  EXPECT_NE(other.getGrowthCurve(), nullptr);
}

TEST_F(LevelGrowthCurve, SetCurveStandsUntilDefaults) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"demo_office_1", {{0, 5}}}}));
  NamedLevel level("demo_office_1");
  GrowthCurve own;
  level.setGrowthCurve(&own);
  EXPECT_EQ(level.getGrowthCurve(), &own);
  level.setGrowthCurve(nullptr);
  EXPECT_EQ(level.getGrowthCurve(), GrowthCurveManager::getInstance()->find("demo_office_1"));
  level.setDefaults();
  EXPECT_EQ(level.getGrowthCurve(), nullptr) << "a fresh level has no name, so no curve";
}

} // namespace
