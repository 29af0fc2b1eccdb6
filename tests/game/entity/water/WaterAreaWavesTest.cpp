/*
 * Checks how a single water area moves its surface: a ring of wave columns 20 units apart, the
 * window that scrolls it along the area, the springs and generators that drive it, and the surface
 * offset taken from the camera. Each test builds its own element and area, with a null second
 * argument, on top of a fixture that fixes the random seed and the time step. Tests that need
 * known heights flatten the columns first, since a new area starts with random ones, and then
 * write single columns by window index. The expected numbers are worked out by hand from column
 * spacing, still line and step time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <boost/make_shared.hpp>

#include "data/RandomNumbers.h"
#include "entity/water/WaterArea.h"
#include "world/Camera.h"
#include "world/ViewParams.h"
#include "shell/Timer.h"
#include "world/ElementWater.h"

namespace {

// The design display (1920 x 1080) without settings and no play screen: the
// widest window is 1920 + 600 = 2520 units, 127 columns.
const double kMaxWindow = 2520.0;

// Takes two opposite corners in world units and puts the position midway between them, so (0, 100)
// to (20000, 900) is centred on (10000, 500).
boost::shared_ptr<ElementWater> waterElement(double x1, double y1, double x2, double y2) {
  boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
  w->setPosition(Point2D((x1 + x2) / 2, (y1 + y2) / 2));
  w->setCorner1At(Point2D(x1, y1));
  w->setCorner2At(Point2D(x2, y2));
  return w;
}

// A view whose screen centre (960, 540) looks at the world point (x, y).
Matrix viewAt(double x, double y) { return Matrix(1, 0, 960 - x, 0, 1, 540 - y); }

class WaterAreaWavesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixed seed makes the random heights and generator places repeat from run to run.
    seedRandomNumbers(7);
    // The step time is a global that a test may change, so it is set again before each one.
    g_stepTime = 0.016;
  }
  // Every column at rest.
  static void flatten(WaterArea &area) {
    for (WaterSpring &s : area.getSprings())
      s = WaterSpring();
  }
};

// The bounds hold for any seed: rows 200 to 210 units apart over 20000 units give 95 to 101
// generators, and one every 1000 gives exactly 20. A speed of 300 tells the first kind from the
// second.
TEST_F(WaterAreaWavesTest, ConstructionSizesTheRingToTheWindowAndSpreadsGenerators) {
  const auto element = waterElement(0, 100, 20000, 900);
  WaterArea area(*element, nullptr);
  EXPECT_DOUBLE_EQ(area.getWindowWidth(), kMaxWindow);
  EXPECT_EQ(area.getSpringCount(), 127);
  EXPECT_EQ(area.getStillLine(), 100);
  for (const WaterSpring &s : area.getSprings()) {
    EXPECT_GE(s.height, -20.0f);
    EXPECT_LE(s.height, 20.0f);
    EXPECT_EQ(s.velocity, 0.0f);
  }
  // A row every 200..210 units and one every 1000 units.
  int slow = 0, fast = 0;
  for (const WaveGenerator &g : area.getGenerators()) {
    EXPECT_GE(g.x, 0);
    EXPECT_LT(g.x, 20000);
    EXPECT_LE(g.lowerBound, g.height);
    EXPECT_LE(g.height, g.upperBound);
    (g.speed == 300 ? slow : fast)++;
  }
  EXPECT_GE(slow, 20000 / 210);
  EXPECT_LE(slow, 20000 / 200 + 1);
  EXPECT_EQ(fast, 20);
}

// With strength 1 the velocities are the falloff itself: 0.9 for the next column and 0.9 * 0.9 =
// 0.81 for the one after. A hit on column 0 or past the last column does nothing, yet column 0
// still takes its share from a hit on column 1. The spread stops at the last column and does not
// wrap round the ring.
TEST_F(WaterAreaWavesTest, DisturbReachesTwoColumnsEachSideButNeverColumnZero) {
  const auto element = waterElement(0, 0, 20000, 500);
  WaterArea area(*element, nullptr);
  area.scrollWindow(5000);
  const int n = area.getSpringCount();
  auto columnX = [&](int j) { return area.getWindowStart() + 20.0 * j; };
  struct Case {
    int column;
    std::vector<std::pair<int, float>> velocities;
  } cases[] = {
      {0, {}},
      {n, {}},
      {1, {{0, 0.9f}, {1, 1.0f}, {2, 0.9f}, {3, 0.81f}}},
      {10, {{8, 0.81f}, {9, 0.9f}, {10, 1.0f}, {11, 0.9f}, {12, 0.81f}}},
      {n - 1, {{n - 3, 0.81f}, {n - 2, 0.9f}, {n - 1, 1.0f}}},
  };
  for (const Case &c : cases) {
    flatten(area);
    // Three units off the column's own x, which must still pick that column.
    area.disturb(columnX(c.column) + 3.0, 1.0f);
    for (int j = 0; j < n; ++j) {
      float want = 0.0f;
      for (const auto &v : c.velocities)
        if (v.first == j)
          want = v.second;
      EXPECT_NEAR(area.getColumn(j).velocity, want, 1e-6) << "disturb " << c.column << " col " << j;
    }
  }
}

// Moving the centre by 45 units shifts the window two whole columns (40) and leaves 5 as the
// remainder. The ring start advances by two instead of the heights being copied, so what was
// column 20 is now column 18 at the same world x.
TEST_F(WaterAreaWavesTest, TheWindowMovesInWholeColumnsAndKeepsTheRemainder) {
  const auto element = waterElement(0, 0, 20000, 500);
  WaterArea area(*element, nullptr);
  area.scrollWindow(5000);
  EXPECT_DOUBLE_EQ(area.getWindowRemainder(), 0.0);
  const double start = area.getWindowStart();
  const int ring = area.getRingStart();
  const float heightAtX = area.getColumn(20).height;
  area.scrollWindow(5045);
  EXPECT_DOUBLE_EQ(area.getWindowStart(), start + 40.0);
  EXPECT_DOUBLE_EQ(area.getWindowRemainder(), 5.0);
  EXPECT_EQ(area.getRingStart(), (ring + 2) % area.getSpringCount());
  // The columns stay on their world x.
  EXPECT_EQ(area.getColumn(18).height, heightAtX);
  // Kept inside the area at both ends.
  area.scrollWindow(-100000);
  // The start may lie up to one column left of the area's edge.
  EXPECT_GE(area.getWindowStart(), -20.0);
  EXPECT_LE(area.getWindowStart(), 0.0);
  area.scrollWindow(1e9);
  EXPECT_LE(area.getWindowStart() + area.getWindowWidth(), 20000.0);
  const double end = area.getWindowStart();
  // A centre that is not finite must leave the window where it was.
  area.scrollWindow(std::nan(""));
  area.scrollWindow(HUGE_VAL);
  EXPECT_EQ(area.getWindowStart(), end);
  EXPECT_GE(area.getRingStart(), 0);
  EXPECT_LT(area.getRingStart(), area.getSpringCount());
}

// The area is narrower than the widest window, so the window takes the area's 1000 units and no
// camera position can move it.
TEST_F(WaterAreaWavesTest, ANarrowAreaHoldsItsWindowStillFromTheFirstFrame) {
  const auto element = waterElement(300, 0, 1300, 500);
  WaterArea area(*element, nullptr);
  EXPECT_DOUBLE_EQ(area.getWindowWidth(), 1000.0);
  area.scrollWindow(800);
  const double start = area.getWindowStart();
  EXPECT_GT(start, 300.0 - 20.0);
  EXPECT_LE(start, 300.0);
  for (double x : {0.0, 750.0, 5000.0}) {
    area.scrollWindow(x);
    EXPECT_DOUBLE_EQ(area.getWindowStart(), start) << x;
  }
}

// The plain height takes the nearest column: 29 units in is column 1 (100 + 4), 31 is column 2
// (100 - 6). The smooth height blends neighbours, so 30 units in gives 99, and 10 past the last
// column blends its 2 with column 0's 8 to 105. Near the window's start column 0 is ignored,
// although it holds 8.
TEST_F(WaterAreaWavesTest, HeightsReadTheNearestOrInterpolatedColumnAndWrap) {
  const auto element = waterElement(0, 100, 20000, 500);
  WaterArea area(*element, nullptr);
  area.scrollWindow(5000);
  flatten(area);
  const int n = area.getSpringCount();
  const double w0 = area.getWindowStart();
  area.getColumn(0).height = 8.0f;
  area.getColumn(1).height = 4.0f;
  area.getColumn(2).height = -6.0f;
  area.getColumn(n - 1).height = 2.0f;
  EXPECT_DOUBLE_EQ(area.getWaveHeightAt(w0 + 20), 104.0);
  EXPECT_DOUBLE_EQ(area.getWaveHeightAt(w0 + 29), 104.0);
  EXPECT_DOUBLE_EQ(area.getWaveHeightAt(w0 + 31), 94.0);
  EXPECT_DOUBLE_EQ(area.getSmoothWaveHeightAt(w0 + 20), 104.0);
  EXPECT_DOUBLE_EQ(area.getSmoothWaveHeightAt(w0 + 30), 99.0);
  EXPECT_DOUBLE_EQ(area.getSmoothWaveDepth(Point2D(w0 + 30, 150)), 51.0);
  // Past the last column towards column 0.
  EXPECT_DOUBLE_EQ(area.getSmoothWaveHeightAt(w0 + 20 * (n - 1) + 10), 105.0);
  // Column 0 and the outside answer the still line.
  for (double x : {w0, w0 + 5, w0 - 100, w0 + 20.0 * n + 15})
    EXPECT_DOUBLE_EQ(area.getWaveHeightAt(x), 100.0) << x - w0;
  for (double x : {w0 + 10, w0 - 1, w0 + 20.0 * n})
    EXPECT_DOUBLE_EQ(area.getSmoothWaveHeightAt(x), 100.0) << x - w0;
}

// A height of 10 pulls its column back by 0.25 and gives 0.5 to each neighbour, so its velocity
// becomes -1.25. Both step times must give the same spring result, while the phases grow with the
// step: 3.2 and 0.64 at 0.016.
TEST_F(WaterAreaWavesTest, SpringsStepOncePerUpdateWithoutTheTimeStep) {
  const auto element = waterElement(0, 100, 20000, 500);
  for (double step : {0.016, 0.032}) {
    g_stepTime = step;
    WaterArea area(*element, nullptr);
    // Without generators only the springs can change the columns.
    area.getGenerators().clear();
    flatten(area);
    area.getColumn(40).height = 10.0f;
    area.update(viewAt(area.getWindowStart() + 1000, 0));
    // The column moves by its old velocity (0) and its neighbours take a
    // share of the difference.
    const float spread = 0.05f * 10.0f;
    EXPECT_NEAR(area.getColumn(40).velocity, -0.25f - 2 * spread, 1e-5) << step;
    EXPECT_NEAR(area.getColumn(41).velocity, spread, 1e-5) << step;
    EXPECT_NEAR(area.getColumn(39).height, spread, 1e-5) << step;
    EXPECT_NEAR(area.getPhaseA(), (float)(200 * step), 1e-5) << step;
    EXPECT_NEAR(area.getPhaseB(), (float)(40 * step), 1e-5) << step;
  }
}

TEST_F(WaterAreaWavesTest, AGeneratorPastTheRightEdgeContinuesNearTheLeft) {
  const auto element = waterElement(1000, 0, 5000, 500);
  WaterArea area(*element, nullptr);
  std::vector<WaveGenerator> &generators = area.getGenerators();
  generators.resize(1);
  WaveGenerator &g = generators[0];
  g.x = 4999;
  g.speed = 300;
  g.height = -0.3;
  g.upperBound = -0.1;
  g.lowerBound = -0.7;
  g.velocity = 0.5;
  g.maxVelocity = 1.0;
  g.rising = true;
  area.update(viewAt(3000, 0));
  // 4999 + 4.8 passes the edge at 5000 by 3.8, and taking off the area's width of 4000 keeps that
  // overshoot: 1003.8.
  EXPECT_NEAR(g.x, 4999 + 300 * 0.016 - 4000, 1e-9);
  EXPECT_TRUE(g.rising);
  EXPECT_LT(g.velocity, 0.5);
  // The height moves by the velocity already updated in this step, not by the 0.5 set above.
  EXPECT_NEAR(g.height, -0.3 + 0.016 * g.velocity, 1e-12);
}

TEST_F(WaterAreaWavesTest, TheSurfaceOffsetFollowsTheCameraDepth) {
  auto element = waterElement(0, 1000, 20000, 5000);
  {
    WaterArea flat(*element, nullptr);
    EXPECT_EQ(flat.calcSurfaceOffset(viewAt(0, 1200), 1000).offset, -15.0);
    EXPECT_FALSE(flat.calcSurfaceOffset(viewAt(0, 9000), 1000).deep);
    // The line lies five units per unit of offset from the still line: 1000 - 5 * 15 = 925.
    EXPECT_DOUBLE_EQ(flat.getSurfaceLineY(-15.0), 925.0);
  }
  element->setPerspectiveSurface(true);
  WaterArea area(*element, nullptr);
  // Depth is the camera's y less the still line at 1000. At 200 below it the offset is 0 and the
  // view counts as deep; between 0 and 200 it changes by 0.1 per unit, and far away it stops at a
  // limit on either side.
  struct Case {
    double cameraY, offset;
    bool deep;
  } cases[] = {
      {1200, 0.0, true},        {1000, -20.0, false},     {930, -25.6, false},
      {1270, 9.1, true},        {1340, 20.3, true},       {1100, -10.0, false},
      {-100000, -42.829968, false}, {100000, 51.1, true},
  };
  for (const Case &c : cases) {
    const SurfaceOffset o = area.calcSurfaceOffset(viewAt(500, c.cameraY), 1000);
    EXPECT_NEAR(o.offset, c.offset, 1e-9) << c.cameraY;
    EXPECT_EQ(o.deep, c.deep) << c.cameraY;
  }
}

TEST_F(WaterAreaWavesTest, ATransitionBlendsTheOffsetsOfBothViews) {
  auto element = waterElement(0, 1000, 20000, 5000);
  element->setPerspectiveSurface(true);
  WaterArea area(*element, nullptr);
  // The other sub-level's camera sees twice as much, centred on (500, 1500).
  Camera other;
  other.setPosition(Point2D(500, 1500));
  other.setScale(2.0);
  const Matrix here = viewAt(500, 1200);
  const double e = area.calcSurfaceOffset(here, 1000).offset;
  // The still line is at screen y 340, which the other view shows at 1100.
  const double d = area.calcSurfaceOffset(Matrix(0.5, 0, 710, 0, 0.5, -210), 1100).offset;
  EXPECT_NEAR(e, 0.0, 1e-12);
  EXPECT_NEAR(d, 28.1, 1e-9);
  ViewParams params;
  params.active = true;
  params.playCamera = &other;
  params.transitionCamera = &other;
  params.ratio = 2.0;
  // At progress 0.5 the eased share is 0.75. Forward that gives 0.75 * 28.1 / 2 = 10.5375, and in
  // reverse 0.25 * 28.1 * 2 = 14.05, as the other view's offset is divided or multiplied by the
  // ratio.
  for (double p : {0.0, 0.5, 1.0}) {
    params.progress = p;
    const double eased = 1 - (1 - p) * (1 - p);
    params.reverse = false;
    EXPECT_NEAR(area.getSurfaceOffset(here, params).offset, (1 - eased) * e + eased * d / 2, 1e-9)
        << p;
    params.reverse = true;
    EXPECT_NEAR(area.getSurfaceOffset(here, params).offset, (1 - eased) * d * 2 + eased * e, 1e-9)
        << p;
  }
  // Default parameters carry no transition, so the view's own offset comes back unblended.
  EXPECT_DOUBLE_EQ(area.getSurfaceOffset(here, ViewParams()).offset, e);
}

} // namespace
