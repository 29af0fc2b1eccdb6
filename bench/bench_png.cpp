/*
 * Times the decoding of a 2048 x 2048 PNG held in memory, once opaque and once with alpha. Each
 * benchmark call makes and encodes the picture before its timed loop, so no drawing, encoding or
 * disk access is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "KImage.h"
#include "KImageHandlerPng.h"

namespace {

// A 2048 x 2048 picture written by our own encoder: smooth gradients with some noise, so that
// the file compresses like a photo-like advert rather than a flat colour.
std::vector<unsigned char> makeFile(bool withAlpha) {
  const int size = 2048;
  KImage img;
  uint32_t *px = KImage::allocatePixels(size, size);
  uint32_t seed = 1;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      seed = seed * 1103515245u + 12345u;
      // Takes four bits from the upper half, 0 to 15, since the low bits of such a generator
      // repeat after short cycles.
      unsigned noise = (seed >> 16) & 15;
      px[y * size + x] = KImage::makePixel(x / 8 + noise, y / 8 + noise, (x + y) / 16, withAlpha ? (x ^ y) & 255 : 255);
    }
  img.setPixels(size, size, withAlpha, px);
  KImageHandlerPng png;
  unsigned char *out = nullptr;
  size_t outSize = 0;
  if (!png.encode(&out, &outSize, &img, 0))
    abort();
  std::vector<unsigned char> file(out, out + outSize);
  // The encoder's buffer is the caller's to free, with delete[], once copied into the vector.
  delete[] out;
  return file;
}

void BM_DecodePng2048(benchmark::State &state) {
  const bool withAlpha = state.range(0) != 0;
  std::vector<unsigned char> file = makeFile(withAlpha);
  for (auto _ : state) {
    // Made afresh for each pass, so releasing the decoded image is timed as well.
    KImage img;
    bool ok = img.decodeImage(K_IMAGE_PNG, file.data(), file.size());
    if (!ok)
      state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(img.getPixels());
  }
  // Counts decoded pixels, 16 MiB a pass, not the compressed size, which file_bytes reports.
  state.SetBytesProcessed((int64_t)state.iterations() * 2048 * 2048 * 4);
  state.counters["file_bytes"] = (double)file.size();
}
BENCHMARK(BM_DecodePng2048)->ArgName("alpha")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
