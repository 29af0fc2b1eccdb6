/*
 * Finds the x and y ranges in which drifting things are born, each axis handled alone and given
 * relative to the centre.
 */
#include "entity/water/SpawnWindow.h"

#include "entity/water/WaterArea.h"

namespace {

// A window of span maxSpan around c, slid inside [low, high] at its full
// span.
void slideInto(double c, double maxSpan, double low, double high, double span, double &from, double &to) {
  from = c - maxSpan / 2.0;
  to = c + maxSpan / 2.0;
  // With c 300, maxSpan 2000, low 0 and span 2000, the window -700 to 1300 becomes 0 to 2000,
  // which the caller gets as -300 to 1700.
  if (low > from) {
    from = low;
    to = low + span;
  } else if (to > high) {
    from = high - span;
    to = high;
  }
}

} // namespace

void spawnWindowAbout(const WaterArea &area, const Point2D &centre, double &left, double &right, double &top,
                      double &bottom) {
  const Point2D tl = area.getTopLeft(), br = area.getBottomRight();
  slideInto(centre.x, area.getMaxWindowWidth(), tl.x, br.x, area.getWindowWidth(), left, right);
  slideInto(centre.y, area.getMaxVisibleHeight(), tl.y, br.y, area.getVisibleHeight(), top, bottom);
  left -= centre.x;
  right -= centre.x;
  top -= centre.y;
  bottom -= centre.y;
}
