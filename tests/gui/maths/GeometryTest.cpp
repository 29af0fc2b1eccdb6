/*
 * Checks the free functions for angles in degrees, line segments and distances, mostly through
 * tables of inputs and expected results. The angle tables concentrate on the wrap at 180 and 360
 * degrees, where plain subtraction or averaging goes wrong. The segment tables cover touching,
 * parallel, collinear and zero-length input.
 */
#include <gtest/gtest.h>

#include "maths/Geometry.h"
#include "maths/Point2D.h"

namespace {

struct BinaryAngleCase {
  double a, b, expected;
};

// At most one turn is added or taken away. 10 - 350 = -340 becomes 20, but 600 - 0 becomes 240, so
// inputs far apart can give a result beyond 180. Exactly 180 and -180 both stay.
TEST(Angles, WrapAngleDifferenceOneCorrectionEachWay) {
  const BinaryAngleCase cases[] = {
      {10, 350, 20}, {350, 10, -20}, {600, 0, 240}, {180, 0, 180}, {-180, 0, -180}, {0, 0, 0},
  };
  for (const BinaryAngleCase &c : cases) {
    EXPECT_DOUBLE_EQ(c.expected, wrapAngleDifference(c.a, c.b)) << c.a << " - " << c.b;
    EXPECT_FLOAT_EQ((float)c.expected, wrapAngleDifferenceF((float)c.a, (float)c.b));
  }
}

TEST(Angles, MidAndPushAway) {
  // The middle lies on the shorter arc: 350 and 10 give 0, not their average of 180.
  const BinaryAngleCase mid[] = {{350, 10, 0}, {10, 350, 0}, {0, 90, 45}, {90, 0, 45}, {170, -170, 180}};
  for (const BinaryAngleCase &c : mid)
    EXPECT_NEAR(c.expected, midAngle(c.a, c.b), 1e-9) << c.a << ", " << c.b;

  // The angle moves away on the side it is already on: 10 goes to 15 and 350, which is -10, to
  // 345. At 90 or 100 degrees apart nothing changes.
  const BinaryAngleCase push[] = {{10, 0, 15}, {100, 0, 100}, {350, 0, 345}, {-90, 0, -90}};
  for (const BinaryAngleCase &c : push)
    EXPECT_NEAR(c.expected, pushAngleAwayFrom(c.a, c.b), 1e-9) << c.a << ", " << c.b;
}

// The range excludes -180 and includes 180, so -180 turns into 180. Unlike the difference above,
// several turns are removed: 720 gives 0. The argument is changed in place.
TEST(Angles, NormalizeIntoHalfOpenRange) {
  const struct {
    double in, out;
  } cases[] = {{540, 180}, {-180, 180}, {190, -170}, {0, 0}, {-190, 170}, {720, 0}, {180, 180}};
  for (const auto &c : cases) {
    double d = c.in;
    normalizeAngle(d);
    EXPECT_NEAR(c.out, d, 1e-9) << c.in;
    float f = (float)c.in;
    normalizeAngleF(f);
    EXPECT_NEAR((float)c.out, f, 1e-4f) << c.in;
  }
}

TEST(Angles, Atan2AndWithin) {
  EXPECT_NEAR(90.0, atan2Degrees(1, 0), 1e-9);
  EXPECT_NEAR(180.0, atan2Degrees(0, -1), 1e-9);
  EXPECT_NEAR(-45.0f, atan2DegreesF(-1, 1), 1e-4f);
  EXPECT_TRUE(anglesWithin(355, 5, 11));
  // The angles are 10 apart across zero, and the limit itself does not count as within.
  EXPECT_FALSE(anglesWithin(355, 5, 10));
  EXPECT_NEAR(10.0, wrapAngle360(370), 1e-9);
  EXPECT_NEAR(350.0, wrapAngle360(-10), 1e-9);
}

// cx and cy are compared only when crosses is true.
struct SegmentCase {
  double x1, y1, x2, y2, x3, y3, x4, y4;
  bool crosses;
  double cx, cy;
};

TEST(Segments, IntersectionTable) {
  const SegmentCase cases[] = {
      {0, 0, 10, 0, 5, -5, 5, 5, true, 5, 0},
      {0, 0, 10, 0, 10, 0, 10, 5, true, 10, 0}, // touching at an end point counts
      {0, 0, 10, 0, 0, 1, 10, 1, false, 0, 0},  // parallel
      {0, 0, 10, 0, 11, -5, 11, 5, false, 0, 0},
      {0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
      {0, 0, 1, 0, 2, 0, 3, 0, false, 0, 0},    // collinear
  };
  for (const SegmentCase &c : cases) {
    // The starting value -1 shows whether a miss has written to the outputs.
    double x = -1, y = -1;
    EXPECT_EQ(c.crosses, segmentsIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4));
    bool hit = segmentIntersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y);
    ASSERT_EQ(c.crosses, hit);
    if (hit) {
      EXPECT_NEAR(c.cx, x, 1e-9);
      EXPECT_NEAR(c.cy, y, 1e-9);
    } else {
      EXPECT_EQ(-1, x); // outputs untouched
    }
  }
}

TEST(Segments, ProjectionParamClamped) {
  Point2D a(0, 0), b(10, 0);
  EXPECT_DOUBLE_EQ(1.0, segmentProjectionParam(a, b, Point2D(20, 3)));
  EXPECT_DOUBLE_EQ(0.0, segmentProjectionParam(a, b, Point2D(-5, 3)));
  // Only the position along the segment counts, as a fraction of its length: 2.5 / 10 is 0.25,
  // whatever the distance to the side.
  EXPECT_NEAR(0.25, segmentProjectionParam(a, b, Point2D(2.5, -7)), 1e-7);
  // A segment of no length gives 0 rather than a division by zero.
  EXPECT_DOUBLE_EQ(0.0, segmentProjectionParam(a, a, Point2D(3, 3)));
}

TEST(Distances, Helpers) {
  EXPECT_DOUBLE_EQ(5.0, distanceBetween(0, 0, 3, 4));
  EXPECT_DOUBLE_EQ(5.0, pointDistance(Point2D(1, 1), Point2D(4, 5)));
}

} // namespace
