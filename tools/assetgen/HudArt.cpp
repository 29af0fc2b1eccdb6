#include "HudArt.h"

namespace {

const int SIDE = 32;

Canvas solidWhite() {
  Canvas c(SIDE, SIDE);
  c.fill([](float, float) { return -1.0f; }, Rgba(1, 1, 1, 1));
  return c;
}

} // namespace

std::vector<ArtCell> drawHudArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"injureclear", solidWhite(), 1.0});
  cells.push_back({"white", solidWhite(), 1.0});
  return cells;
}

std::vector<std::string> hudCellNames() {
  std::vector<std::string> names;
  for (const ArtCell &cell : drawHudArt())
    names.push_back(cell.name);
  return names;
}
