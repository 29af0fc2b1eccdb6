#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Distance.h"

// The layered pictures the clay art is drawn from: signed-distance shapes
// painted back to front about the picture's centre, each with a darker rim
// so that they read as modelled clay.
namespace clayart {

typedef std::function<float(float x, float y)> Shape;

struct Layer {
  Shape shape;
  Rgba colour;
};

struct Picture {
  std::string name;
  int width, height;
  std::vector<Layer> layers;
};

inline Shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  };
}
inline Shape capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); };
}
inline Shape polygon(std::vector<distance::Point> corners) {
  return [=](float x, float y) { return distance::polygon(x, y, corners); };
}
inline Shape rect(float x1, float y1, float x2, float y2, float radius = 3) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); };
}
inline Rgba darker(const Rgba &c, float f) { return Rgba(c.r * f, c.g * f, c.b * f, c.a); }
inline Rgba lighter(const Rgba &c, float f) {
  return Rgba(c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a);
}
inline Rgba hex(const char *text) { return Rgba::hex(text); }

inline void paint(const Picture &picture, Canvas &canvas, float scale) {
  const float hw = picture.width * 0.5f, hh = picture.height * 0.5f;
  for (const Layer &layer : picture.layers) {
    const Shape shape = layer.shape;
    auto pixels = [=](float px, float py) { return shape(px / scale - hw, py / scale - hh) * scale; };
    const float rim = 3.0f * scale;
    canvas.fill([=](float px, float py) { return pixels(px, py) - rim; }, darker(layer.colour, 0.6f));
    canvas.fill(pixels, layer.colour);
  }
}

// The still pictures, and the cells of the skeletons.
std::vector<Picture> stillPictures();
std::vector<Picture> skeletonCellPictures();

} // namespace clayart
