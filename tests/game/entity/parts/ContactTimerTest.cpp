#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "game/entity/EntityWorldTestSupport.h"

#include "entity/parts/ContactTimer.h"

namespace {

TEST(ContactTimerTurn, ATurnCountsAboveTwentyDegreesEitherWay) {
  struct Case {
    double wanted, current, difference;
    bool turning;
  } cases[] = {{30, 10, 20, false}, {31, 10, 21, true}, {350, 20, 30, true}, {10, 350, 20, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.wanted);
    ContactTimer timer;
    EXPECT_NEAR(timer.testTurn(c.wanted, c.current), c.difference, 1e-9);
    EXPECT_EQ(timer.isTurning(), c.turning);
    EXPECT_FALSE(timer.isActive()) << "a new record is inactive";
  }
}

// A mover pressed into a static entity of the same size in the engine's
// Box2D world, stepped at 0.016 s.
class ContactTimerWorldTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    wall = makeRoundEntity(30, 0, 40);
    wall->setStatic(true);
    add(wall);
    mover = placed(0, 0, 40);
    timer = mover->createContactTimer();
  }

  // One frame: the mover pushes on, trying to turn when asked.
  void frame(bool turn) {
    mover->getBody()->SetLinearVelocity(b2Vec2(1.0f, 0.0f));
    if (turn)
      timer->testTurn(90.0, 0.0);
    step();
  }
  // Frames until the timer is active; -1 when not within the limit.
  int framesUntilActive(int limit) {
    for (int i = 1; i <= limit; ++i) {
      frame(true);
      if (timer->isActive())
        return i;
    }
    return -1;
  }

  // Active on the first frame whose counted time passes 2 s, counting from
  // the first frame of the run.
  void expectActiveJustPastTwoSeconds(int frames) {
    EXPECT_GT(timer->getContactTime(), 2.0);
    EXPECT_LE(timer->getContactTime() - g_stepTime, 2.0);
    EXPECT_NEAR(timer->getContactTime(), frames * g_stepTime, 1e-9);
  }

  boost::shared_ptr<ElementEntity> wall, mover;
  ContactTimer *timer = nullptr;
};

TEST_F(ContactTimerWorldTest, ActiveAfterMoreThanTwoSecondsOfTurningAgainstAnEntityThenForOneSecond) {
  step();
  ASSERT_GT(mover->isBodyTouching(), 0);
  expectActiveJustPastTwoSeconds(framesUntilActive(300));
  int held = 0;
  while (held < 200 && timer->isActive()) {
    frame(false);
    ++held;
  }
  EXPECT_EQ(held, 62) << "one second after the turning stopped";
}

TEST_F(ContactTimerWorldTest, AFrameWithoutATurnStartsTheCountAgain) {
  step();
  for (int i = 0; i < 100; ++i)
    frame(true);
  frame(false);
  EXPECT_EQ(timer->getContactTime(), 0.0);
  expectActiveJustPastTwoSeconds(framesUntilActive(300));
}

TEST_F(ContactTimerWorldTest, PressingAgainstAPlayerOrNothingDoesNotCountUnlessEverythingCounts) {
  wall->setPlayerFlag(true);
  step();
  ASSERT_GT(mover->isBodyTouching(), 0);
  EXPECT_EQ(framesUntilActive(200), -1);

  timer->setAlwaysCount(true);
  expectActiveJustPastTwoSeconds(framesUntilActive(200));
}

TEST_F(ContactTimerWorldTest, AForcedTimerIsActiveForItsFrameOnly) {
  timer->setForced(true);
  EXPECT_TRUE(timer->isActive());
  step();
  EXPECT_FALSE(timer->isActive());
}

} // namespace
