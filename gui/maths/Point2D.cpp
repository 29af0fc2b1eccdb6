/*
 * Converts points to and from Box2D's float vectors and does polar work on them. y is negated on
 * the way into and out of an angle, which keeps angles counter-clockwise on the y-down screen.
 */
#include "maths/Point2D.h"

#include <cmath>

#include "maths/Geometry.h"

namespace {
const double kDegToRad = 0.017453292519944444;
}

Point2D &Point2D::fromVec2(const b2Vec2 &v) {
  x = v.x;
  y = v.y;
  return *this;
}

Point2D &Point2D::assignVec2(const b2Vec2 &v) { return fromVec2(v); }

b2Vec2 &Point2D::toB2Vec2(b2Vec2 &out) const {
  out.x = (float)x;
  out.y = (float)y;
  return out;
}

b2Vec2 makeB2Vec2(const Point2D &p) {
  b2Vec2 v;
  v.x = (float)p.x;
  v.y = (float)p.y;
  return v;
}

double Point2D::normalize() {
  double length = std::sqrt(x * x + y * y);
  if (length <= 0.0001) {
    x = 0.0;
    y = 0.0;
    return 0.0;
  }
  x /= length;
  y /= length;
  return length;
}

void Point2D::setLength(double length) {
  // The vector is rebuilt from its angle, not rescaled, so a zero vector gets direction 0 and
  // becomes (length, 0) without a division by zero.
  double t = atan2Degrees(-y, x) * kDegToRad;
  x = std::cos(t) * length;
  y = -std::sin(t) * length;
}

void Point2D::setAngle(double degrees) {
  double length = std::sqrt(x * x + y * y);
  setFromAngle(length, degrees);
}

void Point2D::setFromAngle(double length, double degrees) {
  double t = degrees * kDegToRad;
  x = std::cos(t) * length;
  y = -std::sin(t) * length;
}

void Point2D::rotate(double degrees) {
  double t = degrees * kDegToRad;
  double c = std::cos(t);
  double s = std::sin(t);
  // Turning (1, 0) by 90 gives (0, -1), which points up on the screen.
  double nx = x * c + y * s;
  double ny = -x * s + y * c;
  x = nx;
  y = ny;
}

double Point2D::clampLength(double minimum, double maximum) {
  double length = std::sqrt(x * x + y * y);
  // The minimum is tested first and wins if it exceeds the maximum.
  if (minimum > length)
    setLength(minimum);
  else if (maximum < length)
    setLength(maximum);
  return length;
}
