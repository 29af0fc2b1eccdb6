#pragma once

#include "maths/Point2D.h"

#include <vector>

// One named growth curve: points (x, y) in file order, expected in ascending
// x; nothing sorts or checks them.
class GrowthCurve {
public:
  void addPoint(const Point2D &point) { m_points.push_back(point); }
  const std::vector<Point2D> &getPoints() const { return m_points; }
  bool isEmpty() const { return m_points.empty(); }

  // Straight segments between the points, held flat before the first point
  // and from the last point on. No points give 0.
  double valueAt(double x) const;

private:
  std::vector<Point2D> m_points;
};
