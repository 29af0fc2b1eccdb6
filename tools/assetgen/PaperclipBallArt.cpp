#include "PaperclipBallArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Distance.h"

namespace {

typedef std::function<void(Canvas &, float)> Draw;

struct Picture {
  const char *name;
  int rawWidth, rawHeight;
  int firstLevel, lastLevel;
  Draw draw;
};

// Paints a shape given in raw pixels about the picture's centre.
void paint(Canvas &canvas, float scale, float rawW, float rawH,
           const std::function<float(float, float)> &shape, const Rgba &colour) {
  canvas.fill(
      [=](float px, float py) { return shape(px / scale - rawW * 0.5f, py / scale - rawH * 0.5f) * scale; },
      colour);
}

std::function<float(float, float)> disk(float cx, float cy, float r) {
  return [=](float x, float y) { return distance::circle(x, y, cx, cy, r); };
}

// The ball's body: a light disk with a soft rim; the paperclips cover most of it.
void ball(Canvas &c, float s) {
  const float w = 4096, h = 4096;
  paint(c, s, w, h, disk(0, 0, 1900), Rgba::hex("b8bcc4"));
  paint(c, s, w, h, disk(0, 0, 1820), Rgba::hex("e4e6ea"));
  paint(c, s, w, h, disk(-420, -480, 900), Rgba(1, 1, 1, 0.35f));
}

void eyeball(Canvas &c, float s) {
  const float w = 1152, h = 1152;
  paint(c, s, w, h, disk(0, 0, 540), Rgba::hex("20242a"));
  paint(c, s, w, h, disk(0, 0, 500), Rgba::hex("ffffff"));
}

void pupil(Canvas &c, float s) {
  const float w = 384, h = 384;
  paint(c, s, w, h, disk(0, 0, 180), Rgba::hex("15181c"));
  paint(c, s, w, h, disk(-60, -60, 50), Rgba(1, 1, 1, 0.8f));
}

// A lid over the top of the eye: a quarter of it, or the whole eye with its
// lash line. Light, as the game tints it with the ball's colour.
void lid(Canvas &c, float s, float cover) {
  const float w = 1152, h = 1152;
  const float edge = -540.0f + 1080.0f * cover;
  auto shape = [=](float x, float y) { return std::max(distance::circle(x, y, 0, 0, 545), y - edge); };
  paint(c, s, w, h, [=](float x, float y) { return shape(x, y) - 30.0f; }, Rgba::hex("30343a"));
  paint(c, s, w, h, shape, Rgba::hex("f2f2f2"));
}

// One paperclip lying along x: three straight runs joined by round bends,
// drawn as a white wire with a grey edge. 1024 raw wide, about the
// paperclip aspect of 0.465616 (every size halves exactly down to level 5).
void paperclip(Canvas &c, float s) {
  const float w = 1024, h = 480;
  const float r = 26; // half the wire's width
  struct Run {
    float ax, ay, bx, by;
  };
  const Run runs[] = {
      {-420, -180, 400, -180}, {-420, 180, 330, 180}, {-300, -60, 330, -60},
      {-300, 60, 240, 60}};
  auto wire = [=](float x, float y) {
    float d = 1e9f;
    for (const Run &run : runs)
      d = std::min(d, distance::capsule(x, y, run.ax, run.ay, run.bx, run.by, r));
    // The bends: half rings joining the runs.
    auto bend = [&](float cx, float cy, float radius, bool right) {
      const float ring = std::fabs(distance::circle(x, y, cx, cy, radius)) - r;
      const float side = right ? cx - x : x - cx;
      return std::max(ring, side);
    };
    d = std::min(d, bend(400, 0, 180, true));
    d = std::min(d, bend(-420, 0, 180, false));
    d = std::min(d, bend(330, 60, 120, true));
    d = std::min(d, bend(-300, 0, 60, false));
    return d;
  };
  paint(c, s, w, h, [=](float x, float y) { return wire(x, y) - 8.0f; }, Rgba::hex("8a8e96"));
  paint(c, s, w, h, wire, Rgba::hex("ffffff"));
}

const Picture kPictures[] = {
    {"paperclip_ball_ball", 4096, 4096, 4, 6, ball},
    {"paperclip_ball_eyeball", 1152, 1152, 4, 6, eyeball},
    {"paperclip_ball_pupil", 384, 384, 4, 6, pupil},
    {"paperclip_ball_blink_quarter", 1152, 1152, 4, 6, [](Canvas &c, float s) { lid(c, s, 0.3f); }},
    {"paperclip_ball_blink_full", 1152, 1152, 4, 6, [](Canvas &c, float s) { lid(c, s, 1.05f); }},
    {"paperclip", 1024, 480, 2, 5, paperclip},
};

} // namespace

std::vector<ArtCell> drawPaperclipBallArt() {
  std::vector<ArtCell> cells;
  for (const Picture &picture : kPictures)
    for (int level = picture.firstLevel; level <= picture.lastLevel; ++level) {
      const float scale = std::ldexp(1.0f, -level);
      // The raw sizes halve exactly at every level, so each level draws at
      // the same size.
      Canvas canvas(picture.rawWidth >> level, picture.rawHeight >> level);
      picture.draw(canvas, scale);
      cells.push_back({std::string(picture.name) + "_dip" + std::to_string(level), canvas, scale});
    }
  return cells;
}

std::vector<std::string> paperclipBallPictureNames() {
  std::vector<std::string> names;
  for (const Picture &picture : kPictures)
    names.push_back(picture.name);
  return names;
}
