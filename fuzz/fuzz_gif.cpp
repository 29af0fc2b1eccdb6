// Decodes arbitrary bytes as a GIF file; a decoded picture must survive our PNG encoder. With
// MUNCH_FUZZ_SEEDS=<dir> it writes a seed corpus made with a small LZW coder, then exits.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "ImageFuzzSupport.h"
#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

using namespace imagetest;

namespace {

// Each entry differs: entry 1 is (3, 254, 7). With the sizes used here, 8 at most, the channels
// stay within a byte.
std::vector<uint32_t> table(int n) {
  std::vector<uint32_t> t;
  for (int i = 0; i < n; i++)
    t.push_back(rgba(i * 3, 255 - i, i * 7));
  return t;
}

void writeSeeds(const char *dir) {
  GifFrame plain;
  plain.width = 8;
  plain.height = 6;
  // The indices repeat 0, 2, 4, 1, 3, so they fit the table of eight and three-bit codes.
  for (int i = 0; i < 48; i++)
    plain.indices.push_back((unsigned char)((i * 7) % 5));
  plain.minCodeSize = 3;
  writeSeed(dir, "plain.gif", makeGif(8, 6, table(8), plain));

  GifFrame laced = plain;
  laced.interlaced = true;
  laced.left = 2;
  laced.top = 1;
  laced.localTable = table(4);
  laced.minCodeSize = 2;
  // The copied indices reach 4, but this frame has four colours and two-bit codes, so the mask
  // turns 4 into 0.
  for (unsigned char &c : laced.indices)
    c &= 3;
  Bytes extended = gifHeader(8, 6, table(2), 1);
  putBytes(extended, {0x21, 0xF9, 4, 1, 0, 0, 3, 0});
  putBytes(extended, {0x21, 0xFE, 3, 'a', 'b', 'c', 0});
  appendGifFrame(extended, laced);
  appendGifFrame(extended, plain);
  put8(extended, 0x3B);
  writeSeed(dir, "interlaced-extensions.gif", extended);

  GifFrame big;
  big.width = 40;
  big.height = 30;
  // A fixed start value gives the same seed file each time.
  uint32_t seed = 7;
  for (int i = 0; i < 1200; i++) {
    seed = seed * 1103515245u + 12345u;
    // Five of every nine indices are noise and the other four are a slow ramp from 0 to 23, which
    // mixes fresh strings with repeated ones.
    big.indices.push_back(i % 9 < 5 ? (unsigned char)(seed >> 16) : (unsigned char)(i / 50));
  }
  writeSeed(dir, "codes-grow.gif", makeGif(40, 30, {}, big));

  GifFrame noClear;
  noClear.width = 4;
  noClear.height = 1;
  noClear.indices = {3, 1, 2, 3};
  // The code stream starts without a clear code, which a decoder must cope with.
  noClear.beginWithClear = false;
  writeSeed(dir, "no-clear.gif", makeGif(4, 1, {}, noClear));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  imagefuzz::start(writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  KImageHandlerPng png;
  checkDecode(K_IMAGE_GIF, data, size, png, K_IMAGE_PNG, false);
  return 0;
}
