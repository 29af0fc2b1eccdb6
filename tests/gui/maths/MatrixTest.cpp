/*
 * Checks the double precision Matrix and its float counterpart by transforming points and
 * comparing where they land. Small builders make pure translations and rotations, which the tests
 * then combine by products or by the in-place calls. Order matters throughout: the operation
 * applied last in code acts first on the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/FloatMatrix.h"
#include "maths/Matrix.h"

namespace {

void expectPoint(const Point2D &expected, const Point2D &actual, double eps = 1e-9) {
  EXPECT_NEAR(expected.x, actual.x, eps);
  EXPECT_NEAR(expected.y, actual.y, eps);
}

Matrix translation(double x, double y) {
  Matrix m;
  m.setTranslation(x, y);
  return m;
}

Matrix rotation(double degrees) {
  Matrix m;
  m.setRotation(degrees);
  return m;
}

TEST(Matrix, SetRotationTurnsClockwiseOnScreen) {
  // The y axis points down, so the step from 1, 0 to 0, 1 is clockwise to the viewer.
  expectPoint(Point2D(0, 1), rotation(90).transformPoint(Point2D(1, 0)));
}

TEST(Matrix, ProductAppliesRightOperandFirst) {
  struct Case {
    Matrix m, n;
    Point2D in, out;
  };
  // The first two rows use the same factors in swapped order. Rotating first takes 1, 0 to 0, 1
  // and then to 10, 1; translating first gives 11, 0 and then 0, 11.
  const Case cases[] = {
      {translation(10, 0), rotation(90), Point2D(1, 0), Point2D(10, 1)},
      {rotation(90), translation(10, 0), Point2D(1, 0), Point2D(0, 11)},
      {Matrix(2, 0, 0, 0, 3, 0), translation(1, 1), Point2D(0, 0), Point2D(2, 3)},
  };
  for (const Case &c : cases)
    expectPoint(c.out, c.m.multiply(c.n).transformPoint(c.in));
}

TEST(Matrix, RotateAndTranslatePostMultiply) {
  Matrix m = translation(5, 5);
  m.rotate(90);
  m.translate(1, 0); // along the rotated local x axis
  expectPoint(Point2D(5, 6), m.transformPoint(Point2D(0, 0)));

  Matrix viaProduct = translation(5, 5).multiply(rotation(90)).multiply(translation(1, 0));
  expectPoint(viaProduct.transformPoint(Point2D(2, 3)), m.transformPoint(Point2D(2, 3)));
}

TEST(Matrix, ScaleAndRotationQueries) {
  Matrix s;
  s.setScaleXY(2, 4);
  // Unequal axis scales are reported as their arithmetic mean, (2 + 4) / 2, so the result
  // describes neither axis by itself.
  EXPECT_DOUBLE_EQ(3.0, s.getScale());
  EXPECT_NEAR(30.0, rotation(30).getRotation(), 1e-9);
  EXPECT_NEAR(-120.0, rotation(-120).getRotation(), 1e-9);

  Matrix m;
  m.scaleX(2);
  m.scaleY(3);
  expectPoint(Point2D(2, 3), m.transformPoint(Point2D(1, 1)));
  // Scaling multiplies what is already there: 2 and 3 become 1 and 1.5.
  m.scale(0.5);
  expectPoint(Point2D(1, 1.5), m.transformPoint(Point2D(1, 1)));
}

TEST(Matrix, InverseUndoesTransform) {
  Matrix m = translation(3, -2).multiply(rotation(37));
  m.scale(1.7);
  Matrix inv = m.inverse();
  Point2D p(4.5, -8.25);
  expectPoint(p, inv.transformPoint(m.transformPoint(p)));
  // The first check applies the inverse after m, this one before it, so both orders must cancel
  // out.
  expectPoint(Point2D(0, 0), m.multiply(inv).transformPoint(Point2D(0, 0)));
}

// A scale of 0 can't be undone. The inverse neither throws nor falls back to identity, so a caller
// that may have such a matrix must test the result.
TEST(Matrix, SingularInverseIsNotFinite) {
  Matrix m;
  m.setScale(0);
  Matrix inv = m.inverse();
  EXPECT_FALSE(std::isfinite(inv.a));
}

TEST(FloatMatrix, MatchesDoubleTwinWithinFloatPrecision) {
  Matrix m = translation(10, -4).multiply(rotation(25));
  m.scaleY(2);
  FloatMatrix f;
  f.fromMatrix(m);
  Point2D p(3, 7);
  // The tolerance is wider than for doubles because the float matrix carries only about seven
  // significant digits.
  expectPoint(m.transformPoint(p), f.transformPoint(p), 1e-4);

  FloatMatrix r;
  r.setRotation(90);
  float ox, oy;
  r.transformPointF(1, 0, ox, oy);
  EXPECT_NEAR(0.0f, ox, 1e-6f);
  EXPECT_NEAR(1.0f, oy, 1e-6f);
  EXPECT_NEAR(90.0f, r.getRotation(), 1e-4f);

  FloatMatrix t;
  t.setTranslation(10, 0);
  t.rotate(90);
  // Moves along the turned x axis, which now points down the screen, so the origin ends at 10, 1
  // and not at 11, 0.
  t.translate(1, 0);
  float tx, ty;
  t.getTranslation(tx, ty);
  EXPECT_NEAR(10.0f, tx, 1e-5f);
  EXPECT_NEAR(1.0f, ty, 1e-5f);

  FloatMatrix inv = t.inverse();
  Point2D back = inv.toMatrix().transformPoint(t.transformPoint(Point2D(2, 5)));
  expectPoint(Point2D(2, 5), back, 1e-4);

  // Multiplying an identity Matrix by the float one must give the same transform in double
  // precision.
  Matrix widened = Matrix().multiplyFloat(t);
  expectPoint(t.transformPoint(Point2D(1, 1)), widened.transformPoint(Point2D(1, 1)), 1e-5);
  FloatMatrix s;
  s.setScale(2, 3);
  expectPoint(Point2D(2, 3), s.multiply(FloatMatrix()).transformPoint(Point2D(1, 1)), 1e-6);
}

} // namespace
