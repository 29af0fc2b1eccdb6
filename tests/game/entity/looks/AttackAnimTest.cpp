/*
 * Drives an entity's attack animation frame by frame and checks its effect on the blending player.
 * Starting the attack puts an animation in the player's second slot, and from then on a frame must
 * update both the player, which moves the blend, and the attack, which counts its time. The step
 * is set to 0.016 s, so the frame counts in the tests follow from it.
 */
#include <gtest/gtest.h>

#include "entity/looks/AttackAnim.h"
#include "game/entity/FaceTestSupport.h"
#include "shell/Timer.h"

namespace {

using namespace facetest;

const int ATTACK = 10;

class AttackAnimTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_stepTime = 0.016;
    attack = face.entity->createAttackAnim();
  }
  // One frame of the entity's player and attack.
  void frame() {
    face.player().update();
    attack->update();
  }

  SkeletalEntity face;
  AttackAnim *attack = nullptr;
};

TEST_F(AttackAnimTest, TheAttackPlaysOnceInItsDurationThenBlendsOut) {
  struct Row {
    double duration;
    float speed;
    int lastPlayingFrame;
  };
  // 0.25 s: 4 cycles a second, over after 16 frames (0.256 s); the default
  // 0.5 s after 32 (0.512 s).
  for (const Row row : {Row{0.25, 4.0f, 15}, Row{0.5, 2.0f, 31}}) {
    SCOPED_TRACE(row.duration);
    // A fresh entity per row starts with no blend left over from the row before. The attack has to
    // be made again with it, since the one in hand came from the replaced entity.
    face.entity.reset(new ElementEntity());
    face.entity->setSkeleton(face.skeleton.get(), false);
    face.entity->createSkeletonPose();
    attack = face.entity->createAttackAnim();
    // The 0.5 row leaves the duration unset, so it checks the default.
    if (row.duration != 0.5)
      attack->setDuration(row.duration);
    attack->start();
    const AnimationTrackPlayer *second = face.player().getSecond();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(targetAnim(*second), ATTACK);
    EXPECT_FLOAT_EQ(second->getSpeed(), row.speed);
    // The track itself loops; it is the attack's own elapsed time that ends it.
    EXPECT_TRUE(second->isLooping());
    EXPECT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kBlendingIn);
    for (int i = 1; i <= row.lastPlayingFrame; ++i) {
      frame();
      ASSERT_TRUE(attack->isPlaying()) << i;
    }
    EXPECT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kFull);
    frame();
    EXPECT_FALSE(attack->isPlaying());
    EXPECT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kBlendingOut);
  }
}

TEST_F(AttackAnimTest, StartingWhileFullyBlendedKeepsTheBlendFullAndRestartsTheTime) {
  attack->setDuration(1.0);
  attack->start();
  // 20 frames are 0.32 s, past the blend-in but well inside the 1 s duration.
  for (int i = 0; i < 20; ++i)
    frame();
  ASSERT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kFull);
  ASSERT_GT(attack->getElapsed(), 0.3);
  attack->start();
  EXPECT_EQ(face.player().getBlendState(), AnimationBlendPlayer::kFull);
  EXPECT_DOUBLE_EQ(face.player().weight(), 1.0);
  EXPECT_DOUBLE_EQ(attack->getElapsed(), 0.0);
  EXPECT_TRUE(attack->isPlaying());
}

TEST_F(AttackAnimTest, WithoutAStartNothingMovesAndACopyTakesThePlayingFlag) {
  for (int i = 0; i < 5; ++i)
    frame();
  EXPECT_FALSE(attack->isPlaying());
  EXPECT_DOUBLE_EQ(attack->getElapsed(), 0.0);
  EXPECT_EQ(face.player().getSecond(), nullptr);

  AttackAnim other;
  attack->start();
  other.copyPlayingFrom(attack);
  EXPECT_TRUE(other.isPlaying());
  // A null source leaves the flag as it was.
  other.copyPlayingFrom(nullptr);
  EXPECT_TRUE(other.isPlaying());
}

} // namespace
