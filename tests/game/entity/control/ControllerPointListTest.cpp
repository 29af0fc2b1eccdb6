/*
 * Checks how a controller walks an entity through a list of points: where it starts, when a point
 * counts as reached, and what follows the last one. visit() configures and initialises the
 * controller, then the tests step it and watch getPointIndex(). Mode 0 takes the points in order.
 * The end action starts again with 0, stops with 1 and removes the entity with 2, and it also
 * affects which starting point is picked and whether crawling counts as arriving.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerPointList.h"

namespace {

const double DT = 0.016;

class PointListTest : public ControllerFixture {
protected:
  // The list, end action and start are all set before initialise(), because that call picks the
  // first point from them. Anything a test sets on the returned controller affects later updates
  // only.
  boost::shared_ptr<ControllerPointList> visit(ElementEntity &e,
                                               const boost::shared_ptr<ElementPointList> &list,
                                               int mode, int doAtEnd, int start = 0) {
    boost::shared_ptr<ControllerPointList> c = boost::make_shared<ControllerPointList>();
    c->setPointList(list);
    c->setMode(mode);
    c->setDoAtEnd(doAtEnd);
    c->setSequentialStartingPoint(start);
    c->setSpeed(5.0);
    c->setAccel(10.0);
    c->setPriority(0.6);
    e.addController(c);
    c->initialise(false);
    return c;
  }
};

TEST_F(PointListTest, InOrderVisitsEveryPointAndStartsAgainAfterTheLast) {
  boost::shared_ptr<ElementPointList> list =
      pointList("round", {Point2D(0, 0), Point2D(150, 0), Point2D(150, 150)});
  boost::shared_ptr<ElementEntity> e = entity(-100, 0, 20);
  boost::shared_ptr<ControllerPointList> c = visit(*e, list, 0, 0);
  // Seeded with the starting index, so six entries mean two full rounds of three points.
  std::vector<int> order = {c->getPointIndex()};
  std::vector<double> headingTimes;
  for (int i = 0; i < 3000 && order.size() < 6; ++i) {
    // Taken before the step, so that the clock afterwards must be exactly one DT more, or a single
    // DT if the order has just started again at index 0.
    const double before = c->getHeadingTime();
    drive(*e, *c);
    if (c->getPointIndex() != order.back()) {
      order.push_back(c->getPointIndex());
      headingTimes.push_back(c->getHeadingTime());
      // The clock runs on from point to point and starts again only when the
      // order does.
      if (c->getPointIndex() == 0)
        EXPECT_NEAR(c->getHeadingTime(), DT, 1e-9);
      else
        EXPECT_NEAR(c->getHeadingTime(), before + DT, 1e-9);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  EXPECT_FALSE(c->isFinished());
}

TEST_F(PointListTest, AtTheLastPointTheEndActionStopsOrRemoves) {
  for (int doAtEnd : {1, 2}) {
    SCOPED_TRACE(doAtEnd);
    boost::shared_ptr<ElementPointList> list =
        pointList("line", {Point2D(0, 0), Point2D(150, 0), Point2D(300, 0)});
    boost::shared_ptr<ElementEntity> e = entity(-100, 0, 20);
    boost::shared_ptr<ControllerPointList> c = visit(*e, list, 0, doAtEnd);
    int frames = 0;
    while (!c->isFinished() && frames < 3000) {
      // Checked before each step: the entity must still be in play until the update that finishes
      // the controller.
      ASSERT_FALSE(e->isRemoved());
      drive(*e, *c);
      ++frames;
    }
    ASSERT_TRUE(c->isFinished());
    EXPECT_EQ(c->getPointIndex(), 2);
    EXPECT_LT(std::fabs(e->getPosition().x - 300.0), 50.0);
    // Removed in the update in which the last point counted as reached.
    EXPECT_EQ(e->isRemoved(), doAtEnd == 2);
    EXPECT_EQ(e->getBody() == nullptr, doAtEnd == 2);
    // Unlike a finished path follower, this controller keeps its priority of 0.6 after the end, so
    // it goes on driving without steering.
    EXPECT_EQ(c->currentPriority(), 0.6);
    if (doAtEnd == 1) {
      // Neither steered nor braked any more: it coasts as it was.
      const Point2D v = e->getLinearVelocity();
      // The entity must still be moving, or the comparison of velocities below would hold
      // trivially for one at rest.
      ASSERT_GT(speedOf(*e), 1.0);
      drive(*e, *c, 30);
      EXPECT_NEAR(e->getLinearVelocity().x, v.x, 1e-3);
      EXPECT_NEAR(e->getLinearVelocity().y, v.y, 1e-3);
      EXPECT_EQ(c->getPointIndex(), 2);
    }
  }
}

TEST_F(PointListTest, CrawlingCountsAsReachingExceptAtALastPointThatRemoves) {
  struct Case {
    int doAtEnd;
    bool reached;
    // Starting at index 1, the last of two points, action 0 goes round to index 0, while actions 1
    // and 2 stay at 1. Only action 1 finishes, because a removal must not be triggered by an
    // entity that is merely stuck.
    int indexAfter;
  } cases[] = {{0, true, 0}, {1, true, 1}, {2, false, 1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.doAtEnd);
    boost::shared_ptr<ElementPointList> list =
        pointList("far", {Point2D(500, 0), Point2D(1000, 0)});
    // Without a body the entity never moves: it crawls at speed 0.
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
    boost::shared_ptr<ControllerPointList> c = visit(*e, list, 0, k.doAtEnd, 1);
    c->setStuckTime(1.0);
    ASSERT_EQ(c->getPointIndex(), 1);
    bool reachedAt = false;
    // 400 updates are 6.4 s, over four times the 1.5 s needed, so a case that never counts as
    // reached has had ample time to go wrong.
    for (int i = 0; i < 400; ++i) {
      c->update();
      // The clock starts after 0.5 s of heading and runs 1 s.
      if (c->getPointIndex() != 1 || c->isFinished()) {
        reachedAt = true;
        // 0.5 s plus 1 s falls at about update 94; the tolerance of 0.05 s allows some three
        // updates either way.
        EXPECT_NEAR(i * DT, 1.5, 0.05);
        break;
      }
    }
    EXPECT_EQ(reachedAt, k.reached);
    EXPECT_EQ(c->getPointIndex(), k.indexAfter);
    EXPECT_EQ(c->isFinished(), k.reached && k.doAtEnd != 0);
    EXPECT_FALSE(e->isRemoved());
  }
}

TEST_F(PointListTest, AOnePointListKeepsThatPointInEveryMode) {
  for (int mode : {0, 1}) {
    for (int doAtEnd : {0, 1, 2}) {
      // A start of -1 asks for the nearest point. With an end action the last point is normally
      // passed over, but here the last point is the only one and must still be chosen.
      for (int start : {-1, 0}) {
        SCOPED_TRACE("mode " + std::to_string(mode) + " end " + std::to_string(doAtEnd) +
                     " start " + std::to_string(start));
        boost::shared_ptr<ElementPointList> list = pointList("one", {Point2D(300, 0)});
        boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
        boost::shared_ptr<ControllerPointList> c = visit(*e, list, mode, doAtEnd, start);
        // Varies the preference within mode 1 as well, without another loop: 1.0 goes with start 0
        // and 0.0 with start -1.
        c->setCloserPreference(mode == 1 && start == 0 ? 1.0 : 0.0);
        EXPECT_EQ(c->getPointIndex(), 0);
        // Long enough to count as reached by crawling more than once.
        for (int i = 0; i < 300; ++i) {
          c->update();
          ASSERT_EQ(c->getPointIndex(), 0);
        }
        // Action 0 comes back to the same point and never finishes, and action 2 does not accept
        // crawling as arrival, so only action 1 ends.
        EXPECT_EQ(c->isFinished(), doAtEnd == 1);
      }
    }
  }
}

TEST_F(PointListTest, AnEmptyListLeavesTheEntityAlone) {
  boost::shared_ptr<ElementPointList> list = pointList("none", {});
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20);
  for (int mode : {0, 1}) {
    boost::shared_ptr<ControllerPointList> c = visit(*e, list, mode, 0, -1);
    // An index of -1 stands for no point at all, and the updates that follow must cope with it.
    EXPECT_EQ(c->getPointIndex(), -1);
    drive(*e, *c, 10);
    EXPECT_EQ(speedOf(*e), 0.0);
  }
}

TEST_F(PointListTest, AStartOutsideTheListTakesTheNearestPoint) {
  struct Case {
    int start;
    int doAtEnd;
    // From (190, 10) the nearest point is index 2, about 14 units away. When an end action rules
    // out the last point, index 1 is next at about 91 units. The smallest int is written as
    // -2147483647 - 1 because 2147483648 does not fit in an int.
    int expected;
  } cases[] = {
      {0, 0, 0},  {2, 1, 2}, // within the list: as given, the last one too
      {-1, 0, 2}, {-1, 1, 1}, // nearest; with an end action never the last
      {3, 0, 2},  {7, 1, 1},  {-2, 0, 2}, {-2147483647 - 1, 2, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.start) + " end " + std::to_string(k.doAtEnd));
    boost::shared_ptr<ElementPointList> list =
        pointList("row", {Point2D(0, 0), Point2D(100, 0), Point2D(200, 0)});
    boost::shared_ptr<ElementEntity> e = entity(190, 10, 20);
    boost::shared_ptr<ControllerPointList> c = visit(*e, list, 0, k.doAtEnd, k.start);
    EXPECT_EQ(c->getPointIndex(), k.expected);
    drive(*e, *c, 5);
    // The nearest point may count as reached within these five steps, so only a valid index is
    // required, not the same one.
    EXPECT_GE(c->getPointIndex(), 0);
  }
  // However far away the points lie, one of them is the nearest.
  boost::shared_ptr<ElementPointList> far =
      pointList("far", {Point2D(3e7, 0), Point2D(2e7, 0), Point2D(4e7, 0)});
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
  // A search that began from some fixed largest distance could find none of these points. The
  // nearest one is not first in the list, so falling back to index 0 would fail too.
  EXPECT_EQ(visit(*e, far, 0, 0, -1)->getPointIndex(), 1);
}

TEST_F(PointListTest, APauseAtAPointBrakesThenGoesOn) {
  boost::shared_ptr<ElementPointList> list =
      pointList("stops", {Point2D(0, 0), Point2D(200, 0), Point2D(400, 0)});
  boost::shared_ptr<ElementEntity> e = entity(-100, 0, 20);
  boost::shared_ptr<ControllerPointList> c = visit(*e, list, 0, 0);
  c->setStopTime(1.0);
  int frames = 0;
  // The cap of 3000 steps keeps a controller that never pauses from hanging the test; the
  // assertion below then reports it.
  while (!c->isStopped() && frames++ < 3000)
    drive(*e, *c);
  ASSERT_TRUE(c->isStopped());
  // The index stays on the point just reached during the pause and moves on only when the pause is
  // over.
  EXPECT_EQ(c->getPointIndex(), 0);
  // One step of the pause has gone already.
  EXPECT_GE(c->getStopRemaining(), 0.71 - DT - 1e-9);
  EXPECT_LE(c->getStopRemaining(), 1.4 - DT + 1e-9);
  double pause = c->getStopRemaining();
  double speed = speedOf(*e);
  const double arriving = speed;
  // Ensures that there is real speed to lose, so that the limit of 5 percent below means
  // something.
  ASSERT_GT(arriving, 20.0);
  while (c->isStopped()) {
    drive(*e, *c);
    EXPECT_LE(speedOf(*e), speed + 1e-6);
    speed = speedOf(*e);
    pause -= DT;
    // Counts the pause down alongside the controller. If the controller stays stopped more than
    // about a step beyond it, the test ends here instead of looping forever.
    ASSERT_GT(pause, -DT);
  }
  // Brought nearly to rest by the brake.
  EXPECT_LT(speed, 0.05 * arriving);
  EXPECT_EQ(c->getPointIndex(), 1);
  drive(*e, *c, 30);
  EXPECT_GT(e->getLinearVelocity().x, 10.0);
}

} // namespace
