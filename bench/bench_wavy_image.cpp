// The wavy image's size measurement on SDL's software renderer: 20 phases of
// one full sway drawn into one off-screen picture, in bands along its edges,
// and read back. It runs when an entity's size and coverage are recomputed;
// the aim is under 4 ms.
// The cost grows with the picture's area: pictures of 64, 128 and 256
// pixels a side, each a soft-edged bell on a clear ground.
#include <benchmark/benchmark.h>

#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "BenchWindow.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "entity/looks/WavyImage.h"

namespace {

const int SIDES[] = {64, 128, 256};
const int ATLAS = 256 + 128 + 64;

struct Scene {
  BenchWindow bench{"bench_wavy_image"};
  MipSet *jellies[3] = {nullptr, nullptr, nullptr};
  bool ok = false;

  Scene() {
    if (!bench.ready())
      return;
    const std::string graphics = bench.makeGraphicsFolder();
    if (graphics.empty() || !writeAtlas(graphics + "jellies.png") || !writeXml(graphics + "imagemaps.xml"))
      return;
    if (!bench.open(640, 480))
      return;
    ok = true;
    for (int i = 0; i < 3; i++) {
      jellies[i] = ImageMaps::getInstance()->getMipSet("jelly" + std::to_string(SIDES[i]));
      ok = ok && jellies[i];
    }
  }

  ~Scene() {
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
  }

  // Side by side, a soft-edged bell per size.
  static bool writeAtlas(const std::string &path) {
    std::vector<uint32_t> pixels(ATLAS * 256, 0);
    int left = 0;
    for (int side : SIDES) {
      for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
          const double dx = (x - side / 2) / (side * 0.43), dy = (y - side / 2) / (side * 0.35);
          const double d = dx * dx + dy * dy;
          const uint32_t alpha = d < 1.0 ? static_cast<uint32_t>(255 * (1.0 - d * d)) : 0;
          pixels[y * ATLAS + left + x] = alpha << 24 | 0x60a0ffu;
        }
      left += side;
    }
    return stbi_write_png(path.c_str(), ATLAS, 256, 4, pixels.data(), ATLAS * 4) != 0;
  }

  static bool writeXml(const std::string &path) {
    FILE *f = fopen(path.c_str(), "w");
    if (!f)
      return false;
    fprintf(f, "<imagemaps><imagemap name=\"jellies\" width=\"%d\" height=\"256\" "
               "alwaysneeded=\"true\">\n", ATLAS);
    int left = 0;
    for (int side : SIDES) {
      fprintf(f, "<cell name=\"jelly%d\" x1=\"%d\" y1=\"0\" x2=\"%d\" y2=\"%d\"/>\n", side,
              left, left + side, side);
      left += side;
    }
    fprintf(f, "</imagemap></imagemaps>\n");
    return fclose(f) == 0;
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

// Arguments: the picture's side, and the sideways swing in thousandths of
// its width (the undersea catalogue's gentle 32, the default 500).
void BM_WavyImageMeasureBounds(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or picture");
    return;
  }
  int which = 0;
  while (which < 2 && SIDES[which] != state.range(0))
    which++;
  WavyImage wavy;
  wavy.setMipSet(s.jellies[which]);
  wavy.setGridSize(2, 2);
  wavy.setWave(14, state.range(1) / 1000.0, 3, 16.6, 0.03, 3, false);
  wavy.ensureMesh();
  for (auto _ : state) {
    int box[4] = {0, 0, 0, 0};
    wavy.measureBounds(box[0], box[1], box[2], box[3]);
    benchmark::DoNotOptimize(box);
    state.PauseTiming();
    s.bench.endFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WavyImageMeasureBounds)
    ->ArgsProduct({{64, 128, 256}, {32, 500}})
    ->Unit(benchmark::kMillisecond);

} // namespace
