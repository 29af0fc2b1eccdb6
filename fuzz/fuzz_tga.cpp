// Decodes arbitrary bytes as a TGA file. With MUNCH_FUZZ_SEEDS=<dir> it writes a seed corpus
// made by our own encoder and by hand, then exits.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "ImageFuzzSupport.h"
#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerTga.h"

using namespace imagetest;

namespace {

void writeSeeds(const char *dir) {
  KImageHandlerTga tga;
  KImage opaque, clear;
  fillPattern(opaque, 5, 3, false);
  fillPattern(clear, 4, 4, true);
  writeSeed(dir, "rgb24.tga", encodeWith(tga, opaque));
  writeSeed(dir, "rgba32.tga", encodeWith(tga, clear));

  TgaSpec mapped;
  mapped.w = 4;
  mapped.h = 2;
  mapped.bpp = 8;
  mapped.rle = true;
  mapped.descriptor = 0x20;
  mapped.colourMap = {rgba(10, 20, 30), rgba(40, 50, 60), rgba(70, 80, 90)};
  mapped.id = {'i', 'd'};
  // The top bit of an RLE count byte marks a run, and the low seven bits plus one give its pixels.
  // So 0x82, 2 is three pixels of index 2, then come one raw pixel, two raw pixels and a run of
  // two: 3 + 1 + 2 + 2 = 8 = 4 x 2, with no packet crossing a row.
  writeSeed(dir, "mapped-rle.tga", makeTga(mapped, {0x82, 2, 0x00, 0, 0x01, 1, 0, 0x81, 1}));

  TgaSpec grey;
  grey.w = 3;
  grey.h = 1;
  grey.bpp = 8;
  writeSeed(dir, "grey.tga", makeTga(grey, {0, 128, 255}));

  TgaSpec wide;
  wide.w = 2;
  wide.h = 2;
  wide.bpp = 16;
  wide.descriptor = 0x30;
  // Little-endian words with five bits a channel: 0x7FFF white, 0x001F blue, 0x03E0 green and
  // 0x7C00 red.
  writeSeed(dir, "rgb16.tga", makeTga(wide, {0xFF, 0x7F, 0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C}));

  TgaSpec rle32;
  rle32.w = 3;
  rle32.h = 2;
  rle32.bpp = 32;
  rle32.rle = true;
  rle32.descriptor = 0x10;
  // The first row is one run of three pixels, the second three raw pixels of four bytes each.
  writeSeed(dir, "rgba-rle.tga", makeTga(rle32, {0x82, 1, 2, 3, 4, 0x02, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  imagefuzz::start(writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  KImageHandlerTga tga;
  checkDecode(K_IMAGE_TGA, data, size, tga, K_IMAGE_TGA, false);
  return 0;
}
