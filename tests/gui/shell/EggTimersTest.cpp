/*
 * Runs countdown timers that a shared list advances once per walk. start() enters a timer,
 * update() adds the published time step to the timer of each entry, and a timer that reaches its
 * duration fires and leaves the list. The step is fixed by the fixture, so the number of walks can
 * be worked out by hand. The later tests change the list from inside a callback or let one side
 * outlive the other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/EggTimer.h"
#include "shell/EggTimers.h"
#include "shell/Timer.h"

namespace {

class CountingTimer : public PGUI::EggTimer {
public:
  void onTimer() override {
    // Counted before the action runs, since the action may delete this object.
    fired++;
    if (action)
      action();
  }
  int fired = 0;
  std::function<void()> action;
};

class EggTimersTest : public ::testing::Test {
protected:
  void SetUp() override {
    Timer::getInstance()->update(1000); // publishes the 0.016 s step
    list = EggTimers::getInstance();
  }
  void TearDown() override {
    // The list and the clock are shared by the process, so both are dropped to give the next test
    // a fresh start.
    EggTimers::deleteInstance();
    Timer::deleteInstance();
  }
  // Walks until the timer fired, at most limit times; the walk count or 0.
  int walksUntilFired(CountingTimer &t, int limit = 1000) {
    for (int walk = 1; walk <= limit; walk++) {
      list->update();
      if (t.fired)
        return walk;
    }
    return 0;
  }
  EggTimers *list = nullptr;
};

TEST_F(EggTimersTest, FiresOnFourthWalkAndLeavesList) {
  CountingTimer t;
  t.setDuration(0.05);
  t.start();
  EXPECT_EQ(4, walksUntilFired(t)); // 4 x 0.016 >= 0.05
  EXPECT_EQ(0u, list->getCount());
  EXPECT_TRUE(t.isRegistered());
  EXPECT_NEAR(0.064, t.getElapsed(), 1e-12); // keeps its elapsed time

  t.setDuration(0.05); // re-armed by a new start
  t.start();
  // walksUntilFired() looks at the total count and would return 1 at once if the first firing were
  // still in it.
  t.fired = 0;
  EXPECT_EQ(4, walksUntilFired(t));
}

TEST_F(EggTimersTest, GameTimeFollowsSpeed) {
  Timer::getInstance()->setSpeed(2.0);
  Timer::getInstance()->update(1016);
  CountingTimer t;
  t.setDuration(1.0);
  t.start();
  // At double speed a 16 ms frame gives a step of 0.032 s; 1.0 / 0.032 is 31.25, so the 32nd walk
  // fires.
  EXPECT_EQ(32, walksUntilFired(t));
}

TEST_F(EggTimersTest, StartedTwiceAdvancesTwiceAndLeavesTwice) {
  CountingTimer t;
  t.setDuration(0.1);
  t.start();
  t.start();
  EXPECT_EQ(2u, list->getCount());
  list->update();
  EXPECT_NEAR(0.032, t.getElapsed(), 1e-12);
  // The 1 is the walk already made above.
  int walks = 1 + walksUntilFired(t);
  EXPECT_EQ(4, walks); // 4 walks x 2 entries x 0.016 >= 0.1
  // Both entries fire in that walk, each removed separately.
  EXPECT_EQ(2, t.fired);
  EXPECT_EQ(0u, list->getCount());
}

TEST_F(EggTimersTest, StopAndDestroyLeaveTheList) {
  CountingTimer a;
  a.start();
  a.start();
  a.stop();
  EXPECT_FALSE(a.isRegistered());
  // One stop() takes out both entries of a timer started twice.
  EXPECT_EQ(0u, list->getCount());
  a.stop(); // harmless when not registered
  {
    CountingTimer gone;
    gone.start();
    EXPECT_EQ(1u, list->getCount());
  }
  // The destructor alone must remove the timer, or the list would keep a dangling pointer.
  EXPECT_EQ(0u, list->getCount());
}

TEST_F(EggTimersTest, OnTimerMayChangeTheListDuringTheWalk) {
  CountingTimer first, victim, late, after;
  first.setDuration(0.01);
  victim.setDuration(10);
  after.setDuration(10);
  late.setDuration(0.01);
  first.action = [&] {
    victim.stop();
    late.start();
  };
  first.start();
  victim.start();
  after.start();
  list->update();
  EXPECT_EQ(1, first.fired);
  EXPECT_EQ(0.0, victim.getElapsed());      // stopped before its turn
  EXPECT_NEAR(0.016, after.getElapsed(), 1e-12); // still advanced once
  EXPECT_EQ(0.0, late.getElapsed());        // started during the walk: waits
  ASSERT_EQ(2u, list->getCount());
  EXPECT_EQ(&after, list->getTimer(0));
  EXPECT_EQ(&late, list->getTimer(1));
  list->update();
  EXPECT_EQ(1, late.fired);
}

TEST_F(EggTimersTest, OnTimerMayStopOrDeleteItself) {
  CountingTimer *self = new CountingTimer;
  self->setDuration(0.01);
  self->action = [&] { delete self; };
  CountingTimer stopper, next;
  stopper.setDuration(0.01);
  stopper.action = [&] { stopper.stop(); };
  next.setDuration(10);
  self->start();
  stopper.start();
  next.start();
  list->update();
  ASSERT_EQ(1u, list->getCount());
  // The two entries before it vanished during the walk, yet this one was neither skipped nor
  // advanced twice.
  EXPECT_EQ(&next, list->getTimer(0));
  EXPECT_NEAR(0.016, next.getElapsed(), 1e-12);
  EXPECT_FALSE(stopper.isRegistered());
}

TEST_F(EggTimersTest, TimerOutlivingTheList) {
  CountingTimer t;
  t.start();
  EggTimers::deleteInstance();
  t.stop(); // nothing to leave, nothing recreated
  EXPECT_EQ(nullptr, EggTimers::getExistingInstance());
  // The member still pointed to the deleted list.
  list = EggTimers::getInstance();
}

} // namespace
