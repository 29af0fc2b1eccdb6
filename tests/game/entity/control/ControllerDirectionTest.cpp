/*
 * Checks two controllers that push an entity along a heading in degrees, where 0 is right, 90 is
 * up and y grows downwards. One redraws its heading around a base direction whenever a timer runs
 * out; the other reads it from the entity's motion or angle in onStart. Each test sets up the
 * entity first and then starts the controller, after which drive() moves the body or update() is
 * called directly to watch the timer.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerMoveDirection.h"

namespace {

const double DT = 0.016;

class DirectionTest : public ControllerFixture {};

TEST_F(DirectionTest, AHeadingOf90GoesStraightUpForEver) {
  boost::shared_ptr<ElementEntity> e = entity(100, 100, 20);
  ContVarMoveDirection *vars = new ContVarMoveDirection();
  vars->direction = 90.0;
  e->setMoveDirectionVars(vars);
  e->createControllers(false);
  ASSERT_EQ(e->getNumControllers(), 1);
  e->startInLevel(false);
  auto *c = static_cast<ControllerMoveDirection *>(e->getController(0));
  EXPECT_EQ(c->getHeading(), 90.0);
  // 300 steps of 0.016 s are 4.8 s, or 192 units at 40 units per second, so the 150 units demanded
  // below leave room for gathering speed.
  drive(*e, *c, 300);
  EXPECT_EQ(c->getHeading(), 90.0);
  EXPECT_NEAR(e->getPosition().x, 100.0, 1e-3);
  // Up the screen at its top speed of 2 widths per second.
  EXPECT_LT(e->getPosition().y, 100.0 - 150.0);
  EXPECT_NEAR(e->getLinearVelocity().y, -40.0, 0.5);
}

TEST_F(DirectionTest, NewHeadingsComeWithinTheVariationAfterTheirPeriods) {
  struct Case {
    double minPeriod, maxPeriod;
  } cases[] = {{2.0, 4.0}, {0.0, 0.0}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.maxPeriod);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
    boost::shared_ptr<ControllerMoveDirection> c = boost::make_shared<ControllerMoveDirection>();
    c->setDirection(0.0);
    c->setDirectionVariation(30.0);
    c->setChangeDirectionMinPeriod(k.minPeriod);
    c->setChangeDirectionMaxPeriod(k.maxPeriod);
    e->addController(c);
    c->initialise(false);
    EXPECT_GE(c->getHeadingTimer(), k.minPeriod);
    EXPECT_LE(c->getHeadingTimer(), k.maxPeriod);

    // Heading changes are seen as timer restarts; the heading of a restart
    // may by chance equal the last one.
    int changes = 0;
    double since = 0.0, shortest = 1e9, longest = 0.0;
    for (int i = 0; i < 6000; ++i) {
      const double timer = c->getHeadingTimer();
      c->update();
      since += DT;
      const double h = c->getHeading();
      // Headings stay between 0 and 360: a draw of 10 below the base of 0 shows as 350, so the
      // allowed band falls into two ranges.
      ASSERT_TRUE((h >= 330.0 && h < 360.0) || (h >= 0.0 && h <= 30.0)) << h;
      // An ordinary update lowers the timer by DT; a higher value than that means it was set anew.
      if (c->getHeadingTimer() > timer - DT + 1e-9 || k.maxPeriod == 0.0) {
        ++changes;
        if (changes > 1) {
          shortest = std::min(shortest, since);
          longest = std::max(longest, since);
        }
        since = 0.0;
      }
    }
    if (k.maxPeriod == 0.0) {
      EXPECT_EQ(changes, 6000);
    } else {
      // 6000 steps last 96 s, which holds 24 periods of 4 s or 48 of 2 s; the 2 on either side
      // allows for the cut-off ends.
      EXPECT_GT(changes, 6000 * DT / 4.0 - 2);
      EXPECT_LT(changes, 6000 * DT / 2.0 + 2);
      EXPECT_GE(shortest, 2.0 - 1e-9);
      // A period can run out in mid-frame and is noticed at the next update, hence the extra DT.
      EXPECT_LE(longest, 4.0 + DT + 1e-9);
    }
  }
}

TEST_F(DirectionTest, TheTimerRunsOnlyWhileDriving) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
  boost::shared_ptr<ControllerMoveDirection> c = boost::make_shared<ControllerMoveDirection>();
  c->setChangeDirectionMinPeriod(1.0);
  c->setChangeDirectionMaxPeriod(1.0);
  e->addController(c);
  c->initialise(false);
  for (int i = 0; i < 100; ++i)
    c->think(false, nullptr);
  EXPECT_EQ(c->getHeadingTimer(), 1.0);
  c->update();
  EXPECT_NEAR(c->getHeadingTimer(), 1.0 - DT, 1e-12);
}

TEST_F(DirectionTest, ContinuingKeepsTheHeadingTheEntityHadWhenItTookOver) {
  // Velocity (-40, 40) gives atan2(-40, -40), which is -135. At rest the angle of 30 is ignored
  // and the heading is 0. The last row moves right yet expects 135: when the entity turns to face,
  // its angle decides.
  struct Case {
    const char *what;
    Point2D velocity;
    bool turnsToFace;
    double angle;
    double heading;
  } cases[] = {
      {"standing still", Point2D(0, 0), false, 30.0, 0.0},
      {"moving up", Point2D(0, -50), false, 30.0, 90.0},
      {"moving down and left", Point2D(-40, 40), false, 0.0, -135.0},
      {"turning to face its movement", Point2D(50, 0), true, 135.0, 135.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20);
    e->setTurnsToFace(k.turnsToFace);
    e->setFixedRotation(true);
    placeBody(*e, Point2D(0, 0), k.angle);
    e->setLinearVelocity(k.velocity);
    boost::shared_ptr<ControllerContinueDirection> c =
        boost::make_shared<ControllerContinueDirection>();
    e->addController(c);
    c->onStart();
    EXPECT_NEAR(c->getHeading(), k.heading, 1e-3);
    EXPECT_EQ(c->currentPriority(), 0.1);
    if (k.turnsToFace)
      continue;
    drive(*e, *c, 120);
    const Point2D v = e->getLinearVelocity();
    const double direction = std::atan2(-v.y, v.x) * 57.29577951308232;
    EXPECT_NEAR(direction, k.heading, 0.5);
    EXPECT_GT(speedOf(*e), 39.5);
  }
}

} // namespace
