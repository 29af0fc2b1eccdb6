/*
 * Double-precision affine transforms. multiply is the general composition; rotate, the scale
 * methods and translate are products with a simple matrix on the right, written out in place.
 * Calls therefore chain from the outermost transform to the innermost, and the last one added
 * reaches a point first.
 */
#include "maths/Matrix.h"

#include <cmath>

#include "maths/FloatMatrix.h"
#include "maths/Geometry.h"

namespace {
const double kDegToRad = 0.017453292519944444;
}

Matrix Matrix::multiply(const Matrix &n) const {
  return Matrix(a * n.a + b * n.c, a * n.b + b * n.d, a * n.tx + b * n.ty + tx, c * n.a + d * n.c,
                c * n.b + d * n.d, c * n.tx + d * n.ty + ty);
}

Matrix Matrix::multiplyFloat(const FloatMatrix &other) const { return multiply(other.toMatrix()); }

Point2D Matrix::transformPoint(const Point2D &p) const {
  return Point2D(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty);
}

double Matrix::getRotation() const { return atan2Degrees(c, a); }

// Lengths drop the sign, so a mirrored matrix still gives a positive scale; setScaleXY(2, 4) gives
// (4 + 2) / 2 = 3.
double Matrix::getScale() const { return (std::sqrt(b * b + d * d) + std::sqrt(a * a + c * c)) / 2.0; }

Matrix Matrix::inverse() const {
  double det = a * d - b * c;
  // The offset is the old one sent backwards through the inverted linear part: scale 2 with tx = 6
  // gives scale 0.5 with tx = -3.
  return Matrix(d / det, -b / det, (b * ty - d * tx) / det, -c / det, a / det, (c * tx - a * ty) / det);
}

void Matrix::rotate(double degrees) {
  double t = degrees * kDegToRad;
  double cs = std::cos(t);
  double sn = std::sin(t);
  double na = a * cs + b * sn;
  double nb = b * cs - a * sn;
  double nc = c * cs + d * sn;
  double nd = d * cs - c * sn;
  a = na;
  b = nb;
  c = nc;
  d = nd;
}

void Matrix::scale(double s) {
  // tx and ty are left alone, so the local origin keeps its place, but later translate calls move
  // by scaled amounts.
  a *= s;
  b *= s;
  c *= s;
  d *= s;
}

void Matrix::scaleX(double s) {
  // Scales the first column, which stretches along the local x axis even when the matrix is
  // already rotated.
  a *= s;
  c *= s;
}

void Matrix::scaleY(double s) {
  b *= s;
  d *= s;
}

void Matrix::translate(double x, double y) {
  // After setRotation(90), translate(5, 0) moves along the turned x axis and adds 5 to ty.
  tx += a * x + b * y;
  ty += c * x + d * y;
}

void Matrix::translateByPoint(const Point2D &p) { translate(p.x, p.y); }

void Matrix::setIdentity() { *this = Matrix(); }

void Matrix::setRotation(double degrees) {
  double t = degrees * kDegToRad;
  double cs = std::cos(t);
  double sn = std::sin(t);
  *this = Matrix(cs, -sn, 0.0, sn, cs, 0.0);
}

void Matrix::setScale(double s) { *this = Matrix(s, 0.0, 0.0, 0.0, s, 0.0); }

void Matrix::setScaleXY(double sx, double sy) { *this = Matrix(sx, 0.0, 0.0, 0.0, sy, 0.0); }

void Matrix::setTranslation(double x, double y) { *this = Matrix(1.0, 0.0, x, 0.0, 1.0, y); }
