/*
 * Draws the logo once on a single canvas, cuts it into side-by-side PNG tiles and writes an XML
 * file that says where each tile goes. writeLogoArt drives it all: drawLogo makes the picture,
 * writePng saves one strip of columns, and the tile names tie the files to their XML entries.
 * Errors are collected, and a failed tile does not stop the next one.
 */
#include "LogoArt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Canvas.h"
#include "Distance.h"
#include "KImage.h"
#include "KImageHandlerPng.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

namespace {

const int kWidth = 1000;
const int kHeight = 400;
// The widest a tile may be. 1000 columns split into 512 and 488, which is why logoTileNames lists
// two names; a wider logo could need more.
const int kTileWidth = 512;

// A round creature with its mouth open, eating a row of crumbs, over a
// dark plate.
Canvas drawLogo() {
  Canvas canvas(kWidth, kHeight);
  canvas.fill([](float x, float y) { return distance::roundedRect(x, y, 40, 40, kWidth - 40, kHeight - 40, 60); },
              Rgba::hex("1d3557"), 2.0f);
  canvas.stroke([](float x, float y) { return distance::roundedRect(x, y, 40, 40, kWidth - 40, kHeight - 40, 60); },
                6.0f, Rgba::hex("55a5de"));
  const float cx = 300, cy = 200, radius = 120;
  canvas.fill(
      [=](float x, float y) {
        float body = distance::circle(x, y, cx, cy, radius);
        // The mouth: a wedge opening to the right.
        float mouth = distance::polygon(x, y, {{cx, cy}, {cx + 200, cy - 110}, {cx + 200, cy + 110}});
        // The larger of the two distances keeps what is inside the body and outside the wedge. At
        // (380, 200) the body gives -40 and the wedge about -38.5, so the result is 38.5: outside,
        // and left unpainted.
        return std::max(body, -mouth);
      },
      [=](float, float y) {
        // Runs from 0 at y = 80 to 1 at y = 320. The clamp holds the end colours beyond the
        // circle's top and bottom.
        float t = std::min(1.0f, std::max(0.0f, (y - (cy - radius)) / (2 * radius)));
        return Rgba::mix(Rgba::hex("ffd166"), Rgba::hex("f4a261"), t);
      });
  canvas.fill([=](float x, float y) { return distance::circle(x, y, cx + 10, cy - 60, 16); }, Rgba::hex("1d3557"));
  // Crumbs sit at x = 520, 630, 740 and 850 with radii 30, 25, 20 and 15.
  for (int i = 0; i < 4; i++) {
    float px = 520 + i * 110.0f;
    float r = 30 - i * 5.0f;
    canvas.fill([=](float x, float y) { return distance::circle(x, y, px, cy, r); }, Rgba::hex("e9f5fb"));
  }
  return canvas;
}

// The columns from x0 to x0 + width must lie within the canvas.
bool writePng(const Canvas &canvas, int x0, int width, const std::string &path, std::vector<std::string> &errors) {
  uint32_t *owned = KImage::allocatePixels(width, canvas.height());
  if (!owned) {
    errors.push_back("no memory for " + path);
    return false;
  }
  std::vector<uint32_t> pixels = canvas.toPixels();
  // Copied row by row, as a canvas row is longer than a tile row.
  for (int y = 0; y < canvas.height(); y++)
    std::copy(pixels.begin() + (size_t)y * canvas.width() + x0, pixels.begin() + (size_t)y * canvas.width() + x0 + width,
              owned + (size_t)y * width);
  KImage image;
  image.setPixels(width, canvas.height(), true, owned);
  unsigned char *png = nullptr;
  size_t size = 0;
  KImageHandlerPng encoder;
  if (!encoder.encode(&png, &size, &image, 0)) {
    errors.push_back("cannot encode " + path);
    return false;
  }
  // The data goes to a temporary name first, so a write that fails part way leaves an existing
  // picture untouched. The inner block closes the stream before the rename.
  std::string temp = path + ".tmp";
  bool ok;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out && out.write(reinterpret_cast<const char *>(png), (std::streamsize)size) && out.flush();
  }
  delete[] png;
  std::error_code failed;
  if (ok)
    std::filesystem::rename(temp, path, failed);
  if (!ok || failed) {
    errors.push_back("cannot write " + path);
    return false;
  }
  return true;
}

} // namespace

int logoWidth() { return kWidth; }
int logoHeight() { return kHeight; }
std::vector<std::string> logoTileNames() { return {"pellamlogo_0", "pellamlogo_1"}; }

bool writeLogoArt(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::string graphics = baseFolder;
  if (!graphics.empty() && graphics.back() != '/')
    graphics += '/';
  graphics += "assets/built/graphics/";
  // A folder that can't be made shows up as a write error below.
  std::error_code ignored;
  std::filesystem::create_directories(graphics, ignored);
  Canvas logo = drawLogo();
  XmlElement root("tiledpicture");
  root.setInt("width", kWidth);
  root.setInt("height", kHeight);
  bool ok = true;
  std::vector<std::string> names = logoTileNames();
  for (size_t i = 0; i < names.size(); i++) {
    int x0 = (int)i * kTileWidth;
    int width = std::min(kTileWidth, kWidth - x0);
    // writePng stands before `&& ok` so that it runs even after an earlier tile has failed.
    ok = writePng(logo, x0, width, graphics + names[i] + ".png", errors) && ok;
    XmlElement file("file");
    file.setString("name", names[i]);
    XmlElement chunk("chunk");
    // The source box is in the tile's own pixels and the destination in the whole logo's. The
    // second tile has srcX2 = 488 and dstX = 512.
    chunk.setInt("srcX1", 0);
    chunk.setInt("srcY1", 0);
    chunk.setInt("srcX2", width);
    chunk.setInt("srcY2", kHeight);
    chunk.setInt("dstX", x0);
    chunk.setInt("dstY", 0);
    file.addChild(chunk);
    root.addChild(file);
  }
  XmlDocument doc;
  doc.setRoot(root);
  if (!doc.saveFile(graphics + "pellamlogo.xml")) {
    errors.push_back("cannot write " + graphics + "pellamlogo.xml");
    ok = false;
  }
  return ok;
}

const std::vector<std::pair<const char *, const char *>> &logoScreenStrings() {
  static const std::vector<std::pair<const char *, const char *>> strings = {
      {"ingameloading", "Loading..."},
  };
  return strings;
}
