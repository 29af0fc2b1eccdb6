/*
 * Paints seven round badges, a padlock and a burst mark from distance functions that are negative
 * inside a shape. Each world painter lays its badge first and then its parts from back to front on
 * one canvas, so the order of the calls is the order of depth. drawWorldSelectArt joins painter,
 * name and world by their common index.
 */
#include "WorldSelectArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"
#include "core/WorldNames.h"

namespace {

// The pictures stand for 480 x 480 units and are stored at half size.
const int kWorldSide = 256;
// Pixels per unit. The badge's disc is 240 pixels across, which makes the 480 units; the side of
// 256 leaves 8 pixels free around it.
const double kWorldScale = 0.5;
// Sizes the painter table and bounds the loops over worlds. Raised without a new painter, it would
// leave a null entry that drawWorldSelectArt calls.
const int kWorldCount = 7;

const Rgba kInk = Rgba::hex("1c1c28");
const Rgba kWhite(1, 1, 1, 1);

// Signed distance to an edge in pixels, negative inside, so subtracting a number grows the shape
// by about that much.
typedef std::function<float(float x, float y)> Shape;

// The makers capture by value because the returned Shape outlives their parameters.
Shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return distance::circle(x, y, cx, cy, r); };
}
Shape ellipse(float cx, float cy, float rx, float ry) {
  // Close enough to a distance for shapes this size.
  return [=](float x, float y) {
    // Scaled so that the rim lies at 1, then turned back into pixels by the smaller radius. The
    // distance is too short along the longer axis: with radii 84 and 52 an outline of 4 is about
    // 6.5 pixels wide at the long ends.
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
  };
}
Shape box(float x1, float y1, float x2, float y2, float r) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, r); };
}
Shape polygon(std::vector<distance::Point> corners) {
  return [=](float x, float y) { return distance::polygon(x, y, corners); };
}

// Outlined: the shape in ink a little larger, then in its colour.
void body(Canvas &c, const Shape &shape, const Rgba &colour, float outline = 4.0f) {
  // The ink also covers earlier parts beneath it, which draws the line where two parts overlap.
  c.fill([=](float x, float y) { return shape(x, y) - outline; }, kInk);
  c.fill(shape, colour);
}

void eye(Canvas &c, float x, float y, float r) {
  c.fill(circle(x, y, r + 3), kInk);
  c.fill(circle(x, y, r), kWhite);
  // The pupil sits right of the centre but stays in the white: for r = 12 it is moved 3.6 and has
  // radius 6, so it reaches 9.6.
  c.fill(circle(x + r * 0.3f, y, r * 0.5f), kInk);
}

// The badge behind every creature: a disc in the world's colours.
void badge(Canvas &c, const Rgba &outer, const Rgba &inner) {
  const float m = kWorldSide * 0.5f;
  // Reaches 6 + 118 = 124 below the centre against the disc's 120, so it shows under the lower
  // edge. It has to be drawn before the disc.
  c.fill(circle(m, m + 6, 118), Rgba(0, 0, 0, 0.35f), 8.0f);
  c.fill(circle(m, m, 120), outer);
  // Leaves a ring of 12 pixels in the outer colour. The mix runs from 20 / 256, about 0.08, at the
  // top to 236 / 256, about 0.92, at the bottom.
  c.fill(circle(m, m, 108), [=](float, float y) { return Rgba::mix(inner, outer, y / kWorldSide); });
}

void paperclipWorld(Canvas &c) {
  badge(c, Rgba::hex("4a6fa5"), Rgba::hex("bcd4f0"));
  body(c, circle(128, 140, 70), Rgba::hex("9aa3b5"));
  // Clips wound round the ball.
  for (int i = 0; i < 7; ++i) {
    // Seven even steps round a circle of 44, each clip turned 1.2 radians from its spoke so that
    // it slants. The first has its middle at (172, 140).
    const float a = (float)(i * 2.0 * M_PI / 7.0);
    const float x = 128 + 44 * std::cos(a), y = 140 + 44 * std::sin(a);
    const float dx = 16 * std::cos(a + 1.2f), dy = 16 * std::sin(a + 1.2f);
    c.stroke([=](float px, float py) { return distance::capsule(px, py, x - dx, y - dy, x + dx, y + dy, 6); }, 3,
             Rgba::hex("e8ecf4"));
  }
  eye(c, 108, 122, 12);
  eye(c, 150, 122, 12);
}

void atlantisWorld(Canvas &c) {
  badge(c, Rgba::hex("0f5e7a"), Rgba::hex("6fd0e8"));
  // The tail comes before the body, which hides its tip at (60, 150).
  body(c, polygon({{60, 150}, {22, 110}, {30, 175}}), Rgba::hex("3a7fc4"));
  body(c, ellipse(136, 140, 84, 52), Rgba::hex("3a7fc4"));
  c.fill(ellipse(146, 166, 62, 20), Rgba::hex("cfe6f5"));
  eye(c, 184, 124, 11);
  c.fill(circle(120, 86, 6), Rgba(1, 1, 1, 0.8f));
  c.fill(circle(110, 66, 9), Rgba(1, 1, 1, 0.6f));
}

void houseWorld(Canvas &c) {
  badge(c, Rgba::hex("7a4a2a"), Rgba::hex("f0c98a"));
  body(c, circle(90, 80, 18), Rgba::hex("9b7fb8"));
  body(c, circle(166, 80, 18), Rgba::hex("9b7fb8"));
  body(c, ellipse(128, 140, 78, 66), Rgba::hex("9b7fb8"));
  body(c, ellipse(128, 172, 50, 30), Rgba::hex("c4aad8"));
  c.fill(circle(112, 172, 6), kInk);
  c.fill(circle(144, 172, 6), kInk);
  eye(c, 100, 116, 12);
  eye(c, 156, 116, 12);
}

void ufoWorld(Canvas &c) {
  badge(c, Rgba::hex("2a1a4a"), Rgba::hex("7a5ab8"));
  for (int i = 0; i < 6; ++i)
    c.fill(circle(60.0f + i * 27.0f, 56.0f + (i % 2) * 20.0f, 2.5f), kWhite);
  // Half transparent, so the badge shines through, and drawn before the hull, which hides the
  // beam's upper edge at y = 156.
  c.fill(polygon({{104, 156}, {152, 156}, {190, 226}, {66, 226}}), Rgba(1.0f, 0.95f, 0.6f, 0.45f));
  body(c, ellipse(128, 110, 46, 40), Rgba::hex("a8e4f0"));
  body(c, ellipse(128, 140, 96, 28), Rgba::hex("b0b8c8"));
  // Steps of 28 from 72 end at 184, centred on 128; another count needs another start.
  for (int i = 0; i < 5; ++i)
    c.fill(circle(72.0f + i * 28.0f, 142, 6), Rgba::hex("ffd34a"));
  eye(c, 128, 104, 12);
}

void medievalWorld(Canvas &c) {
  badge(c, Rgba::hex("5a2a1a"), Rgba::hex("e89a5a"));
  // Wings and horns go first so that the body covers their inner ends.
  body(c, polygon({{70, 120}, {24, 70}, {40, 150}}), Rgba::hex("4aa35a"));
  body(c, polygon({{186, 120}, {232, 70}, {216, 150}}), Rgba::hex("4aa35a"));
  body(c, polygon({{96, 84}, {104, 40}, {118, 80}}), Rgba::hex("f0e0b0"));
  body(c, polygon({{160, 84}, {152, 40}, {138, 80}}), Rgba::hex("f0e0b0"));
  body(c, ellipse(128, 140, 70, 64), Rgba::hex("5cc46a"));
  body(c, ellipse(128, 176, 40, 22), Rgba::hex("a8e0a0"));
  c.fill(circle(114, 176, 5), kInk);
  c.fill(circle(142, 176, 5), kInk);
  eye(c, 104, 122, 12);
  eye(c, 152, 122, 12);
}

// A lumpy blob of clay.
Shape blob(float cx, float cy, float r) {
  return [=](float x, float y) {
    const float a = std::atan2(y - cy, x - cx);
    // The radius stays between 0.87 and 1.13 of r, so 72 gives about 63 to 81. Whole multiples of
    // the angle make the outline meet itself where atan2 jumps from pi to -pi; a fraction would
    // leave a notch on the left.
    const float wobble = 1.0f + 0.08f * std::sin(5 * a) + 0.05f * std::cos(3 * a + 1.0f);
    return distance::circle(x, y, cx, cy, r * wobble);
  };
}

void clayOceanWorld(Canvas &c) {
  badge(c, Rgba::hex("2a6a6a"), Rgba::hex("9ae0c8"));
  body(c, blob(128, 140, 72), Rgba::hex("e0884a"));
  c.fill(circle(100, 112, 12), Rgba(1, 1, 1, 0.35f));
  eye(c, 108, 130, 13);
  eye(c, 152, 130, 13);
  c.fill(box(112, 168, 146, 176, 4), kInk);
}

void clayUfoWorld(Canvas &c) {
  badge(c, Rgba::hex("3a2a5a"), Rgba::hex("c0a0e0"));
  body(c, blob(128, 106, 40), Rgba::hex("f0b0c8"));
  body(c, ellipse(128, 146, 96, 30), Rgba::hex("d08a4a"));
  for (int i = 0; i < 4; ++i)
    c.fill(circle(80.0f + i * 32.0f, 148, 8), Rgba::hex("f4e04a"));
  eye(c, 128, 100, 11);
}

typedef void (*Painter)(Canvas &);
// In world order, the same index that worldInternalName gets for the picture's name.
const Painter kWorldPainters[kWorldCount] = {paperclipWorld, atlantisWorld, houseWorld,    ufoWorld,
                                             medievalWorld,  clayOceanWorld, clayUfoWorld};

Canvas padlock() {
  Canvas c(120, 140);
  const Rgba gold = Rgba::hex("f2c14a"), dark = Rgba::hex("6b4a00");
  // One path stroked twice, wide and then narrow, which leaves a dark rim. The plate drawn next
  // hides its lower part from y = 60 down.
  c.stroke([](float x, float y) { return distance::roundedRect(x, y, 30, 12, 90, 90, 30); }, 20, dark);
  c.stroke([](float x, float y) { return distance::roundedRect(x, y, 30, 12, 90, 90, 30); }, 12,
           Rgba::hex("c8ccd8"));
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 8, 60, 112, 134, 14); }, dark);
  // The face lies 6 pixels inside the dark plate and is 62 high, so the mix runs from 0 at its top
  // to 1 at its bottom.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 14, 66, 106, 128, 10); },
         [=](float, float y) { return Rgba::mix(Rgba::hex("ffe48a"), gold, (y - 66) / 62); });
  c.fill([](float x, float y) { return distance::circle(x, y, 60, 90, 9); }, dark);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 56, 92, 64, 114, 3); }, dark);
  return c;
}

// A burst of sixteen points with a bright core.
Canvas newMark() {
  const int S = 96;
  Canvas c(S, S);
  std::vector<distance::Point> outer, inner;
  for (int i = 0; i < 32; ++i) {
    const float a = (float)(i * M_PI / 16);
    // Even corners are tips and odd ones notches, so 32 corners make sixteen points. The largest
    // radius, 46 round 48, keeps the tips 2 pixels inside the canvas.
    const float r = i % 2 == 0 ? 46.0f : 34.0f;
    outer.push_back({48 + r * std::cos(a), 48 + r * std::sin(a)});
    inner.push_back({48 + (r - 6) * std::cos(a), 48 + (r - 6) * std::sin(a)});
  }
  c.fill([=](float x, float y) { return distance::polygon(x, y, outer); }, Rgba::hex("8a1010"));
  c.fill([=](float x, float y) { return distance::polygon(x, y, inner); }, Rgba::hex("f03a2a"));
  c.fill([](float x, float y) { return distance::circle(x, y, 48, 48, 16); }, Rgba::hex("ffe86a"));
  c.fill([](float x, float y) { return distance::circle(x, y, 43, 43, 5); }, Rgba(1, 1, 1, 0.9f));
  return c;
}

} // namespace

// drawWorldSelectArt takes its cell names from here too, so both lists agree.
std::vector<std::string> worldPictureNames() {
  std::vector<std::string> names;
  for (int world = 0; world < kWorldCount; ++world)
    names.push_back("worlds_" + worldInternalName(world));
  return names;
}

std::vector<ArtCell> drawWorldSelectArt() {
  std::vector<ArtCell> cells;
  const std::vector<std::string> names = worldPictureNames();
  for (int world = 0; world < kWorldCount; ++world) {
    Canvas canvas(kWorldSide, kWorldSide);
    kWorldPainters[world](canvas);
    cells.push_back({names[world], canvas, kWorldScale});
  }
  cells.push_back({"gui_lock", padlock(), 1.0});
  cells.push_back({"gui_new", newMark(), 1.0});
  return cells;
}

// The list is built on the first call and kept until the program ends, so the reference stays
// valid.
const std::vector<std::pair<const char *, const char *>> &worldSelectStrings() {
  static const std::vector<std::pair<const char *, const char *>> strings = {
      {"ingameloading", "Loading..."},
  };
  return strings;
}
