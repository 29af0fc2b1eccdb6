#pragma once

#include "maths/Point2D.h"

class ElementEntity;

// A buoyancy point of a floating entity: at its centre or at an offset in
// level units, with a water and an air value.
class PointForce {
public:
  PointForce() = default;
  PointForce(bool centred, const Point2D &offset, double a, double b)
      : centred(centred), offset(offset), a(a), b(b) {}

  // Whether the point lies under the water surface. Without water areas
  // nothing is under it; the water join fills this in.
  bool isUnderSurface(const ElementEntity &entity) const;
  // The water push with the ramp factor, and the push in air; they join
  // with the water.
  void apply(ElementEntity &, double) const {}
  void debugDraw(ElementEntity &) const {}

  bool centred = true;
  Point2D offset;
  double a = 0.0;
  double b = 0.0;
};
