#pragma once

#include "graphics/DelayShape.h"

namespace PGUI {

// A queued line.
class DelayShapeLine : public DelayShape {
public:
  DelayShapeLine(bool mapThroughTransform, double x1, double y1, double x2, double y2, double r,
                 double g, double b, double a);

  // Through the transform only when mapThroughTransform is set.
  void draw(const ViewTransform *transform) override;

  bool mapThroughTransform;
  double x1, y1, x2, y2;
  double r, g, b, a;
};

} // namespace PGUI
