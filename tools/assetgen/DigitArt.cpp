/*
 * Turns a fixed table of stroke glyphs into one canvas each. The same table feeds both public
 * functions, so the cells and the list of names cannot differ in content or order. For each glyph
 * the advance sets the canvas width, the strokes become one distance function, and filling that
 * function twice, dark and then white, leaves the dark edge.
 */
#include "DigitArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"

namespace {

// Stored pixels per picture unit: 108 pixels for the 433 units of height.
const int HEIGHT_PIXELS = 108;
const double GLYPH_UNITS = 433.0;

// A stroke in a unit box (x right, y down), drawn as joined capsules.
typedef std::vector<distance::Point> Stroke;

struct Glyph {
  const char *name;
  double advance;
  std::vector<Stroke> strokes;
};

// Shared stroke positions, kept off the box's border because a stroke is thick: at T the centre
// line lies 16.2 pixels down, and radius 7.56 plus the 2 pixel edge still leaves about 6.6 pixels
// above it.
const float L = 0.2f, R = 0.8f, T = 0.15f, M = 0.5f, B = 0.85f;

const std::vector<Glyph> &glyphs() {
  static const std::vector<Glyph> table = {
      {"pointstext0", 358, {{{L, T}, {R, T}, {R, B}, {L, B}, {L, T}}}},
      {"pointstext1", 270, {{{0.25f, 0.3f}, {0.55f, T}, {0.55f, B}}, {{0.25f, B}, {0.8f, B}}}},
      {"pointstext2", 363, {{{L, T}, {R, T}, {R, M}, {L, B}, {R, B}}}},
      {"pointstext3", 361, {{{L, T}, {R, T}, {R, B}, {L, B}}, {{0.4f, M}, {R, M}}}},
      {"pointstext4", 378, {{{0.68f, B}, {0.68f, T}, {L, 0.65f}, {R, 0.65f}}}},
      {"pointstext5", 363, {{{R, T}, {L, T}, {L, M}, {R, M}, {R, B}, {L, B}}}},
      {"pointstext6", 360, {{{R, T}, {L, T}, {L, B}, {R, B}, {R, M}, {L, M}}}},
      {"pointstext7", 355, {{{L, T}, {R, T}, {0.4f, B}}}},
      {"pointstext8", 358, {{{L, T}, {R, T}, {R, B}, {L, B}, {L, T}}, {{L, M}, {R, M}}}},
      {"pointstext9", 360, {{{R, M}, {L, M}, {L, T}, {R, T}, {R, B}, {L, B}}}},
      {"pointstextcomma", 171, {{{0.55f, 0.78f}, {0.3f, 0.95f}}}},
      {"pointstextdash", 210, {{{0.2f, 0.55f}, {0.8f, 0.55f}}}},
  };
  return table;
}

Canvas drawGlyph(const Glyph &glyph, int width) {
  Canvas c(width, HEIGHT_PIXELS);
  const float w = (float)width, h = (float)HEIGHT_PIXELS;
  const float radius = 0.07f * h;
  // Narrow glyphs keep their strokes inside the picture.
  const float inset = radius + 2.0f;
  // The smallest distance to any segment's capsule joins them all into one shape, and the round
  // ends close the corners between segments.
  auto shape = [&glyph, w, h, radius, inset](float x, float y) {
    float d = 1e9f;
    for (const Stroke &stroke : glyph.strokes)
      for (size_t i = 0; i + 1 < stroke.size(); ++i) {
        const float ax = inset + stroke[i].x * (w - 2 * inset);
        const float ay = stroke[i].y * h;
        const float bx = inset + stroke[i + 1].x * (w - 2 * inset);
        const float by = stroke[i + 1].y * h;
        d = std::min(d, distance::capsule(x, y, ax, ay, bx, by, radius));
      }
    return d;
  };
  // Taking 2 off the distance grows the shape by two pixels. It must be filled first, so that the
  // white leaves just that rim showing.
  c.fill([&shape](float x, float y) { return shape(x, y) - 2.0f; }, Rgba(0.15f, 0.15f, 0.15f, 1));
  c.fill(shape, Rgba(1, 1, 1, 1));
  return c;
}

} // namespace

std::vector<ArtCell> drawDigitArt() {
  const double scale = HEIGHT_PIXELS / GLYPH_UNITS;
  std::vector<ArtCell> cells;
  for (const Glyph &glyph : glyphs()) {
    // An advance of 270 gives 67.3, so 67 pixels; the cell still carries the unrounded scale.
    const int width = (int)std::lround(glyph.advance * scale);
    cells.push_back({glyph.name, drawGlyph(glyph, width), scale});
  }
  return cells;
}

std::vector<std::string> digitCellNames() {
  std::vector<std::string> names;
  for (const Glyph &glyph : glyphs())
    names.push_back(glyph.name);
  return names;
}
