#pragma once

#include <box2d/b2_math.h>

// The point and vector type of the whole program. Angles are degrees; the
// direction of an angle t is (cos t, -sin t), counter-clockwise on the y-down screen.
class Point2D {
public:
  double x;
  double y;

  Point2D(double x = 0.0, double y = 0.0) : x(x), y(y) {}

  void set(double newX, double newY) {
    x = newX;
    y = newY;
  }
  void setX(double value) { x = value; }
  void setY(double value) { y = value; }
  void addX(double delta) { x += delta; }
  void addY(double delta) { y += delta; }

  Point2D &fromVec2(const b2Vec2 &v);
  Point2D &assignVec2(const b2Vec2 &v);
  b2Vec2 &toB2Vec2(b2Vec2 &out) const;

  // Makes the vector unit length and returns its old length; a vector of
  // length 1e-4 or less becomes (0, 0) and 0 is returned.
  double normalize();
  // Keeps the direction (0 for a zero vector) and sets the length.
  void setLength(double length);
  // Keeps the length and sets the direction.
  void setAngle(double degrees);
  void setFromAngle(double length, double degrees);
  // Turns by the given angle in the direction convention.
  void rotate(double degrees);
  // Rescales to min or max when the length lies outside them. The result is the
  // length when nothing changed and carries no meaning after a rescale.
  double clampLength(double minimum, double maximum);
};

b2Vec2 makeB2Vec2(const Point2D &p);
