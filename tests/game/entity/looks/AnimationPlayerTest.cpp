/*
 * Tests skeletal animation from single bone poses up to players that fade and blend, mostly on a
 * skeleton with one arm whose angle tells which animation is showing. AnimationTrackPlayer runs
 * one animation and can fade to another from a snapshot of the pose given to play.
 * AnimationBlendPlayer mixes a second animation over the first by a weight that blendIn and
 * blendOut move between 0 and 1. In both, update advances the time and applyToSkeleton writes the
 * pose, so an angle is read after applying.
 */
#include <gtest/gtest.h>

#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/AnimationTrackPlayer.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"

#include <cmath>
#include <memory>

namespace {

const int kIdle = 0, kWalk = 1, kRun = 2;

AnimationKey key(float time, float angle) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  return k;
}

// An offset root at (0, 0) with one rotating arm of length 10: at rest and
// in "idle" at 0 degrees, in "walk" at 90, in "run" from 170 to -170.
std::unique_ptr<Skeleton> armSkeleton(bool blends = true) {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  std::unique_ptr<Bone> arm(new Bone("arm"));
  arm->length = 10.0f;
  arm->blends = blends;
  arm->getTrack(kIdle).getKeys() = {key(0, 0)};
  arm->getTrack(kWalk).getKeys() = {key(0, 90)};
  arm->getTrack(kRun).getKeys() = {key(0, 170), key(0.5f, -170)};
  for (int i = 0; i < kAnimationCount; ++i)
    arm->getTrack(i).finishKeys();
  // The arm is filled in before this, because the move leaves the local pointer null.
  skeleton->getRoot()->addChild(std::move(arm));
  skeleton->deriveLevels();
  return skeleton;
}

// The angle relative to the parent, in degrees; the pose must have a bone named "arm".
float armAngle(const SkeletonPose &pose) { return pose.findBone("arm")->getLocalMatrix().getRotation(); }

TEST(BonePoseTest, RotatingBoneAt90WithLength10HasItsTipAt0And10) {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  std::unique_ptr<Bone> arm(new Bone("arm"));
  arm->angle = 90.0f;
  arm->length = 10.0f;
  std::unique_ptr<Bone> hand(new Bone("hand"));
  hand->isOffsetBone = true;
  hand->offsetX = 3.0f;
  hand->offsetY = 0.0f;
  arm->addChild(std::move(hand));
  skeleton->getRoot()->addChild(std::move(arm));
  SkeletonPose pose(skeleton.get());
  pose.setRestPose(nullptr, FloatMatrix());
  const BonePose *a = pose.findBone("arm");
  EXPECT_NEAR(a->getTipX(), 0.0f, 1e-4f);
  EXPECT_NEAR(a->getTipY(), 10.0f, 1e-4f);
  // The offset bone moves with its parent's tip frame and is never rotated on its own.
  const BonePose *h = pose.findBone("hand");
  EXPECT_EQ(h->getParent(), a);
  EXPECT_NEAR(h->getTipX(), 0.0f, 1e-4f);
  // The offset of 3 runs along the arm's own x axis, which points along y at 90 degrees, so the
  // tip lies at 10 + 3.
  EXPECT_NEAR(h->getTipY(), 13.0f, 1e-4f);
  EXPECT_NEAR(h->getBaseMatrix().getRotation(), 90.0f, 1e-3f);
  EXPECT_EQ(pose.findBone("root"), pose.getRoot());
  EXPECT_EQ(pose.findBone("nose"), nullptr);
}

TEST(AnimationTrackPlayerTest, TimeAdvancesAndLoopsOrStops) {
  struct Case {
    bool loop;
    float time;
    bool done;
  };
  for (const Case c : {Case{true, 0.03f, false}, Case{false, 1.0f, true}}) {
    AnimationTrackPlayer player;
    player.init(kWalk, 1.0f, 0.98f, c.loop);
    player.update(0.05f);
    // 0.98 + 0.05 is 1.03, which wraps to 0.03 when looping and stops at 1.0 otherwise.
    EXPECT_NEAR(player.getTime(), c.time, 1e-5f) << c.loop;
    // The previous time is not wrapped along, so after a loop it is greater than the current one.
    EXPECT_NEAR(player.getPreviousTime(), 0.98f, 1e-6f);
    EXPECT_EQ(player.isDone(), c.done) << c.loop;
  }
}

class CrossFadeTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_skeleton = armSkeleton();
    m_pose.reset(new SkeletonPose(m_skeleton.get()));
    m_player.setAnim(kIdle, 1.0f, true);
    // Applied once so that the pose really holds "idle" before a test lets play freeze it.
    m_player.applyToSkeleton(nullptr, m_pose.get(), nullptr);
  }
  float applied() {
    m_player.applyToSkeleton(nullptr, m_pose.get(), nullptr);
    return armAngle(*m_pose);
  }

  std::unique_ptr<Skeleton> m_skeleton;
  std::unique_ptr<SkeletonPose> m_pose;
  AnimationTrackPlayer m_player;
};

TEST_F(CrossFadeTest, FadesFromTheFrozenPoseThenStartsTheNewAnimation) {
  m_player.play(kWalk, 2.0f, false, 0.3f, m_pose.get());
  // No animation is current during a fade; the target waits as the pending one.
  EXPECT_EQ(m_player.getCurrentAnim(), -1);
  EXPECT_EQ(m_player.getPendingAnim(), kWalk);
  EXPECT_FALSE(m_player.isDone());
  EXPECT_NEAR(applied(), 0.0f, 1e-3f);
  m_player.update(0.15f);
  EXPECT_NEAR(applied(), 45.0f, 1e-3f);
  m_player.update(0.15f);
  EXPECT_EQ(m_player.getCurrentAnim(), kWalk);
  // The new animation starts from its beginning; the time spent fading does not count towards it.
  EXPECT_EQ(m_player.getTime(), 0.0f);
  EXPECT_NEAR(applied(), 90.0f, 1e-3f);
}

TEST_F(CrossFadeTest, ZeroLengthFadeShowsTheTargetPose) {
  m_player.play(kWalk, 1.0f, true, 0.0f, m_pose.get());
  EXPECT_NEAR(applied(), 90.0f, 1e-3f);
}

TEST_F(CrossFadeTest, PlayingTheAnimationInEffectChangesOnlySpeedAndLoop) {
  m_player.update(0.25f);
  // "idle" is already in effect, so the fade length has no effect and the time keeps its 0.25.
  m_player.play(kIdle, 3.0f, false, 0.3f, m_pose.get());
  EXPECT_EQ(m_player.getCurrentAnim(), kIdle);
  EXPECT_FLOAT_EQ(m_player.getTime(), 0.25f);
  EXPECT_FLOAT_EQ(m_player.getSpeed(), 3.0f);
  EXPECT_FALSE(m_player.isLooping());
  // While fading, the animation in effect is the one faded to.
  m_player.play(kWalk, 1.0f, true, 0.3f, m_pose.get());
  m_player.update(0.1f);
  m_player.play(kWalk, 2.0f, true, 0.3f, m_pose.get());
  m_player.update(0.1f);
  EXPECT_EQ(m_player.getPendingAnim(), kWalk);
  // The repeated play did not restart the fade: 0.2 of 0.3 s gives 60 degrees, where a restart
  // would give 30.
  EXPECT_NEAR(applied(), 60.0f, 1e-3f);
}

TEST_F(CrossFadeTest, CopyKeepsItsOwnSnapshot) {
  m_player.play(kWalk, 1.0f, true, 0.4f, m_pose.get());
  m_player.update(0.2f);
  AnimationTrackPlayer copy(m_player);
  // Overwriting the source shows that the copy does not lean on the source's snapshot; 0.2 of 0.4
  // s leaves it at 45 degrees.
  m_player = AnimationTrackPlayer();
  copy.applyToSkeleton(nullptr, m_pose.get(), nullptr);
  EXPECT_NEAR(armAngle(*m_pose), 45.0f, 1e-3f);
}

TEST(SkeletonPoseBlendTest, BlendTurnsTheShortWayAndOnlyForBonesThatBlend) {
  struct Case {
    const char *what;
    bool blends;
    int a, b;
    float weight;
    float angle;
  };
  const Case cases[] = {
      {"halfway", true, kIdle, kWalk, 0.5f, 45.0f},
      {"no weight", true, kIdle, kWalk, 0.0f, 0.0f},
      {"full weight", true, kIdle, kWalk, 1.0f, 90.0f},
      {"a bone without blends shows pose A", false, kIdle, kWalk, 0.75f, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Skeleton> skeleton = armSkeleton(c.blends);
    SkeletonPose a(skeleton.get()), b(skeleton.get()), out(skeleton.get());
    a.animate(nullptr, FloatMatrix(), c.a, 0.0f, 0.0f, nullptr);
    b.animate(nullptr, FloatMatrix(), c.b, 0.0f, 0.0f, nullptr);
    out.blend(a, b, c.weight);
    EXPECT_NEAR(armAngle(out), c.angle, 1e-3f);
  }
  // 170 and -170 blend through 180, not through 0.
  std::unique_ptr<Skeleton> skeleton = armSkeleton();
  SkeletonPose a(skeleton.get()), b(skeleton.get()), out(skeleton.get());
  a.animate(nullptr, FloatMatrix(), kRun, 0.0f, 0.0f, nullptr);
  b.animate(nullptr, FloatMatrix(), kRun, 0.5f, 0.0f, nullptr);
  out.blend(a, b, 0.5f);
  // The short turn from 170 to -170 is 20 degrees, so half of it ends at 180; a plain average
  // would give 0. The sign is dropped because 180 and -180 are the same direction.
  EXPECT_NEAR(std::fabs(armAngle(out)), 180.0f, 1e-3f);
}

class BlendPlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_skeleton = armSkeleton();
    m_pose.reset(new SkeletonPose(m_skeleton.get()));
    m_player.attachSkeleton(m_pose.get());
    m_player.setAnim(kIdle, 1.0f, true);
  }
  float applied() {
    // No pose is passed, because the player writes into the one that was attached to it.
    m_player.applyToSkeleton(nullptr, nullptr);
    return armAngle(*m_pose);
  }

  std::unique_ptr<Skeleton> m_skeleton;
  std::unique_ptr<SkeletonPose> m_pose;
  AnimationBlendPlayer m_player;
};

TEST_F(BlendPlayerTest, BlendInDuringBlendOutCarriesTheWeightOn) {
  m_player.playBlend(kWalk, 1.0f, true, 0.0f, m_pose.get());
  m_player.blendIn(0.1);
  m_player.update(0.1);
  EXPECT_EQ(m_player.getBlendState(), AnimationBlendPlayer::kFull);
  EXPECT_NEAR(applied(), 90.0f, 1e-3f);

  m_player.blendOut(0.3);
  m_player.update(0.15);
  EXPECT_NEAR(m_player.weight(), 0.5, 1e-9);
  // Reversing keeps the weight, so the arm does not jump. The blend length covers the full way
  // from 0 to 1: at 0.2 s, an update of 0.05 adds 0.25, and from 0.5 two of them reach full.
  m_player.blendIn(0.2);
  EXPECT_EQ(m_player.getBlendState(), AnimationBlendPlayer::kBlendingIn);
  EXPECT_NEAR(m_player.weight(), 0.5, 1e-9);
  EXPECT_NEAR(applied(), 45.0f, 1e-3f);
  m_player.update(0.05);
  EXPECT_NEAR(m_player.weight(), 0.75, 1e-9);
  m_player.update(0.05);
  EXPECT_EQ(m_player.getBlendState(), AnimationBlendPlayer::kFull);
  EXPECT_NEAR(m_player.weight(), 1.0, 1e-9);
}

TEST_F(BlendPlayerTest, BlendingOutEndsTheSecondAnimation) {
  m_player.playBlend(kWalk, 1.0f, true, 0.0f, m_pose.get());
  m_player.blendIn(0.1);
  m_player.update(0.1);
  EXPECT_FALSE(m_player.isDone());
  m_player.blendOut(0.2);
  EXPECT_FALSE(m_player.isDone());
  m_player.update(0.2);
  EXPECT_EQ(m_player.getBlendState(), AnimationBlendPlayer::kNone);
  // The second player still exists but has no animation, so the first alone shows.
  EXPECT_EQ(m_player.getSecond()->getAnimIndex(), -1);
  EXPECT_NEAR(applied(), 0.0f, 1e-3f);
}

TEST_F(BlendPlayerTest, WithoutBlendingTheWeightIsZeroAndBlendOutDoesNothing) {
  m_player.blendOut(0.5);
  EXPECT_EQ(m_player.getBlendState(), AnimationBlendPlayer::kNone);
  m_player.blendIn(0.5);
  // Without a playBlend before it, blendIn has no second animation to bring in and the weight
  // stays 0.
  EXPECT_EQ(m_player.weight(), 0.0);
  EXPECT_EQ(m_player.getSecond(), nullptr);
  EXPECT_NEAR(applied(), 0.0f, 1e-3f);
}

// Run under the sanitizers, the old blend poses leak when not freed.
TEST_F(BlendPlayerTest, AttachingAgainMakesBlendPosesOfTheNewSkeleton) {
  m_player.playBlend(kWalk, 1.0f, true, 0.0f, m_pose.get());
  m_player.blendIn(0.1);
  m_player.update(0.1);

  std::unique_ptr<Skeleton> other(new Skeleton());
  std::unique_ptr<Bone> arm(new Bone("arm"));
  arm->length = 5.0f;
  arm->blends = true;
  arm->getTrack(kWalk).getKeys() = {key(0, 30)};
  other->getRoot()->addChild(std::move(arm));
  SkeletonPose pose(other.get());
  // Attaches repeatedly, so that blend poses made by an earlier attach have to be replaced too.
  for (int i = 0; i < 3; ++i)
    m_player.attachSkeleton(&pose);
  m_player.applyToSkeleton(nullptr, nullptr);
  // The full blend outlives the attach, so the new arm shows its own "walk" angle of 30.
  EXPECT_NEAR(armAngle(pose), 30.0f, 1e-3f);
  // The new length counts: 5 times cos 30 is about 4.33, while the old arm's 10 would give 8.66.
  EXPECT_NEAR(pose.findBone("arm")->getTipMatrix().tx, 5.0f * std::cos(30.0f * 3.14159265f / 180.0f), 1e-3f);
}

TEST_F(BlendPlayerTest, CopyFromTakesPlayersPosesAndBlendState) {
  m_player.playBlend(kWalk, 1.0f, true, 0.0f, m_pose.get());
  m_player.blendIn(0.4);
  m_player.update(0.1);
  m_player.applyToSkeleton(nullptr, nullptr);

  SkeletonPose pose(m_skeleton.get());
  AnimationBlendPlayer copy;
  copy.attachSkeleton(&pose);
  copy.copyFrom(m_player);
  EXPECT_TRUE(copy.isBlendEnabled());
  EXPECT_EQ(copy.getBlendState(), AnimationBlendPlayer::kBlendingIn);
  EXPECT_NEAR(copy.weight(), 0.25, 1e-9);
  // copyFrom brings the pose across as well, so both angles agree before the copy is applied.
  EXPECT_NEAR(armAngle(pose), armAngle(*m_pose), 1e-4f);
  copy.applyToSkeleton(nullptr, nullptr);
  // 0.1 of 0.4 s gives a weight of 0.25, and a quarter of 90 is 22.5.
  EXPECT_NEAR(armAngle(pose), 22.5f, 1e-3f);
}

} // namespace
