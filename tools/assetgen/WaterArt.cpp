/*
 * Computes the water pictures pixel by pixel from sine ripples and saves part of them as PNG
 * files. Surface tiles, foam lines and the white picture go through drawWaterPictures to
 * writeWaterPictures, which encodes them and renames them into place; the far strips are only
 * returned, as atlas cells. A picture that fails adds its path to the errors, and the others are
 * still tried.
 */
#include "WaterArt.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Canvas.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

namespace fs = std::filesystem;

namespace waterart {

namespace {

const float kTau = 6.28318530718f;

// Ripples made only of whole periods across and down, so the picture tiles
// without a seam.
float ripple(float x, float y, int w, int h, int kx, int ky, float phase) {
  // Moving x by w adds kx whole turns, which leaves the sine unchanged. With kx 2 and w 256 one
  // wave is 128 pixels long; a negative ky slants the crests the other way.
  return std::sin(kTau * (kx * x / w + ky * y / h) + phase);
}

Canvas surfaceTile(const Rgba &deep, const Rgba &light, const Rgba &glint) {
  const int w = 256, h = 128;
  Canvas c(w, h);
  // The constant distance far below zero counts each pixel as inside the shape, so the colour
  // function alone makes the picture.
  c.fill([](float, float) { return -1000.0f; },
         [=](float x, float y) {
           // The weights 0.5, 0.3 and 0.2 add up to 1, so a stays within -1 to 1 and t within 0 to
           // 1, from all deep to all light.
           const float a = ripple(x, y, w, h, 2, 1, 0.0f) * 0.5f + ripple(x, y, w, h, 3, -2, 1.3f) * 0.3f +
                           ripple(x, y, w, h, 5, 3, 2.1f) * 0.2f;
           const float t = a * 0.5f + 0.5f;
           Rgba base = Rgba::mix(deep, light, t);
           // Thin bright crests where the ripples meet.
           const float crest = std::pow(std::max(0.0f, ripple(x, y, w, h, 4, 2, 0.7f)), 12.0f);
           // The ripple is clipped at 0 before the power because an even power would brighten the
           // troughs too. The 12 keeps the crests thin: a ripple of 0.9 gives about 0.28 and a
           // glint share of 0.17, while 0.5 gives next to nothing.
           return Rgba::mix(base, glint, crest * 0.6f);
         });
  return c;
}

Canvas foamLine(const Rgba &foam) {
  const int w = 128, h = 32;
  Canvas c(w, h);
  c.fill([](float, float) { return -1000.0f; },
         [=](float x, float y) {
           // Thickest in the middle row, broken up by bubbles along it.
           const float across = 1.0f - std::fabs((y - h / 2.0f) / (h / 2.0f));
           // Between 0.3 and 1, as the two ripples together shift 0.65 by at most 0.35. Both are
           // sampled at y 0, so the break-up depends on the column alone.
           const float bubbles = 0.65f + 0.2f * ripple(x, 0, w, h, 3, 0, 0.4f) +
                                 0.15f * ripple(x, 0, w, h, 7, 0, 1.9f);
           // The 1.6 widens the solid band: where bubbles is 1 the foam is opaque for 6 rows
           // either side of the middle. Where it is 0.3 the middle row still has 0.48.
           const float alpha = std::max(0.0f, std::min(1.0f, across * 1.6f * bubbles));
           return foam.withAlpha(alpha);
         });
  return c;
}

// The wave count must stay a whole number, or the strip's right edge no longer meets its left.
Canvas farStrip(int w, int h, const Rgba &colour, int waves) {
  Canvas c(w, h);
  c.fill([](float, float) { return -1000.0f; },
         [=](float x, float y) {
           const float crest = h * 0.35f + h * 0.12f * ripple(x, 0, w, h, waves, 0, 0.0f);
           // With h 32 the crest lies about 7 to 15 rows down. Above it the strip is clear; below
           // it the alpha climbs over 8 rows and stops at 0.85.
           const float alpha = y < crest ? 0.0f : std::min(1.0f, (y - crest) / (h * 0.25f)) * 0.85f;
           return colour.withAlpha(alpha);
         });
  return c;
}

Canvas white() {
  Canvas c(8, 8);
  c.fill([](float, float) { return -1000.0f; }, Rgba(1, 1, 1, 1));
  return c;
}

bool writePng(const std::string &path, const Canvas &canvas, std::vector<std::string> &errors) {
  std::vector<uint32_t> pixels = canvas.toPixels();
  uint32_t *owned = KImage::allocatePixels(canvas.width(), canvas.height());
  if (!owned) {
    errors.push_back("no memory for " + path);
    return false;
  }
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
  // Through a temporary file and a rename, as the rest of the tree.
  const std::string temp = path + ".tmp";
  bool ok = false;
  {
    // The inner block closes the stream before the rename, and the flush inside it brings late
    // write errors into ok.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out && out.write(reinterpret_cast<const char *>(png), (std::streamsize)size) && out.flush();
  }
  delete[] png;
  std::error_code failed;
  if (ok)
    fs::rename(temp, path, failed);
  // When ok is false the rename was skipped and failed is still clear, so both have to be tested.
  // The remove then reuses failed, which no longer matters.
  if (!ok || failed) {
    fs::remove(temp, failed);
    errors.push_back("cannot write " + path);
    fprintf(stderr, "munch_assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

} // namespace

std::vector<WaterPicture> drawWaterPictures() {
  return {
      {"tilewatercell", surfaceTile(Rgba::hex("0a5fa8"), Rgba::hex("3fa6de"), Rgba::hex("d8f2ff"))},
      {"tilewaterclay", surfaceTile(Rgba::hex("3b4f8f"), Rgba::hex("7088c8"), Rgba::hex("c8d4f0"))},
      {"waterfoamcell", foamLine(Rgba(1, 1, 1))},
      {"waterfoamclay", foamLine(Rgba::hex("eef0fa"))},
      {"white", white()},
  };
}

std::vector<ArtCell> drawWaterStripArt() {
  return {
      {"watersurfacebackcell", farStrip(128, 32, Rgba::hex("2f8fd0"), 2), 1.0},
      {"watersurfacefarbackcell", farStrip(96, 24, Rgba::hex("6ab6e2"), 3), 1.0},
      {"watersurfacebackclay", farStrip(128, 32, Rgba::hex("5a6fb0"), 2), 1.0},
      {"watersurfacefarbackclay", farStrip(96, 24, Rgba::hex("8a9cd4"), 3), 1.0},
  };
}

std::vector<std::string> waterStripCellNames() {
  std::vector<std::string> names;
  // Draws the strips just to read their names, which keeps the two lists in step at the cost of
  // the drawing.
  for (const ArtCell &cell : drawWaterStripArt())
    names.push_back(cell.name);
  return names;
}

bool writeWaterPictures(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::string folder = baseFolder;
  if (!folder.empty() && folder.back() != '/')
    folder += '/';
  folder += "assets/built/graphics/";
  // A folder that could not be made is not reported here; it shows up as a write error for each
  // picture.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  bool ok = true;
  // The call stands left of the && so that an earlier failure doesn't skip the remaining pictures.
  for (const WaterPicture &picture : drawWaterPictures())
    ok = writePng(folder + picture.name + ".png", picture.canvas, errors) && ok;
  return ok;
}

} // namespace waterart
