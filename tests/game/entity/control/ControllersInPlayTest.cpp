/*
 * Runs controllers built from level records inside the stepped world and checks where their
 * entities end up and which clocks advance. A test first creates the named path, point list or
 * area, then hands the records to placed entities and starts them, since the names are resolved
 * when the controllers are built. After that step() moves everything, and the test reads the
 * controllers and positions between steps.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerPathFollow.h"
#include "entity/control/ControllerPointList.h"
#include "entity/control/ControllerRandomArea.h"

namespace {

// Seconds counted for one step in the clock limit at the end of the last test.
const double DT = 0.016;

// Placed entities with level records in a stepped world: the engine steps
// the bodies and updates each entity, whose driver steers.
class ControllersInPlayTest : public ControllerFixture {
protected:
  boost::shared_ptr<ElementEntity> placed(double x, double y) {
    boost::shared_ptr<ElementEntity> e = entity(x, y, 20);
    e->setAlwaysUpdated(true);
    return e;
  }
  // Builds the controllers and starts the entity, as the level start does.
  static void start(ElementEntity &e) {
    // The records must be set before this call, as it turns them into controllers; false asks for
    // those controllers, true would leave the entity with just its own.
    e.createControllers(false);
    e.startInLevel(false);
  }
};

TEST_F(ControllersInPlayTest, EntitiesFollowPathsPointsAreasAndHeadings) {
  path("river", {Point2D(0, 0), Point2D(400, 0)});
  pointList("stops", {Point2D(0, 100), Point2D(150, 100), Point2D(300, 100)});
  area("pen", Point2D(0, -300), 300);

  boost::shared_ptr<ElementEntity> follower = placed(0, 0);
  ContVarPathFollow *p = new ContVarPathFollow();
  p->pathName = "river";
  p->type = 1;
  p->deleteAtEnd = true;
  p->maxSpeed = 3.0;
  follower->setPathFollowVars(p);
  start(*follower);

  boost::shared_ptr<ElementEntity> visitor = placed(-50, 100);
  ContVarPointList *l = new ContVarPointList();
  l->pointListName = "stops";
  l->doAtEnd = 1;
  l->maxSpeed = 3.0;
  visitor->setPointListVars(l);
  start(*visitor);

  boost::shared_ptr<ElementEntity> wanderer = placed(0, -300);
  ContVarRandomArea *a = new ContVarRandomArea();
  a->definedAreaName = "pen";
  a->maxSpeed = 4.0;
  wanderer->setRandomAreaVars(a);
  start(*wanderer);

  boost::shared_ptr<ElementEntity> climber = placed(-600, 500);
  ContVarMoveDirection *m = new ContVarMoveDirection();
  // 90 degrees points up the screen, where y falls.
  m->direction = 90.0;
  climber->setMoveDirectionVars(m);
  start(*climber);

  auto *points = static_cast<ControllerPointList *>(visitor->getController(0));
  auto *wander = static_cast<ControllerRandomArea *>(wanderer->getController(0));
  int targets = 0;
  Point2D target = wander->getTargetPoint();
  double followerX = 0.0;
  double visitorEndX = 0.0;
  for (int i = 0; i < 1000; ++i) {
    step();
    // Holds the last x seen in play. The path ends at 400, so the check for more than 340 also
    // rules out a removal far too early.
    if (!follower->isRemoved())
      followerX = follower->getPosition().x;
    // Frozen once the list is finished, because the body coasts on past the last point at 300.
    if (!points->isFinished())
      visitorEndX = visitor->getPosition().x;
    // The pen reaches 150 to either side of its centre, so a limit of 200 allows the wanderer to
    // overshoot a target near the edge by 50.
    EXPECT_LT(std::fabs(wanderer->getPosition().x), 200.0);
    EXPECT_LT(std::fabs(wanderer->getPosition().y + 300.0), 200.0);
    if (wander->getTargetPoint().x != target.x || wander->getTargetPoint().y != target.y) {
      ++targets;
      target = wander->getTargetPoint();
    }
  }
  // Along the path to its end, where it left the level.
  EXPECT_TRUE(follower->isRemoved());
  EXPECT_TRUE(follower->hasLeftPlay());
  EXPECT_GT(followerX, 340.0);
  EXPECT_LT(std::fabs(follower->getPosition().y), 5.0);
  // Through the points to the last, where it stopped steering (and, without
  // damping here, coasts on).
  EXPECT_TRUE(points->isFinished());
  // Indices start at 0, so 2 is the last of the three stops.
  EXPECT_EQ(points->getPointIndex(), 2);
  EXPECT_LT(std::fabs(visitorEndX - 300.0), 10.0);
  EXPECT_LT(std::fabs(visitor->getPosition().y - 100.0), 5.0);
  EXPECT_FALSE(visitor->isRemoved());
  EXPECT_GT(targets, 3);
  // Straight up the screen.
  EXPECT_NEAR(climber->getPosition().x, -600.0, 1e-3);
  // The start was at y = 500, so this asks for a climb of more than 500 units.
  EXPECT_LT(climber->getPosition().y, 500.0 - 500.0);
}

TEST_F(ControllersInPlayTest, OnlyTheDriverRunsItsClocks) {
  area("pen", Point2D(0, 0), 300);
  boost::shared_ptr<ElementEntity> e = placed(0, 0);
  ContVarRandomArea *a = new ContVarRandomArea();
  a->definedAreaName = "pen";
  a->priority = 0.4;
  a->firstPriority = 0.4;
  ContVarMoveDirection *m = new ContVarMoveDirection();
  // Equal limits leave no random spread: the period is 1 second.
  m->changeDirectionMinPeriod = 1.0;
  m->changeDirectionMaxPeriod = 1.0;
  e->setRandomAreaVars(a);
  e->setMoveDirectionVars(m);
  start(*e);
  // The area's controller is built before the heading's, which gives the indices 0 and 1. The
  // casts are unchecked and rely on this order.
  auto *wander = static_cast<ControllerRandomArea *>(e->getController(0));
  auto *move = static_cast<ControllerMoveDirection *>(e->getController(1));

  // The heading drives (0.5 over 0.4): the area's target clock stands.
  step(100);
  EXPECT_EQ(e->getDrivingController().get(), move);
  // Exact comparison is meant: a controller that does not drive must leave its clock untouched,
  // not merely close to zero.
  EXPECT_EQ(wander->getTargetTime(), 0.0);
  EXPECT_LT(move->getHeadingTimer(), 1.0);

  // Now the area drives and the heading's timer stands.
  move->setPriority(0.3);
  // One step lets the entity choose its driver anew, now 0.4 over 0.3. The heading's timer is read
  // after it, so the 99 steps that follow must not change it at all.
  step();
  const double heading = move->getHeadingTimer();
  step(99);
  EXPECT_EQ(e->getDrivingController().get(), wander);
  EXPECT_EQ(move->getHeadingTimer(), heading);
  EXPECT_GT(wander->getTargetTime(), 0.0);
  // The area has driven for at most 1 + 99 steps, so its clock cannot exceed 100 * 0.016 = 1.6
  // seconds; the small addition absorbs rounding.
  EXPECT_LT(wander->getTargetTime(), 100 * DT + 1e-9);
}

} // namespace
