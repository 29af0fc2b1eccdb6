/*
 * Drives an ElementEntity's choice of controller frame by frame and checks which one ends up
 * driving. The fixture keeps the controllers in the order they were added, so a test can name the
 * driver by index, while each TestController counts its starts and records what it saw. A new
 * entity begins in a first phase, where first priorities count and a controller set as first can
 * hold the drive; after it the ordinary priorities decide. Many tests therefore make one extra
 * choice to get past that phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entity/ElementEntity.h"
#include "game/entity/control/TestController.h"
#include "shell/Timer.h"

namespace {

class ElementEntityControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The step time is a global, so the old value is kept and put back in TearDown; otherwise this
    // step would leak into later tests.
    saved = g_stepTime;
    g_stepTime = 0.016;
  }
  void TearDown() override { g_stepTime = saved; }

  boost::shared_ptr<TestController> add(double priority, bool first = false,
                                        double firstPriority = 0.0) {
    boost::shared_ptr<TestController> c = TestController::make(priority, first, firstPriority);
    entity.addController(c);
    controllers.push_back(c);
    return c;
  }
  // Index of the driver among the added controllers, -1 for none.
  int driverIndex() const {
    for (size_t i = 0; i < controllers.size(); ++i)
      if (entity.getDrivingController() == controllers[i])
        return static_cast<int>(i);
    // A driver that was never added through add gives -2, so a check for -1 cannot pass by mistake
    // while some other controller drives.
    return entity.getDrivingController() ? -2 : -1;
  }
  void choose(int frames) {
    for (int i = 0; i < frames; ++i)
      entity.chooseController();
  }

  double saved = 0.0;
  ElementEntity entity;
  std::vector<boost::shared_ptr<TestController>> controllers;
};

// With several controllers a priority has to be above 0 to win, but a lone controller drives even
// at 0. In the case 2, 3, 3 the second beats the first, and the third only equals it, so the
// driver is index 1.
TEST_F(ElementEntityControlTest, TheFirstOfTheHighestPrioritiesAbove0Drives) {
  struct Case {
    const char *name;
    std::vector<double> priorities;
    int driver;
  } cases[] = {
      {"highest", {1.0, 3.0, 2.0}, 1},
      {"tie keeps the earlier", {3.0, 3.0}, 0},
      {"tie after a lower one", {2.0, 3.0, 3.0}, 1},
      {"all at 0", {0.0, 0.0}, -1},
      {"one above 0", {0.0, 1.0}, 1},
      {"a lone controller at 0", {0.0}, 0},
      {"a lone controller", {4.0}, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ElementEntity e;
    std::vector<boost::shared_ptr<TestController>> added;
    for (double p : k.priorities) {
      added.push_back(TestController::make(p));
      e.addController(added.back());
    }
    // A new entity is in its first phase, where these report their first
    // priority of 0; the second choice goes by their priorities.
    for (int frame = 0; frame < 5; ++frame) {
      e.chooseController();
      if (frame == 0)
        continue;
      EXPECT_EQ(e.getDrivingController(),
                k.driver >= 0 ? added[k.driver] : boost::shared_ptr<TestController>());
      EXPECT_FALSE(e.isFirstPhase());
    }
    if (k.driver >= 0) {
      // One start after five choices: a controller that keeps the drive is not started again.
      EXPECT_EQ(added[k.driver]->starts, 1);
    }
  }
}

TEST_F(ElementEntityControlTest, NegativeCurrentPrioritiesLeaveNoDriver) {
  add(1.0)->fix(-1.0);
  add(1.0)->fix(-2.0);
  // A driver is put in by hand so that the choice has something to clear. The start count of 0
  // below shows that this setter does not start the controller.
  entity.setDrivingController(controllers[0]);
  choose(1);
  EXPECT_EQ(driverIndex(), -1);
  EXPECT_FALSE(entity.isFirstPhase());
  EXPECT_EQ(controllers[0]->starts, 0);
}

TEST_F(ElementEntityControlTest, ALaterControllerTakesOverOnlyWhenStrictlyHigher) {
  add(2.0);
  boost::shared_ptr<TestController> later = add(1.0);
  choose(2);
  ASSERT_EQ(driverIndex(), 0);
  // An equal priority of 2.0 leaves the earlier driver in place, while 2.5 displaces it.
  later->setPriority(2.0);
  choose(1);
  EXPECT_EQ(driverIndex(), 0);
  later->setPriority(2.5);
  choose(2);
  EXPECT_EQ(driverIndex(), 1);
  EXPECT_EQ(later->starts, 1);
  controllers[0]->setPriority(3.0);
  choose(1);
  EXPECT_EQ(driverIndex(), 0);
  // Winning the drive back counts as a new start, so the first controller has 2: one from the
  // opening choices and one from now.
  EXPECT_EQ(controllers[0]->starts, 2);
}

TEST_F(ElementEntityControlTest, EveryControllerThinksAgainstTheDriverOfTheLastUpdate) {
  add(1.0)->setUpdatePeriod(0.0, 0.0);
  add(2.0)->setUpdatePeriod(0.0, 0.0);
  choose(2);
  ASSERT_EQ(driverIndex(), 1);
  controllers[0]->setPriority(5.0);
  choose(1);
  EXPECT_EQ(driverIndex(), 0);
  // Controller 0 wins this choice yet still saw controller 1 as the driver, so thinking has to
  // come before the handover.
  EXPECT_EQ(controllers[0]->lastDriver, controllers[1].get());
  EXPECT_EQ(controllers[1]->lastDriver, controllers[1].get());
}

TEST_F(ElementEntityControlTest, AFirstControllerDrivesAtOnceAndOthersSleepUntilOneOfThemWins) {
  boost::shared_ptr<TestController> first = add(0.0, true, 1.0);
  // No choice has been made yet: adding a controller that is set as first is enough to give it the
  // drive and start it.
  EXPECT_EQ(driverIndex(), 0);
  EXPECT_EQ(first->starts, 1);
  EXPECT_TRUE(entity.isFirstPhase());

  boost::shared_ptr<TestController> sleeper = add(5.0);
  boost::shared_ptr<TestController> waker = add(5.0);
  choose(20);
  EXPECT_EQ(driverIndex(), 0);
  EXPECT_TRUE(entity.isFirstPhase());
  // The timer has not moved in twenty frames, although the sleeper's priority of 5.0 is far above
  // the driver's 0.0.
  EXPECT_EQ(sleeper->getUpdateTimer(), 0.0);
  EXPECT_EQ(first->starts, 1);

  // A sleeper with a first priority above the first controller's wins and
  // ends the phase; then the priorities count.
  waker->setFirstPriority(2.0);
  choose(1);
  EXPECT_EQ(driverIndex(), 2);
  EXPECT_FALSE(entity.isFirstPhase());
  // The waker won on its first priority of 2.0 against 1.0. Now both it and the sleeper stand at
  // 5.0, and the tie goes to the earlier one, index 1.
  choose(1);
  EXPECT_EQ(driverIndex(), 1);
  EXPECT_GT(sleeper->getUpdateTimer(), 0.0);
  choose(5);
  EXPECT_FALSE(entity.isFirstPhase());
}

TEST_F(ElementEntityControlTest, TheFirstPhaseFollowsTheLoneDriversFirstSetting) {
  boost::shared_ptr<TestController> only = add(0.0, true);
  choose(3);
  EXPECT_EQ(driverIndex(), 0);
  EXPECT_TRUE(entity.isFirstPhase());
  EXPECT_EQ(only->starts, 1);
  only->setFirst(false);
  choose(1);
  EXPECT_FALSE(entity.isFirstPhase());
}

TEST_F(ElementEntityControlTest, AnEntityOutOfPlayDropsItsDriverAndNothingThinks) {
  boost::shared_ptr<TestController> only = add(1.0);
  only->setUpdatePeriod(0.0, 0.0);
  choose(1);
  ASSERT_EQ(driverIndex(), 0);
  // Taken after a choice in which the controller could think, so any thinking once the entity has
  // left play would raise the count.
  const int considered = only->considered;
  entity.setLeftPlay(true);
  choose(3);
  EXPECT_EQ(driverIndex(), -1);
  EXPECT_EQ(only->considered, considered);
}

TEST_F(ElementEntityControlTest, WithoutControllersNothingChanges) {
  choose(2);
  EXPECT_EQ(driverIndex(), -1);
  EXPECT_TRUE(entity.isFirstPhase());
}

TEST_F(ElementEntityControlTest, ACopyKeepsTheFirstPhaseAndStartsTheCopyOfTheDriver) {
  add(0.0, true, 1.0);
  add(2.0);
  boost::shared_ptr<ElementEntity> copy = entity.cloneShared();
  ASSERT_EQ(copy->getNumControllers(), 2);
  EXPECT_TRUE(copy->isFirstPhase());
  EXPECT_EQ(copy->getDrivingController().get(), copy->getController(0));
  EXPECT_EQ(copy->getController(0)->getEntity(), copy.get());
  // The clone brings along the original's count of 1, and being started as the copy's driver makes
  // it 2.
  EXPECT_EQ(static_cast<TestController *>(copy->getController(0))->starts, 2);

  // After the phase: the flag comes over cleared, and no driver stays none.
  controllers[0]->fix(0.0);
  controllers[1]->fix(0.0);
  // Two controllers at 0 leave nobody above 0, so this one choice both ends the first phase and
  // clears the driver.
  choose(1);
  ASSERT_EQ(driverIndex(), -1);
  copy = entity.cloneShared();
  EXPECT_FALSE(copy->isFirstPhase());
  EXPECT_FALSE(copy->getDrivingController());
}

TEST_F(ElementEntityControlTest, TheDriverSaysWhetherItTargetsAnEntity) {
  ElementEntity target, other;
  boost::shared_ptr<TestController> c = add(1.0);
  c->target = &target;
  // The target is set already, but no choice has made the controller the driver, so the answer is
  // still no.
  EXPECT_FALSE(entity.isDriverTargeting(&target));
  choose(1);
  EXPECT_TRUE(entity.isDriverTargeting(&target));
  EXPECT_FALSE(entity.isDriverTargeting(&other));
}

} // namespace
