/*
 * Holds the arguments of a circle until the queue is drawn, then passes them to Shapes as an
 * immediate drawing call.
 */
#include "graphics/DelayShapeCircle.h"

#include "graphics/Shapes.h"

namespace PGUI {

DelayShapeCircle::DelayShapeCircle(bool mapThroughTransform, const Point2D &centre, double radius,
                                   double r, double g, double b, double a, bool filled)
    : mapThroughTransform(mapThroughTransform), centre(centre), radius(radius), r(r), g(g), b(b),
      a(a), filled(filled) {}

void DelayShapeCircle::draw(const ViewTransform *transform) {
  // The choice was stored at queueing time, but the view itself arrives only now; without mapping,
  // null makes Shapes take the centre and radius as screen pixels.
  const ViewTransform *view = mapThroughTransform ? transform : nullptr;
  Shapes *shapes = Shapes::getInstance();
  if (filled)
    shapes->drawFilledCircle(view, centre.x, centre.y, radius, r, g, b, a);
  else
    shapes->drawCircle(view, centre.x, centre.y, radius, r, g, b, a);
}

} // namespace PGUI
