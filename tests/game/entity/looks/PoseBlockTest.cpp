#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/AnimationTrackPlayer.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"

// A pose keeps its nodes and cells in one block each and walks them in a
// single pass; these check the block against the tree it stands for.

namespace {

const int kIdle = 0, kWalk = 1;

std::unique_ptr<Bone> bone(const std::string &name, bool offset, float turnPerCycle, int cells) {
  std::unique_ptr<Bone> b(new Bone(name));
  b->isOffsetBone = offset;
  b->length = 4.0f + static_cast<float>(name.size());
  b->angle = 10.0f * static_cast<float>(name.size());
  b->offsetX = 2.0f;
  b->offsetY = -1.0f;
  if (turnPerCycle != 0.0f) {
    AnimationKey k0, k1;
    k1.time = 0.5f;
    k1.angle = turnPerCycle;
    k1.x = turnPerCycle * 0.1f;
    k1.easeIn = true;
    b->getTrack(kWalk).getKeys() = {k0, k1};
    b->getTrack(kWalk).finishKeys();
  }
  for (int i = 0; i < cells; ++i) {
    std::unique_ptr<BoneCell> cell(new BoneCell());
    cell->pictureName = name + "_cell" + std::to_string(i);
    cell->x = static_cast<float>(i);
    cell->angle = 15.0f * static_cast<float>(i);
    cell->drawOrder = 10 - static_cast<int>(name.size()) - i;
    CellColourKey c0, c1;
    c1.time = 0.5f;
    c1.scaleX = 2.0f;
    c1.keyColour = Colour(0.5f, 1.0f, 0.25f, 1.0f);
    cell->colourTracks[kWalk].getKeys() = {c0, c1};
    b->addCell(std::move(cell));
  }
  return b;
}

// root > arm (turns) > { hand (offset) > finger (turns), elbow }, then
// tail (offset, turns) > tip (still): siblings after deep subtrees.
std::unique_ptr<Skeleton> nestedSkeleton() {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  skeleton->getRoot()->offsetX = 1.5f;
  std::unique_ptr<Bone> arm = bone("arm", false, 40.0f, 2);
  std::unique_ptr<Bone> hand = bone("hand", true, 20.0f, 1);
  hand->addChild(bone("finger", false, -70.0f, 1));
  arm->addChild(std::move(hand));
  arm->addChild(bone("elbow", false, 0.0f, 1));
  std::unique_ptr<Bone> tail = bone("tail", true, 30.0f, 2);
  tail->addChild(bone("tip", false, 0.0f, 1));
  skeleton->getRoot()->addChild(std::move(arm));
  skeleton->getRoot()->addChild(std::move(tail));
  return skeleton;
}

void expectMatrix(const FloatMatrix &got, const FloatMatrix &want, const std::string &what) {
  EXPECT_EQ(got.a, want.a) << what;
  EXPECT_EQ(got.b, want.b) << what;
  EXPECT_EQ(got.tx, want.tx) << what;
  EXPECT_EQ(got.c, want.c) << what;
  EXPECT_EQ(got.d, want.d) << what;
  EXPECT_EQ(got.ty, want.ty) << what;
}

// Walks the two trees side by side: the same shape over the same bones
// and cells, each link inside its own pose, and the same values exactly.
void expectSameTree(const BonePose &got, const BonePose &want, const std::string &path) {
  const std::string what = path + "/" + got.getBone()->name;
  ASSERT_EQ(got.getBone(), want.getBone()) << what;
  expectMatrix(got.getLocalMatrix(), want.getLocalMatrix(), what + " local");
  expectMatrix(got.getTipMatrix(), want.getTipMatrix(), what + " tip");
  expectMatrix(got.getBaseMatrix(), want.getBaseMatrix(), what + " base");
  EXPECT_EQ(got.getBaseX(), want.getBaseX()) << what;
  EXPECT_EQ(got.getBaseY(), want.getBaseY()) << what;
  EXPECT_EQ(got.getTipX(), want.getTipX()) << what;
  EXPECT_EQ(got.getTipY(), want.getTipY()) << what;
  ASSERT_EQ(got.getCells().size(), want.getCells().size()) << what;
  for (size_t i = 0; i < got.getCells().size(); ++i) {
    const CellPose &c = *got.getCells()[i], &w = *want.getCells()[i];
    EXPECT_EQ(c.getCell(), w.getCell()) << what;
    EXPECT_EQ(c.getBonePose(), &got) << what << " cell " << i;
    expectMatrix(c.matrix, w.matrix, what + " cell");
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(c.cornerColours[k].r, w.cornerColours[k].r) << what;
      EXPECT_EQ(c.cornerColours[k].g, w.cornerColours[k].g) << what;
    }
    EXPECT_EQ(c.scaleFactorX, w.scaleFactorX) << what;
  }
  ASSERT_EQ(got.getChildren().size(), want.getChildren().size()) << what;
  for (size_t i = 0; i < got.getChildren().size(); ++i) {
    EXPECT_EQ(got.getChildren()[i]->getParent(), &got) << what;
    expectSameTree(*got.getChildren()[i], *want.getChildren()[i], what);
  }
}

// The shape of a fresh pose is the skeleton's: bone for bone, cell for cell.
void expectShapeOf(const BonePose &pose, const Bone &bone) {
  ASSERT_EQ(pose.getBone(), &bone);
  ASSERT_EQ(pose.getCells().size(), bone.getCells().size()) << bone.name;
  for (size_t i = 0; i < bone.getCells().size(); ++i)
    EXPECT_EQ(pose.getCells()[i]->getCell(), bone.getCells()[i].get()) << bone.name;
  ASSERT_EQ(pose.getChildren().size(), bone.getChildren().size()) << bone.name;
  for (size_t i = 0; i < bone.getChildren().size(); ++i)
    expectShapeOf(*pose.getChildren()[i], *bone.getChildren()[i]);
}

} // namespace

TEST(PoseBlockTest, TheBlockHasTheTreesShapeAndItsOrder) {
  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  SkeletonPose pose(skeleton.get());
  expectShapeOf(*pose.getRoot(), *skeleton->getRoot());
  EXPECT_EQ(pose.getRoot()->getParent(), nullptr);
  EXPECT_EQ(pose.findBone("tip")->getParent(), pose.findBone("tail"));
  EXPECT_EQ(pose.findCell("finger_cell0")->getBonePose(), pose.findBone("finger"));
  // Sorted by draw order, ties in tree order.
  std::vector<std::string> sorted;
  for (const CellPose *cell : pose.getSortedCellPoses())
    sorted.push_back(cell->getCell()->pictureName);
  const std::vector<std::string> want = {"finger_cell0", "elbow_cell0", "tail_cell1", "arm_cell1", "hand_cell0",
                                         "tail_cell0", "arm_cell0", "tip_cell0"};
  EXPECT_EQ(sorted, want);
}

// The single pass must give what posing down the tree from the root gives,
// in every way of posing, for every node of a nested tree.
TEST(PoseBlockTest, ThePassPosesAsTheTreeWalkDoes) {
  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  const FloatMatrix frame(0.8f, -0.6f, 5.0f, 0.6f, 0.8f, -3.0f);
  for (float t : {0.0f, 0.2f, 0.55f, 0.9f}) {
    SkeletonPose pass(skeleton.get()), walk(skeleton.get());
    pass.setRestPose(nullptr, frame);
    walk.getRoot()->setRest(frame);
    expectSameTree(*pass.getRoot(), *walk.getRoot(), "rest");
    // Twice: the second frame reuses what the first worked out.
    for (int frameCount = 0; frameCount < 2; ++frameCount) {
      pass.animate(nullptr, frame, kWalk, t, t, nullptr);
      walk.getRoot()->animate(frame, nullptr, kWalk, t, t, nullptr);
      expectSameTree(*pass.getRoot(), *walk.getRoot(), "walk at " + std::to_string(t));
    }
    pass.animate(nullptr, frame, kIdle, t, t, nullptr);
    walk.getRoot()->animate(frame, nullptr, kIdle, t, t, nullptr);
    expectSameTree(*pass.getRoot(), *walk.getRoot(), "idle after walk at " + std::to_string(t));
  }
}

// A copy stands alone: its links lead into itself, and it keeps its values
// and poses on after the original has gone.
TEST(PoseBlockTest, ACopyOutlivesItsOriginalAndPosesAlike) {
  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  SkeletonPose reference(skeleton.get());
  reference.animate(nullptr, FloatMatrix(), kWalk, 0.3f, 0.3f, nullptr);
  std::unique_ptr<SkeletonPose> original(new SkeletonPose(skeleton.get()));
  original->animate(nullptr, FloatMatrix(), kWalk, 0.3f, 0.3f, nullptr);
  SkeletonPose copy(*original);
  original.reset();
  expectSameTree(*copy.getRoot(), *reference.getRoot(), "copy");
  ASSERT_EQ(copy.getSortedCellPoses().size(), 8u);
  for (const CellPose *cell : copy.getSortedCellPoses())
    EXPECT_EQ(copy.findCell(cell->getCell()->pictureName), cell);
  copy.animate(nullptr, FloatMatrix(), kWalk, 0.7f, 0.3f, nullptr);
  reference.animate(nullptr, FloatMatrix(), kWalk, 0.7f, 0.3f, nullptr);
  expectSameTree(*copy.getRoot(), *reference.getRoot(), "copy posed again");
}

// A player copied mid-fade keeps its own frozen pose: the fade goes on the
// same once the player it was copied from, and the pose it froze, are gone.
TEST(PoseBlockTest, ACopiedFadeNeedsNeitherTheOriginalPlayerNorItsPose) {
  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  SkeletonPose shown(skeleton.get()), expected(skeleton.get());
  std::unique_ptr<SkeletonPose> frozen(new SkeletonPose(skeleton.get()));
  frozen->animate(nullptr, FloatMatrix(), kWalk, 0.4f, 0.4f, nullptr);
  std::unique_ptr<AnimationTrackPlayer> player(new AnimationTrackPlayer());
  player->setAnim(kWalk, 1.0f, true);
  player->play(kIdle, 1.0f, true, 1.0f, frozen.get());
  player->update(0.25f);
  player->applyToSkeleton(nullptr, &expected, nullptr);
  AnimationTrackPlayer copy(*player);
  player.reset();
  frozen.reset();
  copy.applyToSkeleton(nullptr, &shown, nullptr);
  expectSameTree(*shown.getRoot(), *expected.getRoot(), "fade");
}

// Bones added to the skeleton after a pose was made are in a pose made
// later only; a fade from the older pose leaves them where they were.
TEST(PoseBlockTest, APoseMadeAfterTheTreeGrewFadesFromAnOlderOne) {
  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  SkeletonPose older(skeleton.get());
  older.animate(nullptr, FloatMatrix(), kWalk, 0.4f, 0.4f, nullptr);
  Bone *arm = skeleton->getRoot()->getChildren()[0].get();
  arm->addChild(bone("thumb", false, 50.0f, 1));
  SkeletonPose newer(skeleton.get());
  expectShapeOf(*newer.getRoot(), *skeleton->getRoot());
  EXPECT_EQ(older.findBone("thumb"), nullptr);
  newer.setRestPose(nullptr, FloatMatrix());
  const BonePose *thumb = newer.findBone("thumb");
  ASSERT_NE(thumb, nullptr);
  const FloatMatrix restTip = thumb->getTipMatrix();
  newer.crossFade(nullptr, FloatMatrix(), *older.getRoot(), kIdle, 0.0f, 0.5f);
  expectMatrix(thumb->getTipMatrix(), restTip, "thumb");
  // The bones both have are faded.
  EXPECT_NE(newer.findBone("finger")->getTipX(), older.findBone("finger")->getTipX());
}

// Asking for a pose ahead of its pass reads it and changes nothing: in any
// state it may be found in (no skeleton, fresh, after passes of every kind
// of index), the next passes pose as those of a pose never asked for.
TEST(PoseBlockTest, AskingForAPoseAheadChangesNothing) {
  SkeletonPose bare(nullptr);
  bare.prefetchSelf();
  bare.prefetchBlock();
  EXPECT_EQ(bare.getRoot(), nullptr);

  std::unique_ptr<Skeleton> skeleton = nestedSkeleton();
  const FloatMatrix frame(0.8f, -0.6f, 5.0f, 0.6f, 0.8f, -3.0f);
  SkeletonPose asked(skeleton.get()), plain(skeleton.get());
  float t = 0.0f;
  for (int index : {kWalk, kWalk, -1, kIdle, kAnimationCount, kWalk, kWalk}) {
    asked.prefetchSelf();
    asked.prefetchBlock();
    t += 0.15f;
    asked.animate(nullptr, frame, index, t, t - 0.15f, nullptr);
    plain.animate(nullptr, frame, index, t, t - 0.15f, nullptr);
    expectSameTree(*asked.getRoot(), *plain.getRoot(), "index " + std::to_string(index));
  }
}
