#pragma once

#include "maths/Point2D.h"

class Matrix;

// Single-precision twin of Matrix, as the engine's vertex-list drawing takes it;
// every operation computes as its Matrix namesake, in floats.
class FloatMatrix {
public:
  float a, b, tx;
  float c, d, ty;

  FloatMatrix() : a(1.0f), b(0.0f), tx(0.0f), c(0.0f), d(1.0f), ty(0.0f) {}
  FloatMatrix(float a, float b, float tx, float c, float d, float ty) : a(a), b(b), tx(tx), c(c), d(d), ty(ty) {}

  // Sets this from the matrix narrowed to floats.
  FloatMatrix &fromMatrix(const Matrix &m);
  Matrix toMatrix() const;

  // Inline: skeletons chain these for every bone and cell each frame.
  FloatMatrix multiply(const FloatMatrix &n) const {
    return FloatMatrix(a * n.a + b * n.c, a * n.b + b * n.d, a * n.tx + b * n.ty + tx, c * n.a + d * n.c,
                       c * n.b + d * n.d, c * n.tx + d * n.ty + ty);
  }
  Point2D transformPoint(const Point2D &p) const;
  void transformPointF(float x, float y, float &outX, float &outY) const {
    outX = a * x + b * y + tx;
    outY = c * x + d * y + ty;
  }
  float getRotation() const;
  FloatMatrix inverse() const;
  void getTranslation(float &outX, float &outY) const;

  void rotate(float degrees);
  void translate(float x, float y);
  void setRotation(float degrees);
  void setScale(float sx, float sy);
  void setTranslation(float x, float y);
};
