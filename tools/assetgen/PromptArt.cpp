/*
 * Paints the pause button, the two row panels and the two creature rings of the level prompts, and
 * holds the texts that go with them. Panels and rings each come from one function called with
 * different colours, so the eat and don't-eat versions keep the same shape.
 */
#include "PromptArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"

namespace {

const Rgba kOutline = Rgba::hex("081c2e");

// Two bars on a round button.
Canvas pauseButton() {
  const int S = 94;
  Canvas c(S, S);
  // Drawn first and 3 pixels lower than the button, at y 50 instead of 47, so that only its lower
  // edge shows as a shadow.
  c.fill([](float x, float y) { return distance::circle(x, y, 47, 50, 44); }, Rgba(0, 0, 0, 0.35f), 4);
  c.fill([](float x, float y) { return distance::circle(x, y, 47, 47, 44); }, kOutline);
  c.fill([](float x, float y) { return distance::circle(x, y, 47, 47, 39); },
         [](float, float y) { return Rgba::mix(Rgba::hex("5fb4ee"), Rgba::hex("1f5f9c"), y / 94.0f); });
  // The two bars mirror each other about x = 47: 30 to 42 and 52 to 64, with 10 pixels between
  // them.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 30, 27, 42, 67, 3); }, Rgba(1, 1, 1, 1));
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 52, 27, 64, 67, 3); }, Rgba(1, 1, 1, 1));
  return c;
}

// A rounded panel of 200 raw pixels stored at 100: its corners stay within
// the 42-pixel borders.
Canvas rowPanel(const Rgba &fill, const Rgba &rim) {
  Canvas c(100, 100);
  // Inset and corner radius change together, from 2 and 16 to 5 and 13, which keeps the rim 3
  // pixels wide round the corners too. The corners end at 2 + 16 = 18 stored pixels, inside the
  // border's 21.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 2, 2, 98, 98, 16); }, rim);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 5, 5, 95, 95, 13); }, fill);
  return c;
}

// A ring around a creature's cell, with a cross over it for the don't-eat row.
Canvas ring(const Rgba &colour, bool crossed) {
  const int S = 150;
  Canvas c(S, S);
  c.stroke([](float x, float y) { return distance::circle(x, y, 75, 75, 68); }, 6, colour);
  // The bar's ends lie 48 pixels from the middle on each axis, about 67.9 along the diagonal, so
  // they meet the ring's radius of 68.
  if (crossed)
    c.fill([](float x, float y) { return distance::capsule(x, y, 27, 123, 123, 27, 3); }, colour.withAlpha(0.8f));
  return c;
}

} // namespace

std::vector<ArtCell> drawPromptArt() {
  return {
      {"gui_pause", pauseButton(), 1.0},
      {"eatslice", rowPanel(Rgba::hex("1d4a2a", 0.85f), Rgba::hex("9be3a6")), 0.5},
      {"donteatslice", rowPanel(Rgba::hex("4a1d1d", 0.85f), Rgba::hex("f0a0a0")), 0.5},
      {"eatcircle", ring(Rgba::hex("c9ffcc"), false), 1.0},
      {"donteatcircle", ring(Rgba::hex("fcc2c2"), true), 1.0},
  };
}

const std::vector<std::pair<const char *, const char *>> &promptStrings() {
  static const std::vector<std::pair<const char *, const char *>> list = {
      {"playlevelwindowplaybutton", "Play"},
      {"continuelevel", "You left %1% part-way. Continue where you were, or restart it?"},
      {"failurewindowtitle", "Level failed"},
      {"retry", "Retry"},
      {"retrytip", "Play the level again"},
      {"retrylevelselect", "Level Select"},
      {"retrylevelselecttip", "Back to the levels of this world"},
      {"continue", "Continue"},
  };
  return list;
}
