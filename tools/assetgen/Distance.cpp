/*
 * Gives a point's distance to an outline as pure functions of their arguments. Since the sign
 * tells inside from outside, callers can join shapes with std::min, cut with std::max and grow a
 * shape by subtracting from the result.
 */
#include "Distance.h"

#include <algorithm>
#include <cmath>

namespace distance {

float roundedRect(float x, float y, float x1, float y1, float x2, float y2, float radius) {
  float cx = (x1 + x2) * 0.5f, cy = (y1 + y2) * 0.5f;
  // Half sides of the core left once the rounding is taken off: 11 to 21 with radius 5 leaves 0, a
  // core without width.
  float hx = (x2 - x1) * 0.5f - radius, hy = (y2 - y1) * 0.5f - radius;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

float capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float lengthSq = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 makes it a circle round the first end.
  float t = lengthSq > 0.0f ? std::clamp((px * dx + py * dy) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - dx * t, py - dy * t) - radius;
}

float polygon(float x, float y, const std::vector<Point> &v) {
  size_t n = v.size();
  if (n < 3)
    return 1e9f;
  // Distances stay squared through the loop, so one root at the end is enough.
  float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = x - v[i].x, wy = y - v[i].y;
    float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Even-odd crossing test along a horizontal ray.
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

} // namespace distance
