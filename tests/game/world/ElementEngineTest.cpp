/*
 * Tests how the engine updates its elements: which ones a frame takes, in what order, and when
 * removed ones are let go. Small entities count their updates or write to a log, and step() runs
 * frames of g_stepTime seconds. Removal has two stages: setRemoved stops the updates at once, and
 * a timed sweep later drops the element from its layer. Other tests pass cameras to update() to
 * see which still elements their views reach, or check quad tree nodes, layer lookup and physics
 * bodies.
 */
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/QuadTreeNode.h"
#include "WorldTestSupport.h"

namespace {

using ElementEngineTest = EngineFixture;

// Counts its updates; has no body.
class Counter : public ElementEntity {
public:
  void update() override { ++updates; }
  int updates = 0;
};

// Writes its name into the shared log when updated; may remove another.
class Logger : public ElementEntity {
public:
  Logger(char name, std::string &log) : name(name), log(log) {}
  void update() override {
    log += name;
    if (removes)
      removes->setRemoved(true);
  }
  char name;
  std::string &log;
  // Not owned. The entity to mark as removed during this one's update, or null for none.
  Logger *removes = nullptr;
};

TEST(ElementEngineLoopTest, TheUpdateLoopTakesEachElementInOrderAsItStandsAtItsTurn) {
  // Lists long and short against the loop's look-ahead: "c" is removed from
  // the start; in the longer lists "a" removes "d", which is then passed over.
  for (size_t length = 0; length <= 6; ++length) {
    SCOPED_TRACE(length);
    std::string log;
    // Owns the loggers, while the list below holds the plain pointers in the form the loop takes.
    std::vector<std::unique_ptr<Logger>> owned;
    std::vector<Element *> list;
    for (size_t i = 0; i < length; ++i) {
      owned.emplace_back(new Logger(static_cast<char>('a' + i), log));
      list.push_back(owned.back().get());
    }
    // Length 6 ends as "abef": "c" is removed beforehand and "d" by "a" during the loop. Lengths 3
    // and 4 both end as "ab".
    std::string expected = std::string("abcdef").substr(0, length);
    if (length > 2) {
      owned[2]->setRemoved(true);
      expected.erase(expected.find('c'), 1);
    }
    if (length > 3) {
      // The mark is set while the loop is already running, so it is seen only if the loop reads it
      // at the turn of "d" and not once at the start.
      owned[0]->removes = owned[3].get();
      expected.erase(expected.find('d'), 1);
    }
    // At length 0 the pointer may be null, so the loop must not read through it.
    ElementEngine::updateElements(list.data(), list.size());
    EXPECT_EQ(log, expected);
  }
}

TEST_F(ElementEngineTest, FirstUpdateSweepsThenEveryTenSeconds) {
  g_stepTime = 1.0; // whole seconds add up exactly
  boost::shared_ptr<StandInEntity> early = place("early", 0, 0);
  boost::shared_ptr<StandInEntity> late = place("late", 500, 0);
  add(early);
  add(late);
  early->setRemoved(true);
  // Weak pointers show when an entity is destroyed without keeping it alive. The test's own shared
  // pointer has to be reset too, or the entity would outlive the sweep.
  boost::weak_ptr<StandInEntity> earlyWatch = early, lateWatch = late;
  early.reset();

  step();
  EXPECT_TRUE(earlyWatch.expired());
  // The first update sweeps without waiting, and the ten seconds are counted from there.
  EXPECT_EQ(engine->getPruneTimer(), 0.0);

  late->setRemoved(true);
  late.reset();
  // Nine steps of one second bring the timer to 9, so the engine still holds the entity. The next
  // step reaches 10 and sweeps.
  step(9);
  EXPECT_FALSE(lateWatch.expired()) << "swept before 10 s";
  step();
  EXPECT_TRUE(lateWatch.expired());
}

TEST_F(ElementEngineTest, RemovedEntityIsSkippedAtOnceAndDroppedWithItsBodyAtTheSweep) {
  // The count is shared by the whole program, so the test compares with the value at its start and
  // not with zero.
  const int recordsBefore = BodyOwner::getLiveCount();
  boost::shared_ptr<StandInEntity> entity = place("e", 0, 0);
  add(entity);
  b2World *world = engine->getWorld().get();
  ASSERT_NE(entity->getBody(), nullptr);
  EXPECT_EQ(world->GetBodyCount(), 1);
  EXPECT_EQ(BodyOwner::getLiveCount(), recordsBefore + 1);

  step(); // the first update sweeps; nothing is removed yet
  EXPECT_EQ(entity->getUpdates(), 1);
  entity->setRemoved(true);
  step();
  EXPECT_EQ(entity->getUpdates(), 1) << "a removed entity must not be updated";
  EXPECT_EQ(engine->findLayerOfElement(entity.get()), 0) << "dropped before the sweep";
  EXPECT_EQ(world->GetBodyCount(), 1);

  boost::weak_ptr<StandInEntity> watch = entity;
  entity.reset();
  // A single step this long reaches the sweep interval. The body and its owner record have to go
  // together with the entity.
  g_stepTime = 10.0;
  step();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(world->GetBodyCount(), 0);
  EXPECT_EQ(BodyOwner::getLiveCount(), recordsBefore);
}

TEST_F(ElementEngineTest, EntitiesMoveThroughTheQuadTreeAsTheirBodiesMove) {
  boost::shared_ptr<StandInEntity> runner = place("runner", 200, 10);
  runner->setFollowBody(true);
  runner->setVelocity(3000, 0);
  add(runner);
  QuadTreeNode *start = runner->getQuadTreeNode();
  step(30); // 1440 units to the right, across several node edges
  EXPECT_GT(runner->getX(), 1000.0);
  EXPECT_NE(runner->getQuadTreeNode(), start);
  QuadTreeNode *found = nullptr;
  // The node the entity remembers and the node the layer finds by searching have to be the same
  // one after all the moves, and the entity must fit inside it.
  ASSERT_TRUE(engine->getLayer(0)->findNode(runner.get(), found));
  EXPECT_EQ(found, runner->getQuadTreeNode());
  EXPECT_TRUE(found->fits(*runner));
}

// Static from construction, so it is updated only while a view reaches it, unless it is flagged as
// always updated.
class StaticStandIn : public StandInEntity {
public:
  StaticStandIn(const std::string &name, std::vector<std::string> *log)
      : StandInEntity(name, 10.0, log) {
    setStatic(true);
  }
};

TEST_F(ElementEngineTest, OneViewUpdatesAlwaysUpdatedAndVisibleElementsOnce) {
  Camera camera; // 800 by 600 at scale 1 around (0, 0)
  Camera *cameras[] = {&camera};
  // Far outside the view, but not static, so it is updated all the same.
  auto moving = place("moving", 5000, 5000);
  auto seen = boost::make_shared<StaticStandIn>("seen", &log);
  auto unseen = boost::make_shared<StaticStandIn>("unseen", &log);
  seen->setPosition(Point2D(100, 100));
  // The view ends at x = 400, so this one lies outside it.
  unseen->setPosition(Point2D(1000, 100));
  add(moving);
  add(seen);
  add(unseen);
  engine->update(cameras, 1);
  EXPECT_EQ(moving->getUpdates(), 1);
  EXPECT_EQ(seen->getUpdates(), 1);
  EXPECT_EQ(unseen->getUpdates(), 0);
  // The views are static members of the engine class and describe the latest update.
  EXPECT_EQ(ElementEngine::getNumFrameViews(), 1);

  // A scale of 0.5 halves the view to 400 by 300 level units. The left edge is 0.3 - 200 = -199.7
  // and the bottom edge 0.3 + 150 = 150.3. Edges are rounded outward, so the view never shrinks.
  camera.setScale(0.5);
  camera.setPosition(Point2D(0.3, 0.3));
  engine->update(cameras, 1);
  const ElementEngine::FrameView &view = ElementEngine::getFrameView(0);
  EXPECT_EQ(view.left, -200.0); // -199.7 rounded down
  EXPECT_EQ(view.top, -150.0);
  EXPECT_EQ(view.right, 201.0); // 200.3 rounded up
  EXPECT_EQ(view.bottom, 151.0);
}

// A still entity waits off screen and is updated once the view reaches it;
// the always-updated flag, or moving, keeps it going everywhere.
TEST_F(ElementEngineTest, StillEntitiesAreUpdatedOnlyInsideAView) {
  struct Case {
    bool isStatic, alwaysUpdated;
    int offScreen; // updates in three frames with the camera elsewhere
  } cases[] = {{true, false, 0}, {true, true, 3}, {false, false, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.isStatic) + std::to_string(c.alwaysUpdated));
    Camera camera; // 800 by 600 at scale 1
    camera.setPosition(Point2D(-3000, 0));
    Camera *cameras[] = {&camera};
    auto entity = boost::make_shared<StandInEntity>("still", 10.0, &log);
    entity->setStatic(c.isStatic);
    entity->setAlwaysUpdated(c.alwaysUpdated);
    entity->setPosition(Point2D(3000, 0));
    add(entity);
    for (int i = 0; i < 3; ++i)
      engine->update(cameras, 1);
    // The camera covers x from -3400 to -2600 and the entity stands at 3000, so these updates owe
    // nothing to the view.
    EXPECT_EQ(entity->getUpdates(), c.offScreen);
    camera.setPosition(Point2D(3000, 0));
    engine->update(cameras, 1);
    engine->update(cameras, 1);
    EXPECT_EQ(entity->getUpdates(), c.offScreen + 2);
    // The cases share one engine, so the finished entity is retired before the next one is added.
    entity->setRemoved(true);
  }
}

TEST_F(ElementEngineTest, TwoOverlappingViewsUpdateEachVisibleEntityOnceInPriorityOrder) {
  Camera left, right;
  left.setPosition(Point2D(-200, 0));
  right.setPosition(Point2D(200, 0));
  Camera *cameras[] = {&left, &right};
  // The left view covers x from -600 to 200 and the right one from -200 to 600, so p1, p2 and p3
  // lie in both and must still be updated once. They are added out of order, so only sorting by
  // priority gives the expected log.
  const char *names[] = {"p3", "p1", "p2", "p0"};
  const int priorities[] = {3, 1, 2, 0};
  const double xs[] = {0, -100, 100, 550}; // p0 only in the right view
  std::vector<boost::shared_ptr<StaticStandIn>> entities;
  for (int i = 0; i < 4; ++i) {
    auto entity = boost::make_shared<StaticStandIn>(names[i], &log);
    entity->setPriority(priorities[i]);
    entity->setPosition(Point2D(xs[i], 0));
    add(entity);
    entities.push_back(entity);
  }
  engine->update(cameras, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"update:p0", "update:p1", "update:p2", "update:p3"}));
  EXPECT_EQ(ElementEngine::getNumFrameViews(), 2);
  EXPECT_EQ(ElementEngine::getFrameView(1).left, -200.0);

  // Count 0: nothing visible is collected and no view is published.
  log.clear();
  engine->update(cameras, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ElementEngine::getNumFrameViews(), 0);
}

TEST_F(ElementEngineTest, OfMoreThanTwoCamerasTheFirstTwoAreUsed) {
  Camera a, b, c;
  c.setPosition(Point2D(5000, 0));
  Camera *cameras[] = {&a, &b, &c};
  auto onlyInThird = boost::make_shared<StaticStandIn>("third", &log);
  onlyInThird->setPosition(Point2D(5000, 0));
  add(onlyInThird);
  // The entity stands in the middle of the third camera's view, so an update would show that this
  // camera was used.
  engine->update(cameras, 3);
  EXPECT_EQ(ElementEngine::getNumFrameViews(), 2);
  EXPECT_EQ(onlyInThird->getUpdates(), 0);
}

TEST_F(ElementEngineTest, UpdateListGrowsPast4096) {
  std::vector<boost::shared_ptr<Counter>> many;
  for (int i = 0; i < 5000; ++i) {
    auto counter = boost::make_shared<Counter>();
    // A grid of 100 columns, 50 units apart. The integer division gives the row, so number 4999
    // stands at (4950, 2450).
    counter->setPosition(Point2D(i % 100 * 50.0, i / 100 * 50.0));
    add(counter);
    many.push_back(counter);
  }
  step();
  // Exactly one update each: when the list grows, it may neither lose entries nor repeat them. The
  // assertion stops at the first failure, which spares thousands of messages.
  for (const auto &counter : many)
    ASSERT_EQ(counter->updates, 1);
}

TEST_F(ElementEngineTest, AddElementRefusesALayerThatDoesNotExist) {
  // The engine has one layer, so index 1 is the first one past the end. A refused entity must come
  // back untouched, with no node and no body.
  for (int index : {1, -1, 7}) {
    auto entity = place("lost", 0, 0);
    EXPECT_FALSE(engine->addElement(entity, index, true)) << index;
    EXPECT_EQ(entity->getQuadTreeNode(), nullptr);
    EXPECT_EQ(entity->getBody(), nullptr);
  }
  // The refused calls must not have created the layers they asked for.
  EXPECT_EQ(engine->getNumLayers(), 1);
}

TEST_F(ElementEngineTest, CollectEntitiesAndFindLayerCoverEveryLayer) {
  engine->addLayer();
  auto front = place("front", 0, 0);
  auto back = place("back", 10, 0);
  auto stat = boost::make_shared<StaticStandIn>("static", &log);
  add(back, 0);
  add(front, 1);
  add(stat, 1);
  EXPECT_EQ(engine->findLayerOfElement(back.get()), 0);
  EXPECT_EQ(engine->findLayerOfElement(front.get()), 1);
  EXPECT_EQ(engine->findLayerOfElement(stat.get()), 1);
  // This one is not added to any layer, so the search has to end with -1.
  StandInEntity stranger("stranger", 10, nullptr);
  EXPECT_EQ(engine->findLayerOfElement(&stranger), -1);

  std::vector<boost::shared_ptr<ElementEntity>> entities;
  engine->collectEntities(entities);
  // Entities come out layer by layer from the back, static ones included.
  EXPECT_EQ(entities, (std::vector<boost::shared_ptr<ElementEntity>>{back, front, stat}));
}

TEST_F(ElementEngineTest, ElementsInALayerGetTheEnginesWorldsAndABody) {
  auto entity = place("e", 0, 0);
  add(entity);
  EXPECT_EQ(entity->getPhysicsWorld(), engine->getWorld());
  EXPECT_EQ(entity->getSelf(), entity);
  ASSERT_NE(entity->getBody(), nullptr);
  // The owner record leads from a physics body back to the entity it belongs to.
  EXPECT_EQ(BodyOwner::lock(entity->getBody()), entity);

  // Editing layers make no bodies.
  ElementEngine editor(nullptr);
  editor.setEditing(true);
  editor.addLayer();
  auto edited = place("edited", 0, 0);
  // The add itself has to succeed, so that the missing body comes from the editing mode and not
  // from a refusal.
  ASSERT_TRUE(editor.addElement(edited, 0, false));
  EXPECT_EQ(edited->getBody(), nullptr);
}

} // namespace
