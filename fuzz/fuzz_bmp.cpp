// Decodes arbitrary bytes as a BMP file. With MUNCH_FUZZ_SEEDS=<dir> it writes a seed corpus
// made by our own encoder and by hand, then exits.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "ImageFuzzSupport.h"
#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerBmp.h"

using namespace imagetest;

namespace {

// Green falls by one per entry, so all colours differ up to palette(256), the largest used here;
// entry 2 is rgba(10, 253, 6).
std::vector<uint32_t> palette(int n) {
  std::vector<uint32_t> p;
  for (int i = 0; i < n; i++)
    p.push_back(rgba(i * 5, 255 - i, i * 3));
  return p;
}

// Twelve bytes, little-endian, in the red, green, blue order in which a BMP stores its bit-field
// masks.
Bytes masks(uint32_t r, uint32_t g, uint32_t b) {
  Bytes m;
  putLE32(m, r);
  putLE32(m, g);
  putLE32(m, b);
  return m;
}

void writeSeeds(const char *dir) {
  KImageHandlerBmp bmp;
  KImage opaque, clear;
  fillPattern(opaque, 5, 3, false);
  fillPattern(clear, 4, 4, true);
  writeSeed(dir, "rgb24.bmp", encodeWith(bmp, opaque));
  writeSeed(dir, "rgba32.bmp", encodeWith(bmp, clear));
  // Rows are padded to four bytes: ten 1-bit pixels need two bytes, so two more follow in each
  // row.
  writeSeed(dir, "pal1.bmp", makeBmp(10, 2, 1, 0, palette(2), {0xA5, 0xC0, 0, 0, 0x5A, 0x40, 0, 0}));
  // A negative height marks a BMP whose rows run from the top down.
  writeSeed(dir, "pal4.bmp", makeBmp(3, -2, 4, 0, palette(16), {0x12, 0x30, 0, 0, 0xAB, 0xC0, 0, 0}));
  writeSeed(dir, "pal8.bmp", makeBmp(2, 2, 8, 0, palette(256), {1, 200, 0, 0, 255, 0, 0, 0}));
  writeSeed(dir, "rle8.bmp",
            makeBmp(5, 3, 8, 1, palette(256), {2, 1, 0, 3, 3, 4, 5, 0, 0, 0, 0, 2, 2, 0, 2, 6, 0, 0, 7, 2, 0, 1}));
  writeSeed(dir, "rle4.bmp", makeBmp(8, 2, 4, 2, palette(16), {5, 0x12, 0, 3, 0x34, 0x50, 0, 0, 8, 0x77, 0, 1}));
  writeSeed(dir, "rgb555.bmp", makeBmp(2, 1, 16, 0, {}, {0xFF, 0x7F, 0x1F, 0x00}));
  writeSeed(dir, "bf565.bmp", makeBmp(2, 1, 16, 3, {}, {0xE0, 0x07, 0x1F, 0xF8}, masks(0xF800, 0x07E0, 0x001F)));
  writeSeed(dir, "bf4444.bmp", makeBmp(2, 1, 16, 3, {}, {0x8F, 0x0F, 0x12, 0x34}, masks(0x0F00, 0x00F0, 0x000F)));
  writeSeed(dir, "bf32.bmp", makeBmp(1, 1, 32, 3, {}, {1, 2, 3, 4}, masks(0xFF000000, 0x00FF0000, 0x0000FF00)));
  // Built by hand with the short 12-byte header. The pixel offset is 14 + 12 + 6 = 32: file
  // header, this header, then two palette colours of three bytes each.
  Bytes core = {'B', 'M'};
  putLE32(core, 0);
  putLE32(core, 0);
  putLE32(core, 14 + 12 + 6);
  putLE32(core, 12);
  putLE16(core, 2);
  putLE16(core, 1);
  putLE16(core, 1);
  putLE16(core, 1);
  // Six palette bytes, then one padded row: 0x40 is binary 01000000, so the two pixels take
  // entries 0 and 1.
  putBytes(core, {3, 2, 1, 30, 20, 10, 0x40, 0, 0, 0});
  writeSeed(dir, "core.bmp", core);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  imagefuzz::start(writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A new handler for each input keeps its state from reaching the next one.
  KImageHandlerBmp bmp;
  checkDecode(K_IMAGE_BMP, data, size, bmp, K_IMAGE_BMP, false);
  return 0;
}
