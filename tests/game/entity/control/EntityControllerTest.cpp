/*
 * Drives a TestController through the calls an entity makes and checks how the base class reacts.
 * The fixture sets the global step time to 0.016 s, so a period becomes a number of thinks that
 * can be counted. think runs the timer, records the phase and may call considerEntity; the phase
 * then decides which priority and distance the getters report. The remaining tests cover the
 * random spread of speed, the handling of negative values and what a clone shares with its source.
 */
#include <gtest/gtest.h>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/control/AffectEntity.h"
#include "game/entity/control/TestController.h"
#include "shell/Timer.h"

namespace {

class EntityControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The step time is a global that outlives the test, so the old value is put back in TearDown.
    saved = g_stepTime;
    g_stepTime = 0.016;
  }
  void TearDown() override { g_stepTime = saved; }

  // Thinks until the controller considers, at most limit times; the count.
  static int thinksUntilConsidered(TestController &c, int limit, bool firstPhase = false) {
    // Counts from the present value, so the helper also works on a controller that has already
    // considered.
    const int before = c.considered;
    for (int n = 1; n <= limit; ++n) {
      c.think(firstPhase, nullptr);
      if (c.considered != before)
        return n;
    }
    // No real count is negative, so a controller that does not consider in time fails equality and
    // lower-bound checks alike.
    return -1;
  }

  double saved = 0.0;
};

TEST_F(EntityControllerTest, ADefaultControllerFirstThinksWhenItsTimerReachesAFifthOfASecond) {
  TestController c;
  // 12 steps of 0.016 s make 0.192 s, 13 make 0.208 s.
  EXPECT_EQ(thinksUntilConsidered(c, 100), 13);
  // The timer restarts at exactly zero; the 0.008 s beyond the fifth of a second is not carried
  // over.
  EXPECT_EQ(c.getUpdateTimer(), 0.0);
  EXPECT_GE(c.getUpdatePeriod(), 0.15);
  EXPECT_LE(c.getUpdatePeriod(), 0.25);
}

TEST_F(EntityControllerTest, AfterSetUpdatePeriodTheVeryNextThinkConsiders) {
  TestController c;
  c.think(false, nullptr);
  c.setUpdatePeriod(1.0, 2.0);
  EXPECT_EQ(thinksUntilConsidered(c, 1), 1);
  EXPECT_GE(c.getUpdatePeriod(), 1.0);
  EXPECT_LE(c.getUpdatePeriod(), 2.0);
  // Then the drawn period has to run out again.
  EXPECT_GE(thinksUntilConsidered(c, 200), 63);
}

TEST_F(EntityControllerTest, TheThinkHandsOnTheDriver) {
  TestController c, driver;
  c.setUpdatePeriod(0.1, 0.1);
  c.think(false, &driver);
  EXPECT_EQ(c.lastDriver, &driver);
}

TEST_F(EntityControllerTest, DuringTheFirstPhaseOnlyFirstControllersOrPositiveFirstPrioritiesThink) {
  struct Case {
    bool firstPhase;
    bool first;
    double firstPriority;
    bool timerRuns;
  } cases[] = {
      {true, false, 0.0, false}, {true, true, 0.0, true}, {true, false, 0.5, true},
      {false, false, 0.0, true}, {false, true, 0.0, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.firstPhase << k.first << k.firstPriority);
    TestController c;
    c.setFirst(k.first);
    c.setFirstPriority(k.firstPriority);
    c.think(k.firstPhase, nullptr);
    EXPECT_EQ(c.isInFirstPhase(), k.firstPhase);
    // One step leaves 0.016 on the timer, far below the default period, so a positive timer shows
    // that the think was not skipped.
    EXPECT_EQ(c.getUpdateTimer() > 0.0, k.timerRuns);
  }
}

TEST_F(EntityControllerTest, WithoutSpeedVariationInitialiseChangesNothingAndDrawsNoRandomNumber) {
  seedRandomNumbers(1234);
  const int expected = randomDraw();
  seedRandomNumbers(1234);
  TestController c;
  c.setSpeed(3.0);
  c.setAccel(7.0);
  c.initialise(false);
  EXPECT_EQ(c.getSpeed(), 3.0);
  EXPECT_EQ(c.getAccel(), 7.0);
  // Reseeding repeats the sequence, so getting its first number here proves that neither
  // construction nor initialise took one.
  EXPECT_EQ(randomDraw(), expected);
}

TEST_F(EntityControllerTest, SpeedVariationKeepsSpeedAndAccelWithinItsPercent) {
  struct Case {
    double percent;
    // The largest factor: 10 percent allows 1/1.1 to 1.1, so a speed of 2.0 may end between about
    // 1.818 and 2.2.
    double x;
  } cases[] = {{10.0, 1.1}, {50.0, 1.5}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.percent);
    bool speedVaried = false, accelVaried = false, differ = false;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
      seedRandomNumbers(seed);
      TestController c;
      c.setSpeed(2.0);
      c.setAccel(10.0);
      c.setSpeedVariation(k.percent);
      c.initialise(true);
      const double s = c.getSpeed() / 2.0, a = c.getAccel() / 10.0;
      EXPECT_GE(s, 1.0 / k.x - 1e-12);
      EXPECT_LE(s, k.x + 1e-12);
      EXPECT_GE(a, 1.0 / k.x - 1e-12);
      EXPECT_LE(a, k.x + 1e-12);
      // A single seed could leave a value unchanged by chance, so these flags gather over all 200
      // seeds.
      speedVaried |= s != 1.0;
      accelVaried |= a != 1.0;
      differ |= s != a; // two independent draws
    }
    EXPECT_TRUE(speedVaried);
    EXPECT_TRUE(accelVaried);
    EXPECT_TRUE(differ);
  }
}

TEST_F(EntityControllerTest, NegativeValuesLeaveTheOldOneExceptForTheAlternativeDistance) {
  struct Setter {
    const char *name;
    void (EntityController::*set)(double);
    double (EntityController::*get)() const;
  } setters[] = {
      {"priority", &EntityController::setPriority, &EntityController::getBasePriority},
      {"firstpriority", &EntityController::setFirstPriority, &EntityController::getFirstPriority},
      {"affectdist", &EntityController::setAffectDist, &EntityController::getBaseAffectDist},
      {"firstaffectdist", &EntityController::setFirstAffectDist,
       &EntityController::getFirstAffectDist},
  };
  for (const Setter &s : setters) {
    SCOPED_TRACE(s.name);
    TestController c;
    (c.*s.set)(5.0);
    (c.*s.set)(-1.0);
    EXPECT_EQ((c.*s.get)(), 5.0);
    (c.*s.set)(0.0);
    EXPECT_EQ((c.*s.get)(), 0.0);
  }
  TestController c;
  c.setAltAffectDist(true, -3.0);
  EXPECT_TRUE(c.isAltAffectDistOn());
  EXPECT_EQ(c.getAltAffectDist(), -3.0);
}

TEST_F(EntityControllerTest, TheAffectDistanceDependsOnThePhaseAndWhoAsks) {
  // The first phase gives 30 whatever else is set. Outside it, the alternative 20 needs both the
  // switch on and the controller itself asking; otherwise the base 10 applies.
  struct Case {
    bool firstPhase;
    bool altOn;
    bool askSelf;
    double expected;
  } cases[] = {
      {true, true, true, 30.0},   {true, false, false, 30.0}, {false, true, true, 20.0},
      {false, true, false, 10.0}, {false, false, true, 10.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.firstPhase << k.altOn << k.askSelf);
    TestController c, other;
    c.setAffectDist(10.0);
    c.setAltAffectDist(k.altOn, 20.0);
    c.setFirstAffectDist(30.0);
    c.setPriority(1.0);
    c.setFirstPriority(2.0);
    c.think(k.firstPhase, nullptr);
    EXPECT_EQ(c.getAffectDist(k.askSelf ? &c : &other), k.expected);
    EXPECT_EQ(c.getPriority(), k.firstPhase ? 2.0 : 1.0);
  }
}

TEST_F(EntityControllerTest, ACopySharesTheRuleObjectsAndCopiesTheValues) {
  ElementEntity owner;
  TestController c(4.0);
  c.setEntity(&owner);
  c.addAffect("fish", 2);
  c.addDontAffectName("rock");
  c.setSpeed(3.5);
  c.setAffectDist(120.0);
  c.setUpdatePeriod(0.5, 0.5);

  boost::shared_ptr<EntityController> copy = c.clone();
  // Stops the test on a wrong count, since the loop below indexes both lists.
  ASSERT_EQ(copy->getAffectRules().size(), 2u);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(copy->getAffectRules()[i].get(), c.getAffectRules()[i].get());
  EXPECT_EQ(copy->getEntity(), &owner);
  EXPECT_EQ(copy->getSpeed(), 3.5);
  EXPECT_EQ(copy->getBaseAffectDist(), 120.0);
  EXPECT_EQ(copy->getUpdatePeriod(), 0.5);

  // Resolving the source's rules resolves the copy's.
  c.getAffectRules()[0]->typeIndex = 7;
  EXPECT_EQ(copy->getAffectRules()[0]->typeIndex, 7);
}

} // namespace
