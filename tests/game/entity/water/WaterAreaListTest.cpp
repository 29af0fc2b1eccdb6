#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <fstream>
#include <string>

#include "KMiscTools.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "entity/water/WavePoolEngines.h"
#include "world/ViewParams.h"
#include "world/ElementWater.h"

namespace {

// A water element whose rectangle in the level runs from (x1, y1) to (x2, y2).
boost::shared_ptr<ElementWater> water(double x1, double y1, double x2, double y2) {
  boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
  w->setPosition(Point2D((x1 + x2) / 2, (y1 + y2) / 2));
  w->setCorner1At(Point2D(x1, y1));
  w->setCorner2At(Point2D(x2, y2));
  return w;
}

TEST(WaterAreaListTest, ALevelWithoutWaterMeasuresAgainstTheLineAt1000) {
  WaterAreaList list;
  EXPECT_FALSE(list.hasAreas());
  EXPECT_EQ(list.findArea(Point2D(0, 0)), -1);
  EXPECT_EQ(list.getSurfaceDepth(Point2D(123, 1500)), 500);
  EXPECT_FALSE(list.isBelowSurface(Point2D(0, 1000)));
  EXPECT_TRUE(list.isBelowSurface(Point2D(0, 1000.5)));
  list.addArea(boost::shared_ptr<ElementWater>(), nullptr);
  EXPECT_FALSE(list.hasAreas());
}

// Which area answers for a point, over a fixture of four areas: A and B side
// by side, C under A's column but lower, D stacked over A with the same top
// as A at the same x.
TEST(WaterAreaListTest, TheHighestStillLineOverThePointWins) {
  WaterAreaList list;
  list.addArea(water(0, 100, 100, 300), nullptr);   // 0: A
  list.addArea(water(200, 50, 300, 300), nullptr);  // 1: B
  list.addArea(water(0, 400, 100, 600), nullptr);   // 2: C, below A
  list.addArea(water(50, 100, 100, 200), nullptr);  // 3: D, same top as A
  EXPECT_TRUE(list.hasAreas());
  EXPECT_EQ(list.getNumAreas(), 4);
  struct Case {
    Point2D point;
    int area;
    double depth;
  } cases[] = {
      {{20, 150}, 0, 50},     // inside A only
      {{20, 0}, 0, -100},     // above A still belongs to it
      {{20, 350}, 2, -50},    // between A and C: the lower one
      {{20, 500}, 2, 100},    // inside C
      {{75, 150}, 0, 50},     // A and D share the top: the earlier wins
      {{250, 60}, 1, 10},     // inside B
      {{150, 150}, 0, 50},    // between A and B: the first area answers
      {{0, 150}, 0, 50},      // on A's left edge: not contained, first answers
      {{100, 150}, 0, 50},    // on A's right edge
      {{250, 300}, 0, 200},   // on B's bottom: not contained
      {{-50, 5000}, 0, 4900}, // far away
  };
  for (const Case &c : cases) {
    EXPECT_EQ(list.findArea(c.point), c.area) << c.point.x << "," << c.point.y;
    EXPECT_EQ(list.getSurfaceDepth(c.point), c.depth) << c.point.x << "," << c.point.y;
    EXPECT_EQ(list.isBelowSurface(c.point), c.depth > 0) << c.point.x << "," << c.point.y;
  }
}

TEST(WaterAreaListTest, SurfaceIsStrictlyAbove) {
  WaterAreaList list;
  list.addArea(water(0, 100, 100, 300), nullptr);
  EXPECT_FALSE(list.isBelowSurface(Point2D(50, 100)));
  EXPECT_TRUE(list.isBelowSurface(Point2D(50, 100.001)));
  EXPECT_FALSE(list.isBelowSurface(Point2D(50, 99)));
}

// Rectangles from level files are bounded: nothing that is empty, not finite
// or wider than 1,000,000 units becomes an area, and each says so once.
TEST(WaterAreaListTest, UnusableRectanglesMakeNoAreaAndALogLine) {
  char folder[] = "/tmp/water_list_testXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  setenv("XDG_DATA_HOME", folder, 1);
  DebugLog::deleteInstance();
  Paths::deleteInstance();
  const double nan = std::nan(""), inf = HUGE_VAL;
  WaterAreaList list;
  list.addArea(water(0, 0, 0, 100), nullptr);
  list.addArea(water(0, 50, 100, 50), nullptr);
  list.addArea(water(nan, 0, 100, 100), nullptr);
  list.addArea(water(0, 0, inf, 100), nullptr);
  list.addArea(water(-600000, 0, 400001, 100), nullptr);
  EXPECT_FALSE(list.hasAreas());
  list.addArea(water(-500000, 0, 500000, 100), nullptr);
  ASSERT_EQ(list.getNumAreas(), 1);
  // The widest area gets its generators all along: one row every 200..210
  // units and one every 1000.
  const size_t generators = list.getArea(0)->getGenerators().size();
  EXPECT_GE(generators, 1000000u / 210 + 1000);
  EXPECT_LE(generators, 1000000u / 200 + 1001);
  const std::string path = Paths::getInstance()->getUserFolder() + "debugfile.txt";
  DebugLog::deleteInstance();
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line);)
    lines += line.find("water area") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 5);
  Paths::deleteInstance();
  EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

TEST(WaterAreaListTest, AnAreaStartsOnceAndWithoutEnginesAnswersNull) {
  WaterAreaList list;
  list.makeSplash(Point2D(0, 0), 1.0f, Point2D(0, 1), nullptr, false, false);
  list.updateEntity(nullptr, false, false);
  EXPECT_EQ(list.particleEngineAt(Point2D(0, 0)), nullptr);
  EXPECT_EQ(list.bubbleEngineAt(Point2D(0, 0)), nullptr);
  EXPECT_EQ(list.depthAt(Point2D(0, 1200)), 200);
  EXPECT_EQ(list.getViewSurfaceLine(Matrix(), ViewParams()), 0.0);

  list.addArea(water(0, 100, 100, 300), nullptr);
  WaterArea *area = list.getArea(0);
  EXPECT_FALSE(area->isStarted());
  EXPECT_EQ(list.particleEngineAt(Point2D(50, 200)), nullptr);
  list.startAreas();
  EXPECT_TRUE(area->isStarted());
  EXPECT_NE(area->getFoamEngine(), nullptr);
  EXPECT_EQ(list.particleEngineAt(Point2D(50, 200)), area->getSplashEngine());
  EXPECT_EQ(list.bubbleEngineAt(Point2D(500, 200)), area->getBubbleEngine());
  EXPECT_NE(list.bubbleEngineAt(Point2D(50, 200)), nullptr);
  // A started area never starts again: after its engines went back it
  // stays without them.
  list.resetAreas();
  list.startAreas();
  EXPECT_TRUE(area->isStarted());
  EXPECT_EQ(area->getFoamEngine(), nullptr);
  EXPECT_EQ(list.particleEngineAt(Point2D(50, 200)), nullptr);
  EXPECT_EQ(list.bubbleEngineAt(Point2D(50, 200)), nullptr);
  WavePoolEngines::deleteInstance();
}

// The wave line: the nearest column's height over the still line.
TEST(WaterAreaListTest, DepthAtMeasuresFromTheWaveLine) {
  WaterAreaList list;
  list.addArea(water(0, 100, 400, 300), nullptr);
  WaterArea *area = list.getArea(0);
  area->scrollWindow(200);
  for (WaterSpring &s : area->getSprings())
    s = WaterSpring();
  area->getColumn(5).height = -7.0f;
  const double x = area->getWindowStart() + 100;
  EXPECT_DOUBLE_EQ(list.depthAt(Point2D(x, 150)), 57.0);
  EXPECT_DOUBLE_EQ(list.getSurfaceDepth(Point2D(x, 150)), 50.0);
}

// Only the first perspective surface in list order sets the view's line.
TEST(WaterAreaListTest, TheFirstPerspectiveSurfaceGivesTheViewLine) {
  WaterAreaList list;
  list.addArea(water(0, 100, 400, 300), nullptr);
  boost::shared_ptr<ElementWater> second = water(500, 2000, 900, 3000);
  second->setPerspectiveSurface(true);
  list.addArea(second, nullptr);
  boost::shared_ptr<ElementWater> third = water(1000, 50, 1900, 3000);
  third->setPerspectiveSurface(true);
  list.addArea(third, nullptr);
  // The camera centre 200 below the second area's still line: offset 0.
  const Matrix view(1, 0, 960 - 700, 0, 1, 540 - 2200);
  EXPECT_DOUBLE_EQ(list.getViewSurfaceLine(view, ViewParams()), 2000.0);
}

} // namespace
