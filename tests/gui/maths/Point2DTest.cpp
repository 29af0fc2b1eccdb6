/*
 * Checks Point2D as a vector: rotation, length, direction and conversion to and from Box2D's
 * b2Vec2. Angles are in degrees and grow counter-clockwise on a screen whose y axis points down,
 * so 90 is straight up, at negative y. Vectors with no usable length get their own cases, since
 * they have no direction of their own.
 */
#include <gtest/gtest.h>

#include "maths/Point2D.h"

namespace {

const double kEps = 1e-9;

struct RotateCase {
  double x, y, degrees, ex, ey;
};

// The sense is opposite to Matrix::setRotation, which takes 1, 0 to 0, 1 for the same 90 degrees.
TEST(Point2D, RotateTable) {
  const RotateCase cases[] = {
      {1, 0, 90, 0, -1}, // counter-clockwise on the y-down screen
      {1, 0, -90, 0, 1},
      {0, -1, 90, -1, 0},
      {2, 3, 360, 2, 3},
      {1, 0, 180, -1, 0},
  };
  for (const RotateCase &c : cases) {
    Point2D p(c.x, c.y);
    p.rotate(c.degrees);
    EXPECT_NEAR(c.ex, p.x, kEps) << c.x << "," << c.y << " by " << c.degrees;
    EXPECT_NEAR(c.ey, p.y, kEps) << c.x << "," << c.y << " by " << c.degrees;
  }
}

TEST(Point2D, NormalizeReturnsOldLength) {
  Point2D p(3, 4);
  EXPECT_DOUBLE_EQ(5.0, p.normalize());
  EXPECT_DOUBLE_EQ(0.6, p.x);
  EXPECT_DOUBLE_EQ(0.8, p.y);

  // The length is about 0.00007, too short to normalize: the vector becomes exactly zero and 0 is
  // returned.
  Point2D tiny(0.00005, 0.00005);
  EXPECT_EQ(0.0, tiny.normalize());
  EXPECT_EQ(0.0, tiny.x);
  EXPECT_EQ(0.0, tiny.y);
}

TEST(Point2D, AngleSetters) {
  Point2D p;
  p.setFromAngle(2, 90);
  EXPECT_NEAR(0, p.x, kEps);
  EXPECT_NEAR(-2, p.y, kEps);

  Point2D q(3, 4);
  // Only the direction changes; the length of 5 is kept.
  q.setAngle(0);
  EXPECT_NEAR(5, q.x, kEps);
  EXPECT_NEAR(0, q.y, kEps);

  Point2D r(0, -2); // direction 90
  r.setLength(5);
  EXPECT_NEAR(0, r.x, kEps);
  EXPECT_NEAR(-5, r.y, kEps);

  Point2D zero;
  zero.setLength(4); // a zero vector has direction 0
  EXPECT_NEAR(4, zero.x, kEps);
  EXPECT_NEAR(0, zero.y, kEps);
}

struct ClampLengthCase {
  double x, y, minimum, maximum, ex, ey;
};

TEST(Point2D, ClampLengthTable) {
  // The zero vector grows to the minimum along direction 0. 300, 400 has length 500, so it is
  // scaled by 200 / 500 to 120, 160.
  const ClampLengthCase cases[] = {
      {0, 0, 1, 200, 1, 0},
      {300, 400, 1, 200, 120, 160},
      {3, 4, 1, 200, 3, 4},
  };
  for (const ClampLengthCase &c : cases) {
    Point2D p(c.x, c.y);
    p.clampLength(c.minimum, c.maximum);
    EXPECT_NEAR(c.ex, p.x, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(c.ey, p.y, 1e-9) << c.x << "," << c.y;
  }
  Point2D inside(3, 4);
  EXPECT_DOUBLE_EQ(5.0, inside.clampLength(1, 200));
}

// The values are exact in binary, so narrowing to float and widening back loses nothing.
TEST(Point2D, Box2DRoundTrip) {
  Point2D p(1.25, -2.5);
  b2Vec2 v = makeB2Vec2(p);
  EXPECT_FLOAT_EQ(1.25f, v.x);
  EXPECT_FLOAT_EQ(-2.5f, v.y);
  b2Vec2 out;
  p.toB2Vec2(out);
  EXPECT_FLOAT_EQ(-2.5f, out.y);
  Point2D q;
  q.fromVec2(b2Vec2(0.5f, 4.0f));
  EXPECT_EQ(0.5, q.x);
  EXPECT_EQ(4.0, q.y);
}

} // namespace
