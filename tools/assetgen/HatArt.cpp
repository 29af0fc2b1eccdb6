#include "HatArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CreatureArt.h"
#include "Distance.h"

namespace {

// A hat's size in skeleton units; every mip level draws at this size.
const int kHatWidth = 160, kHatHeight = 128;
// The clay hats are stored at a quarter of their size.
const double kClayScale = 0.25;

struct PlayerLook {
  const char *player;
  Rgba crown, band, rim;
};
const PlayerLook kLooks[] = {
    {"player1", Rgba::hex("d8423a"), Rgba::hex("f4d35e"), Rgba::hex("5a1814")},
    {"player2", Rgba::hex("3a6fd8"), Rgba::hex("f2f2f2"), Rgba::hex("142a5a")},
};

typedef std::function<float(float x, float y)> Shape;

// Paints a shape given in skeleton units about the hat's centre.
void paint(Canvas &canvas, float scale, const Shape &shape, const Rgba &colour) {
  const float hw = kHatWidth * 0.5f, hh = kHatHeight * 0.5f;
  canvas.fill([=](float px, float py) { return shape(px / scale - hw, py / scale - hh) * scale; }, colour);
}

Shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return distance::circle(x, y, cx, cy, r); };
}
Shape box(float x1, float y1, float x2, float y2, float r) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, r); };
}

// A cap from above: a brim ring round a crown with a button.
void topView(Canvas &c, float s, const PlayerLook &look) {
  paint(c, s, circle(0, 0, 60), look.rim);
  paint(c, s, circle(0, 0, 54), look.crown);
  paint(c, s, circle(0, 0, 36), look.rim);
  paint(c, s, circle(0, 0, 32), look.band);
  paint(c, s, circle(0, 0, 24), look.crown);
  paint(c, s, circle(0, 0, 7), look.band);
}

// A hat from the side: a brim, a crown and a band, sitting on y = 40.
void sideView(Canvas &c, float s, const PlayerLook &look) {
  paint(c, s, box(-74, 30, 74, 48, 9), look.rim);
  paint(c, s, box(-68, 33, 68, 44, 6), look.crown);
  paint(c, s, box(-46, -52, 46, 38, 14), look.rim);
  paint(c, s, box(-41, -47, 41, 36, 10), look.crown);
  paint(c, s, box(-41, 10, 41, 28, 2), look.band);
}

// A lumpy clay hat: the side view's shape in soft, uneven blobs.
void clayView(Canvas &c, float s, const PlayerLook &look) {
  const Rgba clay = Rgba::mix(look.crown, Rgba::hex("c2ab93"), 0.35f);
  paint(c, s, box(-72, 28, 72, 50, 11), look.rim);
  paint(c, s, box(-66, 32, 66, 45, 8), clay);
  Shape crown = [](float x, float y) {
    return std::min(distance::circle(x, y, 0, -6, 44), distance::roundedRect(x, y, -44, -6, 44, 38, 10));
  };
  paint(c, s, [=](float x, float y) { return crown(x, y) - 5; }, look.rim);
  paint(c, s, crown, clay);
  paint(c, s, circle(-16, -22, 9), Rgba::mix(clay, Rgba(1, 1, 1), 0.35f));
}

void addMipSet(std::vector<ArtCell> &cells, const std::string &name,
               const std::function<void(Canvas &, float)> &draw) {
  for (int level = kCreatureFirstLevel; level <= kCreatureLastLevel; ++level) {
    const float scale = std::ldexp(1.0f, -level);
    Canvas canvas(kHatWidth >> level, kHatHeight >> level);
    draw(canvas, scale);
    cells.push_back({name + "_dip" + std::to_string(level), canvas, scale});
  }
}

} // namespace

std::vector<ArtCell> drawHatArt() {
  std::vector<ArtCell> cells;
  for (const PlayerLook &look : kLooks) {
    addMipSet(cells, std::string(look.player) + "_top", [&](Canvas &c, float s) { topView(c, s, look); });
    addMipSet(cells, std::string(look.player) + "_side", [&](Canvas &c, float s) { sideView(c, s, look); });
  }
  for (const PlayerLook &look : kLooks) {
    Canvas canvas((int)(kHatWidth * kClayScale), (int)(kHatHeight * kClayScale));
    clayView(canvas, (float)kClayScale, look);
    cells.push_back({std::string(look.player) + "_clay", canvas, kClayScale});
  }
  return cells;
}

std::vector<std::string> hatMipSetNames() {
  std::vector<std::string> names;
  for (const PlayerLook &look : kLooks)
    for (const char *view : {"_top", "_side"})
      names.push_back(look.player + std::string(view));
  return names;
}

std::vector<std::string> hatCellNames() {
  std::vector<std::string> names;
  for (const PlayerLook &look : kLooks)
    names.push_back(look.player + std::string("_clay"));
  return names;
}

std::vector<ArtCell> drawMarkerArt() {
  const int side = 64;
  const float mid = side * 0.5f;
  Canvas canvas(side, side);
  // A soft halo with a crisp ring inside it.
  canvas.fill([=](float x, float y) { return std::fabs(distance::circle(x, y, mid, mid, 24)) - 5; },
              Rgba(1, 1, 1, 0.35f), 6.0f);
  canvas.fill([=](float x, float y) { return std::fabs(distance::circle(x, y, mid, mid, 24)) - 2; },
              Rgba(1, 1, 1, 1));
  return {{markerCellName(), canvas, 1.0}};
}

const char *markerCellName() { return "smallobjecthighlight"; }
