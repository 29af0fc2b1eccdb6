/*
 * Checks the catalogue functions that give an entity its way of walking. Each test applies a
 * scheme to a newly made ElementEntity and reads the result back through the entity's getters and
 * its ref vars. A rate is handed over as three numbers: the factor, then the lower and the upper
 * bound of the product.
 */
#include <gtest/gtest.h>

#include "catalogue/WalkSchemes.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/ElementEntityRefVarsManager.h"

namespace {

class WalkSchemesTest : public ::testing::Test {
protected:
  void SetUp() override { e.setName("walker_base", false); }
  // The ref vars manager is a singleton, so without this its contents would carry over into the
  // next test.
  void TearDown() override { ElementEntityRefVarsManager::deleteInstance(); }
  ElementEntity e;
};

TEST_F(WalkSchemesTest, CrawlerSetIsTheWalkSchemeWithTheAnimalSet) {
  catalogue::crawlerSet(e, {2.0, 0.5, 5.0});
  EXPECT_TRUE(e.getWalkStyle());
  EXPECT_FALSE(e.getRunStyle());
  // Movement x factor within the range.
  EXPECT_DOUBLE_EQ(e.getMovingRate(1.0), 2.0);
  // 2.0 x 0.1 = 0.2 is lifted to the lower bound 0.5, and 2.0 x 10 = 20 is held at the upper bound
  // 5.0.
  EXPECT_DOUBLE_EQ(e.getMovingRate(0.1), 0.5);
  EXPECT_DOUBLE_EQ(e.getMovingRate(10.0), 5.0);
  EXPECT_DOUBLE_EQ(e.getMaxTurnRate(), 200.0);
  EXPECT_DOUBLE_EQ(e.getTurnAcceleration(), 1200.0);
  EXPECT_FLOAT_EQ(e.getAirAngularDamping(), 4.0f);
  EXPECT_FLOAT_EQ(e.getAirLinearDamping(), 4.0f);
  EXPECT_FLOAT_EQ(e.getFriction(), 0.0f);
  EXPECT_TRUE(e.getRefVars()->gripEnabled);
  EXPECT_TRUE(e.getRefVars()->gripNeedsFlag);
  EXPECT_FALSE(e.getRefVars()->steerFlag);
  EXPECT_FALSE(e.getFixedRotation()) << "crawlers rotate freely";
}

TEST_F(WalkSchemesTest, TheTwoMotionSets) {
  struct Case {
    catalogue::MotionSet set;
    float damping;
    double turnRate, turnAccel;
  } cases[] = {{catalogue::animalMotionSet(), 4, 200, 1200},
               {catalogue::peopleMotionSet(), 8, 300, 6000}};
  for (const Case &c : cases) {
    // One entity takes both sets in turn, so the second must overwrite what the first left.
    catalogue::creatureMotion(e, 0.45, c.set);
    EXPECT_FLOAT_EQ(e.getAirAngularDamping(), c.damping);
    EXPECT_FLOAT_EQ(e.getAirLinearDamping(), 4.0f);
    EXPECT_DOUBLE_EQ(e.getMaxTurnRate(), c.turnRate);
    EXPECT_DOUBLE_EQ(e.getTurnAcceleration(), c.turnAccel);
  }
}

TEST_F(WalkSchemesTest, TheWalkRunSchemeRunsInsteadOfWalking) {
  catalogue::walkRunScheme(e, {2.1, 0.01, 20}, 2.5, {0.3, 0.01, 20});
  EXPECT_TRUE(e.getRunStyle());
  EXPECT_DOUBLE_EQ(e.getMovingRate(1.0), 2.1);
  EXPECT_DOUBLE_EQ(e.getMovingRate(0.0), 0.01);
}

TEST_F(WalkSchemesTest, TheStepBetweenRunsBeforeTheRateIsSet) {
  bool rateWasDefault = false;
  // The step finds the walk style on but the rate not yet 0.45: the scheme's own rate is set after
  // it.
  catalogue::walkScheme(e, {0.45, 0.1, 5}, [&rateWasDefault](ElementEntity &walker) {
    rateWasDefault = walker.getWalkStyle() && walker.getMovingRate(1.0) != 0.45;
  });
  EXPECT_TRUE(rateWasDefault);
  EXPECT_DOUBLE_EQ(e.getMovingRate(1.0), 0.45);
}

} // namespace
