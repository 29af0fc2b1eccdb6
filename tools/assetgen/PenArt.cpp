/*
 * Turns lists of named pictures into art cells: each picture's paint function is run with a pen on
 * a canvas of the picture's own size. The pen's rimmed shapes are distance functions, negative
 * inside, that share one routine for the dark rim and the colour. Later shapes cover earlier ones,
 * so the order of calls in a paint function is the stacking order.
 */
#include "PenArt.h"

#include <algorithm>
#include <cmath>

namespace penart {

namespace {

const Rgba kInk = Rgba::hex("1e1e24");

} // namespace

void Pen::box(float x1, float y1, float x2, float y2, const char *hex, float radius, float rim) {
  shape([=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); }, hex, rim);
}

void Pen::disc(float cx, float cy, float r, const char *hex, float rim) {
  shape([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, hex, rim);
}

void Pen::oval(float cx, float cy, float rx, float ry, const char *hex, float rim) {
  shape(
      [=](float x, float y) {
        // Both radii must be non-zero. The result is a scaled distance, not a true one, so the rim
        // thickens along the longer axis: radii 40 and 10 with rim 2 ink out to 48 and 12.
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
      },
      hex, rim);
}

void Pen::bar(float ax, float ay, float bx, float by, float r, const char *hex, float rim) {
  shape([=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); }, hex, rim);
}

void Pen::poly(std::vector<distance::Point> corners, const char *hex, float rim) {
  shape([=](float x, float y) { return distance::polygon(x, y, corners); }, hex, rim);
}

void Pen::line(float ax, float ay, float bx, float by, float width, const char *hex) {
  // The capsule takes a radius, so width 6 passes 3; bar takes the radius itself.
  m_c.fill([=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, width * 0.5f); },
           Rgba::hex(hex));
}

void Pen::ring(float cx, float cy, float r, float width, const char *hex) {
  m_c.stroke([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, width, Rgba::hex(hex));
}

void Pen::shape(const Canvas::Distance &d, const char *hex, float rim) {
  // The rim grows outward and goes down first, so the colour then leaves only the band showing.
  if (rim > 0)
    m_c.fill([=](float x, float y) { return d(x, y) - rim; }, kInk);
  m_c.fill(d, Rgba::hex(hex));
}

std::vector<ArtCell> draw(Lists lists) {
  std::vector<ArtCell> cells;
  for (const std::vector<Picture> *list : lists)
    for (const Picture &picture : *list) {
      Canvas canvas(picture.width, picture.height);
      Pen pen(canvas);
      picture.paint(pen);
      cells.push_back({picture.name, canvas, 1.0});
    }
  return cells;
}

std::vector<std::string> names(const std::vector<Picture> &pictures) {
  std::vector<std::string> out;
  for (const Picture &picture : pictures)
    out.push_back(picture.name);
  return out;
}

void size(Lists lists, const std::string &name, int &width, int &height) {
  width = height = 0;
  for (const std::vector<Picture> *list : lists)
    for (const Picture &picture : *list)
      if (name == picture.name) {
        width = picture.width;
        height = picture.height;
      }
}

} // namespace penart
