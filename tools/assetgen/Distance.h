#pragma once

#include <vector>

// Signed distances (negative inside) of the shapes the placeholder art is
// made of, in pixels.
namespace distance {

struct Point {
  float x, y;
};

float roundedRect(float x, float y, float x1, float y1, float x2, float y2, float radius);
float circle(float x, float y, float cx, float cy, float radius);
// A segment with round ends of the given radius.
float capsule(float x, float y, float ax, float ay, float bx, float by, float radius);
// Any simple polygon, corners in order.
float polygon(float x, float y, const std::vector<Point> &corners);

} // namespace distance
