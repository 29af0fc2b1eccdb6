#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Distance.h"
#include "GuiArt.h"

// Pictures drawn at their own size with a pen whose shapes get a dark rim,
// the way the other placeholder art is; the office and snowy worlds' art.
namespace penart {

class Pen {
public:
  explicit Pen(Canvas &c) : m_c(c) {}

  void box(float x1, float y1, float x2, float y2, const char *hex, float radius = 3, float rim = 2);
  void disc(float cx, float cy, float r, const char *hex, float rim = 2);
  void oval(float cx, float cy, float rx, float ry, const char *hex, float rim = 2);
  void bar(float ax, float ay, float bx, float by, float r, const char *hex, float rim = 2);
  void poly(std::vector<distance::Point> corners, const char *hex, float rim = 2);
  // A line without a rim.
  void line(float ax, float ay, float bx, float by, float width, const char *hex);
  // A ring: the band round a circle.
  void ring(float cx, float cy, float r, float width, const char *hex);

private:
  void shape(const Canvas::Distance &d, const char *hex, float rim);
  Canvas &m_c;
};

struct Picture {
  std::string name;
  int width, height;
  std::function<void(Pen &)> paint;
};

typedef std::initializer_list<const std::vector<Picture> *> Lists;

// Every picture of the lists as a cell of its own name at scale 1.
std::vector<ArtCell> draw(Lists lists);
std::vector<std::string> names(const std::vector<Picture> &pictures);
// The size of the named picture (the last of that name), or 0 by 0.
void size(Lists lists, const std::string &name, int &width, int &height);

} // namespace penart
