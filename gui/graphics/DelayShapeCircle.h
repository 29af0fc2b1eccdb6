#pragma once

#include "graphics/DelayShape.h"
#include "maths/Point2D.h"

namespace PGUI {

// A queued circle, outline or filled.
class DelayShapeCircle : public DelayShape {
public:
  DelayShapeCircle(bool mapThroughTransform, const Point2D &centre, double radius, double r,
                   double g, double b, double a, bool filled);

  // Through the transform only when mapThroughTransform is set.
  void draw(const ViewTransform *transform) override;

  bool mapThroughTransform;
  Point2D centre;
  double radius;
  double r, g, b, a;
  bool filled;
};

} // namespace PGUI
