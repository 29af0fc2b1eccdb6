#include "world/GrowthCurve.h"

double GrowthCurve::valueAt(double x) const {
  const size_t n = m_points.size();
  // An empty list has no first or last point to clamp to.
  if (n == 0)
    return 0.0;

  size_t i = 0;
  while (i < n && !(m_points[i].x > x))
    ++i;
  if (i == 0)
    return m_points[0].y;
  if (i == n)
    return m_points[n - 1].y;

  // p(i-1).x <= x < p(i).x, so the run is never 0.
  const Point2D &a = m_points[i - 1];
  const Point2D &b = m_points[i];
  const double s = (b.y - a.y) / (b.x - a.x);
  return b.y - s * b.x + s * x;
}
