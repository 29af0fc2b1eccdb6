/*
 * Checks how one entity is swallowed by another: the meal shrinks, is drawn in along the eater's
 * mouth-to-stomach axis, turns, sheds particles and is finally absorbed. The two subclasses open
 * protected state, so a meal can be put into its swallowing without a hunt or a bite. The first
 * four tests update the meal itself, while the last updates the eater and lets it drive its list.
 * The expected numbers follow from the fraction f, progress over duration, which grows by the
 * global step time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"

namespace {

// A meal whose swallowing the test starts by hand, as the eating code does.
class Meal : public ElementEntity {
public:
  // Puts the meal at the very start of its swallowing. With the rate at 1, an update adds one step
  // to the progress, so a duration of 1.0 gives f = 0.125 after the first. The eater's own list is
  // not touched, so a test that updates the eater must also call addMeal.
  void beginForTest(const boost::shared_ptr<ElementEntity> &eater, double duration,
                    double startArea, const Point2D &offset, double angleOffset, bool orientation) {
    m_eat.beingEaten = true;
    m_eat.eatenProgress = 0.0;
    m_eat.eatenDuration = duration;
    m_eat.eatenRate = 1.0;
    m_eat.eatenStartArea = startArea;
    m_eat.swallowOffset = offset;
    m_eat.swallowAngleOffset = angleOffset;
    m_eat.eatenOrientation = orientation;
    m_live.eater = eater;
  }
  void setKeepSize(bool value) { m_eat.keepSize = value; }
  bool particlesEmitted() const { return m_eat.particlesEmitted; }
};

class Eater : public ElementEntity {
public:
  void addMeal(const boost::shared_ptr<ElementEntity> &meal) { m_live.eatenList.push_back(meal); }
  size_t mealCount() const { return m_live.eatenList.size(); }
};

// An eater 100 wide at (200, 100) whose mouth lies 40 above its stomach at
// its centre, and a meal of area 1000 being swallowed in one second, in
// steps of 1/8 s.
class EntityBeingEatenTest : public ::testing::Test {
protected:
  // Also called by hand at the top of the table loops, because a case leaves the meal shrunk,
  // moved and turned. The step of 1/8 is exact in binary, so sums such as 0.125 + 0.125 meet a
  // duration of 0.25 without rounding.
  void SetUp() override {
    SubLevelGlobals::reset();
    g_stepTime = 0.125;
    eater = boost::make_shared<Eater>();
    eater->setNatWidth(100);
    eater->setWidth(100);
    eater->recalcSize();
    eater->setPosition(Point2D(200, 100));
    eater->setMouthEntry(Point2D(0.0, -0.4));
    meal = boost::make_shared<Meal>();
    meal->setNatWidth(100);
    meal->setArea(1000);
    meal->setDisplayArea(1000);
    meal->setPosition(Point2D(500, 500));
  }
  void TearDown() override { SubLevelGlobals::reset(); }

  boost::shared_ptr<Eater> eater;
  boost::shared_ptr<Meal> meal;
};

// Worked for the first row: the axis stands at 90 degrees with y pointing down, so 35 along it
// moves the meal up to y = 65 and 15 across it moves it right to x = 215. The meal's angle is the
// axis plus its own offset of 10.
TEST_F(EntityBeingEatenTest, TheMealShrinksAndFollowsTheEatersSwallowAxis) {
  // Axis angle 90 + the eater's angle (flipped: -90); the offset (40, 20)
  // shrinks to (35, 15) at f = 1/8 and turns with the axis.
  struct Case {
    double eaterAngle;
    bool flipped;
    double x, y, angle;
  } cases[] = {
      {0.0, false, 200.0 + 15.0, 100.0 - 35.0, 90.0 + 10.0},
      {-90.0, false, 200.0 + 35.0, 100.0 + 15.0, 0.0 + 10.0},
      {0.0, true, 200.0 - 15.0, 100.0 + 35.0, -90.0 + 10.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.eaterAngle << " " << c.flipped);
    SetUp();
    eater->setAngle(c.eaterAngle);
    eater->setFlipY(c.flipped);
    // The expected positions are measured from the eater's centre, which holds only while the
    // stomach point lies there.
    const Point2D stomach = eater->getStomachWorldPoint();
    ASSERT_NEAR(stomach.x, 200.0, 1e-9);
    ASSERT_NEAR(stomach.y, 100.0, 1e-9);
    meal->beginForTest(eater, 1.0, 1000.0, Point2D(40, 20), 10.0, false);
    meal->update();
    EXPECT_NEAR(meal->getArea(), 875.0, 1e-9);
    EXPECT_NEAR(meal->getDisplayArea(), 875.0, 1e-9);
    EXPECT_NEAR(meal->getPosition().x, c.x, 1e-9);
    EXPECT_NEAR(meal->getPosition().y, c.y, 1e-9);
    EXPECT_NEAR(meal->getAngle(), c.angle, 1e-9);
  }
}

// A long meal turns along the axis as it goes in, a tall one across it.
TEST_F(EntityBeingEatenTest, ALongMealTurnsToLieAlongTheAxis) {
  struct Case {
    // Above 1 is a long meal, below 1 a tall one, and at exactly 1 there is no extra turn.
    double aspect;
    bool orientation;
    // The turn is a quarter of the way from the offset 10 to a target angle, taken the shorter way
    // round. For the target 270 the difference is 260, which becomes -100 after subtracting 360,
    // so the extra is -25 and the final angle 75.
    double extra; // at g = 1/4
  } cases[] = {
      {1.0, false, 0.0},
      {2.0, false, 0.25 * (270.0 - 10.0 - 360.0)},
      {2.0, true, 0.25 * (90.0 - 10.0)},
      {0.5, false, 0.25 * (180.0 - 10.0)},
      {0.5, true, 0.25 * (0.0 - 10.0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.orientation);
    SetUp();
    meal->setRetainedAspect(c.aspect);
    meal->beginForTest(eater, 1.0, 1000.0, Point2D(0, 0), 10.0, c.orientation);
    meal->update();
    EXPECT_NEAR(meal->getAngle(), 90.0 + 10.0 + c.extra, 1e-9);
  }
}

TEST_F(EntityBeingEatenTest, TheParticlesComeOnceTheFractionIsPast0Point3) {
  // The second pass takes the eater away before the first update. This relies on the meal's link
  // not keeping the eater alive.
  for (bool eaterAlive : {true, false}) {
    SCOPED_TRACE(eaterAlive);
    SetUp();
    meal->beginForTest(eater, 1.0, 1000.0, Point2D(40, 20), 0.0, false);
    if (!eaterAlive)
      eater.reset();
    meal->update();
    meal->update();
    EXPECT_FALSE(meal->particlesEmitted()); // f = 0.25
    meal->update();
    EXPECT_TRUE(meal->particlesEmitted()); // f = 0.375
    // Without an eater the meal still shrinks where it is.
    if (!eaterAlive) {
      // Three steps give f = 0.375, and 1000 x (1 - 0.375) = 625.
      EXPECT_NEAR(meal->getArea(), 625.0, 1e-9);
      EXPECT_EQ(meal->getPosition().x, 500.0);
      EXPECT_EQ(meal->getPosition().y, 500.0);
    }
  }
}

TEST_F(EntityBeingEatenTest, APaperclipBallKeepsTheSizeOfAMealThatAsksForIt) {
  // Both conditions are needed to keep the area at 1000. With just one of them the meal shrinks to
  // 875 as usual.
  struct Case {
    bool ball, keepSize;
    double area;
  } cases[] = {{true, true, 1000.0}, {true, false, 875.0}, {false, true, 875.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.ball << " " << c.keepSize);
    SetUp();
    if (c.ball) {
      eater->addVisualRep(new VisualRepPaperclipBall());
      eater->setMoveModePaperclipBall();
    }
    meal->setKeepSize(c.keepSize);
    meal->beginForTest(eater, 1.0, 1000.0, Point2D(0, 0), 0.0, false);
    meal->update();
    EXPECT_NEAR(meal->getArea(), c.area, 1e-9);
  }
}

// The eater updates its meals and takes in each one whose time is up.
TEST_F(EntityBeingEatenTest, TheEaterAbsorbsAMealWhenItsProgressReachesItsDuration) {
  // Two meals of different length show that absorbing one leaves the other in the list and still
  // shrinking.
  boost::shared_ptr<Meal> slow = boost::make_shared<Meal>();
  slow->setNatWidth(100);
  slow->beginForTest(eater, 1.0, 300.0, Point2D(0, 0), 0.0, false);
  meal->beginForTest(eater, 0.25, 1000.0, Point2D(0, 0), 0.0, false);
  meal->setFeedFactor(0.5);
  eater->addMeal(meal);
  eater->addMeal(slow);
  // Progress is now 0.125 of 0.25, so nothing has been digested yet.
  eater->update();
  EXPECT_EQ(eater->mealCount(), 2u);
  EXPECT_EQ(eater->getDigestTotal(), 0.0);
  eater->update();
  EXPECT_EQ(eater->mealCount(), 1u);
  // The gain is the starting area times the feed factor, 1000 x 0.5, and not the area left after
  // shrinking.
  EXPECT_EQ(eater->getDigestTotal(), 500.0);
  EXPECT_NEAR(slow->getArea(), 300.0 * 0.75, 1e-9);
}

} // namespace
