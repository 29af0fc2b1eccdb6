/*
 * Draws the two idle poses of one creature from a single function whose squash value widens the
 * body and lowers it by the same share. Later fills cover earlier ones, so the order runs shadow,
 * outline, body, eyes, mouth.
 */
#include "AnimationArt.h"

#include <cmath>

#include "Distance.h"

namespace {

// An ellipse by its centre and radii, as a signed distance good enough for soft art.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

Canvas blob(float squash) {
  Canvas c(96, 96);
  // A squash of 0.18 gives radii of 42.48 and 29.52 and moves cy from 54 to 60.48. The lowest
  // point stays at y 90 in both poses, so the creature does not leave its shadow.
  float rx = 36.0f * (1.0f + squash), ry = 36.0f * (1.0f - squash);
  float cy = 90.0f - ry;
  c.fill([=](float x, float y) { return ellipse(x, y, 48, 92, rx * 0.9f, 5); }, Rgba(0, 0, 0, 0.3f), 4);
  c.fill([=](float x, float y) { return ellipse(x, y, 48, cy, rx, ry); }, Rgba::hex("0b2a45"));
  c.fill([=](float x, float y) { return ellipse(x, y, 48, cy, rx - 3, ry - 3); },
         [=](float, float y) {
           return Rgba::mix(Rgba::hex("8be36a"), Rgba::hex("3f9d2f"), (y - (cy - ry)) / (2 * ry));
         });
  // Eyes and a mouth.
  for (float ex : {36.0f, 60.0f}) {
    c.fill([=](float x, float y) { return distance::circle(x, y, ex, cy - ry * 0.25f, 7); }, Rgba(1, 1, 1));
    c.fill([=](float x, float y) { return distance::circle(x, y, ex + 1.5f, cy - ry * 0.2f, 3.5f); },
           Rgba::hex("0b2a45"));
  }
  c.fill([=](float x, float y) { return ellipse(x, y, 48, cy + ry * 0.3f, 10 + 8 * squash, 4); }, Rgba::hex("0b2a45"));
  return c;
}

} // namespace

std::vector<ArtCell> drawAnimationArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"blob0", blob(0.0f), 1.0});
  cells.push_back({"blob1", blob(0.18f), 1.0});
  return cells;
}
