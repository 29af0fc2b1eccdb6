// Textured quads per second through the picture blits on SDL's software
// renderer: the baseline for later drawing work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchWindow.h"
#include "KEngine.h"
#include "KGraphicSDL.h"

namespace {

// Both benchmarks share one instance; ok turns true only once the window is open and the picture
// is made, so each checks it first.
struct Scene {
  BenchWindow bench{"bench_blit"};
  KGraphicSDL *picture = nullptr;
  std::vector<uint32_t> pixels;
  bool ok = false;

  Scene() {
    if (!bench.open(640, 480))
      return;
    pixels.resize(64 * 64);
    // Squares of 8 pixels alternate: i = 8 gives 1 + 0, odd, so white; i = 520 gives 1 + 1, even,
    // so the other colour.
    for (int i = 0; i < 64 * 64; i++)
      pixels[i] = ((i % 64 / 8 + i / 64 / 8) % 2) ? 0xffffffffu : 0xff3080ffu;
    picture = static_cast<KGraphicSDL *>(createKGraphic());
    ok = picture && picture->makePictureFromArray(pixels.data(), 64, 64, false, false);
  }

  // Runs before the bench member is destroyed, so the picture goes while its window still exists.
  ~Scene() { delete picture; }
};

Scene &scene() {
  static Scene s;
  return s;
}

// Positions spread over the window so quads do not all land on one spot.
float spread(int i, int range) { return (float)((i * 37) % range); }

void BM_BlitRect(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or picture");
    return;
  }
  int n = (int)state.range(0);
  for (auto _ : state) {
    // For i = 20 the position is (140, 340). The ranges 600 and 440 keep a 32-pixel quad inside
    // the 640 x 480 window.
    for (int i = 0; i < n; i++)
      s.picture->blitRect(0, 0, 32, 32, (short)spread(i, 600), (short)spread(i * 7, 440));
    // Inside the timed loop, so the quad rate includes the cost of ending the frame.
    s.bench.endFrame();
  }
  state.counters["quads"] =
      benchmark::Counter((double)n * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlitRect)->Arg(100)->Arg(1000);

void BM_BlitRotatedAlpha(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or picture");
    return;
  }
  int n = (int)state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < n; i++)
      s.picture->blitAlphaRectFxF(0, 0, 32, 32, spread(i, 600), spread(i * 7, 440),
                                  (float)(i % 360), 1.0f, 0.8f);
    s.bench.endFrame();
  }
  // The picture outlives this run, so the blit colour is reset for the next user, outside the
  // timing.
  s.picture->resetBlitColor();
  state.counters["quads"] =
      benchmark::Counter((double)n * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlitRotatedAlpha)->Arg(100)->Arg(1000);

} // namespace
