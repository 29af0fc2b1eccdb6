#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "entity/water/WaterAreaList.h"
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

} // namespace
