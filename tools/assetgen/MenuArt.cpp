/*
 * Draws the menu's buttons, stars and title pictures from distance functions and gives the menu
 * its English texts. The small pictures are returned as atlas cells, while the title is drawn at
 * two sizes and written straight to PNG files through writePicture. Shapes are painted one over
 * another, so the order of the fill calls decides what is seen.
 */
#include "MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Distance.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

namespace {

const Rgba kOutline = Rgba::hex("081c2e");

// A five-pointed star centred in a square of side `size`.
std::vector<distance::Point> starCorners(float size, float inset) {
  std::vector<distance::Point> corners;
  // The centre lies below the middle because the lower points reach down only 0.81 of the radius.
  // For size 100 and no inset the star spans y 3 to about 93.
  const float cx = size * 0.5f, cy = size * 0.53f;
  const float outer = size * 0.5f - inset, inner = outer * 0.45f;
  for (int i = 0; i < 10; i++) {
    // Starts straight up and turns 36 degrees a step, with outer and inner corners in turn.
    float angle = (float)(-M_PI / 2 + i * M_PI / 5);
    float r = (i % 2 == 0) ? outer : inner;
    corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return corners;
}

Canvas star(int size) {
  Canvas c(size, size);
  // The outline is inset by 1 pixel and the body by 6 percent of the size, 10.2 pixels at 170; the
  // difference shows as the dark rim. Below a size of 17 the body would cover the outline.
  std::vector<distance::Point> outline = starCorners((float)size, 1.0f);
  std::vector<distance::Point> body = starCorners((float)size, size * 0.06f);
  c.fill([outline](float x, float y) { return distance::polygon(x, y, outline); }, Rgba::hex("6b4a00"));
  c.fill([body](float x, float y) { return distance::polygon(x, y, body); },
         [size](float, float y) { return Rgba::mix(Rgba::hex("fff27a"), Rgba::hex("f2a900"), y / size); });
  return c;
}

// Two arrows chasing each other round a circle.
Canvas changeButton() {
  const int S = 100;
  Canvas c(S, S);
  c.fill([](float x, float y) { return distance::circle(x, y, 50, 50, 48); }, kOutline);
  c.fill([](float x, float y) { return distance::circle(x, y, 50, 50, 42); }, Rgba::hex("2f7fc0"));
  // The ring has to be painted before the strip in the face's blue, which cuts it open at top and
  // bottom, and the arrow heads come last so that the strip cannot cut them.
  c.stroke([](float x, float y) { return distance::circle(x, y, 50, 50, 24); }, 8, Rgba(1, 1, 1, 1));
  // Gaps and heads on opposite sides.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 44, 18, 56, 82, 0); }, Rgba::hex("2f7fc0"));
  // The heads are centred on the ring, at y 26 and 74, 24 above and below the middle. The upper
  // one points right and the lower one left, so both turn clockwise.
  c.fill([](float x, float y) { return distance::polygon(x, y, {{56, 12}, {70, 26}, {56, 40}}); }, Rgba(1, 1, 1, 1));
  c.fill([](float x, float y) { return distance::polygon(x, y, {{44, 60}, {30, 74}, {44, 88}}); }, Rgba(1, 1, 1, 1));
  return c;
}

// A sky, a ground and a round creature in the middle, drawn at any size.
Canvas title(int width, int height) {
  Canvas c(width, height);
  float w = (float)width, h = (float)height;
  // A constant negative distance counts as inside everywhere, so the sky fills the whole canvas.
  c.fill([](float, float) { return -1.0f; },
         [h](float, float y) { return Rgba::mix(Rgba::hex("7cc8f2"), Rgba::hex("e6f6ff"), y / h); });
  // Only the top of a huge circle shows: its centre is at 2.1 and its radius 1.35 heights, so the
  // hill peaks at three quarters of the way down.
  c.fill([w, h](float x, float y) { return distance::circle(x, y, w * 0.5f, h * 2.1f, h * 1.35f); },
         Rgba::hex("5bb04a"));
  // The radius depends on the height alone, so the creature stays round at any proportions of the
  // picture.
  float r = h * 0.16f, cx = w * 0.28f, cy = h * 0.66f;
  c.fill([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, Rgba::hex("8a8fa0"));
  c.fill([=](float x, float y) { return distance::circle(x, y, cx + r * 0.35f, cy - r * 0.3f, r * 0.22f); },
         Rgba(1, 1, 1, 1));
  c.fill([=](float x, float y) { return distance::circle(x, y, cx + r * 0.42f, cy - r * 0.3f, r * 0.1f); },
         kOutline);
  return c;
}

bool writePicture(const Canvas &canvas, const std::string &path, std::vector<std::string> &errors) {
  std::vector<uint32_t> pixels = canvas.toPixels();
  uint32_t *owned = KImage::allocatePixels(canvas.width(), canvas.height());
  if (!owned) {
    errors.push_back("no memory for " + path);
    return false;
  }
  // The pixels are copied into a buffer from KImage's own allocator, which is then handed to the
  // image; nothing here frees it.
  std::copy(pixels.begin(), pixels.end(), owned);
  KImage image;
  image.setPixels(canvas.width(), canvas.height(), true, owned);
  unsigned char *png = nullptr;
  size_t size = 0;
  KImageHandlerPng encoder;
  if (!encoder.encode(&png, &size, &image, 0)) {
    errors.push_back("cannot encode " + path);
    return false;
  }
  // The picture goes to a temporary name and takes its real one only when all of it is written, so
  // a failed write does not leave half a file under the real name.
  std::string temp = path + ".tmp";
  FILE *file = std::fopen(temp.c_str(), "wb");
  bool ok = file && std::fwrite(png, 1, size, file) == size;
  // The close comes first in the condition so that it happens even after a short write; its own
  // result counts because buffered data may fail only then.
  if (file)
    ok = std::fclose(file) == 0 && ok;
  delete[] png;
  std::error_code failed;
  if (ok)
    std::filesystem::rename(temp, path, failed);
  if (!ok || failed) {
    // The result of this clean-up is not looked at, since the failure is reported in any case and
    // there may be no temporary file.
    std::filesystem::remove(temp, failed);
    errors.push_back("cannot write " + path);
    return false;
  }
  return true;
}

} // namespace

std::vector<ArtCell> drawMenuArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"gui_change", changeButton(), 1.0});
  cells.push_back({"gui_star", star(170), 1.0});
  cells.push_back({"gui_star_small", star(58), 1.0});
  return cells;
}

const std::vector<std::pair<const char *, const char *>> &menuStrings() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::pair<const char *, const char *>> strings = {
      {"singleplayer", "One Player"},
      {"twoplayer", "Two Players"},
      {"galleriesbutton", "Galleries"},
      {"quit", "Quit"},
      {"copyrightnotice", "(c) The Munchora team"},
      {"profilewelcome", "Welcome, %1%!"},
      {"changeplayertip", "Change player"},
      {"confirmexit", "Do you really want to quit?"},
      {"nottabletclicktogo", "You switched click-to-go off. Are you playing on a tablet?"},
  };
  return strings;
}

bool writeMenuTitlePictures(const std::string &baseFolder, std::vector<std::string> &errors) {
  // The path is joined as plain text, so a base folder that is not empty must end in a slash.
  std::string graphics = baseFolder + "assets/built/graphics/";
  std::error_code failed;
  // The error is not read here: a folder that could not be made shows up as a failed write of the
  // pictures below.
  std::filesystem::create_directories(graphics, failed);
  bool ok = writePicture(title(MENU_TITLE_WIDTH, MENU_TITLE_HEIGHT), graphics + "gui_mainscreentitle.png", errors);
  // The call stands before the "&& ok" so that the second picture is tried even if the first
  // failed, and errors names both.
  ok = writePicture(title(MENU_TITLE_HIGH_RES_WIDTH, MENU_TITLE_HIGH_RES_HEIGHT),
                    graphics + "gui_mainscreentitle_high_res.png", errors) &&
       ok;
  return ok;
}
