/*
 * Checks how createControllers turns an entity's four kinds of level records into controllers. The
 * fixture fills the level with named elements, a test sets records on an entity that belongs to
 * that level, and the call looks the names up and appends a controller for each record it can
 * resolve. The tests then compare the order, the values copied over, the fallback for negative
 * priorities and the limits on partition counts. The records stay on the entity and keep the
 * values they were given.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerPathFollow.h"
#include "entity/control/ControllerPointList.h"
#include "entity/control/ControllerRandomArea.h"

namespace {

// Counts the calls made on it once the entity has built its controllers.
class CountingController : public EntityController {
public:
  // The entity makes this call on its controllers after building them. lastFlag starts as true, so
  // a later false proves that the argument really arrived.
  void onControllersCreated(bool flag) override {
    ++created;
    lastFlag = flag;
  }
  int getType() const override { return TYPE_STATIONARY; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new CountingController(*this));
  }
  int created = 0;
  bool lastFlag = true;
};

// Fills the part that the four record kinds share. Speed and acceleration are the same for all of
// them, while the priorities are passed in so that they can differ between records.
void setCommon(ContVarCommon &vars, double priority, double firstPriority, bool first) {
  vars.priority = priority;
  vars.firstPriority = firstPriority;
  vars.first = first;
  vars.maxSpeed = 3.25;
  vars.accel = 7.5;
}

class CreateControllersTest : public ControllerFixture {
protected:
  void SetUp() override {
    // The base comes first, since it creates the level that the elements below are added to.
    ControllerFixture::SetUp();
    path("river", {Point2D(0, 0), Point2D(300, 0)});
    pointList("stops", {Point2D(0, 0), Point2D(100, 0)});
    // A list that exists but has no points, to tell it apart from a name that is not found;
    // neither yields a controller.
    pointList("empty", {});
    area("pond", Point2D(0, 0), 100);
  }

  // An entity with a controller of its own and all four records.
  boost::shared_ptr<ElementEntity> withRecords(const std::string &pathName,
                                               const std::string &listName,
                                               const std::string &areaName) {
    // Not added to the world: building controllers needs the level for its names, which entity()
    // sets in either case, but no stepping.
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
    e->addController(new ControllerContinueDirection());
    ContVarPathFollow *p = new ContVarPathFollow();
    p->pathName = pathName;
    ContVarPointList *l = new ContVarPointList();
    l->pointListName = listName;
    ContVarRandomArea *a = new ContVarRandomArea();
    a->definedAreaName = areaName;
    e->setPathFollowVars(p);
    e->setPointListVars(l);
    e->setRandomAreaVars(a);
    // This record names no element, so nothing can fail to resolve and its controller appears in
    // every row of the table below.
    e->setMoveDirectionVars(new ContVarMoveDirection());
    return e;
  }

  // The numbers in the expected lists are controller types: 9 is the entity's own, 5 the path, 6
  // the point list, 8 the area and 4 the heading.
  static std::vector<int> types(const ElementEntity &e) {
    std::vector<int> list;
    for (const boost::shared_ptr<EntityController> &c : e.getControllers())
      list.push_back(c->getType());
    return list;
  }
};

// Names are compared with their case, so "River" does not find "river". An empty name finds
// nothing either. In the row with the list "empty" and no area, types 6 and 8 are both missing,
// and the remaining ones keep their relative order.
TEST_F(CreateControllersTest, RecordsBecomeControllersAfterTheOwnInTheirOrder) {
  struct Case {
    const char *path, *list, *area;
    std::vector<int> expected;
  } cases[] = {
      {"river", "stops", "pond", {9, 5, 6, 8, 4}},
      // A missing name leaves out its controller alone.
      {"nowhere", "stops", "pond", {9, 6, 8, 4}},
      {"River", "nowhere", "pond", {9, 8, 4}},
      {"river", "empty", "", {9, 5, 4}},
      {"", "", "", {9, 4}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::string(k.path) + "/" + k.list + "/" + k.area);
    // A new entity for each row, because the call adds to the controllers that are already there.
    boost::shared_ptr<ElementEntity> e = withRecords(k.path, k.list, k.area);
    e->createControllers(false);
    EXPECT_EQ(types(*e), k.expected);
    // The controllers must point back at the entity they steer, the built ones as well as its own.
    for (const boost::shared_ptr<EntityController> &c : e->getControllers())
      EXPECT_EQ(c->getEntity(), e.get());
    // The records stay for the entity's next save.
    EXPECT_EQ(e->getPathFollowVars()->pathName, k.path);
  }
  boost::shared_ptr<ElementEntity> skipped = withRecords("river", "stops", "pond");
  // With true the records are passed over, although their names would resolve, and just the
  // entity's own controller remains.
  skipped->createControllers(true);
  EXPECT_EQ(types(*skipped), std::vector<int>{9});
}

// One call is expected, not one for each of the four controllers built. The entity holds the
// controller after addController, so the raw pointer stays valid as long as e lives.
TEST_F(CreateControllersTest, EveryControllerHearsThatTheyAreBuilt) {
  boost::shared_ptr<ElementEntity> e = withRecords("river", "stops", "pond");
  CountingController *own = new CountingController();
  e->addController(own);
  e->createControllers(false);
  EXPECT_EQ(own->created, 1);
  EXPECT_FALSE(own->lastFlag);
}

// Base and first priority differ within each record, so swapping them on the way would show. Some
// values change their name: type arrives as the mode, maxSpeed as the speed,
// randomPrioritizeCloserElements as the closer preference and rpre as the reach factor.
TEST_F(CreateControllersTest, TheRecordsValuesReachTheControllers) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
  ContVarPathFollow *p = new ContVarPathFollow();
  setCommon(*p, 0.25, 0.35, true);
  p->pathName = "river";
  p->loop = true;
  p->deleteAtEnd = true;
  p->type = 2;
  p->aimAhead = 1.75;
  p->startingPartitions = 12;
  p->continuePartitions = 14;
  ContVarPointList *l = new ContVarPointList();
  setCommon(*l, 0.45, 0.5, false);
  l->pointListName = "stops";
  l->type = 1;
  l->doAtEnd = 2;
  l->stopTimeAtEachPoint = 1.5;
  l->randomPrioritizeCloserElements = 0.3;
  l->sequentialStartingPoint = 1;
  l->considerDoneAfterStuckTime = 2.5;
  ContVarRandomArea *a = new ContVarRandomArea();
  setCommon(*a, 0.65, 0.7, false);
  a->definedAreaName = "pond";
  a->rpre = 1.25;
  ContVarMoveDirection *m = new ContVarMoveDirection();
  setCommon(*m, 0.85, 0.9, false);
  m->direction = 45.0;
  m->directionVariation = 5.0;
  m->changeDirectionMinPeriod = 1.0;
  m->changeDirectionMaxPeriod = 3.0;
  e->setPathFollowVars(p);
  e->setPointListVars(l);
  e->setRandomAreaVars(a);
  e->setMoveDirectionVars(m);
  e->createControllers(false);
  // Fatal, because the code below takes controllers by index and casts them without a check.
  ASSERT_EQ(e->getNumControllers(), 4);

  const double priorities[4][2] = {{0.25, 0.35}, {0.45, 0.5}, {0.65, 0.7}, {0.85, 0.9}};
  for (int i = 0; i < 4; ++i) {
    const EntityController &c = *e->getController(i);
    EXPECT_EQ(c.getBasePriority(), priorities[i][0]) << i;
    EXPECT_EQ(c.getFirstPriority(), priorities[i][1]) << i;
    // Only the path's record was marked as first.
    EXPECT_EQ(c.getFirst(), i == 0) << i;
    EXPECT_EQ(c.getSpeed(), 3.25) << i;
    EXPECT_EQ(c.getAccel(), 7.5) << i;
  }
  // The first-phase controller drives at once.
  EXPECT_EQ(e->getDrivingController().get(), e->getController(0));

  auto *path = static_cast<ControllerPathFollow *>(e->getController(0));
  // Compares pointers: the controller must use the level's own path object, not an equal copy.
  EXPECT_EQ(path->getPath(), level->getPaths()[0]);
  EXPECT_TRUE(path->getLoop());
  EXPECT_TRUE(path->getDeleteAtEnd());
  EXPECT_EQ(path->getMode(), 2);
  EXPECT_EQ(path->getAimAhead(), 1.75);
  EXPECT_EQ(path->getStartingPartitions(), 12);
  EXPECT_EQ(path->getContinuePartitions(), 14);

  auto *points = static_cast<ControllerPointList *>(e->getController(1));
  EXPECT_EQ(points->getPointList(), level->getPointLists()[0]);
  EXPECT_EQ(points->getMode(), 1);
  EXPECT_EQ(points->getDoAtEnd(), 2);
  EXPECT_EQ(points->getStopTime(), 1.5);
  EXPECT_EQ(points->getCloserPreference(), 0.3);
  EXPECT_EQ(points->getSequentialStartingPoint(), 1);
  EXPECT_EQ(points->getStuckTime(), 2.5);

  auto *wander = static_cast<ControllerRandomArea *>(e->getController(2));
  EXPECT_EQ(wander->getArea(), level->getDefinedAreas()[0]);
  EXPECT_EQ(wander->getReachFactor(), 1.25);

  auto *move = static_cast<ControllerMoveDirection *>(e->getController(3));
  EXPECT_EQ(move->getDirection(), 45.0);
  EXPECT_EQ(move->getDirectionVariation(), 5.0);
  EXPECT_EQ(move->getChangeDirectionMinPeriod(), 1.0);
  EXPECT_EQ(move->getChangeDirectionMaxPeriod(), 3.0);
}

// A negative priority in a record means that none is given, and the controller's built-in value
// stands. For path and point list that is 0.0 with a first priority of 0.55, for area and heading
// 0.5 for both.
TEST_F(CreateControllersTest, NegativePrioritiesKeepTheControllersOwn) {
  boost::shared_ptr<ElementEntity> e = withRecords("river", "stops", "pond");
  // The getter returns the entity's own record, so changing it here takes effect as long as it
  // happens before createControllers.
  setCommon(*e->getPathFollowVars(), -1.0, -1.0, false);
  setCommon(*e->getPointListVars(), -1.0, -1.0, false);
  setCommon(*e->getRandomAreaVars(), -1.0, -1.0, false);
  setCommon(*e->getMoveDirectionVars(), -1.0, -1.0, false);
  e->createControllers(false);
  ASSERT_EQ(e->getNumControllers(), 5);
  const double own[4][2] = {{0.0, 0.55}, {0.0, 0.55}, {0.5, 0.5}, {0.5, 0.5}};
  for (int i = 0; i < 4; ++i) {
    // Shifted by one, as index 0 holds the entity's own controller.
    EXPECT_EQ(e->getController(i + 1)->getBasePriority(), own[i][0]) << i;
    EXPECT_EQ(e->getController(i + 1)->getFirstPriority(), own[i][1]) << i;
  }
}

// Counts are clamped, not rejected: 0 becomes 2 and 2147483647 becomes 1000, while 2, 10 and 1000
// pass unchanged. The same limits hold for the starting and the continuing count.
TEST_F(CreateControllersTest, PartitionCountsStayWithin2And1000) {
  struct Case {
    int given, kept;
  } cases[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {10, 10}, {1000, 1000}, {2147483647, 1000}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.given);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 20, false);
    ContVarPathFollow *p = new ContVarPathFollow();
    p->pathName = "river";
    p->startingPartitions = k.given;
    p->continuePartitions = k.given;
    e->setPathFollowVars(p);
    e->createControllers(false);
    ASSERT_EQ(e->getNumControllers(), 1);
    auto *c = static_cast<ControllerPathFollow *>(e->getController(0));
    EXPECT_EQ(c->getStartingPartitions(), k.kept);
    EXPECT_EQ(c->getContinuePartitions(), k.kept);
    // The limit applies to the controller's copy; the record keeps the number from the level, even
    // one out of range.
    EXPECT_EQ(p->startingPartitions, k.given);
  }
}

} // namespace
