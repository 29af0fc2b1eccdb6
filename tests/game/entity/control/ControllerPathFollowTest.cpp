/*
 * Checks how a path-following controller carries or steers an entity along an ElementPath, and
 * what it does when the path ends. Tests build a path and an entity through the fixture, attach a
 * controller with follow(), then step it by hand and read back progress, priority and body
 * velocity. Mode 0 drives the body straight to a moving path point, while modes 1 and 2 steer it,
 * mode 2 at a sideways offset. Progress is a fraction of the path length, so distances in level
 * units are divided by getLength() before they are compared.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerPathFollow.h"

namespace {

const double DT = 0.016;
const double DEG_TO_RAD = 0.017453292519944444;

class PathFollowTest : public ControllerFixture {
protected:
  // Leaves initialise() to the caller, since some tests set the progress by hand instead. The
  // priority of 0.7 is the value that currentPriority() must report for as long as the controller
  // is unfinished.
  boost::shared_ptr<ControllerPathFollow> follow(ElementEntity &e,
                                                 const boost::shared_ptr<ElementPath> &p,
                                                 int mode) {
    boost::shared_ptr<ControllerPathFollow> c = boost::make_shared<ControllerPathFollow>();
    c->setPath(p);
    c->setMode(mode);
    c->setPriority(0.7);
    e.addController(c);
    return c;
  }
};

TEST_F(PathFollowTest, SteeringAheadFinishesWithin40UnitsOfTheEndAndMayRemoveTheEntity) {
  for (bool deleteAtEnd : {false, true}) {
    SCOPED_TRACE(deleteAtEnd ? "delete at end" : "kept");
    boost::shared_ptr<ElementPath> p = path("straight", {Point2D(0, 0), Point2D(400, 0)});
    const double length = p->getPath()->getLength();
    ASSERT_NEAR(length, 400.0, 4.0);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20);
    boost::shared_ptr<ControllerPathFollow> c = follow(*e, p, 1);
    c->setDeleteAtEnd(deleteAtEnd);
    c->initialise(false);
    EXPECT_NEAR(c->getProgress(), 0.0, 0.01);

    // The body is carried along the path by hand; each update searches the
    // progress afresh near the last one.
    double finishedAt = -1.0;
    for (double x = 200.0; x <= 400.0; x += 2.0) {
      // Read before update(), because the update that finishes the run drops the priority to 0.
      EXPECT_EQ(c->currentPriority(), 0.7) << x;
      placeBody(*e, Point2D(x, 0));
      c->update();
      if (c->isFinished()) {
        finishedAt = x;
        break;
      }
      EXPECT_GE(length * (1.0 - c->getProgress()), 40.0) << x;
    }
    ASSERT_TRUE(c->isFinished());
    EXPECT_LT(length * (1.0 - c->getProgress()), 40.0);
    EXPECT_GT(c->getProgress(), 0.89);
    // With a length of 400, x = 360 leaves exactly 40 units, which is not yet below the limit; x =
    // 362 leaves 38 and finishes. The tolerance covers the measured length being slightly off 400.
    EXPECT_NEAR(finishedAt, 362.0, 4.0);
    EXPECT_EQ(c->currentPriority(), 0.0);
    // Removed in the very update that finished, body and all.
    EXPECT_EQ(e->isRemoved(), deleteAtEnd);
    EXPECT_EQ(e->hasLeftPlay(), deleteAtEnd);
    EXPECT_EQ(e->getBody() == nullptr, deleteAtEnd);
  }
}

TEST_F(PathFollowTest, DrivingTheBodyAdvancesBySpeedAndCapsItsVelocityAndTurn) {
  boost::shared_ptr<ElementPath> p = path("straight", {Point2D(0, 0), Point2D(400, 0)});
  const double length = p->getPath()->getLength();
  // One update at 100 units per second covers 1.6 units, or 0.004 of a 400-unit path, so progress
  // goes from 0.25 to 0.254 and q lies near x = 101.6.
  const double progress = 0.25 + 100.0 / length * DT;
  const Point2D q = p->getPath()->getPointAt(progress);
  struct Case {
    const char *what;
    Point2D offset; // of the body from the path point it is sent to
    double bodyAngle;
    // The distance to q divided by one step, up to a cap of 150. In the second case the gap is
    // about 316 units, which would need nearly 19,800 units per second, so the cap applies.
    double expectedSpeed; // level units per second
    // The turn that reaches the path's direction, 0 degrees, in one step, up to 400 either way.
    // From 2 degrees it is -2 / 0.016 = -125. From 181 the short way is up to 360, hence +400;
    // from 179 it is down to 0, hence -400.
    double expectedTurn;  // degrees per second, entity sense
  } cases[] = {
      {"just behind its point", Point2D(-1, 0.5), 0.0, std::hypot(1.0, 0.5) / DT, 0.0},
      {"far from its point", Point2D(-100, 300), 0.0, 150.0, 0.0},
      {"slightly turned", Point2D(-1, 0), 2.0, 1.0 / DT, -2.0 / DT},
      {"facing backwards, turned past", Point2D(-1, 0), 181.0, 1.0 / DT, 400.0},
      {"facing backwards, turned short", Point2D(-1, 0), 179.0, 1.0 / DT, -400.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    const Point2D at(q.x + k.offset.x, q.y + k.offset.y);
    boost::shared_ptr<ElementEntity> e = entity(at.x, at.y, 50);
    boost::shared_ptr<ControllerPathFollow> c = follow(*e, p, 0);
    c->setSpeed(2.0);
    placeBody(*e, at, k.bodyAngle);
    // Set right before the single update, so that the advance is measured from exactly 0.25.
    c->setProgress(0.25);
    c->update();
    // 2 widths of 50 per second: 100 units of path per second.
    EXPECT_NEAR(c->getProgress(), progress, 1e-12);
    EXPECT_NEAR(speedOf(*e), k.expectedSpeed, 0.01);
    // The physics body turns in the opposite sense to the entity's angle and in radians, hence the
    // minus sign and the factor.
    EXPECT_NEAR(-e->getBody()->GetAngularVelocity(), k.expectedTurn * DEG_TO_RAD, 1e-4);
  }
}

TEST_F(PathFollowTest, DrivingTheBodyOfALoopWrapsAndNeverFinishes) {
  boost::shared_ptr<ElementPath> p = path("straight", {Point2D(0, 0), Point2D(400, 0)});
  const double length = p->getPath()->getLength();
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    boost::shared_ptr<ElementEntity> e = entity(390, 0, 50);
    boost::shared_ptr<ControllerPathFollow> c = follow(*e, p, 0);
    c->setLoop(loop);
    // Starts one step short of 1.02, at about 1.016, so a single update lands on 1.02. A loop
    // takes off the whole lap and keeps the remainder of 0.02; a single run keeps 1.02 unclamped
    // and finishes.
    c->setProgress(1.02 - 100.0 / length * DT);
    c->update();
    EXPECT_NEAR(c->getProgress(), loop ? 0.02 : 1.02, 1e-9);
    EXPECT_EQ(c->isFinished(), !loop);
    EXPECT_EQ(c->currentPriority(), loop ? 0.7 : 0.0);
  }
}

TEST_F(PathFollowTest, DrivingTheBodyNeedsABodyThatMoves) {
  boost::shared_ptr<ElementPath> p = path("straight", {Point2D(0, 0), Point2D(400, 0)});
  // No body: nothing to carry, and the progress waits for one.
  boost::shared_ptr<ElementEntity> loose = entity(0, 50, 50, false);
  boost::shared_ptr<ControllerPathFollow> c = follow(*loose, p, 0);
  c->setProgress(0.5);
  c->update();
  EXPECT_EQ(c->getProgress(), 0.5);
  // The path runs along y = 0, so being pulled onto it would show in y.
  EXPECT_EQ(loose->getPosition().y, 50.0);

  // A static body keeps still.
  boost::shared_ptr<ElementEntity> still = entity(0, 50, 50, false);
  // Made static before add(), which gives it the body read below. It stands 50 units off the path,
  // so a body that could move would get a velocity here.
  still->setStatic(true);
  add(still);
  boost::shared_ptr<ControllerPathFollow> s = follow(*still, p, 0);
  s->update();
  EXPECT_EQ(speedOf(*still), 0.0);
  EXPECT_EQ(still->getBody()->GetAngularVelocity(), 0.0f);
}

TEST_F(PathFollowTest, APathWithoutLengthMovesNothingAndEndsUnlessItLoops) {
  struct Shape {
    const char *what;
    std::vector<Point2D> points;
  } shapes[] = {{"no path", {}}, {"one point", {Point2D(100, 0)}}};
  for (const Shape &shape : shapes) {
    boost::shared_ptr<ElementPath> p = path(shape.what, shape.points);
    for (int mode : {0, 1, 2}) {
      for (bool loop : {false, true}) {
        SCOPED_TRACE(std::string(shape.what) + " mode " + std::to_string(mode) +
                     (loop ? " loop" : ""));
        boost::shared_ptr<ElementEntity> e = entity(0, 0, 50);
        boost::shared_ptr<ControllerPathFollow> c = follow(*e, p, mode);
        c->setLoop(loop);
        c->initialise(false);
        drive(*e, *c, 20);
        EXPECT_EQ(e->getPosition().x, 0.0);
        EXPECT_EQ(e->getPosition().y, 0.0);
        EXPECT_EQ(speedOf(*e), 0.0);
        // Dividing by a length of zero would give infinity or NaN, which would then spread into
        // the position and speed.
        EXPECT_TRUE(std::isfinite(c->getProgress()));
        // Without a loop there is nothing left to travel, so the run ends and gives up its
        // priority. A loop has no end and keeps competing at 0.7 while standing still.
        EXPECT_EQ(c->isFinished(), !loop);
        EXPECT_EQ(c->currentPriority(), loop ? 0.7 : 0.0);
        EXPECT_FALSE(e->isRemoved());
      }
    }
  }
}

TEST_F(PathFollowTest, SteeringWithAnOffsetKeepsTheStartingSide) {
  boost::shared_ptr<ElementPath> p = path("straight", {Point2D(0, 0), Point2D(600, 0)});
  for (double side : {-30.0, 30.0}) {
    SCOPED_TRACE(side);
    boost::shared_ptr<ElementEntity> e = entity(20, side, 20);
    boost::shared_ptr<ControllerPathFollow> c = follow(*e, p, 2);
    c->setSpeed(5.0);
    c->setAccel(20.0);
    c->initialise(false);
    // The offset is taken from where the entity stands at initialise(), 30 units from the line.
    // Its sign convention is left open here; the loop below checks the side through y.
    EXPECT_NEAR(std::fabs(c->getSideOffset()), 30.0, 1e-6);
    double widest = 0.0;
    for (int i = 0; i < 300 && !c->isFinished(); ++i) {
      drive(*e, *c);
      widest = std::max(widest, std::fabs(e->getPosition().y - side));
    }
    // Proves that the entity travelled: one that stood still would pass the check on widest with a
    // deviation of 0.
    EXPECT_GT(e->getPosition().x, 300.0);
    EXPECT_LT(widest, 3.0);
  }
}

} // namespace
