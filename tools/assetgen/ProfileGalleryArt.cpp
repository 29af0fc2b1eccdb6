/*
 * Paints two round arrow buttons and a question mark in code and hands out a fixed table of
 * interface texts. Each picture is a Canvas filled with distance shapes, where a later fill covers
 * an earlier one, so the order of the fills is the order of the layers. The finished canvases go
 * into cells under the names by which the pictures are known.
 */
#include "ProfileGalleryArt.h"

#include <cmath>

#include "Distance.h"

namespace {

const Rgba kOutline = Rgba::hex("081c2e");

// A round button with a white arrow head pointing left or right.
Canvas arrow(bool right) {
  const int S = 116;
  Canvas c(S, S);
  // The dark disc of radius 56 goes down before the blue one of radius 50, which leaves a rim 6
  // pixels wide. Swapped, the dark disc would hide the blue.
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 56); }, kOutline);
  c.fill([](float x, float y) { return distance::circle(x, y, 58, 58, 50); },
         [](float, float y) { return Rgba::mix(Rgba::hex("5fb2ea"), Rgba::hex("1f5f9a"), y / 116.0f); });
  // The left head is the right one mirrored about x = 58, the button's middle: 44 becomes 72 and
  // 84 becomes 32. Move both lists together.
  std::vector<distance::Point> head = right ? std::vector<distance::Point>{{44, 30}, {84, 58}, {44, 86}}
                                            : std::vector<distance::Point>{{72, 30}, {32, 58}, {72, 86}};
  c.fill([head](float x, float y) { return distance::polygon(x, y, head); }, Rgba(1, 1, 1, 1));
  return c;
}

// The hook of a question mark as a chain of capsules round an arc, its
// stem and its dot.
Canvas questionMark() {
  const int S = 128;
  Canvas c(S, S);
  const float cx = 64, cy = 44, r = 26, thick = 11;
  const Rgba white(1, 1, 1, 1);
  // From the left end, over the top, down the right side.
  const int steps = 14;
  // With y growing downwards, the arc starts just above the left end at 1.05 pi and sweeps 1.4 pi,
  // or 252 degrees, so each of the 14 capsules covers 18 degrees.
  const float from = (float)M_PI * 1.05f, to = (float)M_PI * 2.45f;
  for (int i = 0; i < steps; i++) {
    float a = from + (to - from) * i / steps;
    // Taken from i + 1, this is the next capsule's start angle too, so neighbours share an end
    // point and the hook has no gaps.
    float b = from + (to - from) * (i + 1) / steps;
    float ax = cx + r * std::cos(a), ay = cy + r * std::sin(a);
    float bx = cx + r * std::cos(b), by = cy + r * std::sin(b);
    c.fill([=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, thick); }, white);
  }
  // The arc's last point, about (68, 70), is worked out again here so that the stem begins exactly
  // where the hook stops.
  const float endX = cx + r * std::cos(to), endY = cy + r * std::sin(to);
  c.fill([=](float x, float y) { return distance::capsule(x, y, endX, endY, 64, 86, thick); }, white);
  c.fill([](float x, float y) { return distance::circle(x, y, 64, 112, 12); }, white);
  return c;
}

} // namespace

std::vector<ArtCell> drawProfileGalleryArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"gui_gallery_left", arrow(false), 1.0});
  cells.push_back({"gui_gallery_right", arrow(true), 1.0});
  cells.push_back({"gui_question_mark", questionMark(), 1.0});
  return cells;
}

const std::vector<std::pair<const char *, const char *>> &profileGalleryStrings() {
  // Built on the first call and kept, so the returned reference stays valid afterwards. A
  // translation or rewording has to keep the %1% and %2% marks.
  static const std::vector<std::pair<const char *, const char *>> strings = {
      // The pause menu.
      {"gamepausedtitle", "Paused"},
      {"resume", "Resume"},
      {"resumetip", "Back to the level"},
      {"restart", "Restart"},
      {"restarttip", "Start the level again"},
      {"options", "Options"},
      {"pauselevelselect", "Level Select"},
      {"pauselevelselecttip", "Leave the level for the level select"},
      {"mainmenu", "Main Menu"},
      {"mainmenutip", "Back to the main menu"},
      // The profile screens.
      {"changeplayertitle", "Change Player"},
      {"editname", "Edit Name"},
      {"editnametip", "Rename the selected player"},
      {"deleteplayer", "Delete Player"},
      {"deleteplayertip", "Delete the selected player"},
      {"newplayer", "New Player"},
      {"newplayertip", "Make a new player"},
      {"cancel", "Cancel"},
      {"enternamelabel", "Enter your name:"},
      {"namealreadyexists", "That name already exists"},
      {"deleteplayerlabel", "Delete the player %1% and everything %1% has done?"},
      {"deleteplayeryestip", "Delete %1% for good"},
      {"deleteplayernotip", "Keep the player"},
      // The galleries.
      {"galleryselectwindowtitle", "Galleries"},
      {"galleryeaten", "You have eaten %1% things"},
      {"worldgalleryeaten", "Eaten in this world: %1%"},
      {"gallerypagenumber", "%1%/%2%"},
      {"gallerynumeaten", "Eaten: %1%"},
      {"galleryunknownitem", "Not yet eaten"},
      // World 5 under its hub's name.
      {"clay_worldname", "Clay"},
  };
  return strings;
}
