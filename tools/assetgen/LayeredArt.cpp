/*
 * Paints layered pictures into canvases at a run of halving sizes. The shape makers return
 * functions that capture their numbers by value, so a Layer can outlive the call that made it.
 * drawLevels pads each picture, and paint then samples the same shapes at each level's scale
 * instead of shrinking a finished image.
 */
#include "LayeredArt.h"

#include <algorithm>
#include <cmath>

#include "CreatureArt.h"

namespace layeredart {

namespace {

// Each pixel is mapped back to picture units about the centre, and the distance found there is
// scaled to pixels again, so edges and rims keep their proportions. The rim is the same shape
// grown outwards, with the layer's colour painted over its inside.
void paint(const Picture &picture, Canvas &canvas, float scale, float rimWidth) {
  const float hw = picture.width * 0.5f, hh = picture.height * 0.5f;
  for (const Layer &layer : picture.layers) {
    const Shape shape = layer.shape;
    auto pixels = [=](float px, float py) { return shape(px / scale - hw, py / scale - hh) * scale; };
    if (picture.rimmed) {
      const float rim = rimWidth * scale;
      canvas.fill([=](float px, float py) { return pixels(px, py) - rim; }, darker(layer.colour, 0.55f));
    }
    canvas.fill(pixels, layer.colour);
  }
}

} // namespace

// Exact on the edge only: elsewhere it is an estimate, -min(rx, ry) at the centre. Neither radius
// may be zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  };
}

Shape capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); };
}

Shape polygon(std::vector<distance::Point> corners) {
  return [=](float x, float y) { return distance::polygon(x, y, corners); };
}

Shape rect(float x1, float y1, float x2, float y2, float radius) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); };
}

Rgba darker(const Rgba &c, float f) { return Rgba(c.r * f, c.g * f, c.b * f, c.a); }

Rgba lighter(const Rgba &c, float f) {
  return Rgba(c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a);
}

std::vector<ArtCell> drawLevels(const std::vector<Picture> &pictures, float rim) {
  std::vector<ArtCell> cells;
  const int whole = 1 << kCreatureLastLevel;
  for (const Picture &picture : pictures) {
    Picture padded = picture;
    // Rounds up to a multiple of `whole`: if that is 8, a width of 50 becomes 56. The shifts below
    // then divide without remainder.
    padded.width = (picture.width + whole - 1) / whole * whole;
    padded.height = (picture.height + whole - 1) / whole * whole;
    for (int level = kCreatureFirstLevel; level <= kCreatureLastLevel; ++level) {
      const float scale = std::ldexp(1.0f, -level);
      Canvas canvas(padded.width >> level, padded.height >> level);
      paint(padded, canvas, scale, rim);
      cells.push_back({picture.name + "_dip" + std::to_string(level), canvas, scale});
    }
  }
  return cells;
}

} // namespace layeredart
