/*
 * Stateless angle, distance and segment helpers. The angle functions build on wrapAngleDifference
 * for the signed shorter way between two directions and on wrapAngle360 for the final range.
 */
#include "maths/Geometry.h"

#include <cmath>

#include "maths/Point2D.h"

namespace {
const double kRadToDeg = 57.29577951307855;
const float kRadToDegF = 57.295776f;
const double kInv360 = 0.002777777777777778;
const float kInv360F = 0.0027777778f;
} // namespace

double atan2Degrees(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

float atan2DegreesF(float y, float x) { return std::atan2(y, x) * kRadToDegF; }

double wrapAngleDifference(double a, double b) {
  double d = a - b;
  // 350 - 10 = 340 becomes -20. One correction is enough only for differences within 540 either
  // way, so angles that have piled up several turns must be normalized first.
  if (d > 180.0)
    d -= 360.0;
  if (d < -180.0)
    d += 360.0;
  return d;
}

float wrapAngleDifferenceF(float a, float b) {
  float d = a - b;
  if (d > 180.0f)
    d -= 360.0f;
  if (d < -180.0f)
    d += 360.0f;
  return d;
}

bool anglesWithin(double a, double b, double tolerance) {
  return std::fabs(wrapAngleDifference(b, a)) < tolerance;
}

// floor rounds downwards, so negative angles work too: -30 gives floor(-0.083) = -1 and ends at
// 330.
double wrapAngle360(double x) { return x - std::floor(x * kInv360) * 360.0; }

// From 350 to 20 the difference is 30, so 350 + 15 = 365 wraps to 5.
double midAngle(double a, double b) { return wrapAngle360(a + wrapAngleDifference(b, a) * 0.5); }

double pushAngleAwayFrom(double a, double b) {
  double c = wrapAngleDifference(a, b);
  if (std::fabs(c) >= 90.0)
    return a;
  // With a = 30 and b = 10, c is 20 and d is 50; the middle of 50 and 30 is 40, which is a moved
  // on by half of c.
  double d = wrapAngle360(a + c);
  return midAngle(d, a);
}

void normalizeAngle(double &angle) {
  angle -= std::floor(angle * kInv360) * 360.0;
  if (angle > 180.0)
    angle -= 360.0;
}

void normalizeAngleF(float &angle) {
  angle -= std::floor(angle * kInv360F) * 360.0f;
  if (angle > 180.0f)
    angle -= 360.0f;
}

double distanceBetween(double x1, double y1, double x2, double y2) {
  return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

double pointDistance(const Point2D &a, const Point2D &b) { return distanceBetween(a.x, a.y, b.x, b.y); }

double segmentProjectionParam(const Point2D &a, const Point2D &b, const Point2D &p) {
  double abx = b.x - a.x;
  double aby = b.y - a.y;
  float num = (float)((p.x - a.x) * abx + (p.y - a.y) * aby);
  float den = (float)(abx * abx + aby * aby);
  // Written as a negation so that a NaN length is caught along with zero.
  if (!(den > 0.0f))
    return 0.0;
  float t = num / den;
  if (t < 0.0f)
    t = 0.0f;
  else if (t > 1.0f)
    t = 1.0f;
  return t;
}

bool segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double &outX, double &outY) {
  double dx1 = x2 - x1;
  double dy1 = y2 - y1;
  double dx2 = x4 - x3;
  double dy2 = y4 - y3;
  double den = dx1 * dy2 - dy1 * dx2;
  // den is the product of both lengths and the sine of the angle between them, so very short
  // segments are rejected as well as nearly parallel ones.
  if (std::fabs(den) <= 0.001)
    return false;
  // ua and ub are the positions of the crossing along the first and second segment. For (0,
  // 0)-(10, 0) and (4, -5)-(4, 5), den is 100, ua 0.4 and ub 0.5, so the crossing is (4, 0). The
  // outputs are written only on success.
  double ua = ((y1 - y3) * dx2 - (x1 - x3) * dy2) / den;
  double ub = ((y1 - y3) * dx1 - (x1 - x3) * dy1) / den;
  if (ua < 0.0 || ua > 1.0 || ub < 0.0 || ub > 1.0)
    return false;
  outX = x1 + ua * dx1;
  outY = y1 + ua * dy1;
  return true;
}

bool segmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  double x, y;
  return segmentIntersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}
