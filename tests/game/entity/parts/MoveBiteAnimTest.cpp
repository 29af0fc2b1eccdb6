/*
 * Checks how the bite animation picks a mouth, how a bite ends, and which animation plays while
 * the owner moves or idles. Bites play on the animation player's second track and movement on its
 * first. A bite starts with startBite, but ending it takes repeated calls to endBite while the
 * player's own updates run the blend out. The table tests build a new skeletal entity for each
 * row, and the blend test uses the one in the fixture.
 */
#include <gtest/gtest.h>

#include "entity/parts/MoveBiteAnim.h"
#include "game/entity/FaceTestSupport.h"
#include "shell/Timer.h"

namespace {

using namespace facetest;

// An entity whose bite amount the test can see.
class BitingEntity : public ElementEntity {
public:
  // The first eaten amount serves as a marker: ending a bite sets it to zero, which shows the
  // tests that the hook has run.
  void setBiteAmount(double amount) { m_eat.eatenAmounts[0] = amount; }
  double getBiteAmount() const { return m_eat.eatenAmounts[0]; }
};

class MoveBiteAnimTest : public ::testing::Test {
protected:
  // The pointer is assigned while face is being initialised, so biter is declared before face and
  // has no initialiser of its own.
  MoveBiteAnimTest() : face(biter = new BitingEntity()) {}
  void SetUp() override {
    g_stepTime = 0.016;
    bite = face.entity->createMoveBiteAnim();
    face.entity->setBiteThreshold(0.5);
  }
  // Advances only the animation player, by 0.016 s a frame; the entity itself is not updated, so
  // nothing else starts or ends a bite.
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      face.player().update();
  }

  BitingEntity *biter;
  SkeletalEntity face;
  MoveBiteAnim *bite = nullptr;
};

TEST_F(MoveBiteAnimTest, TheMouthOpensAsWideAsTheBiteNeeds) {
  struct Row {
    bool widestAlways, talking;
    double openness; // against the wide-mouth threshold 0.5
    bool wide;
    int mouth;
  };
  // The threshold itself is not over it: with a talking mouth 0.8 gives 5 or 6, while 0.5 down to
  // 0.0 gives 7 or 8, and anything below zero gives 9 whether wide or not. Without one, 6 needs
  // either a wide bite or an openness above 0.5. The first flag overrides all of this, even at
  // -1.0.
  const Row rows[] = {
      {true, false, 0.1, false, 5}, {true, true, -1.0, false, 5},
      // With a talking mouth: five sizes.
      {false, true, 0.8, true, 5}, {false, true, 0.8, false, 6}, {false, true, 0.5, true, 7},
      {false, true, 0.5, false, 8}, {false, true, 0.0, true, 7}, {false, true, 0.0, false, 8},
      {false, true, -0.01, true, 9}, {false, true, -1.0, false, 9},
      // Without: wide or normal.
      {false, false, 0.8, false, 6}, {false, false, 0.2, true, 6}, {false, false, 0.5, false, 8},
      {false, false, -1.0, false, 8}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.widestAlways << row.talking << " x " << row.openness << " wide "
                                      << row.wide);
    // A new entity for each row, since a talking mouth made for one row would change the choice in
    // the next.
    SkeletalEntity biting;
    biting.entity->setBiteThreshold(0.5);
    biting.entity->setBiteChoiceFlag(row.widestAlways);
    if (row.talking)
      biting.entity->createTalkingAnim();
    MoveBiteAnim *b = biting.entity->createMoveBiteAnim();
    EXPECT_EQ(b->chooseMouth(row.openness, row.wide), row.mouth);
    b->startBite(row.openness, row.wide);
    EXPECT_TRUE(b->isBiting());
    const AnimationTrackPlayer *second = biting.player().getSecond();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(targetAnim(*second), row.mouth);
    EXPECT_FLOAT_EQ(second->getSpeed(), 1.0f);
    EXPECT_TRUE(second->isLooping());
  }
}

TEST_F(MoveBiteAnimTest, EndingWhileTheMouthStillBlendsOutKeepsBitingUntilALaterCall) {
  biter->setBiteAmount(3.0);
  bite->startBite(0.2, false);
  frames(1);
  bite->startBite(0.2, false); // the blend begins once the second track exists
  frames(10);
  ASSERT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kFull);

  // The first call only starts the blend out. The bite stays on until a call finds the blend
  // finished, so the caller has to keep calling.
  bite->endBite();
  EXPECT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kBlendingOut);
  EXPECT_TRUE(bite->isBiting());
  frames(5);
  bite->endBite(); // still blending out: no restart of the blend
  EXPECT_TRUE(bite->isBiting());
  EXPECT_DOUBLE_EQ(biter->getBiteAmount(), 3.0);
  // Five frames more complete the blend only because the call in between did not restart it. The
  // finished blend does not end the bite by itself either.
  frames(5);
  ASSERT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kNone);
  EXPECT_TRUE(bite->isBiting());

  bite->endBite();
  EXPECT_FALSE(bite->isBiting());
  EXPECT_DOUBLE_EQ(biter->getBiteAmount(), 0.0) << "the bite-ended hook ran";
  // A new non-zero amount would be cleared if the hook ran a second time.
  biter->setBiteAmount(2.0);
  bite->endBite();
  EXPECT_DOUBLE_EQ(biter->getBiteAmount(), 2.0) << "the hook runs once per bite";
}

TEST_F(MoveBiteAnimTest, MovingPlaysTheOwnersMovementAnimationAndIdleTheFirst) {
  struct Row {
    bool swim, fly;
    int behaviourClass;
    int anim; // -1: nothing is played
  };
  // Swimming wins over flying when both are set. With neither, behaviour class 2 plays animation
  // 1, and class 0 leaves the track without any.
  const Row rows[] = {{true, true, 2, 3}, {false, true, 2, 4}, {false, false, 2, 1}, {false, false, 0, -1}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.swim << row.fly << row.behaviourClass);
    SkeletalEntity mover;
    mover.entity->setSwimStyle(row.swim);
    mover.entity->setFlyStyle(row.fly);
    mover.entity->setBehaviourClass(row.behaviourClass);
    MoveBiteAnim *b = mover.entity->createMoveBiteAnim();
    b->playMove(1.5f);
    EXPECT_EQ(targetAnim(mover.player().getFirst()), row.anim);
    // Idle works even in the last row, where no movement was played, and its argument becomes the
    // speed of the track.
    b->playIdle(0.5f);
    EXPECT_EQ(targetAnim(mover.player().getFirst()), 0);
    EXPECT_FLOAT_EQ(mover.player().getFirst().getSpeed(), 0.5f);
    EXPECT_TRUE(mover.player().getFirst().isLooping());
  }
}

} // namespace
