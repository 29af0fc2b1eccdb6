#include "core/DifficultyCurve.h"

#include <climits>
#include <cmath>

namespace {

// Half up; a score off the int range (a steep extrapolation or a corrupt
// curve) is held at the range's end instead of overflowing.
int roundScore(double v) {
  double r = std::floor(v + 0.5);
  if (std::isnan(r))
    return 0;
  if (r >= (double)INT_MAX)
    return INT_MAX;
  if (r <= (double)INT_MIN)
    return INT_MIN;
  return (int)r;
}

} // namespace

double DifficultyCurve::valueAt(double x) const {
  const size_t n = m_points.size();
  if (n == 0)
    return 0.0;
  if (n == 1)
    return m_points[0].y;

  size_t i = 0;
  while (i < n && !(m_points[i].x > x))
    ++i;

  const Point2D *a;
  const Point2D *b;
  if (i == 0) {
    a = &m_points[0];
    b = &m_points[1];
  } else if (i == n) {
    a = &m_points[n - 2];
    b = &m_points[n - 1];
  } else {
    a = &m_points[i - 1];
    b = &m_points[i];
  }

  const double dx = b->x - a->x;
  if (dx == 0.0) {
    // No slope to follow: before the curve its first y, after it its last.
    return i == 0 ? a->y : b->y;
  }
  const double s = (b->y - a->y) / dx;
  return b->y - s * b->x + s * x;
}

void DifficultyCurve::levelTargets(double high, double low, double scale, int &first, int &second,
                                   int &third) const {
  first = roundScore(valueAt(high * scale));
  second = roundScore(valueAt(0.65 * high * scale + 0.35 * low * scale));
  third = roundScore(valueAt(low * scale));
}
