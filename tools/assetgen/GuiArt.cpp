#include "GuiArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"

using distance::Point;

namespace {

const Rgba kNavy = Rgba::hex("0b2a45");
const Rgba kShadow = Rgba(0, 0, 0, 0.4f);

Canvas::Paint verticalGradient(Rgba top, Rgba bottom, float y1, float y2) {
  return [=](float, float y) { return Rgba::mix(top, bottom, (y - y1) / (y2 - y1)); };
}

// A rounded box with a drop shadow, an outline and a vertical gradient.
void drawBox(Canvas &c, float x1, float y1, float x2, float y2, float radius, float outline, Rgba top, Rgba bottom,
             float shadowOffset, float shadowSoftness) {
  if (shadowOffset > 0.0f)
    c.fill([=](float x, float y) { return distance::roundedRect(x, y - shadowOffset, x1, y1, x2, y2, radius); },
           kShadow, shadowSoftness);
  c.fill([=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); }, kNavy);
  float r = std::max(radius - outline, 1.0f);
  c.fill([=](float x, float y) {
    return distance::roundedRect(x, y, x1 + outline, y1 + outline, x2 - outline, y2 - outline, r);
  },
         verticalGradient(top, bottom, y1 + outline, y2 - outline));
}

Canvas button(bool pressed) {
  Canvas c(319, 232);
  float shift = pressed ? 6.0f : 0.0f;
  float x1 = 8, y1 = 14 + shift, x2 = 311, y2 = 206 + shift;
  Rgba top = pressed ? Rgba::hex("2c7fc4") : Rgba::hex("62c0f4");
  Rgba bottom = pressed ? Rgba::hex("185a94") : Rgba::hex("1f6fb8");
  drawBox(c, x1, y1, x2, y2, 96, 7, top, bottom, pressed ? 4.0f : 10.0f, 12.0f);
  // A gloss on the upper half.
  float glossAlpha = pressed ? 0.18f : 0.42f;
  c.fill([=](float x, float y) { return distance::roundedRect(x, y, x1 + 16, y1 + 12, x2 - 16, y1 + 92, 72); },
         verticalGradient(Rgba(1, 1, 1, glossAlpha), Rgba(1, 1, 1, 0.04f), y1 + 12, y1 + 92));
  return c;
}

// Dialog titles are drawn from 9 units below the frame's top edge (their
// line box reaching above the capitals), so the rim keeps to the top few
// units of the top border; the shadow below keeps its room.
Canvas windowFrame() {
  Canvas c(238, 218);
  c.fill([](float x, float y) { return distance::roundedRect(x, y - 6, 12, 2, 226, 206, 44); }, kShadow, 10);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 12, 2, 226, 206, 44); }, Rgba::hex("081c2e"));
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 16, 5, 222, 202, 40); }, Rgba::hex("55a5de"));
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 26, 13, 212, 192, 30); }, Rgba::hex("081c2e"));
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 28, 15, 210, 190, 28); }, Rgba::hex("163f63"));
  return c;
}

// The panel's edge runs along the rectangle's own edge: what is laid out
// near it (the victory grid's creatures come within 5 units) stays inside.
Canvas groupBox() {
  Canvas c(134, 118);
  auto box = [](float x, float y) { return distance::roundedRect(x, y, 1, 1, 133, 117, 24); };
  c.fill(box, Rgba(0, 0, 0, 0.32f));
  c.fill([](float x, float y) { return std::fabs(distance::roundedRect(x, y, 2.5f, 2.5f, 131.5f, 115.5f, 23)) - 1.0f; },
         Rgba(1, 1, 1, 0.35f));
  return c;
}

Canvas slider() {
  Canvas c(128, 48);
  c.fill([](float x, float y) { return distance::roundedRect(x, y - 3, 6, 8, 122, 40, 14); }, kShadow, 4);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 6, 8, 122, 40, 14); }, kNavy);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 10, 12, 118, 36, 10); },
         verticalGradient(Rgba::hex("0a2238"), Rgba::hex("2f6fa3"), 12, 36));
  return c;
}

Canvas sliderKnob() {
  Canvas c(116, 116);
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 62, 36); }, kShadow, 7);
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 36); }, kNavy);
  // A blue face, so that the level buttons' white numbers stand out on it.
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 32); },
         verticalGradient(Rgba::hex("6cc0f4"), Rgba::hex("1f63a8"), 26, 90));
  c.fill([](float x, float y) { return distance::circle(x, y, 50, 46, 12); }, Rgba(1, 1, 1, 0.3f), 6);
  return c;
}

Canvas backButton() {
  Canvas c(116, 116);
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 63, 50); }, kShadow, 8);
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 50); }, Rgba::hex("4a2400"));
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 45); },
         verticalGradient(Rgba::hex("fbb84a"), Rgba::hex("d8691a"), 13, 103));
  std::vector<Point> arrow = {{32, 58}, {56, 34}, {56, 48}, {82, 48}, {82, 68}, {56, 68}, {56, 82}};
  c.fill([arrow](float x, float y) { return distance::polygon(x, y, arrow) - 2.5f; }, Rgba::hex("4a2400"));
  c.fill([arrow](float x, float y) { return distance::polygon(x, y, arrow); }, Rgba(1, 1, 1));
  return c;
}

// Check boxes are drawn at a quarter of their raw size: 224 raw pixels make
// a 56-unit box on the design canvas.
Canvas checkBox() {
  Canvas c(112, 112);
  drawBox(c, 10, 8, 102, 100, 20, 6, Rgba::hex("ffffff"), Rgba::hex("c9dced"), 4.0f, 5.0f);
  return c;
}

// Drawn 9 and 5 units right of and below the box's corner, so the tick is
// placed up and left in its picture; its long stroke reaches past the box.
Canvas checkTick() {
  Canvas c(112, 112);
  auto tick = [](float x, float y) {
    return std::min(distance::capsule(x, y, 22, 52, 40, 72, 0), distance::capsule(x, y, 40, 72, 84, 16, 0));
  };
  c.fill([tick](float x, float y) { return tick(x, y) - 12.0f; }, kNavy);
  c.fill([tick](float x, float y) { return tick(x, y) - 8.0f; }, Rgba::hex("3fbf4f"));
  return c;
}

// A small square button with a triangle; direction 0 up, 1 down, 2 left, 3 right.
Canvas scrollArrow(int direction, bool pressed) {
  Canvas c(32, 32);
  drawBox(c, 1, 1, 31, 31, 6, 2, pressed ? Rgba::hex("1d4f7a") : Rgba::hex("4a9ad8"),
          pressed ? Rgba::hex("163f63") : Rgba::hex("24649e"), 0, 1);
  float s = pressed ? 1.0f : 0.0f;
  std::vector<Point> t;
  switch (direction) {
  case 0:
    t = {{16, 9 + s}, {24, 21 + s}, {8, 21 + s}};
    break;
  case 1:
    t = {{8, 11 + s}, {24, 11 + s}, {16, 23 + s}};
    break;
  case 2:
    t = {{9, 16 + s}, {21, 8 + s}, {21, 24 + s}};
    break;
  default:
    t = {{11, 8 + s}, {23, 16 + s}, {11, 24 + s}};
    break;
  }
  c.fill([t](float x, float y) { return distance::polygon(x, y, t); }, Rgba(1, 1, 1));
  return c;
}

Canvas scrollingIndicator() {
  Canvas c(48, 96);
  auto chevron = [](float x, float y) {
    return std::min(distance::capsule(x, y, 14, 18, 34, 48, 0), distance::capsule(x, y, 34, 48, 14, 78, 0));
  };
  c.fill([chevron](float x, float y) { return chevron(x, y) - 9.0f; }, kNavy.withAlpha(0.8f));
  c.fill([chevron](float x, float y) { return chevron(x, y) - 6.0f; }, Rgba(1, 1, 1));
  return c;
}

// Cursors: a white body with a dark rim, so they read on light and dark screens.
Canvas cursor(int width, int height, const Canvas::Distance &shape, Rgba body, Rgba rim) {
  Canvas c(width, height);
  c.fill([shape](float x, float y) { return shape(x, y) - 1.5f; }, rim);
  c.fill(shape, body);
  return c;
}

Canvas arrowCursor() {
  std::vector<Point> arrow = {{2, 2}, {2, 26}, {8, 20.5f}, {12.5f, 30}, {16.5f, 28}, {12, 18.5f}, {20, 18.5f}};
  return cursor(32, 32, [arrow](float x, float y) { return distance::polygon(x, y, arrow); }, Rgba(1, 1, 1),
                Rgba(0, 0, 0));
}

Canvas handCursor() {
  auto hand = [](float x, float y) {
    float d = distance::capsule(x, y, 15, 5.5f, 15, 16, 3.2f);
    d = std::min(d, distance::capsule(x, y, 19.8f, 13.5f, 19.8f, 18, 3.0f));
    d = std::min(d, distance::capsule(x, y, 24.5f, 15, 24.5f, 19, 2.8f));
    d = std::min(d, distance::capsule(x, y, 6.5f, 19, 11, 23, 2.8f));
    d = std::min(d, distance::roundedRect(x, y, 10, 14, 27.5f, 30, 5));
    return d;
  };
  Canvas c = cursor(32, 32, hand, Rgba(1, 1, 1), Rgba(0, 0, 0));
  // Creases between the fingers.
  c.fill([](float x, float y) { return distance::capsule(x, y, 17.5f, 15, 17.5f, 19, 0.5f); }, Rgba(0, 0, 0, 0.6f));
  c.fill([](float x, float y) { return distance::capsule(x, y, 22.2f, 16.5f, 22.2f, 20, 0.5f); },
         Rgba(0, 0, 0, 0.6f));
  return c;
}

Canvas caretCursor() {
  auto beam = [](float x, float y) {
    float d = distance::capsule(x, y, 7.5f, 3, 7.5f, 21, 1.0f);
    d = std::min(d, distance::capsule(x, y, 4, 2.5f, 11, 2.5f, 1.0f));
    return std::min(d, distance::capsule(x, y, 4, 21.5f, 11, 21.5f, 1.0f));
  };
  return cursor(16, 24, beam, Rgba(0, 0, 0), Rgba(1, 1, 1));
}

} // namespace

std::vector<ArtCell> drawGuiArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"gui_button", button(false), 0.5});
  cells.push_back({"gui_button_down", button(true), 0.5});
  cells.push_back({"slicewindow", windowFrame(), 0.5});
  cells.push_back({"slicegroupboxdark", groupBox(), 0.5});
  cells.push_back({"gui_slider", slider(), 0.5});
  cells.push_back({"gui_slider_button_up", sliderKnob(), 1.0});
  cells.push_back({"gui_goback", backButton(), 1.0});
  cells.push_back({"gui_checkbox_up_big", checkBox(), 0.5});
  cells.push_back({"gui_checkbox_selected_big", checkTick(), 0.5});
  static const char *directions[4] = {"up", "down", "left", "right"};
  for (int d = 0; d < 4; d++) {
    cells.push_back({std::string("gui_") + directions[d] + "_scroll_up", scrollArrow(d, false), 1.0});
    cells.push_back({std::string("gui_") + directions[d] + "_scroll_down", scrollArrow(d, true), 1.0});
  }
  cells.push_back({"scrolling_indicator", scrollingIndicator(), 1.0});
  cells.push_back({"gui_arrow_cursor", arrowCursor(), 1.0});
  cells.push_back({"gui_hand_cursor", handCursor(), 1.0});
  cells.push_back({"gui_carret_cursor", caretCursor(), 1.0});
  return cells;
}
