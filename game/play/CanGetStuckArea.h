#pragma once

#include "maths/Point2D.h"

// A rectangle in level units, declared by a level script, in which an entity
// that stays longer than the given seconds counts as stuck.
struct CanGetStuckArea {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double seconds = 0.0;

  // Strictly inside: a point on an edge is outside.
  bool contains(const Point2D &p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};
