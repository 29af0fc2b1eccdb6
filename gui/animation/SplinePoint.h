#pragma once

#include "maths/Point2D.h"

namespace PGUI {

// One control point of a spline path with its two handles. The handles are
// offsets from pos: the incoming one lies at pos + coefIn, the outgoing one
// at pos + coefOut.
class SplinePoint {
public:
  SplinePoint();
  SplinePoint(const Point2D &pos, const Point2D &coefIn, const Point2D &coefOut);

  Point2D inHandle() const;
  Point2D outHandle() const;

  Point2D pos;
  Point2D coefIn;
  Point2D coefOut;
};

} // namespace PGUI
