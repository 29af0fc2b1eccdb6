/*
 * Draws the play screen's overlay pictures as atlas cells at full scale. The list built in
 * drawHudArt is the single source for both the pictures and their names.
 */
#include "HudArt.h"

#include "Distance.h"

namespace {

const int SIDE = 32;

Canvas solidWhite() {
  Canvas c(SIDE, SIDE);
  // A constant negative distance puts every pixel inside the shape, so no soft edge appears when
  // the tile is stretched.
  c.fill([](float, float) { return -1.0f; }, Rgba(1, 1, 1, 1));
  return c;
}

// A red sign with a white exclamation mark, at the size it is drawn at on a
// 1920 x 1080 display.
Canvas deadlyWarning() {
  const float w = 24.0f, h = 78.0f;
  Canvas c((int)w, (int)h);
  c.fill([=](float x, float y) { return distance::roundedRect(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 6.0f); },
         Rgba::hex("5a0a0a"));
  c.fill([=](float x, float y) { return distance::roundedRect(x, y, 2.5f, 2.5f, w - 2.5f, h - 2.5f, 4.5f); },
         [=](float, float y) { return Rgba::mix(Rgba::hex("ff3a2a"), Rgba::hex("c01010"), y / h); });
  // The stroke covers y 10 to 52 and the dot 57.5 to 66.5, leaving a gap of 5.5 between them.
  c.fill([=](float x, float y) { return distance::capsule(x, y, w / 2, 14.0f, w / 2, 48.0f, 4.0f); },
         Rgba(1, 1, 1));
  c.fill([=](float x, float y) { return distance::circle(x, y, w / 2, 62.0f, 4.5f); }, Rgba(1, 1, 1));
  return c;
}

} // namespace

std::vector<ArtCell> drawHudArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"injureclear", solidWhite(), 1.0});
  cells.push_back({"white", solidWhite(), 1.0});
  cells.push_back({"deadlywarning", deadlyWarning(), 1.0});
  return cells;
}

std::vector<std::string> hudCellNames() {
  std::vector<std::string> names;
  for (const ArtCell &cell : drawHudArt())
    names.push_back(cell.name);
  return names;
}
