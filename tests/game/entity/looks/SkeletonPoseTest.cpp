/*
 * Checks how a skeleton's pose places, colours, mixes, draws and measures the cells hung on its
 * bones. The tests build a tree of bones and cells, make a SkeletonPose over it, set the pose by
 * rest, animation, cross-fade or blend, then read matrices and colours or the pixels of a render
 * target. The skeleton has to outlive its poses, and tracks are filled before the pose is
 * animated. Ground prints are counted through a play screen that must exist while the pose is
 * animated. The extent tests compare measureExtent with a slow reference that really draws each
 * sampled moment and scans its pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KGraphicSDL.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "game/entity/looks/ParticleTestSupport.h"
#include "maths/Matrix.h"
#include "play/GameWindow.h"
#include "entity/looks/GroundPrints.h"

namespace {

using namespace atlastest;

// Indices into the per-animation tracks of bones and cells. The same number selects a bone's angle
// keys and a cell's colour keys.
const int kIdle = 0, kWalk = 1, kRun = 2;

struct Rgba {
  float r, g, b, a;
};

AnimationKey angleKey(float time, float angle) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  return k;
}

// Gives the four corners one colour and both axes one scale, so a test can check a whole cell
// against a single expected value. With interpolate false the key takes part in a cross-fade as a
// step instead of a mix.
CellColourKey colourKey(float time, Rgba corner, bool interpolate = true, float scale = 1.0f) {
  CellColourKey k;
  k.time = time;
  for (Colour &c : k.corners)
    c = Colour(corner.r, corner.g, corner.b, corner.a);
  k.scaleX = k.scaleY = scale;
  k.interpolate = interpolate;
  return k;
}

void expectColour(const Colour &c, Rgba want, const std::string &what) {
  EXPECT_NEAR(c.r, want.r, 1e-4f) << what;
  EXPECT_NEAR(c.g, want.g, 1e-4f) << what;
  EXPECT_NEAR(c.b, want.b, 1e-4f) << what;
  EXPECT_NEAR(c.a, want.a, 1e-4f) << what;
}

// Finishes the bone's own tracks for each animation index, empty ones included. The colour tracks
// of its cells are not touched, nor are child bones, so each bone with keys is passed here
// separately.
void finishTracks(Bone &bone) {
  for (int i = 0; i < kAnimationCount; ++i)
    bone.getTrack(i).finishKeys();
}

// Where a cell pose puts a point of its picture, in skeleton space.
Point2D placed(const CellPose &cell, float x, float y) {
  float ox, oy;
  // The cell's matrix is relative to the base of its bone, so both matrices are needed to get a
  // point in skeleton space. The point (0, 0) is the centre of the picture.
  cell.getBonePose()->getBaseMatrix().multiply(cell.matrix).transformPointF(x, y, ox, oy);
  return Point2D(ox, oy);
}

void expectPoint(const Point2D &p, double x, double y, const std::string &what) {
  EXPECT_NEAR(p.x, x, 1e-3) << what;
  EXPECT_NEAR(p.y, y, 1e-3) << what;
}

// Root at (0, 0); an arm of length 10 that turns with the walk (0 to 90)
// and holds one cell; under it an offset bone "hand" at (3, 0) with a cell.
std::unique_ptr<Skeleton> armSkeleton(bool blends = true, int steps = 0) {
  // The parts are filled in before they are moved into their parent, because the local pointer is
  // empty after std::move. That is why the hand is complete before it joins the arm, and the arm
  // before it joins the root.
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  std::unique_ptr<Bone> arm(new Bone("arm"));
  arm->length = 10.0f;
  arm->blends = blends;
  arm->steps = steps;
  arm->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
  arm->getTrack(kWalk).getKeys() = {angleKey(0, 90)};
  // From 170 to -170 is 20 degrees across the half turn, or 340 the other way round, so these keys
  // tell a short turn from a long one.
  arm->getTrack(kRun).getKeys() = {angleKey(0, 170), angleKey(0.5f, -170)};
  finishTracks(*arm);
  std::unique_ptr<BoneCell> cell(new BoneCell());
  cell->pictureName = "armcell";
  // Green and blue are halved so that a test can see whether the cell's own colour was multiplied
  // in: a white key then shows as (1, 0.5, 0.5).
  cell->colour = Colour(1.0f, 0.5f, 0.5f, 1.0f);
  // Idle is black at scale 2 and walk is white at scale 4, so in a mix of the two both the grey
  // and the scale give away the weight used. Run goes from black to white over half a turn at a
  // steady scale of 1.
  cell->colourTracks[kIdle].getKeys() = {colourKey(0, {0, 0, 0, 1}, true, 2.0f)};
  cell->colourTracks[kWalk].getKeys() = {colourKey(0, {1, 1, 1, 1}, true, 4.0f)};
  cell->colourTracks[kRun].getKeys() = {colourKey(0, {0, 0, 0, 1}, true, 1.0f), colourKey(0.5f, {1, 1, 1, 1})};
  arm->addCell(std::move(cell));
  std::unique_ptr<Bone> hand(new Bone("hand"));
  hand->isOffsetBone = true;
  hand->offsetX = 3.0f;
  hand->offsetY = 0.0f;
  std::unique_ptr<BoneCell> handCell(new BoneCell());
  handCell->pictureName = "handcell";
  hand->addCell(std::move(handCell));
  arm->addChild(std::move(hand));
  skeleton->getRoot()->addChild(std::move(arm));
  // Comes last, when the whole tree of bones and cells hangs under the root.
  skeleton->deriveLevels();
  return skeleton;
}

// The numbers fix the order of the steps. The centre is moved to (4, 5) and then scaled by (2, 3)
// to (8, 15); scaling first would leave it at (4, 5). The point (1, 0) turns by 90 degrees to (0,
// 1), moves to (4, 6) and scales to (8, 18).
TEST(CellPoseTest, TheCellIsTurnedAboutItsCentreThenMovedThenScaled) {
  Skeleton skeleton;
  std::unique_ptr<BoneCell> cell(new BoneCell());
  cell->scaleX = 2.0f;
  cell->scaleY = 3.0f;
  cell->x = 4.0f;
  cell->y = 5.0f;
  cell->angle = 90.0f;
  cell->colour = Colour(1.0f, 0.0f, 0.0f, 1.0f);
  skeleton.getRoot()->addCell(std::move(cell));
  SkeletonPose pose(&skeleton);
  pose.setRestPose(nullptr, FloatMatrix());
  const CellPose &c = *pose.getRoot()->getCells()[0];
  expectPoint(placed(c, 0, 0), 8, 15, "centre");
  expectPoint(placed(c, 1, 0), 8, 18, "a point right of the centre");
  // At rest the corners are white: the cell's own colour is not applied.
  for (const Colour &corner : c.cornerColours)
    expectColour(corner, {1, 1, 1, 1}, "rest corner");
  EXPECT_EQ(c.scaleFactorX, 1.0f);
  EXPECT_EQ(c.scaleFactorY, 1.0f);
}

TEST(CellPoseTest, CellsOfAnOffsetBoneSitInTheParentTipFrame) {
  std::unique_ptr<Skeleton> skeleton = armSkeleton();
  SkeletonPose pose(skeleton.get());
  // With y pointing down, a turn of 90 degrees takes the arm's length of 10 to (0, 10). A step of
  // one to the right in the hand's picture becomes a step of one down, hence (0, 11) below.
  pose.animate(nullptr, FloatMatrix(), kWalk, 0.0f, 0.0f, nullptr);
  // The arm points down (90 degrees): its tip is at (0, 10), and the hand's
  // cell sits there, turned with the arm, not at the hand's offset.
  const CellPose *hand = pose.findCell("handcell");
  ASSERT_NE(hand, nullptr);
  expectPoint(placed(*hand, 0, 0), 0, 10, "hand cell centre");
  expectPoint(placed(*hand, 1, 0), 0, 11, "hand cell turned with the arm");
}

TEST(CellPoseTest, AnimatedCellsTakeTheirColoursAndScalesAtTheBonesTime) {
  IndexedCellColours table;
  // The corner is the track's colour at the shown time multiplied by the cell's colour. For the
  // smooth run, 0.3 lies 0.3 / 0.5 = 0.6 of the way from black to white, and 0.6 times (1, 0.5,
  // 0.5) gives (0.6, 0.3, 0.3). Stepped, the shown time 0.01 gives 0.01 / 0.5 = 0.02 instead.
  // Index 7 has no keys to show, so the base colour and a scale factor of 1 remain.
  struct Case {
    const char *what;
    int steps;
    int index;
    float time;
    Rgba corner;
    float scale;
  } cases[] = {
      {"idle", 0, kIdle, 0.3f, {0, 0, 0, 1}, 2.0f},
      {"walk: white times the cell's colour", 0, kWalk, 0.3f, {1, 0.5f, 0.5f, 1}, 4.0f},
      {"run, smooth", 0, kRun, 0.3f, {0.6f, 0.3f, 0.3f, 1}, 1.0f},
      // Two steps show the time 0.3 as 0.01.
      {"run, stepped", 2, kRun, 0.3f, {0.02f, 0.01f, 0.01f, 1}, 1.0f},
      {"no such animation: the base colour", 0, 7, 0.3f, {1, 0.5f, 0.5f, 1}, 1.0f},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton = armSkeleton(true, c.steps);
    SkeletonPose pose(skeleton.get());
    pose.animate(&table, FloatMatrix(), c.index, c.time, c.time, nullptr);
    const CellPose *cell = pose.findCell("armcell");
    for (const Colour &corner : cell->cornerColours)
      expectColour(corner, c.corner, c.what);
    EXPECT_NEAR(cell->scaleFactorX, c.scale, 1e-4f) << c.what;
    // The factor scales the cell with its offset: its centre stays at the
    // bone's base, a unit to the right lands scale units along the arm.
    const Point2D unit = placed(*cell, 1, 0);
    // Measured as a distance from the origin because the arm's angle differs between the cases;
    // the length does not depend on the turn.
    EXPECT_NEAR(std::hypot(unit.x, unit.y), c.scale, 1e-3) << c.what;
  }
}

TEST(CellPoseTest, CrossFadeMixesTheSnapshotsColoursUnlessTheTrackSteps) {
  // The fade starts from the rest pose, white at scale 1, and goes to idle, black at scale 2. A
  // quarter of the way the colour is 1 - 0.25 = 0.75 and the scale 1 + 0.25 = 1.25. A stepped key
  // keeps the snapshot's values below one half and shows its own in full from exactly one half.
  // Index -1 stands for no animation and ends at white and scale 1.
  struct Case {
    const char *what;
    bool stepped;
    int index;
    float fraction;
    Rgba corner;
    float scale;
  } cases[] = {
      {"a quarter of the way", false, kIdle, 0.25f, {0.75f, 0.75f, 0.75f, 1}, 1.25f},
      {"stepped below half", true, kIdle, 0.25f, {1, 1, 1, 1}, 1.0f},
      {"stepped from half on", true, kIdle, 0.5f, {0, 0, 0, 1}, 2.0f},
      {"no animation: white", false, -1, 0.5f, {1, 1, 1, 1}, 1.0f},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton = armSkeleton();
    BoneCell *cell = skeleton->getRoot()->getChildren()[0]->getCells()[0].get();
    // Puts back the default white, so that the expected corners are the plain mix without the arm
    // cell's tint.
    cell->colour = Colour();
    cell->colourTracks[kIdle].getKeys()[0].interpolate = !c.stepped;
    SkeletonPose pose(skeleton.get());
    pose.setRestPose(nullptr, FloatMatrix());
    // The copy is taken before the fade because crossFade writes into pose; the values being faded
    // from have to stay as they were.
    SkeletonPose snapshot(pose);
    pose.crossFade(nullptr, FloatMatrix(), *snapshot.getRoot(), c.index, 0.0f, c.fraction);
    const CellPose *faded = pose.findCell("armcell");
    for (const Colour &corner : faded->cornerColours)
      expectColour(corner, c.corner, c.what);
    EXPECT_NEAR(faded->scaleFactorX, c.scale, 1e-4f) << c.what;
    EXPECT_NEAR(faded->scaleFactorY, c.scale, 1e-4f) << c.what;
  }
}

// The arm goes from 170 degrees in the snapshot to -170 in the walk. Half of the short way ends at
// 180, while a plain average of the two numbers would give 0 and point the arm the opposite way.
TEST(CellPoseTest, CrossFadeTurnsTheShortWay) {
  std::unique_ptr<Skeleton> skeleton = armSkeleton();
  skeleton->getRoot()->getChildren()[0]->getTrack(kWalk).getKeys() = {angleKey(0, -170)};
  SkeletonPose pose(skeleton.get());
  pose.animate(nullptr, FloatMatrix(), kRun, 0.0f, 0.0f, nullptr);
  SkeletonPose snapshot(pose);
  pose.crossFade(nullptr, FloatMatrix(), *snapshot.getRoot(), kWalk, 0.0f, 0.5f);
  // The absolute value is compared because 180 and -180 are the same direction and either may come
  // out of the matrix.
  EXPECT_NEAR(std::fabs(pose.findBone("arm")->getLocalMatrix().getRotation()), 180.0f, 1e-3f);
}

TEST(CellPoseTest, BlendMixesCellsByTheBonesWeight) {
  // Pose A is idle (black, scale 2) and pose B is walk (white, scale 4); the weight is B's share.
  // At 0.25 the grey is 0.25 and the scale 2 + 0.25 * (4 - 2) = 2.5. A bone whose blends flag is
  // off ignores the weight and keeps A's values, even at 0.75.
  struct Case {
    const char *what;
    bool blends;
    float weight;
    float grey;
    float scale;
  } cases[] = {
      {"a quarter", true, 0.25f, 0.25f, 2.5f},
      {"full", true, 1.0f, 1.0f, 4.0f},
      {"a bone without blends shows A", false, 0.75f, 0.0f, 2.0f},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton = armSkeleton(c.blends);
    skeleton->getRoot()->getChildren()[0]->getCells()[0]->colour = Colour();
    SkeletonPose a(skeleton.get()), b(skeleton.get()), out(skeleton.get());
    a.animate(nullptr, FloatMatrix(), kIdle, 0.0f, 0.0f, nullptr);
    b.animate(nullptr, FloatMatrix(), kWalk, 0.0f, 0.0f, nullptr);
    out.blend(a, b, c.weight);
    const CellPose *cell = out.findCell("armcell");
    for (const Colour &corner : cell->cornerColours)
      expectColour(corner, {c.grey, c.grey, c.grey, 1}, c.what);
    EXPECT_NEAR(cell->scaleFactorX, c.scale, 1e-4f) << c.what;
    // Checks the mixed placement as well as the stored factor: the matrix must carry the same
    // scale. The distance is used because the arm's angle is mixed too.
    const Point2D unit = placed(*cell, 1, 0);
    EXPECT_NEAR(std::hypot(unit.x, unit.y), c.scale, 1e-3) << c.what;
  }
}

// A new skeleton's root bone already answers to the name "root", so the added child makes a
// duplicate. The search has to test a bone before its descendants for the root to win.
TEST(SkeletonPoseFindTest, RootIsFoundBeforeADescendantOfTheSameName) {
  Skeleton skeleton;
  std::unique_ptr<Bone> child(new Bone("root"));
  skeleton.getRoot()->addChild(std::move(child));
  SkeletonPose pose(&skeleton);
  EXPECT_EQ(pose.findBone("root"), pose.getRoot());
}

// Prints of a walking bone on a covered snow field, seen by a live play
// screen.
class PosePrintsTest : public particletest::SnowFixture {
protected:
  class Screen : public GameWindow {
  public:
    // Sets the current level directly, which is enough for prints to be made and does not start a
    // real game. Passing null detaches the level again.
    void play(Level *level) { m_currentLevel = level; }
  };

  // Builds a new skeleton and a new screen for each call, so the count holds the prints of this
  // one step and nothing from an earlier case. The previous time comes first here, but animate
  // takes the current time first.
  int printsFor(float previousTime, float time, const std::vector<float> &keys, bool makesPrints = true) {
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    std::unique_ptr<Bone> foot(new Bone("foot"));
    foot->length = 10.0f;
    foot->makesPrints = makesPrints;
    for (float k : keys)
      foot->getTrack(kWalk).getKeys().push_back(angleKey(k, 90));
    finishTracks(*foot);
    skeleton->getRoot()->addChild(std::move(foot));
    Screen screen;
    screen.play(level);
    boost::shared_ptr<ElementEntity> walker = SnowFixture::walker(1, 500, Point2D(0, 0));
    SkeletonPose pose(skeleton.get());
    pose.animate(nullptr, FloatMatrix(), kWalk, time, previousTime, walker.get());
    // Read while the level is still attached; the screen gives the level up before it goes out of
    // scope.
    const int made = screen.getGroundPrints()->getActiveCount();
    screen.play(nullptr);
    return made;
  }
};

// The blend player's own poses keep no matrices for the blend, but a
// printing bone is placed in them all the same: the prints fall where a
// plain pose of the same animation puts them.
TEST_F(PosePrintsTest, ABlendingPlayerPrintsWhereAPlainPoseDoes) {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  std::unique_ptr<Bone> leg(new Bone("leg"));
  leg->angle = 30.0f;
  leg->length = 20.0f;
  std::unique_ptr<Bone> foot(new Bone("foot"));
  foot->length = 10.0f;
  foot->makesPrints = true;
  // The key at 0.25 lies inside the step from 0.2 to 0.3 that both ways of playing make, so each
  // should leave exactly one print.
  foot->getTrack(kWalk).getKeys().push_back(angleKey(0.25f, 90));
  finishTracks(*foot);
  finishTracks(*leg);
  leg->addChild(std::move(foot));
  skeleton->getRoot()->addChild(std::move(leg));
  boost::shared_ptr<ElementEntity> walker = SnowFixture::walker(1, 500, Point2D(0, 0));
  // Slot 0 holds the positions from the plain pose and slot 1 those from the blend player. Each
  // pass has its own screen, so the prints do not mix.
  std::vector<Point2D> where[2];
  for (int blending = 0; blending < 2; blending++) {
    Screen screen;
    screen.play(level);
    SkeletonPose pose(skeleton.get());
    if (blending) {
      AnimationBlendPlayer player;
      player.attachSkeleton(&pose);
      player.enableBlend();
      // The player starts at 0.2 and is advanced by 0.1, which covers the same stretch of the
      // animation as the direct call with 0.3 and 0.2 in the other branch.
      player.initTrack(kWalk, 1.0f, 0.2f, true);
      player.update(0.1);
      player.applyToSkeleton(nullptr, walker.get());
    } else {
      pose.animate(nullptr, FloatMatrix(), kWalk, 0.3f, 0.2f, walker.get());
    }
    for (const GroundPrint *print : screen.getGroundPrints()->getActivePrints())
      where[blending].push_back(print->position);
    screen.play(nullptr);
  }
  // Must stop the test on failure, since the comparisons below read the first element of both
  // lists.
  ASSERT_EQ(where[0].size(), 1u);
  ASSERT_EQ(where[1].size(), 1u);
  EXPECT_NEAR(where[1][0].x, where[0][0].x, 1e-4);
  EXPECT_NEAR(where[1][0].y, where[0][0].y, 1e-4);
}

TEST_F(PosePrintsTest, KeysPassedThisFramePrint) {
  // A key prints when it lies in the stretch from the previous time, included, up to the current
  // time, excluded. Consecutive frames thus share no key and miss none. When the time has wrapped,
  // the stretch runs from the previous time to the end and on from 0: from 0.95 to 0.05 the keys
  // 0.97 and 0.0 count, and 0.05 waits for the next frame. Equal times make an empty stretch, not
  // a full turn.
  struct Case {
    const char *what;
    float previousTime, time;
    std::vector<float> keys;
    int prints;
  } cases[] = {
      {"wrap: 0.97 and 0.0 but not 0.05", 0.95f, 0.05f, {0.0f, 0.05f, 0.97f}, 2},
      {"wrap: a key at the previous time", 0.95f, 0.05f, {0.5f, 0.95f}, 1},
      {"0.2 but not 0.3", 0.2f, 0.3f, {0.2f, 0.3f}, 1},
      {"nothing passed", 0.2f, 0.3f, {0.1f, 0.5f}, 0},
      {"equal times", 0.4f, 0.4f, {0.4f}, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(printsFor(c.previousTime, c.time, c.keys), c.prints) << c.what;
  // The key at 0.2 would print in this step, as the third case shows, so the zero comes from the
  // bone's flag alone.
  EXPECT_EQ(printsFor(0.2f, 0.3f, {0.2f}, false), 0) << "a bone that makes no prints";
}

// A headless window and one atlas "cells": an 8 x 8 white square (level 0)
// and a 4 x 4 blue one stored at half scale (level 1), both 8 x 8 in the
// skeleton's units.
class PoseDrawTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // atlas would be written and loaded on a broken fixture.
    if (HasFatalFailure())
      return;
    writeAtlas("cells.png", 32, 16, [](int x, int y) {
      if (x < 8 && y < 8)
        return WHITE;
      if (x >= 16 && x < 20 && y < 4)
        return BLUE;
      return CLEAR;
    });
    atlas = map("cells");
    // The order of these two calls matters: level0 and level1 refer to the atlas cells by the
    // numbers 0 and 1. The blue cell's last argument, 0.5, makes its 4 stored pixels count as 4 /
    // 0.5 = 8 units, the size of the white one.
    atlas->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
    atlas->addCell(16, 0, 20, 4, 0, 0, 0, 0, 0.5);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
    level0.map = atlas;
    level1.map = atlas;
    // The set keeps the addresses of level0 and level1, which are members so that they stay valid
    // for the whole test. It is finished once both levels are in.
    square.setLevel(0, &level0);
    square.setLevel(1, &level1);
    square.finish();
  }

  // The picture is assigned directly instead of being looked up by name. The cell points at the
  // fixture's set and does not own it. The position is that of the square's centre.
  std::unique_ptr<BoneCell> squareCell(float x, float y, int drawOrder = 0) {
    std::unique_ptr<BoneCell> cell(new BoneCell());
    cell->pictureName = "square";
    cell->picture = &square;
    cell->x = x;
    cell->y = y;
    cell->drawOrder = drawOrder;
    return cell;
  }

  // Used to bring the skeleton's origin to the middle of a render target, since cells reach to
  // negative coordinates as well.
  static Matrix translation(double x, double y) {
    Matrix m;
    m.setTranslation(x, y);
    return m;
  }

  ImageMap *atlas = nullptr;
  NamedCell level0{nullptr, 0}, level1{nullptr, 1};
  MipSet square;
};

TEST_F(PoseDrawTest, CellsDrawTheirCornerColoursTimesTheTint) {
  // The expected channels are corner times tint times 255, rounded: 0.5 gives 127.5, so 128. A
  // tolerance of 2 is left for the renderer's rounding.
  struct Case {
    const char *what;
    Rgba corner;
    Rgba tint;
    float alpha;
    int red, green, blue, opacity;
  } cases[] = {
      {"white", {1, 1, 1, 1}, {1, 1, 1, 1}, 1.0f, 255, 255, 255, 255},
      {"tinted", {1, 1, 1, 1}, {1, 0.5f, 0, 1}, 1.0f, 255, 128, 0, 255},
      {"corner times tint", {0.5f, 1, 1, 1}, {1, 0.5f, 1, 1}, 1.0f, 128, 128, 255, 255},
      // Blended over a clear picture: the colour comes in at half strength.
      {"half alpha", {1, 1, 1, 1}, {1, 1, 1, 1}, 0.5f, 128, 128, 128, 128},
  };
  for (const Case &c : cases) {
    Skeleton skeleton;
    skeleton.getRoot()->addCell(squareCell(10, 0));
    SkeletonPose pose(&skeleton);
    pose.setRestPose(nullptr, FloatMatrix());
    CellPose *cell = pose.getRoot()->getCells()[0];
    // Done after setRestPose, which sets the corners to white and would undo these values.
    for (Colour &corner : cell->cornerColours)
      corner = Colour(c.corner.r, c.corner.g, c.corner.b, c.corner.a);
    KGraphicSDL *t = target(64, 64);
    cell->draw(0, translation(32, 32), Colour(c.tint.r, c.tint.g, c.tint.b, c.tint.a), c.alpha);
    t->endRenderToTarget();
    Pixels px = read(t);
    // The square is centred on (42, 32).
    Box box = opaqueBox(px);
    EXPECT_EQ(box.x1, 38) << c.what;
    EXPECT_EQ(box.x2, 45) << c.what;
    EXPECT_EQ(box.y1, 28) << c.what;
    EXPECT_EQ(box.y2, 35) << c.what;
    const uint32_t p = px.at(42, 32);
    EXPECT_NEAR(redOf(p), c.red, 2) << c.what;
    EXPECT_NEAR(greenOf(p), c.green, 2) << c.what;
    EXPECT_NEAR(blueOf(p), c.blue, 2) << c.what;
    EXPECT_NEAR(alphaOf(p), c.opacity, 2) << c.what;
  }
}

TEST_F(PoseDrawTest, CornerColoursGoTopLeftTopRightBottomLeftBottomRight) {
  Skeleton skeleton;
  skeleton.getRoot()->addCell(squareCell(0, 0));
  SkeletonPose pose(&skeleton);
  pose.setRestPose(nullptr, FloatMatrix());
  CellPose *cell = pose.getRoot()->getCells()[0];
  cell->cornerColours[0] = Colour(1, 0, 0, 1);
  cell->cornerColours[1] = Colour(0, 1, 0, 1);
  cell->cornerColours[2] = Colour(0, 0, 1, 1);
  cell->cornerColours[3] = Colour(0, 0, 0, 1);
  KGraphicSDL *t = target(16, 16);
  cell->draw(0, translation(8, 8), Colour(), 1.0f);
  t->endRenderToTarget();
  Pixels px = read(t);
  // The square covers pixels 4 to 11 each way, so these are its four outermost pixels. There the
  // nearest corner's colour dominates but its neighbours already mix in a little, hence the wide
  // limits of 160 and 96. Channel 3 matches no value of k, so the black corner must be low in red,
  // green and blue.
  struct Corner {
    int x, y;
    int channel; // 0 red, 1 green, 2 blue, 3 none
  } corners[] = {{4, 4, 0}, {11, 4, 1}, {4, 11, 2}, {11, 11, 3}};
  for (const Corner &c : corners) {
    const uint32_t p = px.at(c.x, c.y);
    const int channels[3] = {redOf(p), greenOf(p), blueOf(p)};
    for (int k = 0; k < 3; ++k)
      if (k == c.channel)
        EXPECT_GT(channels[k], 160) << c.x << "," << c.y;
      else
        EXPECT_LT(channels[k], 96) << c.x << "," << c.y;
  }
}

TEST_F(PoseDrawTest, SizeFramesPickTheirOwnLevelAndCellsWithoutAPictureAreSkipped) {
  Skeleton skeleton;
  std::unique_ptr<BoneCell> bare(new BoneCell());
  bare->pictureName = "missing";
  skeleton.getRoot()->addCell(std::move(bare));
  std::unique_ptr<BoneCell> sized = squareCell(0, 0);
  sized->sizeFrames = true;
  skeleton.getRoot()->addCell(std::move(sized));
  skeleton.getRoot()->addCell(squareCell(-10, 0));
  SkeletonPose pose(&skeleton);
  pose.setRestPose(nullptr, FloatMatrix());
  // Index 1 is the sized cell, since the cell without a picture still takes up index 0 in the
  // pose. Its own frame 1 wins over the level 0 given to drawCells, so it shows blue, while the
  // third cell follows the given level and shows white.
  pose.getRoot()->getCells()[1]->sizeFrame = 1;
  KGraphicSDL *t = target(64, 64);
  pose.drawCells(0, translation(32, 32));
  t->endRenderToTarget();
  Pixels px = read(t);
  EXPECT_EQ(px.at(32, 32), BLUE) << "the size frame";
  EXPECT_EQ(px.at(22, 32), WHITE) << "the level given";
}

TEST_F(PoseDrawTest, DrawPictureUsesThePlacementAndCornerColours) {
  Skeleton skeleton;
  skeleton.getRoot()->addCell(squareCell(10, 0));
  SkeletonPose pose(&skeleton);
  pose.setRestPose(nullptr, FloatMatrix());
  CellPose *cell = pose.getRoot()->getCells()[0];
  for (Colour &corner : cell->cornerColours)
    corner = Colour(1, 0, 0, 1);
  KGraphicSDL *t = target(64, 64);
  cell->drawPicture(translation(32, 32), &level0, 1.0f);
  // A null picture must draw nothing: the pixel stays red and the left edge stays at 38 after this
  // second call.
  cell->drawPicture(translation(32, 32), nullptr, 1.0f);
  t->endRenderToTarget();
  Pixels px = read(t);
  EXPECT_EQ(px.at(42, 32), RED);
  EXPECT_EQ(opaqueBox(px).x1, 38);
}

// Two rules are kept apart here. cellFrameForSize answers for the bare scale, skips cells that
// have no picture, and gives -1 when none has one. selectCellFramesBySize works per cell and
// includes the cell's own scale, so at 0.05 the sized cell is chosen for 2 * 0.05 = 0.1, and the
// cell without a picture gets -1.
TEST_F(PoseDrawTest, FrameForSizeComesFromTheFirstCellWithAPicture) {
  Skeleton empty;
  SkeletonPose none(&empty);
  EXPECT_EQ(none.cellFrameForSize(1.0f), -1);

  Skeleton skeleton;
  std::unique_ptr<BoneCell> bare(new BoneCell());
  skeleton.getRoot()->addCell(std::move(bare));
  std::unique_ptr<BoneCell> sized = squareCell(0, 0);
  sized->sizeFrames = true;
  // The negative value mirrors the cell. Taken with its sign it would give a negative size, so the
  // level has to be chosen from the magnitude.
  sized->scaleX = -2.0f;
  sized->scaleY = 2.0f;
  skeleton.getRoot()->addCell(std::move(sized));
  SkeletonPose pose(&skeleton);
  struct Case {
    float scale;
  } cases[] = {{1.0f}, {0.05f}, {0.02f}, {0.001f}};
  for (const Case &c : cases) {
    EXPECT_EQ(pose.cellFrameForSize(c.scale), square.levelForScale(c.scale)) << c.scale;
    pose.selectCellFramesBySize(c.scale);
    // The cell's own scale counts, whatever its sign.
    EXPECT_EQ(pose.getRoot()->getCells()[1]->sizeFrame, square.levelForScale(2.0f * c.scale)) << c.scale;
    EXPECT_EQ(pose.getRoot()->getCells()[0]->sizeFrame, -1) << c.scale;
  }
}

// The extent measured the way of one square picture per sample, doubled
// while the drawing touches its edge: the reference the measurement must
// agree with.
struct Reference {
  // The side of the square picture in which the drawing finally fitted. The box holds left, top,
  // right and bottom in pixels relative to the origin, both ends included, and has meaning only
  // when drew is true.
  int size;
  int box[4];
  bool drew;
};

// Draws the skeleton at each sampled time of each animation that has keys and gathers the box of
// visible pixels. If the box touches an edge, it begins again with a picture twice as large. There
// is no largest size here, so it suits skeletons whose reach is bounded by a reasonable picture.
Reference measureInSquares(Skeleton &skeleton, IndexedCellColours *colours, int size) {
  Reference out{size, {1000000, 1000000, -1000000, -1000000}, false};
  SkeletonPose pose(&skeleton);
  // A skeleton with no sample count of its own is measured at five times: 0, 0.2, 0.4, 0.6 and
  // 0.8.
  const int samples = skeleton.getExtentSamples() > 0 ? skeleton.getExtentSamples() : 5;
  for (;;) {
    const int d = out.size, h = d / 2;
    // Starts inside out, so the first visible pixel replaces all four sides. Being declared within
    // the loop, it is reset for each picture size, and cut-off results of a smaller picture are
    // dropped.
    int b[4] = {1000000, 1000000, -1000000, -1000000};
    for (int index = 0; index < kAnimationCount; ++index) {
      bool keys = false;
      std::vector<const Bone *> bones(1, skeleton.getRoot());
      // The list grows while it is walked, which visits the whole tree without recursion. An index
      // is used because push_back may move the elements and invalidate iterators.
      for (size_t i = 0; i < bones.size(); ++i) {
        keys = keys || !bones[i]->getTrack(index).isEmpty();
        for (const std::unique_ptr<BoneCell> &cell : bones[i]->getCells())
          keys = keys || !cell->colourTracks[index].isEmpty();
        for (const std::unique_ptr<Bone> &child : bones[i]->getChildren())
          bones.push_back(child.get());
      }
      if (!keys)
        continue;
      // Time 1 is left out, as the loop stops once the time reaches the end of the turn.
      for (int s = 0; s * (1.0f / samples) < 1.0f; ++s) {
        const float t = s * (1.0f / samples);
        KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
        EXPECT_TRUE(target->makeRenderTarget(d, d));
        target->beginRenderToTarget();
        target->clearRenderTarget();
        pose.animate(colours, FloatMatrix(), index, t, t, nullptr);
        // The origin goes to pixel (h, h), so a picture of side d shows the coordinates -h to h -
        // 1; for 32 that is -16 to 15.
        Matrix m;
        m.setTranslation(h, h);
        pose.drawCells(skeleton.getMinMipLevel(), m);
        target->endRenderToTarget();
        uint32_t *pixels = nullptr;
        EXPECT_TRUE(target->readPixels(&pixels));
        for (int y = 0; pixels && y < d; y++)
          for (int x = 0; x < d; x++)
            if (pixels[(size_t)y * d + x] >> 24) {
              b[0] = std::min(b[0], x - h);
              b[1] = std::min(b[1], y - h);
              b[2] = std::max(b[2], x - h);
              b[3] = std::max(b[3], y - h);
            }
        delete[] pixels;
        delete target;
      }
    }
    // A pixel in the outermost row or column means the drawing may go on beyond it. When nothing
    // was drawn, the sides still hold their starting values, match no edge and end the loop with
    // drew false.
    if (b[0] == -h || b[2] == h - 1 || b[1] == -h || b[3] == h - 1) {
      out.size *= 2;
      continue;
    }
    out.drew = b[2] >= b[0];
    for (int k = 0; k < 4; ++k)
      out.box[k] = b[k];
    return out;
  }
}

// The measurement works the cover out instead of drawing it; the
// renderer's draw paths round and filter a little differently, so a side
// may differ from the drawn one by this much. Sizes match exactly.
const int kSideTolerance = 2;

class ExtentTest : public PoseDrawTest {
protected:
  // A skeleton with the walk, which turns its arm once round. The arm's
  // cell is the square stretched into a bar 8 high from the origin to
  // length, or, apart, the square itself at length.
  std::unique_ptr<Skeleton> reachingSkeleton(float length, int samples = 0, bool apart = false) {
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    std::unique_ptr<Bone> arm(new Bone("arm"));
    // A key each quarter keeps the turns between neighbours at 90 degrees, so the direction is
    // never in doubt, and the stretch after 0.75 leads back to the first key. With five samples
    // the arm is seen at 0, 72, 144, 216 and 288 degrees.
    arm->getTrack(kWalk).getKeys() = {angleKey(0, 0), angleKey(0.25f, 90), angleKey(0.5f, 180),
                                      angleKey(0.75f, 270)};
    finishTracks(*arm);
    if (apart) {
      arm->addCell(squareCell(length, 0));
    } else {
      // The square centred at 4 spans 0 to 8. The scale is applied after the move, so it stretches
      // the cell away from the origin: for length 16 the factor is 2 and the bar spans 0 to 16,
      // still 8 high.
      std::unique_ptr<BoneCell> bar = squareCell(4, 0);
      bar->scaleX = length / 8.0f;
      arm->addCell(std::move(bar));
    }
    skeleton->getRoot()->addChild(std::move(arm));
    skeleton->deriveLevels();
    skeleton->setExtentSamples(samples);
    return skeleton;
  }
};

TEST_F(ExtentTest, MeasuresAsSquarePicturesPerSampleWould) {
  // The size is the one to start with. At length 16 the bar's last column is 15, the edge of a 32
  // picture, so the size becomes 64. At length 70 it is cut off at 32, 64 and 128 and first fits
  // in 256. Starting at 1024 it fits at once and the size stays.
  struct Case {
    const char *what;
    float length;
    int size, samples;
  } cases[] = {
      {"fits in 32", 6, 32, 0},
      {"touches the right edge of 32", 16, 32, 0},
      {"reaches well past 32", 70, 32, 0},
      {"seven samples", 40, 32, 7},
      {"starts at 1024", 70, 1024, 0},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton = reachingSkeleton(c.length, c.samples);
    const Reference want = measureInSquares(*skeleton, nullptr, c.size);
    // The answer a single 1024 x 1024 picture per sample gives.
    const Reference big = measureInSquares(*skeleton, nullptr, 1024);
    ASSERT_TRUE(want.drew) << c.what;
    SkeletonPose pose(skeleton.get());
    // Passed by reference: it goes in as the starting size and comes back as the size needed. The
    // box is widened in place, so it starts inside out like the reference's.
    int size = c.size;
    int box[4] = {1000000, 1000000, -1000000, -1000000};
    skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
    EXPECT_EQ(size, want.size) << c.what;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(box[k], want.box[k], kSideTolerance) << c.what << " side " << k;
      EXPECT_NEAR(box[k], big.box[k], kSideTolerance) << c.what << " side " << k;
    }
  }
}

// Drawn apart from the origin, the square never shows in the doubling's
// first 32 x 32 pictures, which would measure nothing; the one picture
// boxed round the drawing finds it.
TEST_F(ExtentTest, ADrawingApartFromTheOriginIsFound) {
  std::unique_ptr<Skeleton> skeleton = reachingSkeleton(70, 0, true);
  // The square circles about 70 units out while a 32 picture ends at 16. Nothing touches its edge,
  // so the reference sees no reason to double and finds nothing.
  EXPECT_FALSE(measureInSquares(*skeleton, nullptr, 32).drew);
  const Reference big = measureInSquares(*skeleton, nullptr, 1024);
  ASSERT_TRUE(big.drew);
  SkeletonPose pose(skeleton.get());
  int size = 32;
  int box[4] = {1000000, 1000000, -1000000, -1000000};
  skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
  // At angle 0 the square reaches from 66 to 74. A 128 picture ends at 64 on that side, and 256,
  // which ends at 128, is the first doubling that holds it.
  EXPECT_EQ(size, 256);
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(box[k], big.box[k], kSideTolerance) << "side " << k;
}

// Cells reaching one edge only, turned or upright, must be found where
// they reach.
TEST_F(ExtentTest, EachEdgeFindsTheCellsThatReachIt) {
  struct Placed {
    // The scale also multiplies the position, because a cell is moved before it is scaled. The
    // cell at (-90, -70) with scale 2 is therefore centred on (-180, -140).
    float x, y, angle, scale;
  };
  struct Case {
    const char *what;
    std::vector<Placed> cells;
  } cases[] = {
      {"a turned cell far out on the right only", {{0, 0, 30, 1}, {150, 5, 20, 1}}},
      {"a turned cell far out below only", {{0, 0, 30, 1}, {3, 120, 45, 1}}},
      {"a turned cell far out on the left and above", {{0, 0, 10, 1}, {-90, -70, 60, 2}}},
      {"one turned cell", {{0, 0, 33, 3}}},
      {"an upright cell past a turned one", {{0, 0, 40, 1}, {-30, -20, 0, 2.5f}}},
      {"upright cells only, one far out", {{0, 0, 0, 1}, {0, 140, 0, 1.5f}}},
      // Scaled so much that a blit cut by a band's edge comes out narrower.
      {"a large upright cell off the origin", {{-7.25f, 3.75f, 0, 11.3f}}},
      {"a large upright cell", {{0, 0, 0, 13.1f}}},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    // A single key is enough to make idle count as an animation. With no keys at all, the
    // reference would skip each index and draw nothing.
    skeleton->getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
    finishTracks(*skeleton->getRoot());
    for (const Placed &p : c.cells) {
      std::unique_ptr<BoneCell> cell = squareCell(p.x, p.y);
      cell->angle = p.angle;
      cell->scaleX = cell->scaleY = p.scale;
      skeleton->getRoot()->addCell(std::move(cell));
    }
    skeleton->deriveLevels();
    const Reference big = measureInSquares(*skeleton, nullptr, 1024);
    ASSERT_TRUE(big.drew) << c.what;
    SkeletonPose pose(skeleton.get());
    int size = 32;
    int box[4] = {1000000, 1000000, -1000000, -1000000};
    skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(box[k], big.box[k], kSideTolerance) << c.what << " side " << k;
  }
}

// Covers both sides of the edge rule. At 6 the square fills columns 2 to 9 and 32 is enough; at 12
// it fills 8 to 15 and touches the edge, so the size doubles once to 64.
TEST_F(ExtentTest, OnePassPerSampleOrADoubling) {
  struct Case {
    const char *what;
    float length;
    int size;
  } cases[] = {
      {"fits in 32 x 32", 6, 32},
      // The square's right column is pixel 15, the last of a 32 target.
      {"touches the right edge", 12, 64},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    skeleton->getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
    finishTracks(*skeleton->getRoot());
    skeleton->getRoot()->addCell(squareCell(c.length, 0));
    skeleton->deriveLevels();
    SkeletonPose pose(skeleton.get());
    int size = 32;
    int box[4] = {1000000, 1000000, -1000000, -1000000};
    skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
    EXPECT_EQ(size, c.size) << c.what;
    // The square spans from 4 before its centre to 4 after it, and the last pixel covered is one
    // less than that end: 6 + 3 = 9 and 12 + 3 = 15.
    EXPECT_EQ(box[2], (int)c.length + 3) << c.what;
  }
}

TEST_F(ExtentTest, CallersBoundsOnlyWidenAndANothingLeavesThem) {
  std::unique_ptr<Skeleton> skeleton = reachingSkeleton(6);
  // Zero alpha hides the bar while its tracks and placement remain. There is nothing visible to
  // measure, so the size and the four sides must come back as they went in.
  skeleton->getRoot()->getChildren()[0]->getCells()[0]->colour = Colour(1, 1, 1, 0);
  SkeletonPose pose(skeleton.get());
  int size = 32;
  int box[4] = {-3, -4, 5, 6};
  skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
  EXPECT_EQ(size, 32);
  EXPECT_EQ(box[0], -3);
  EXPECT_EQ(box[1], -4);
  EXPECT_EQ(box[2], 5);
  EXPECT_EQ(box[3], 6);

  std::unique_ptr<Skeleton> seen = reachingSkeleton(6);
  SkeletonPose seenPose(seen.get());
  // Two sides start far outside the drawing and must not shrink to it. The other two start at 0,
  // where the turning bar reaches past them: upwards for the top and to the right for the right
  // side.
  int wide[4] = {-100, 0, 0, 100};
  seen->measureExtent(nullptr, &seenPose, size, wide[0], wide[1], wide[2], wide[3]);
  EXPECT_EQ(wide[0], -100);
  EXPECT_EQ(wide[3], 100);
  EXPECT_LT(wide[1], 0);
  EXPECT_GT(wide[2], 0);
}

// An arm of 3000 would need a picture of 8192 by doubling, since 4096 reaches only 2048 from the
// origin. The measurement gives up at 2048 and says so in the log, so a caller gets a bounded size
// instead of an ever larger picture.
TEST_F(ExtentTest, ASkeletonBeyondTheLargestPictureStopsThereWithALogLine) {
  std::unique_ptr<Skeleton> skeleton = reachingSkeleton(3000);
  SkeletonPose pose(skeleton.get());
  int size = 32;
  int box[4] = {1000000, 1000000, -1000000, -1000000};
  skeleton->measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
  EXPECT_EQ(size, 2048);
  EXPECT_GE(countLogLines("Skeleton"), 1);
}

} // namespace
