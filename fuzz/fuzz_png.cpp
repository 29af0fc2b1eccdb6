// Decodes arbitrary bytes as a PNG file (CgBI files included). With MUNCH_FUZZ_SEEDS=<dir> it
// writes a seed corpus made by our own encoder, by libpng and by hand, then exits.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "ImageFuzzSupport.h"
#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

using namespace imagetest;

namespace {

// The seeds cover several colour types and bit depths, interlacing and CgBI, so that mutation
// starts from files that reach different decoding paths.
void writeSeeds(const char *dir) {
  KImageHandlerPng png;
  KImage opaque, clear;
  fillPattern(opaque, 5, 3, false);
  fillPattern(clear, 4, 4, true);
  writeSeed(dir, "rgb.png", encodeWith(png, opaque));
  writeSeed(dir, "rgba.png", encodeWith(png, clear));
  // Nine pixels at one bit need two bytes a row: 0xA5 holds the first eight, and only the top bit
  // of 0x80 belongs to the ninth.
  writeSeed(dir, "grey1.png", makePng(9, 2, PNG_COLOR_TYPE_GRAY, 1, {{0xA5, 0x80}, {0x5A, 0x00}}));
  writeSeed(dir, "grey-alpha.png", makePng(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{9, 9}}));
  writeSeed(dir, "rgb16.png", makePng(1, 1, PNG_COLOR_TYPE_RGB, 16, {{1, 2, 3, 4, 5, 6}}));
  std::vector<png_color> pal = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  // 0x1B is 00 01 10 11 in bits, so the four pixels use palette entries 0 to 3. The two alpha
  // values cover entries 0 and 1; PNG treats the rest as opaque.
  writeSeed(dir, "palette-trns.png", makePng(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {{0x1B}}, pal, {40, 0}));
  std::vector<Bytes> rows(7);
  for (int y = 0; y < 7; y++)
    for (int x = 0; x < 9; x++)
      putBytes(rows[y], {(unsigned)x * 19, (unsigned)y * 23, (unsigned)(x ^ y) * 7, (unsigned)(x + y) * 9});
  writeSeed(dir, "interlaced.png", makePng(9, 7, PNG_COLOR_TYPE_RGBA, 8, rows, {}, {}, true));
  std::vector<uint32_t> px;
  // Twelve pixels fill the 4 by 3 image. Each third one, from the first, has alpha 255 and the
  // others 128.
  for (int i = 0; i < 12; i++)
    px.push_back(rgba(i * 20, 250 - i * 20, i * 7, i % 3 ? 128 : 255));
  writeSeed(dir, "cgbi.png", makeCgBI(4, 3, px, true));
  writeSeed(dir, "cgbi-rgb.png", makeCgBI(4, 3, px, false));
  writeSeed(dir, "cgbi-odd-chunk.png", makeCgBI(4, 3, px, false, 6, false));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  imagefuzz::start(writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A new handler for each input keeps one decode from affecting the next.
  KImageHandlerPng png;
  checkDecode(K_IMAGE_PNG, data, size, png, K_IMAGE_PNG, false);
  return 0;
}
