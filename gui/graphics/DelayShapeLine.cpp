/*
 * Keeps a line's end points and colour until the queue is drawn, then forwards them to
 * Shapes::drawLine, with the view passed now or with null for screen pixels.
 */
#include "graphics/DelayShapeLine.h"

#include "graphics/Shapes.h"

namespace PGUI {

DelayShapeLine::DelayShapeLine(bool mapThroughTransform, double x1, double y1, double x2,
                               double y2, double r, double g, double b, double a)
    : mapThroughTransform(mapThroughTransform), x1(x1), y1(y1), x2(x2), y2(y2), r(r), g(g), b(b),
      a(a) {}

void DelayShapeLine::draw(const ViewTransform *transform) {
  Shapes::getInstance()->drawLine(mapThroughTransform ? transform : nullptr, x1, y1, x2, y2, r, g,
                                  b, a);
}

} // namespace PGUI
