/*
 * Checks how the camera eases its scale, keeps its view inside the level's edges and picks its
 * screen size. Tests of movement set up position, velocity, scale or target, then call update()
 * through step(), or directly when the inner box matters; view() turns the result into edges that
 * can be compared with the bounds. The step time, options, cheats and insets are global, so the
 * fixture sets or resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Options.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "shell/Manager.h"
#include "shell/Timer.h"

namespace {

// An 800 x 600 display, a step of 0.01 s and no insets: at scale 1 the view
// is 800 x 600 level units around the camera.
class CameraTest : public ::testing::Test {
protected:
  double savedStep = 0.0;
  Camera camera;

  void SetUp() override {
    savedStep = g_stepTime;
    g_stepTime = 0.01;
    Options::getInstance()->setActiveWidth(800);
    Options::getInstance()->setActiveHeight(600);
    Manager::setScreenInsets(0, 0, 0, 0);
  }
  // Deleting the singletons keeps a preview or split choice made in one test from reaching the
  // next.
  void TearDown() override {
    g_stepTime = savedStep;
    Manager::setScreenInsets(0, 0, 0, 0);
    Cheats::deleteInstance();
    Options::deleteInstance();
  }

  // Level edges far away unless given.
  void step(double l = -1e6, double r = 1e6, double t = -1e6, double b = 1e6, int index = 0,
            int count = 1) {
    camera.update(l, r, t, b, false, 0, 0, 0, 0, index, count);
  }
  // The size is the full 800 x 600 whatever index and count step() was given, so in the split test
  // only the bounds differ.
  ViewTransform view() const {
    ViewTransform v;
    setFromCamera(v, camera, 1, 1, 0, 0, 800, 600, false, ViewParams());
    return v;
  }
};

TEST_F(CameraTest, AtItsTargetWithNoRateTheCameraStays) {
  camera.setPosition(Point2D(30, 40));
  for (int i = 0; i < 50; ++i)
    step();
  EXPECT_EQ(camera.getScale(), 1.0);
  EXPECT_EQ(camera.getScaleRate(), 0.0);
  EXPECT_EQ(camera.getPosition().x, 30.0);
  EXPECT_EQ(camera.getPosition().y, 40.0);
}

TEST_F(CameraTest, EasingFromTwoTowardOneAcceleratesBrakesAndSnapsOntoTheTarget) {
  camera.setScale(2.0);
  step();
  EXPECT_NEAR(camera.getScaleRate(), -0.1 * 0.01, 1e-12) << "0.1 per second squared";
  double fastest = 0.0;
  bool braked = false;
  int frames = 1;
  // The exact comparison can end the loop because the camera snaps onto its target. The limit of
  // 5000 frames, 50 s of game time, stops a camera that never arrives.
  while (camera.getScale() != 1.0 && frames < 5000) {
    // The last step may pass the target by at most one step of the rate
    // before it turns back.
    if (camera.getScale() > 1.0) {
      EXPECT_TRUE(camera.isShrinking()) << frames;
    }
    EXPECT_GT(camera.getScale(), 1.0 - 1e-4) << frames;
    const double rate = camera.getScaleRate();
    // A rate below the highest so far means the camera braked on the way. The snap to a rate of
    // zero does not count, since the loop ends before reading it.
    if (std::fabs(rate) < fastest)
      braked = true;
    fastest = std::max(fastest, std::fabs(rate));
    step();
    ++frames;
  }
  EXPECT_EQ(camera.getScale(), 1.0);
  EXPECT_EQ(camera.getScaleRate(), 0.0);
  EXPECT_TRUE(braked);
  // Braking alternates with accelerating, so the trip takes longer than the
  // 6.3 s of an even brake.
  EXPECT_GT(frames, 632);
  // The even brake covers the first 0.5 at 0.1 per second squared in sqrt(10) = 3.16 s and the
  // second 0.5 in the same time: 6.32 s, or 632 steps of 0.01 s.
  EXPECT_LT(frames, 900);
  step();
  EXPECT_EQ(camera.getScale(), 1.0) << "it stays once there";
}

TEST_F(CameraTest, TargetAboveTheBoundsEndsAtTheLargestScaleThatFits) {
  struct Case {
    double l, r, t, b, largest;
  } cases[] = {
      {-800, 800, -300, 300, 1.0},   // height limits: 600 / 600
      {-400, 400, -600, 600, 1.0},   // width limits: 800 / 800
      {-1200, 1200, -900, 900, 3.0}, // both allow 3
  };
  // The tighter axis decides: in the first case the width would allow 1600 / 800 = 2, but the
  // height only 600 / 600 = 1.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.largest);
    camera.setScale(0.5);
    camera.setScaleRate(0);
    camera.setTargetScale(10.0);
    for (int i = 0; i < 2000; ++i)
      step(c.l, c.r, c.t, c.b);
    EXPECT_DOUBLE_EQ(camera.getScale(), c.largest);
    EXPECT_GE(view().left, c.l - 1e-9);
    EXPECT_LE(view().right, c.r + 1e-9);
  }
}

TEST_F(CameraTest, VelocityIsBrakedNearTheBounds) {
  // Edges -2000..2000 both ways; the view is 800 wide, so its left edge is
  // 100 inside the left bound at x = -1500.
  struct Case {
    double gap;
    double vx, vy;
    double braked;
  } cases[] = {
      {100, -20000, 0, -6000}, {0, -20000, 0, 0},     {300, -20000, 0, -12000},
      {100, -3000, 0, -3000},  {100, 20000, 0, 6000}, {0, 20000, 0, 0},
      {100, 0, -20000, -6000}, {100, 0, 20000, 6000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << " " << c.vx << " " << c.vy);
    Point2D start(0, 0);
    // Half the view, 400 across or 300 down, lies between centre and edge. For vy < 0 and a gap of
    // 100 the centre starts at -2000 + 100 + 300 = -1600, which puts the view's top at -1900.
    if (c.vx < 0)
      start.x = -2000 + c.gap + 400;
    else if (c.vx > 0)
      start.x = 2000 - c.gap - 400;
    else if (c.vy < 0)
      start.y = -2000 + c.gap + 300;
    else
      start.y = 2000 - c.gap - 300;
    camera.setPosition(start);
    camera.setVelocity(Point2D(c.vx, c.vy));
    step(-2000, 2000, -2000, 2000);
    const Point2D v = camera.getVelocity();
    const double got = c.vx != 0 ? v.x : v.y;
    // In one step of 0.01 s, -20000 would move 200 and cross a gap of 100; braked to -6000 it
    // moves 60 and leaves 40. A speed of 3000 would move only 30 and is kept.
    EXPECT_DOUBLE_EQ(got, c.braked);
    const double moved = c.vx != 0 ? camera.getPosition().x - start.x : camera.getPosition().y - start.y;
    EXPECT_NEAR(moved, c.braked * 0.01, 1e-9);
  }
}

TEST_F(CameraTest, InnerBoxPullsTheViewButTheBoundsWin) {
  struct Case {
    double innerL, innerR, innerT, innerB;
    double x, y;
  } cases[] = {
      {500, 600, -10, 10, 200, 0},      // right edge of the box pulls right
      {-700, -600, -10, 10, -300, 0},   // left edge pulls left
      {-500, 500, -10, 10, 0, 0},       // wider than the view, centred: cancels
      {-500, 700, -10, 10, 200, 0},     // wider, off centre: both terms add
      {-10, 10, 300, 400, 0, 100},      // bottom pulls down
      {-2500, -2400, -10, 10, -1600, 0} // beyond the left bound: the bound wins
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.innerL << " " << c.innerR);
    // From the origin the view spans -400..400 by -300..300. A box of -500..700 sticks out by 100
    // on the left and 300 on the right, giving -100 + 300 = 200. A box starting at -2500 asks for
    // -2100, but the left bound stops the centre at -2000 + 400 = -1600.
    camera.setPosition(Point2D(0, 0));
    camera.update(-2000, 2000, -2000, 2000, true, c.innerL, c.innerR, c.innerT, c.innerB, 0, 1);
    EXPECT_DOUBLE_EQ(camera.getPosition().x, c.x);
    EXPECT_DOUBLE_EQ(camera.getPosition().y, c.y);
  }
  // Without the flag the box is ignored.
  camera.setPosition(Point2D(0, 0));
  camera.update(-2000, 2000, -2000, 2000, false, 500, 600, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(camera.getPosition().x, 0.0);
}

TEST_F(CameraTest, ModesSetTheAccelerationsAndOtherModesChangeNothing) {
  EXPECT_EQ(camera.getMode(), 0);
  camera.setMode(1);
  EXPECT_EQ(camera.getZoomInAcceleration(), 0.2);
  EXPECT_EQ(camera.getZoomOutAcceleration(), 0.2);
  // Mode 2 is stored but leaves the accelerations of mode 1 in place, so both still read 0.2.
  camera.setMode(2);
  EXPECT_EQ(camera.getMode(), 2);
  EXPECT_EQ(camera.getZoomInAcceleration(), 0.2);
  EXPECT_EQ(camera.getZoomOutAcceleration(), 0.2);
  camera.setZoomOutAcceleration(3.0);
  camera.restoreZoomOutAcceleration();
  EXPECT_EQ(camera.getZoomOutAcceleration(), 3.0) << "mode 2 has no value to restore";
  camera.setMode(0);
  EXPECT_EQ(camera.getZoomInAcceleration(), 0.1);
  camera.setZoomOutAcceleration(3.0);
  camera.restoreZoomOutAcceleration();
  EXPECT_EQ(camera.getZoomOutAcceleration(), 0.1);
  // What is restored follows the current mode: 0.1 in mode 0, 0.2 in mode 1.
  camera.setMode(1);
  camera.setZoomOutAcceleration(3.0);
  camera.restoreZoomOutAcceleration();
  EXPECT_EQ(camera.getZoomOutAcceleration(), 0.2);
}

TEST_F(CameraTest, SplitViewsKeepOnlyTheirOuterSideInsets) {
  // Insets of 40 and 60 pixels widen the bounds by as many level units at
  // scale 1. A camera pushed far out settles on a bound.
  struct Case {
    int index, count;
    bool horizontal;
    double leftBound, rightBound;
  } cases[] = {
      {0, 1, false, -2040, 2060}, {0, 2, false, -2000, 2060}, {1, 2, false, -2040, 2000},
      {0, 2, true, -2040, 2060},  {1, 2, true, -2040, 2060},
  };
  Manager::setScreenInsets(40, 10, 60, 10);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << "/" << c.count << " " << c.horizontal);
    Options::getInstance()->setSavedSplitScreenHorizontal(c.horizontal);
    Options::getInstance()->applyDisplayChoice();
    camera.setPosition(Point2D(-1e5, -1e5));
    // One update brings the camera back to the bound. Of two views without the horizontal split,
    // view 0 keeps only the right inset, 2000 + 60 = 2060, and view 1 only the left, -2000 - 40 =
    // -2040.
    step(-2000, 2000, -2000, 2000, c.index, c.count);
    EXPECT_DOUBLE_EQ(view().left, c.leftBound);
    EXPECT_DOUBLE_EQ(view().top, -2000) << "top and bottom insets are not used";
    camera.setPosition(Point2D(1e5, 1e5));
    step(-2000, 2000, -2000, 2000, c.index, c.count);
    EXPECT_DOUBLE_EQ(view().right, c.rightBound);
    EXPECT_DOUBLE_EQ(view().bottom, 2000);
  }
}

TEST_F(CameraTest, LayoutPreviewFixesTheScreenSize) {
  struct Case {
    int preview, width, height;
  } cases[] = {{0, 800, 600},   {1, 800, 600},   {2, 800, 600},  {3, 1024, 768},
               {4, 1024, 768},  {5, 1136, 640},  {6, 1136, 640}, {7, 960, 640},
               {8, 960, 640},   {9, 800, 600}};
  Options::getInstance()->setActiveWidth(800);
  // Values 0 and 9 give the active display's size. Values 1 and 2 happen to match it here, so only
  // 3 to 8 show a change.
  for (const Case &c : cases) {
    Cheats::getInstance()->screenPreview = c.preview;
    int w = 0, h = 0;
    Camera::getTargetScreenSize(w, h);
    EXPECT_EQ(w, c.width) << c.preview;
    EXPECT_EQ(h, c.height) << c.preview;
  }
  // The largest scale follows the preview's size: 1024 x 768 over edges
  // 2048 x 1536 allows 2.
  Cheats::getInstance()->screenPreview = 3;
  camera.setTargetScale(10);
  for (int i = 0; i < 2000; ++i)
    step(-1024, 1024, -768, 768);
  EXPECT_DOUBLE_EQ(camera.getScale(), 2.0);
}

TEST_F(CameraTest, ScaleStaysPositiveForZeroTargetsAndEdgesWithoutRoom) {
  struct Case {
    double target;
    double l, r, t, b;
  } cases[] = {
      {0.0, -1e6, 1e6, -1e6, 1e6},
      {-5.0, -1e6, 1e6, -1e6, 1e6},
      {1.0, 0, 0, -1e6, 1e6},
      {1.0, 100, -100, 0, 0},
  };
  // The last two cases leave no room: edges of zero width, then a left edge beyond the right one
  // with zero height.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " " << c.l << " " << c.r);
    camera.setScale(1.0);
    // Shrinking at 2 per second takes 0.02 off in a step, so from 1.0 an unlimited scale would
    // reach zero after 50 of the 300 steps.
    camera.setScaleRate(-2.0);
    camera.setTargetScale(c.target);
    for (int i = 0; i < 300; ++i)
      step(c.l, c.r, c.t, c.b);
    EXPECT_GE(camera.getScale(), Camera::MIN_SCALE);
    EXPECT_TRUE(std::isfinite(camera.getPosition().x));
    EXPECT_TRUE(std::isfinite(camera.getPosition().y));
    EXPECT_TRUE(std::isfinite(view().worldToScreenX(1.0)));
  }
}

} // namespace
