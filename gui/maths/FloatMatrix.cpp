/*
 * Single-precision affine transforms, with conversion to and from Matrix. rotate and translate
 * compose on the right, so they act along the matrix's own axes, while the set methods discard
 * everything held before.
 */
#include "maths/FloatMatrix.h"

#include <cmath>

#include "maths/Geometry.h"
#include "maths/Matrix.h"

namespace {
const float kDegToRadF = 0.017453294f;
}

FloatMatrix &FloatMatrix::fromMatrix(const Matrix &m) {
  a = (float)m.a;
  b = (float)m.b;
  tx = (float)m.tx;
  c = (float)m.c;
  d = (float)m.d;
  ty = (float)m.ty;
  return *this;
}

Matrix FloatMatrix::toMatrix() const { return Matrix(a, b, tx, c, d, ty); }

Point2D FloatMatrix::transformPoint(const Point2D &p) const {
  // The point is narrowed first so that the result matches transformPointF.
  float x = (float)p.x;
  float y = (float)p.y;
  float ox, oy;
  transformPointF(x, y, ox, oy);
  return Point2D(ox, oy);
}

// (a, c) is where the x axis lands, so its direction is the rotation: after setRotation(30) it is
// (cos 30, sin 30).
float FloatMatrix::getRotation() const { return atan2DegreesF(c, a); }

FloatMatrix FloatMatrix::inverse() const {
  float det = a * d - b * c;
  return FloatMatrix(d / det, -b / det, (b * ty - d * tx) / det, -c / det, a / det, (c * tx - a * ty) / det);
}

void FloatMatrix::getTranslation(float &outX, float &outY) const {
  outX = tx;
  outY = ty;
}

void FloatMatrix::rotate(float degrees) {
  float t = degrees * kDegToRadF;
  float cs = std::cos(t);
  float sn = std::sin(t);
  // Temporaries are needed because each pair of results uses both old values of its row. tx and ty
  // stay, so the turn is about the local origin.
  float na = a * cs + b * sn;
  float nb = b * cs - a * sn;
  float nc = c * cs + d * sn;
  float nd = d * cs - c * sn;
  a = na;
  b = nb;
  c = nc;
  d = nd;
}

void FloatMatrix::translate(float x, float y) {
  // The offset passes through the linear part: after setScale(2, 2), translate(3, 0) adds 6 to tx.
  tx += a * x + b * y;
  ty += c * x + d * y;
}

void FloatMatrix::setRotation(float degrees) {
  float t = degrees * kDegToRadF;
  float cs = std::cos(t);
  float sn = std::sin(t);
  *this = FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f);
}

void FloatMatrix::setScale(float sx, float sy) { *this = FloatMatrix(sx, 0.0f, 0.0f, 0.0f, sy, 0.0f); }

void FloatMatrix::setTranslation(float x, float y) { *this = FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y); }
