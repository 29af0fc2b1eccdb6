/*
 * Checks the convex polygon shape: which points it accepts, the order it stores them in, and the
 * area, extents, random points and box computed from them. Polygons come from makePoly, which adds
 * the points one by one, so every test depends on the acceptance rules and the stored order. That
 * order decides which of several equal points is returned and which edge a box's width is taken
 * from. A refused change leaves the outline as it was.
 */
#include "game/world/ShapeTestSupport.h"

#include <algorithm>
#include <cmath>

#include "data/RandomNumbers.h"
#include "data/XmlElement.h"

namespace {

// Serves both as input and as the expected result, so its points must stay listed in the stored
// order.
const std::vector<Point2D> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Stored order: decreasing angle about the centroid, y down (135, 45, -45, -135).
TEST(ShapeDefConPolyTest, SquareIsStoredInTheSameOrderWhateverTheAddingOrder) {
  // next_permutation visits all 24 orders only when it starts from the sorted one.
  std::vector<int> order = {0, 1, 2, 3};
  do {
    std::vector<Point2D> points;
    for (int i : order)
      points.push_back(kSquare[i]);
    boost::shared_ptr<ShapeDefConPoly> poly = makePoly(points);
    EXPECT_TRUE(samePoints(pointsOf(*poly), kSquare))
        << order[0] << order[1] << order[2] << order[3];
  } while (std::next_permutation(order.begin(), order.end()));
}

std::vector<Point2D> ninePointsOnACircle() {
  std::vector<Point2D> points;
  for (int i = 0; i < 9; ++i) {
    Point2D p;
    p.setFromAngle(100, i * 40.0);
    points.push_back(p);
  }
  return points;
}

// Points on a circle are all corners of a convex outline, so only the count limit can refuse the
// ninth. Eight is also Box2D's default maximum for polygon vertices.
TEST(ShapeDefConPolyTest, TheNinthPointNeedsTheLimitOff) {
  EXPECT_EQ(makePoly(ninePointsOnACircle(), true)->getPointCount(), 8);
  EXPECT_EQ(makePoly(ninePointsOnACircle(), false)->getPointCount(), 9);
}

// addPoint must return false and leave the square untouched. With (20, 20) added, the edges from
// (10, 0) and to (0, 10) would pass outside (10, 10), which would no longer be a corner.
TEST(ShapeDefConPolyTest, PointsThatBreakTheOutlineAreRefused) {
  struct Case {
    const char *what;
    Point2D point;
  } cases[] = {
      {"inside", {5, 5}},
      {"leaves a corner inside", {20, 20}},
      {"on a corner", {10, 10}},
      {"not a number", {NAN, 3}},
      {"infinite", {INFINITY, 3}},
  };
  for (const Case &c : cases) {
    boost::shared_ptr<ShapeDefConPoly> poly = makePoly(kSquare);
    EXPECT_FALSE(poly->addPoint(c.point, true)) << c.what;
    EXPECT_TRUE(samePoints(pointsOf(*poly), kSquare)) << c.what;
  }
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly(kSquare);
  EXPECT_TRUE(poly->addPoint(Point2D(5, -3), true));
  EXPECT_EQ(poly->getPointCount(), 5);
}

TEST(ShapeDefConPolyTest, SetPointPutsTheOldPointBackWhenTheOutlineBreaks) {
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly(kSquare);
  // (5, 5) lies exactly on the line from (10, 0) to (0, 10), so a corner that does not turn is
  // already enough for a refusal.
  poly->setPoint(2, Point2D(5, 5)); // concave
  EXPECT_TRUE(samePoints(pointsOf(*poly), kSquare));
  poly->setPoint(2, Point2D(12, 12));
  EXPECT_EQ(poly->getPoint(2).x, 12);
  // Index 4 is one past the end. setPoint ignores it rather than appending, and ignores a negative
  // index too.
  poly->setPoint(4, Point2D(1, 1));
  poly->setPoint(-1, Point2D(1, 1));
  EXPECT_EQ(poly->getPointCount(), 4);

  // Below three points no outline is valid, so nothing ever changes.
  boost::shared_ptr<ShapeDefConPoly> two = makePoly({{0, 0}, {10, 0}});
  std::vector<Point2D> before = pointsOf(*two);
  two->setPoint(1, Point2D(3, 3));
  EXPECT_TRUE(samePoints(pointsOf(*two), before));
}

// Reading outside the list gives zero coordinates and removing there does nothing. A valid removal
// keeps the remaining points in order.
TEST(ShapeDefConPolyTest, IndexesOutsideTheList) {
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly(kSquare);
  EXPECT_EQ(poly->getPoint(4).x, 0);
  EXPECT_EQ(poly->getPoint(-1).y, 0);
  poly->removePoint(7);
  EXPECT_EQ(poly->getPointCount(), 4);
  poly->removePoint(0);
  EXPECT_TRUE(samePoints(pointsOf(*poly), {{10, 0}, {10, 10}, {0, 10}}));
}

TEST(ShapeDefConPolyTest, AreaCentroidAndExtents) {
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  EXPECT_DOUBLE_EQ(poly->getArea(), 200.0);
  EXPECT_EQ(poly->getCentroid().x, 10);
  EXPECT_EQ(poly->getCentroid().y, 5);
  EXPECT_EQ(poly->getMinX(), 0);
  EXPECT_EQ(poly->getMaxX(), 20);
  EXPECT_EQ(poly->getMaxY(), 10);
  // The first point with the smallest or largest y.
  EXPECT_EQ(poly->getTopPoint().x, 0);
  // Two points have y 10. (20, 10) is stored before (0, 10), so its x is the one returned.
  EXPECT_EQ(poly->getBottomPoint().x, 20);
}

// With no points there is nothing to divide by or index, so each query has to fall back to zero.
TEST(ShapeDefConPolyTest, EmptyPolygonHasNoAreaAndAZeroCentroid) {
  ShapeDefConPoly poly;
  EXPECT_EQ(poly.getCentroid().x, 0.0);
  EXPECT_EQ(poly.getCentroid().y, 0.0);
  EXPECT_EQ(poly.getArea(), 0.0);
  EXPECT_EQ(poly.getRandomPointInside().x, 0.0);
  EXPECT_EQ(poly.getMinX(), 0.0);
  EXPECT_EQ(poly.getTopPoint().y, 0.0);
}

// Every edge of the stored outline turns the same way, so a point inside
// sees every edge on the same side.
bool insideConvex(const ShapeDefConPoly &poly, const Point2D &p) {
  int n = poly.getPointCount();
  int sign = 0;
  for (int i = 0; i < n; ++i) {
    Point2D a = poly.getPoint(i), b = poly.getPoint((i + 1) % n);
    // The cross product's sign tells on which side of edge a-b the point lies. Values within 1e-9
    // of zero count as on the edge and decide nothing, so border points pass despite rounding.
    double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    int s = c > 1e-9 ? 1 : (c < -1e-9 ? -1 : 0);
    if (s != 0 && sign != 0 && s != sign)
      return false;
    if (s != 0)
      sign = s;
  }
  return true;
}

TEST(ShapeDefConPolyTest, RandomPointsStayInside) {
  seedRandomNumbers(3);
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly({{0, 0}, {40, 0}, {50, 30}, {0, 20}});
  // makePoly can drop points, so this makes sure the outline really has four corners before it is
  // sampled.
  ASSERT_EQ(poly->getPointCount(), 4);
  // (49, 1) is within the bounding box but beyond the slanted right edge, where x is about 40.3 at
  // that height. This proves that the helper can reject, and that sampling the plain bounding box
  // would be caught.
  ASSERT_FALSE(insideConvex(*poly, Point2D(49, 1)));
  for (int i = 0; i < 500; ++i) {
    Point2D p = poly->getRandomPointInside();
    EXPECT_TRUE(insideConvex(*poly, p)) << p;
  }
}

TEST(ShapeDefConPolyTest, RotatedExtentsOfAMirroredPolygon) {
  boost::shared_ptr<ShapeDefConPoly> poly = makePoly({{0, 0}, {10, 0}, {0, 30}});
  Point2D top, bottom;
  double maxX = 0;
  poly->getRotatedExtents(0, true, top, bottom, maxX);
  EXPECT_EQ(top.y, -30);
  EXPECT_EQ(bottom.y, 0);
  EXPECT_EQ(maxX, 10);
  // (10, 0) becomes (0, 10) and (0, 30) becomes (-30, 0), so the largest x is 0. The earlier 10 in
  // maxX must be overwritten, not kept as a running maximum.
  poly->getRotatedExtents(90, false, top, bottom, maxX);
  // Turned by -90: (x, y) becomes (-y, x) on the y-down screen.
  EXPECT_NEAR(maxX, 0, 1e-9);
  EXPECT_NEAR(top.y, 0, 1e-9);
  EXPECT_NEAR(bottom.y, 10, 1e-9);
}

struct BoxCase {
  const char *what;
  std::vector<Point2D> points;
  double posx, posy, width, height, angle;
};

std::vector<Point2D> turnedRectangle(double degrees) {
  std::vector<Point2D> corners = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
  for (Point2D &p : corners)
    p.rotate(degrees);
  return corners;
}

// Width and height are averages of opposite sides and the position is the average of the four
// corners. For the cut corner, dropping (20, 9) leaves sides of 20 and 19, giving 19.5, and of 10
// and 10.0499, giving 10.0249; the x position is (0 + 20 + 19 + 0) / 4 = 9.75.
TEST(ShapeDefConPolyTest, WriteXmlAsBox) {
  const BoxCase cases[] = {
      // Turned by 30 counter-clockwise on the screen, as every angle of the
      // game; its stored outline starts on a short side, so the box is 10
      // wide, 20 high and turned by 120.
      {"turned rectangle", turnedRectangle(30), 0, 0, 10, 20, 120},
      {"rectangle", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 10, 5, 20, 10, 180},
      // The shortest edge's first point goes.
      {"cut corner", {{0, 0}, {20, 0}, {20, 9}, {19, 10}, {0, 10}}, 9.75, 5, 19.5, 10.0249378, 180},
      {"triangle padded", {{0, 0}, {10, 0}, {0, 10}}, 2.5, 5, 5, 12.0710678, 180},
      {"empty is a zero box", {}, 0, 0, 0, 0, 0},
  };
  // The triangle is brought to four corners by repeating its last stored point, (0, 10). Opposite
  // sides of 10 and 0 average to 5, sides of 14.142 and 10 to 12.071, and the centre is (2.5, 5).
  for (const BoxCase &c : cases) {
    boost::shared_ptr<ShapeDefConPoly> poly = makePoly(c.points);
    XmlElement box("box");
    poly->writeXmlAsBox(box);
    // No row expects -1, so a value that was never filled in shows up as a failure.
    double posx = -1, posy = -1, width = -1, height = -1, angle = -1;
    EXPECT_EQ(box.getDouble("posx", posx), 0) << c.what;
    box.getDouble("posy", posy);
    box.getDouble("width", width);
    box.getDouble("height", height);
    box.getDouble("angle", angle);
    EXPECT_NEAR(posx, c.posx, 1e-6) << c.what;
    EXPECT_NEAR(posy, c.posy, 1e-6) << c.what;
    EXPECT_NEAR(width, c.width, 1e-6) << c.what;
    EXPECT_NEAR(height, c.height, 1e-6) << c.what;
    // A box turned by 180 degrees is the same box; which of the two comes
    // out of an axis-aligned outline rests on rounding.
    double turn = std::fmod(std::fabs(angle - c.angle) + 1e-6, 180.0);
    EXPECT_LT(turn, 2e-6) << c.what << " angle " << angle;
  }
}

TEST(ShapeDefConPolyTest, CircleWritesItselfAsBoxWithItsRadius) {
  boost::shared_ptr<ShapeDefCircle> circle = makeCircle(3, 4, 5);
  XmlElement box("box");
  circle->writeXmlAsBox(box);
  double radius = 0, posy = 0;
  box.getDouble("radius", radius);
  box.getDouble("posy", posy);
  EXPECT_EQ(radius, 5);
  EXPECT_EQ(posy, 4);
}

} // namespace
