#include "HudBarArt.h"

#include "Distance.h"

namespace {

// Raw pixels: 158.5 picture units, the height the widgets' height maps onto.
const int BAR_HEIGHT = 317;

const Rgba kOutline = Rgba::hex("081c2e");
const Rgba kRim = Rgba::hex("5aa2d4");

Canvas::Paint verticalGradient(Rgba top, Rgba bottom, float y1, float y2) {
  return [=](float, float y) { return Rgba::mix(top, bottom, (y - y1) / (y2 - y1)); };
}

// Every rounded corner ends inside the picture's end columns, so the columns
// between the cuts are all alike and stretch without seams.
Canvas growthFrame() {
  // Ends of 163 raw pixels; the fill lies from 110 to width - 110 across and
  // from 238 down, as the widget places it.
  const int W = 688;
  Canvas c(W, BAR_HEIGHT);
  // A soft plate that keeps the white size text readable over the level.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 20, 6, W - 20, 232, 100); },
         Rgba(0.03f, 0.11f, 0.18f, 0.45f), 6.0f);
  // The trough: outline, rim and the dark channel the fill covers.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 84, 214, W - 84, 314, 50); }, kOutline);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 92, 222, W - 92, 306, 42); }, kRim);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 106, 234, W - 106, 294, 30); }, kOutline);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 110, 238, W - 110, 290, 26); },
         verticalGradient(Rgba::hex("0a2238"), Rgba::hex("1d4d78"), 238, 290));
  return c;
}

Canvas growthFill() {
  // As tall as the trough's channel; ends of 121 raw pixels, middle 121..154.
  const int W = 275, H = 52;
  Canvas c(W, H);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 0, 0, W, H, 26); },
         verticalGradient(Rgba::hex("b4f56a"), Rgba::hex("2f9a2b"), 0, H));
  // A gloss along the top.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 10, 5, W - 10, 22, 9); },
         Rgba(1, 1, 1, 0.35f));
  return c;
}

Canvas inGameBar() {
  // Ends of 193 raw pixels each (cuts 193 and 512).
  const int W = 705;
  Canvas c(W, BAR_HEIGHT);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 6, 6, W - 6, BAR_HEIGHT - 6, 120); }, kOutline);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 14, 14, W - 14, BAR_HEIGHT - 14, 112); }, kRim);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 24, 24, W - 24, BAR_HEIGHT - 24, 102); },
         verticalGradient(Rgba::hex("1f5a8c"), Rgba::hex("0b2a45"), 24, BAR_HEIGHT - 24));
  return c;
}

} // namespace

std::vector<ArtCell> drawHudBarArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"gui_growthbar", growthFrame(), 1.0});
  cells.push_back({"gui_growthbar_bar", growthFill(), 1.0});
  cells.push_back({"gui_ingamebar", inGameBar(), 1.0});
  return cells;
}

std::vector<std::string> hudBarCellNames() {
  std::vector<std::string> names;
  for (const ArtCell &cell : drawHudBarArt())
    names.push_back(cell.name);
  return names;
}
