#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Distance.h"
#include "GuiArt.h"

// Pictures made of flat layers: each layer a shape in picture units about
// the picture's centre (negative inside) and a colour, painted back to
// front, rimmed ones with a dark outline. The worlds' kinds and shots are
// drawn this way.
namespace layeredart {

typedef std::function<float(float x, float y)> Shape;

struct Layer {
  Shape shape;
  Rgba colour;
};

struct Picture {
  std::string name;
  int width, height;
  std::vector<Layer> layers;
  bool rimmed;
};

Shape ellipse(float cx, float cy, float rx, float ry);
Shape capsule(float ax, float ay, float bx, float by, float r);
Shape polygon(std::vector<distance::Point> corners);
Shape rect(float x1, float y1, float x2, float y2, float radius = 2);

Rgba darker(const Rgba &c, float f);
Rgba lighter(const Rgba &c, float f);

// Every picture at the creature levels, "<name>_dip<level>", each padded
// to whole pixels at the smallest level; `rim` is the outline's width in
// picture units.
std::vector<ArtCell> drawLevels(const std::vector<Picture> &pictures, float rim);

} // namespace layeredart
