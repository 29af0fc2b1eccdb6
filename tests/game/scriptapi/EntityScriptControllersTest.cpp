/*
 * Drives entity controllers through Lua globals and checks the result on the C++ objects. The
 * go-to tests place an entity in a running level, hand it a target and step frames until the
 * script side reports arrival or a fixed number has passed. The others register an entity directly
 * with ScriptableEntities and read back targets, speeds, priorities and areas. Scripts find
 * entities by instance name, so an entity must be registered under that name before a global is
 * run on it.
 */
#include "EntityScriptTestSupport.h"

#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerPathFollow.h"
#include "entity/control/ControllerPointList.h"
#include "entity/control/ControllerRandomArea.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "world/ElementDefinedArea.h"

using namespace entityscripttest;

namespace {

class EntityScriptControllersTest : public EntityScriptTest {
protected:
  // The entity is given the raw pointer and the tests never delete it; the returned copy is only
  // for looking at the controller while the entity lives.
  ControllerScriptableGoTo *addGoTo(ElementEntity &e) {
    ControllerScriptableGoTo *goTo = new ControllerScriptableGoTo();
    e.addController(goTo);
    return goTo;
  }
  // Steps until the go-to controller reports arrival; the frames it took,
  // or -1 after limit frames.
  int framesToArrival(int limit) {
    // Steps before it asks, so the smallest answer is 1 even for a controller that was already
    // finished.
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (run("return entContGoToFinished('runner')") == "true")
        return frame;
    }
    return -1;
  }
};

TEST_F(EntityScriptControllersTest, GoToSendsTheEntityAndReportsArrival) {
  startPlay();
  boost::shared_ptr<ElementEntity> runner = placed("runner", 0, 0);
  addGoTo(*runner);
  // With no target given yet a go-to controller counts as finished; entityGoTo is what turns the
  // answer to false.
  EXPECT_EQ(run("return entContGoToFinished('runner')"), "true");
  run("setScriptableScriptGoToSpeedAccel('runner', 10, 40) entityGoTo('runner', 300, 0)");
  EXPECT_EQ(run("return entContGoToFinished('runner')"), "false");
  const int frames = framesToArrival(1000);
  ASSERT_GT(frames, 0);
  // Arrival means close enough and not exact, hence the wide tolerance along the path and the
  // narrower one across it.
  EXPECT_NEAR(runner->getPosition().x, 300.0, 50.0);
  EXPECT_NEAR(runner->getPosition().y, 0.0, 10.0);
}

TEST_F(EntityScriptControllersTest, GoToWhereTheEntityIsArrivesOnceATenthOfASecondHasPassed) {
  startPlay();
  addGoTo(*placed("runner", 40, 50));
  // The target is the entity's own position, so distance plays no part and only the driving time
  // delays the report. At the eighth update seven frames have been added, and six were not enough.
  run("entityGoTo('runner', 40, 50)");
  // The arrival test comes before the frame's time is added: the eighth
  // update is the first to find more than 0.1 s of driving.
  EXPECT_EQ(framesToArrival(100), 8);
}

TEST_F(EntityScriptControllersTest, ArrivalDistancesDecideWhenAFarTargetCounts) {
  // 300 units away and closing in: only when both distances reach that far
  // does the first test after 0.1 s count the target as reached.
  struct Case {
    const char *possiblyFinished;
    const char *finished;
    bool arrived;
  } cases[] = {{"1000", "1000", true}, {"1000", "0", false}, {"0", "1000", false}, {"50", "5", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.possiblyFinished) + " " + c.finished);
    // Play starts afresh for each case, so that neither distances nor driving time carry over from
    // the one before. The pointer is cleared because the object behind it is gone.
    delete window;
    window = nullptr;
    startPlay();
    addGoTo(*placed("runner", 0, 0));
    run(std::string("entContGoToSetPossiblyFinishedAtDistance('runner', ") + c.possiblyFinished +
        ") entContGoToSetFinishedAtDistance('runner', " + c.finished + ") entityGoTo('runner', 300, 0)");
    // Eight frames is the earliest possible report, as the test above shows. At about 300 units,
    // 1000 and 1000 both cover the gap and the target counts; with 1000 and 0 only one does, and
    // it does not.
    step(8);
    EXPECT_EQ(run("return entContGoToFinished('runner')"), c.arrived ? "true" : "false");
  }
}

TEST_F(EntityScriptControllersTest, ASwitchedOffGoToStillDrivesWhenItIsTheOnlyController) {
  startPlay();
  boost::shared_ptr<ElementEntity> runner = placed("runner", 0, 0);
  addGoTo(*runner);
  // Passing true switches the controller off, yet the entity must still move, since no other
  // controller is there to take over.
  run("entContGoToSetFinishedController('runner', true) setScriptableScriptGoToSpeedAccel('runner', 10, 40) "
      "entityGoTo('runner', 300, 0)");
  step(30);
  EXPECT_GT(runner->getPosition().x, 10.0);
}

// Needs no running level: the entity is registered by hand, and the settings are read from the
// controllers without a step.
TEST_F(EntityScriptControllersTest, GoToSettingsReachEveryGoToController) {
  boost::shared_ptr<ElementEntity> e = roundEntity("runner", 20);
  e->setInstanceName("runner");
  ScriptableEntities::getInstance()->addEntity(e);
  ControllerScriptableGoTo *first = addGoTo(*e);
  ControllerScriptableGoTo *last = addGoTo(*e);
  run("entityGoTo('runner', 5, 6) entContGoToSetFinishedController('runner', true) "
      "setScriptableScriptGoToSpeedAccel('runner', 3, 4)");
  for (ControllerScriptableGoTo *goTo : {first, last}) {
    EXPECT_EQ(text(goTo->getTargetPoint()), "5 6");
    EXPECT_TRUE(goTo->isSwitchedOff());
    EXPECT_DOUBLE_EQ(goTo->getSpeed(), 3.0);
    EXPECT_DOUBLE_EQ(goTo->getAccel(), 4.0);
  }
  // The last go-to controller answers.
  first->markFinished();
  // The first controller is finished and the last is not, so false proves that the answer is
  // neither "any" nor the first one's.
  EXPECT_EQ(run("return entContGoToFinished('runner')"), "false");
  last->markFinished();
  EXPECT_EQ(run("return entContGoToFinished('runner')"), "true");
  // The left-out argument reads as false, which switches the controllers on again.
  run("entContGoToSetFinishedController('runner')");
  EXPECT_FALSE(first->isSwitchedOff());
}

TEST_F(EntityScriptControllersTest, PrioritiesGoToEveryControllerOfTheirType) {
  struct Case {
    const char *global;
    int type;
    // Chooses which of the controller's two values the global writes: the first priority when
    // true, the base priority when false.
    bool first;
  } cases[] = {
      {"setAttackPriority", EntityController::TYPE_ATTACK, false},
      {"setAvoidPriority", EntityController::TYPE_AVOID, false},
      {"setEvadePriority", EntityController::TYPE_EVADE, false},
      {"setPathFollowPriority", EntityController::TYPE_PATH_FOLLOW, false},
      {"setPathFollowFirstPriority", EntityController::TYPE_PATH_FOLLOW, true},
      {"setPointListPriority", EntityController::TYPE_POINT_LIST, false},
      {"setPointListFirstPriority", EntityController::TYPE_POINT_LIST, true},
      {"setRandomAreaPriority", EntityController::TYPE_RANDOM_AREA, false},
      {"setContGoToPriority", EntityController::TYPE_SCRIPTABLE_GO_TO, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.global);
    // Each case registers a new "guard"; without clearing, the one from the previous case would
    // still be there under the same name.
    ScriptableEntities::getInstance()->clear();
    boost::shared_ptr<ElementEntity> e = roundEntity("guard", 20);
    e->setInstanceName("guard");
    ScriptableEntities::getInstance()->addEntity(e);
    // Two attack controllers, one of each other kind.
    for (EntityController *controller :
         std::initializer_list<EntityController *>{new ControllerAttack(), new ControllerAttack(),
                                                   new ControllerAvoid(), new ControllerEvade(),
                                                   new ControllerPathFollow(), new ControllerPointList(),
                                                   new ControllerRandomArea(), new ControllerScriptableGoTo()}) {
      // Both values start at 0.25, so any write to the wrong controller or the wrong value shows.
      // 0.25 and 0.75 are exact in binary, which allows the plain equality checks below.
      controller->setPriority(0.25);
      controller->setFirstPriority(0.25);
      e->addController(controller);
    }
    run(std::string(c.global) + "('guard', 0.75)");
    // A negative priority must be ignored: the 0.75 set just before has to survive it.
    run(std::string(c.global) + "('guard', -1)");
    for (int i = 0; i < e->getNumControllers(); ++i) {
      EntityController *controller = e->getController(i);
      const bool hit = controller->getType() == c.type;
      // For setPathFollowFirstPriority the path-follow controller keeps 0.25 here and shows 0.75
      // in the next check, while the other seven controllers keep 0.25 in both.
      EXPECT_EQ(controller->getBasePriority(), hit && !c.first ? 0.75 : 0.25) << i;
      EXPECT_EQ(controller->getFirstPriority(), hit && c.first ? 0.75 : 0.25) << i;
    }
  }
}

TEST_F(EntityScriptControllersTest, RandomAreaControllersNeedAnAreaOfTheLevel) {
  boost::shared_ptr<ElementEntity> sheep = roundEntity("sheep", 20);
  sheep->setInstanceName("sheep");
  ScriptableEntities::getInstance()->addEntity(sheep);
  // Outside play there is no area to find.
  run("entityAddRandomAreaController('sheep', 'meadow', 2, 8)");
  EXPECT_EQ(sheep->getNumControllers(), 0);

  startPlay();
  boost::shared_ptr<ElementDefinedArea> meadow = boost::make_shared<ElementDefinedArea>();
  meadow->setName("meadow");
  level()->getDefinedAreas().push_back(meadow);
  // The level now has an area, but not of this name, so no controller may be added.
  run("entityAddRandomAreaController('sheep', 'pasture', 2, 8)");
  EXPECT_EQ(sheep->getNumControllers(), 0);
  run("entityAddRandomAreaController('sheep', 'meadow', 2, 8) "
      "entityAddRandomAreaController('sheep', 'meadow', 3, 9, 2.5)");
  ASSERT_EQ(sheep->getNumControllers(), 2);
  // The first call leaves out the last argument and gets a reach factor of 1; the second passes
  // 2.5.
  const double reach[] = {1.0, 2.5};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(sheep->getController(i)->getType(), EntityController::TYPE_RANDOM_AREA);
    ControllerRandomArea *wander = static_cast<ControllerRandomArea *>(sheep->getController(i));
    EXPECT_EQ(wander->getArea(), meadow);
    // The calls gave speeds 2 and 3 and accelerations 8 and 9, so adding the index yields each
    // expected value and also proves that controllers keep the order of the calls.
    EXPECT_DOUBLE_EQ(wander->getSpeed(), 2.0 + i);
    EXPECT_DOUBLE_EQ(wander->getAccel(), 8.0 + i);
    EXPECT_DOUBLE_EQ(wander->getReachFactor(), reach[i]);
  }
}

} // namespace
