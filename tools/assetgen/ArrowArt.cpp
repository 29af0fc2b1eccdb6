/*
 * Draws white shapes from signed distances, negative inside, onto small canvases. The arrow and
 * its underlay use the same outline function, so a change to the corners moves both.
 */
#include "ArrowArt.h"

#include "Distance.h"

namespace {

// The arrow and its underlay share one frame, so that both drawn centred at
// one scale line up.
const int ARROW_WIDTH = 64, ARROW_HEIGHT = 48;
const int RETICLE_SIDE = 32;

const std::vector<distance::Point> &arrowCorners() {
  static const std::vector<distance::Point> corners = {
      {8, 18}, {34, 18}, {34, 8}, {58, 24}, {34, 40}, {34, 30}, {8, 30}};
  return corners;
}

float arrowShape(float x, float y) { return distance::polygon(x, y, arrowCorners()); }

Canvas arrow() {
  Canvas c(ARROW_WIDTH, ARROW_HEIGHT);
  c.fill(arrowShape, Rgba(1, 1, 1, 1));
  return c;
}

Canvas underlay() {
  Canvas c(ARROW_WIDTH, ARROW_HEIGHT);
  // Taking 4 from the distance pushes the edge out by 4 units: the tip goes from x 58 to 62, still
  // inside the 64 wide frame.
  c.fill([](float x, float y) { return arrowShape(x, y) - 4.0f; }, Rgba(1, 1, 1, 1), 3.0f);
  return c;
}

Canvas reticleCorner() {
  Canvas c(RETICLE_SIDE, RETICLE_SIDE);
  const float in = 5.0f, end = 27.0f, half = 2.5f;
  // Both strokes start at (5, 5), so their round ends merge into one corner.
  c.fill([=](float x, float y) { return distance::capsule(x, y, in, in, end, in, half); },
         Rgba(1, 1, 1, 1));
  c.fill([=](float x, float y) { return distance::capsule(x, y, in, in, in, end, half); },
         Rgba(1, 1, 1, 1));
  return c;
}

} // namespace

std::vector<ArtCell> drawArrowArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"helperarrow", arrow(), 1.0});
  cells.push_back({"helperarrowback", underlay(), 1.0});
  cells.push_back({"reticle", reticleCorner(), 1.0});
  return cells;
}

std::vector<std::string> arrowCellNames() {
  std::vector<std::string> names;
  // Draws everything again just to read the names, which keeps the two lists equal.
  for (const ArtCell &cell : drawArrowArt())
    names.push_back(cell.name);
  return names;
}
