#pragma once

#include "maths/Point2D.h"

class FloatMatrix;

// 2x3 affine transform in row order: x' = a x + b y + tx, y' = c x + d y + ty.
// Positive rotations here turn clockwise on the y-down screen, the opposite of
// Point2D::rotate.
class Matrix {
public:
  double a, b, tx;
  double c, d, ty;

  Matrix() : a(1.0), b(0.0), tx(0.0), c(0.0), d(1.0), ty(0.0) {}
  Matrix(double a, double b, double tx, double c, double d, double ty) : a(a), b(b), tx(tx), c(c), d(d), ty(ty) {}

  // this x other: other is applied first.
  Matrix multiply(const Matrix &other) const;
  Matrix multiplyFloat(const FloatMatrix &other) const;
  Point2D transformPoint(const Point2D &p) const;
  double getRotation() const;
  // Mean length of the two columns.
  double getScale() const;
  // No test of the determinant: a singular matrix gives non-finite entries.
  Matrix inverse() const;

  // this = this x R(degrees).
  void rotate(double degrees);
  void scale(double s);
  void scaleX(double s);
  void scaleY(double s);
  // this = this x T(x, y).
  void translate(double x, double y);
  void translateByPoint(const Point2D &p);

  void setIdentity();
  void setRotation(double degrees);
  void setScale(double s);
  void setScaleXY(double sx, double sy);
  void setTranslation(double x, double y);
};
