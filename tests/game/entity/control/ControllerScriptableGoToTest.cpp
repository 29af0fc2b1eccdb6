/*
 * Checks a go-to controller that scripts use to send an entity to a point, and a stationary
 * controller that holds the driving place without steering. The go-to tests share one walker and
 * step it with tick(), which updates the controller before the world moves, so each arrival test
 * sees the position left by the previous step. Arrival depends on two distances, a close one and a
 * wider one that counts only once the entity is moving away again. The stationary tests cover its
 * priority in the first phase and its lack of any effect on velocity.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerScriptableGoTo.h"
#include "entity/control/ControllerStationary.h"
#include "world/MultiLevel.h"

namespace {

class GoToTest : public ControllerWorld {
protected:
  // A creature of width 20 at the origin driven by a go-to controller.
  void SetUp() override {
    // The base class must set up the world first, as place() and attach() put things into it.
    ControllerWorld::SetUp();
    walker = place("walker", 0.0, 0.0, 20.0);
    goTo = attach(*walker, new ControllerScriptableGoTo());
  }
  // One update of the controller, then the world moves.
  void tick() {
    goTo->update();
    physicsStep();
  }

  boost::shared_ptr<ElementEntity> walker;
  ControllerScriptableGoTo *goTo = nullptr;
};

TEST_F(GoToTest, NeverGivenATargetItBrakesItsEntity) {
  // Without a target the controller counts as finished from the start, and finished means braking,
  // not letting go.
  EXPECT_TRUE(goTo->isFinished());
  walker->setLinearVelocity(Point2D(200.0, 0.0));
  const double before = speedOf(*walker);
  for (int i = 0; i < 10; ++i)
    tick();
  EXPECT_LT(speedOf(*walker), before * 0.5);
  EXPECT_TRUE(goTo->isFinished());
}

TEST_F(GoToTest, ATargetAtItsOwnPlaceIsReachedOnTheFirstTestAfterATenthOfASecond) {
  goTo->setTarget(0.0, 0.0);
  // runTime grows by 0.016 per update; the test in update n sees (n-1) x 0.016.
  for (int i = 1; i <= 7; ++i) {
    tick();
    ASSERT_FALSE(goTo->isFinished()) << "update " << i;
  }
  tick();
  EXPECT_TRUE(goTo->isFinished());
}

TEST_F(GoToTest, ItStopsWithinTheFinishedDistance) {
  goTo->setSpeed(10.0);
  goTo->setAccel(20.0);
  goTo->setTarget(300.0, 0.0);
  int updates = 0;
  while (!goTo->isFinished() && updates < 1000) {
    tick();
    ++updates;
  }
  ASSERT_TRUE(goTo->isFinished()) << "never arrived";
  EXPECT_LT(gap(walker->getPosition(), Point2D(300.0, 0.0)), 50.0);
  // Once there it brakes to a stop.
  for (int i = 0; i < 120; ++i)
    tick();
  EXPECT_LT(speedOf(*walker), 5.0);
  EXPECT_TRUE(goTo->isFinished());
}

// Passing 30 units beside the target and moving on: finished at the first
// test after the distance grows again.
TEST_F(GoToTest, AnOvershootWithinFiftyCountsAsArrival) {
  goTo->setAccel(0.01); // too weak to bend the path
  goTo->setTarget(200.0, 30.0);
  // At 300 units per second the walker covers about 4.8 units per step and is level with the
  // target after some 42 steps, 30 units to its side.
  walker->setLinearVelocity(Point2D(300.0, 0.0));
  double previous = gap(walker->getPosition(), Point2D(200.0, 30.0));
  bool grew = false;
  for (int i = 0; i < 200 && !goTo->isFinished(); ++i) {
    const double now = gap(walker->getPosition(), Point2D(200.0, 30.0));
    // Worked out before update(), from the same position that the update will test. In the first
    // pass now equals previous, so a growing distance cannot be seen too early.
    grew = now > previous && now < 50.0;
    goTo->update();
    if (grew) {
      EXPECT_TRUE(goTo->isFinished()) << "distance grew from " << previous << " to " << now;
      break;
    }
    EXPECT_FALSE(goTo->isFinished()) << "finished at distance " << now;
    previous = now;
    // Called here instead of through tick(), because the distance has to be measured between the
    // update and the next move.
    physicsStep();
  }
  EXPECT_TRUE(grew);
  // The closest pass is about 30 units, so the finish must have come from the growing distance and
  // not from reaching the close one.
  EXPECT_GT(previous, 5.0) << "never came within the finished distance";
}

TEST_F(GoToTest, SwitchedOffItStopsCompetingEvenWhenNotFinished) {
  goTo->setPriority(0.9);
  goTo->setTarget(500.0, 0.0);
  EXPECT_DOUBLE_EQ(goTo->currentPriority(), 0.9);
  goTo->setSwitchedOff(true);
  EXPECT_FALSE(goTo->isFinished());
  // Switching off silences the controller without ending its run: the target stays unfinished, and
  // switching on again restores the full 0.9.
  EXPECT_DOUBLE_EQ(goTo->currentPriority(), 0.0);
  goTo->setSwitchedOff(false);
  EXPECT_DOUBLE_EQ(goTo->currentPriority(), 0.9);
}

TEST_F(GoToTest, ACopyKeepsTheRunAndItsDistances) {
  goTo->setTarget(120.0, -40.0);
  goTo->setFinishedDistance(8.0);
  goTo->setPossiblyFinishedDistance(80.0);
  goTo->setSwitchedOff(true);
  // One update puts the run under way before copying. The target is about 126 units off, beyond
  // both distances, so the run is still unfinished.
  tick();
  boost::shared_ptr<EntityController> copy = goTo->clone();
  // Must hold before the static_cast below, which does no check of its own.
  ASSERT_EQ(copy->getType(), EntityController::TYPE_SCRIPTABLE_GO_TO);
  const ControllerScriptableGoTo &c = static_cast<const ControllerScriptableGoTo &>(*copy);
  EXPECT_EQ(c.getTargetPoint().x, 120.0);
  EXPECT_EQ(c.getTargetPoint().y, -40.0);
  EXPECT_FALSE(c.isFinished());
  EXPECT_TRUE(c.isSwitchedOff());
  EXPECT_DOUBLE_EQ(c.getRunTime(), goTo->getRunTime());
  EXPECT_DOUBLE_EQ(c.getFirstPriority(), 0.55);
}

// The inner sub-level at half the outer one's scale, placed at (10, 20).
class TwoSubLevels : public MultiLevel {
public:
  // Index 1 makes the outer level the current one. The differing scales and the shifted position
  // ensure that a converted point does not come out unchanged.
  TwoSubLevels() : MultiLevel(nullptr) {
    Level *inner = new Level();
    inner->setScale(1.0);
    inner->setPosition(Point2D(10.0, 20.0));
    Level *outer = new Level();
    outer->setScale(2.0);
    m_levels = {inner, outer};
    m_currentIndex = 1;
  }
};

TEST_F(GoToTest, TheTargetMovesIntoTheNextSubLevelsCoordinates) {
  goTo->setTarget(100.0, 50.0);
  // With no multi-level there is nothing to convert by, and the target must stay exactly as it
  // was.
  goTo->convertLevelPositions(nullptr);
  EXPECT_EQ(goTo->getTargetPoint().x, 100.0);
  EXPECT_EQ(goTo->getTargetPoint().y, 50.0);

  TwoSubLevels multi;
  const Point2D expected = multi.convertPointFromPreviousLevel(Point2D(100.0, 50.0));
  // Guards the comparison below: if the conversion changed nothing, a controller that ignored it
  // would pass as well.
  ASSERT_NE(expected.x, 100.0);
  goTo->convertLevelPositions(&multi);
  EXPECT_DOUBLE_EQ(goTo->getTargetPoint().x, expected.x);
  EXPECT_DOUBLE_EQ(goTo->getTargetPoint().y, expected.y);
}

TEST_F(GoToTest, WithTheTargetDrawingOnItQueuesALineToTheTarget) {
  goTo->setTarget(100.0, 0.0);
  // The shape queue is a shared singleton, so leftovers from elsewhere would spoil the counts.
  Shapes::getInstance()->clearDelayedShapes();
  tick();
  EXPECT_EQ(Shapes::getInstance()->getDelayedShapeCount(), 0u);
  Cheats::getInstance()->debugDrawPaths = true;
  tick();
  EXPECT_EQ(Shapes::getInstance()->getDelayedShapeCount(), 1u);
}

class StationaryTest : public ControllerWorld {};

TEST_F(StationaryTest, ItBelongsToTheFirstPhaseAndThenGivesWay) {
  ControllerStationary still;
  EXPECT_EQ(still.getType(), EntityController::TYPE_STATIONARY);
  EXPECT_TRUE(still.getFirst());
  // The first argument decides the priority: true gives the first priority of 0.55, false gives 0,
  // so other controllers can take over after the first phase.
  still.think(true, &still);
  EXPECT_DOUBLE_EQ(still.currentPriority(), 0.55);
  still.think(false, &still);
  EXPECT_DOUBLE_EQ(still.currentPriority(), 0.0);
  boost::shared_ptr<EntityController> copy = still.clone();
  EXPECT_EQ(copy->getType(), EntityController::TYPE_STATIONARY);
  EXPECT_TRUE(copy->getFirst());
  EXPECT_DOUBLE_EQ(copy->getFirstPriority(), 0.55);
}

TEST_F(StationaryTest, AddedToAnEntityItDrivesAtOnceAndSteersNothing) {
  boost::shared_ptr<ElementEntity> post = place("post", 0.0, 0.0, 30.0);
  ControllerStationary *still = new ControllerStationary();
  post->addController(still);
  // The entity holds the controller through a smart pointer, so the plain pointer is for looking
  // only and must not be deleted here.
  EXPECT_EQ(post->getDrivingController().get(), still);
  post->setLinearVelocity(Point2D(50.0, -20.0));
  for (int i = 0; i < 20; ++i) {
    still->update();
    physicsStep();
  }
  // Any steering or braking in the 20 updates would change this velocity.
  EXPECT_NEAR(post->getLinearVelocity().x, 50.0, 1e-3);
  EXPECT_NEAR(post->getLinearVelocity().y, -20.0, 1e-3);
}

TEST_F(StationaryTest, AloneOnAnEntityItDrivesForeverThroughTheControllerChoice) {
  boost::shared_ptr<ElementEntity> post = place("post", 0.0, 0.0, 30.0);
  ControllerStationary *still = new ControllerStationary();
  post->addController(still);
  post->setLinearVelocity(Point2D(50.0, -20.0));
  for (int i = 0; i < 600; ++i) {
    // Runs the whole world frame instead of calling update() directly, so the entity's own choice
    // of controller is exercised 600 times.
    frame();
    ASSERT_EQ(post->getDrivingController().get(), still) << "frame " << i;
  }
  // Its first phase never ends, so it keeps its first priority.
  EXPECT_TRUE(post->isFirstPhase());
  EXPECT_DOUBLE_EQ(still->currentPriority(), 0.55);
  EXPECT_NEAR(post->getLinearVelocity().x, 50.0, 1e-3) << "no steering";
  EXPECT_NEAR(post->getLinearVelocity().y, -20.0, 1e-3);
  // Constant velocity over 600 steps gives the distance directly, so even a brief disturbance that
  // was later undone would show up here.
  EXPECT_NEAR(post->getPosition().x, 50.0 * 600 * g_stepTime, 0.5);
}

} // namespace
