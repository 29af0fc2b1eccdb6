#pragma once

#include "maths/Point2D.h"

#include <vector>

// A level's difficulty curve: maps a skill fraction (x) to a score (y)
// through straight segments between its points, which are kept in the order
// given and are expected in ascending x.
class DifficultyCurve {
public:
  void addPoint(const Point2D &point) { m_points.push_back(point); }
  const std::vector<Point2D> &getPoints() const { return m_points; }

  // Linear between the points; beyond either end the first or last segment
  // carries on. One point gives a constant and no points give 0; a segment
  // whose ends share one x stays flat at the nearer end's y.
  double valueAt(double x) const;

  // Scores at the high end, 65 % of the way up from the low end, and at the
  // low end of a skill range, each scaled and rounded half up.
  void levelTargets(double high, double low, double scale, int &first, int &second, int &third) const;

private:
  std::vector<Point2D> m_points;
};
