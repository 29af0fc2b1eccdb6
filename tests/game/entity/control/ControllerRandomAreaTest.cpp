/*
 * Checks how a wandering controller picks random targets inside a defined area and when it
 * replaces them. initialise() chooses the first target; after that a target is dropped once the
 * entity comes within reach of it or once it has been driven towards for 60 seconds. Entities
 * without a body stay where they are put, which lets the tests control distance and time exactly.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerRandomArea.h"
#include "maths/Geometry.h"

namespace {

const double DT = 0.016;

class RandomAreaTest : public ControllerFixture {
protected:
  boost::shared_ptr<ControllerRandomArea> wander(ElementEntity &e,
                                                 const boost::shared_ptr<ElementDefinedArea> &a) {
    boost::shared_ptr<ControllerRandomArea> c = boost::make_shared<ControllerRandomArea>();
    c->setArea(a);
    e.addController(c);
    c->initialise(false);
    return c;
  }
};

TEST_F(RandomAreaTest, AnUnreachedTargetIsGivenUpAfter60SecondsOfDrivingOnly) {
  boost::shared_ptr<ElementDefinedArea> a = area("pond", Point2D(1000, 0), 200);
  // Without a body the entity never gets there.
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
  boost::shared_ptr<ControllerRandomArea> c = wander(*e, a);
  const Point2D first = c->getTargetPoint();
  // The area is 200 wide around (1000, 0), so a target lies at most 100 from the centre on either
  // axis.
  EXPECT_LT(std::fabs(first.x - 1000.0), 100.0 + 1e-9);
  EXPECT_LT(std::fabs(first.y), 100.0 + 1e-9);

  // About 3750 updates. Stopping 10 short leaves the clock near 59.84 s, and the 20 updates at the
  // end carry it past 60.
  const int limit = static_cast<int>(60.0 / DT);
  for (int i = 0; i < limit - 10; ++i)
    c->update();
  // Level time without driving: the world runs and the controller thinks.
  for (int i = 0; i < 1000; ++i) {
    // Adds 16 s of level time without a call to update(). If the clock counted level time, the
    // target would be given up here.
    c->think(false, nullptr);
    step();
  }
  EXPECT_NEAR(c->getTargetTime(), (limit - 10) * DT, 1e-6);
  EXPECT_EQ(c->getTargetPoint().x, first.x);
  EXPECT_EQ(c->getTargetPoint().y, first.y);
  for (int i = 0; i < 20; ++i)
    c->update();
  EXPECT_LT(c->getTargetTime(), 20 * DT);
  // Either coordinate may differ, since a new random target could share one of them.
  EXPECT_TRUE(c->getTargetPoint().x != first.x || c->getTargetPoint().y != first.y);
}

TEST_F(RandomAreaTest, ATargetWithinTheReachOfTheDiameterIsReplaced) {
  struct Case {
    double reachFactor;
    double gap;
    // The reach is the factor times the diameter of 40: 40 units for 1.0, 80 for 2.0 and 20 for
    // 0.5. Each gap lies one unit to one side of that limit.
    bool replaced;
  } cases[] = {{1.0, 39.0, true}, {1.0, 41.0, false}, {2.0, 79.0, true}, {0.5, 21.0, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.reachFactor) + " at " + std::to_string(k.gap));
    boost::shared_ptr<ElementDefinedArea> a = area("field", Point2D(0, 0), 1000);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 40, false);
    boost::shared_ptr<ControllerRandomArea> c = wander(*e, a);
    c->setReachFactor(k.reachFactor);
    const Point2D target = c->getTargetPoint();
    // Moves the entity to the target, as the target is random and cannot be chosen.
    e->setPosition(Point2D(target.x + k.gap, target.y));
    for (int i = 0; i < 3; ++i)
      c->update();
    EXPECT_EQ(c->getTargetPoint().x != target.x || c->getTargetPoint().y != target.y,
              k.replaced);
    // A new target starts its own clock, which holds two of the three steps, 0.032 s; an unchanged
    // target has all three, 0.048 s.
    EXPECT_NEAR(c->getTargetTime(), k.replaced ? 2 * DT : 3 * DT, 1e-9);
  }
}

TEST_F(RandomAreaTest, TheEntityWandersWithinTheArea) {
  boost::shared_ptr<ElementDefinedArea> a = area("pen", Point2D(300, 200), 300);
  boost::shared_ptr<ElementEntity> e = entity(300, 200, 20);
  boost::shared_ptr<ControllerRandomArea> c = wander(*e, a);
  c->setSpeed(5.0);
  c->setAccel(20.0);
  int targets = 0;
  Point2D target = c->getTargetPoint();
  for (int i = 0; i < 1500; ++i) {
    drive(*e, *c);
    const Point2D p = e->getPosition();
    // Targets lie within 150 of the centre, so 200 leaves 50 units for overshooting while turning.
    EXPECT_LT(std::fabs(p.x - 300.0), 200.0);
    EXPECT_LT(std::fabs(p.y - 200.0), 200.0);
    if (c->getTargetPoint().x != target.x || c->getTargetPoint().y != target.y) {
      ++targets;
      target = c->getTargetPoint();
    }
  }
  EXPECT_GT(targets, 3);
}

} // namespace
