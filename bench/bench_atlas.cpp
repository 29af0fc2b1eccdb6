// Atlas cell draws per second on SDL's software renderer: the ways the game
// draws its pictures (centred and turned, at a corner, through a matrix, a
// mip level picked by scale) and the sliced frames that move every frame.
#include <benchmark/benchmark.h>

#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BenchWindow.h"
#include "data/DebugLog.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "maths/Matrix.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "pictures/NineSlice.h"
#include "pictures/ThreeSlice.h"

namespace {

const int CELLS = 16; // a 4 x 4 grid of 64 x 64 cells

// The window, atlas and named cells shared by all benchmarks here. The window is the first member,
// so it is built before the rest and destroyed last. When ok is false the pointers may be null.
struct Scene {
  BenchWindow bench{"bench_atlas"};
  ImageMaps *maps = nullptr;
  ImageMap *atlas = nullptr;
  MipSet *mips = nullptr;
  NamedCell *frameCell = nullptr;
  bool ok = false;

  // The picture and its XML must be on disk before ImageMaps is first asked for them. Each early
  // return leaves ok false, and NEED_SCENE then skips the benchmark.
  Scene() {
    if (!bench.ready())
      return;
    const std::string graphics = bench.makeGraphicsFolder();
    if (graphics.empty() || !writeAtlas(graphics + "benchatlas.png") || !writeXml(graphics + "imagemaps.xml"))
      return;
    if (!bench.open(640, 480))
      return;
    maps = ImageMaps::getInstance();
    atlas = ImageMaps::getImageMap("benchatlas");
    mips = maps->getMipSet("disc");
    frameCell = maps->getNamedCell("frame");
    ok = atlas && atlas->isLoaded() && mips && frameCell;
  }

  // This body runs before the members are destroyed, so the image maps go while the window and its
  // renderer still exist.
  ~Scene() {
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
  }

  static bool writeAtlas(const std::string &path) {
    const int side = 256;
    std::vector<uint32_t> pixels(side * side);
    for (int y = 0; y < side; y++)
      for (int x = 0; x < side; x++) {
        // A disc per cell on a transparent ground, each cell its own colour.
        int cx = x % 64 - 32, cy = y % 64 - 32, cell = y / 64 * 4 + x / 64;
        bool inside = cx * cx + cy * cy < 30 * 30;
        // Red is the lowest byte and alpha the highest, which on a little-endian machine is the
        // RGBA byte order stb expects. Cell 9 gets red 144 and green 111.
        uint32_t rgb = (uint32_t)(cell * 16) | (uint32_t)(255 - cell * 16) << 8 | 0x80u << 16;
        pixels[y * side + x] = inside ? (0xffu << 24 | rgb) : 0;
      }
    return stbi_write_png(path.c_str(), side, side, 4, pixels.data(), side * 4) != 0;
  }

  static bool writeXml(const std::string &path) {
    FILE *f = fopen(path.c_str(), "w");
    if (!f)
      return false;
    fprintf(f, "<imagemaps><imagemap name=\"benchatlas\" width=\"256\" height=\"256\" "
               "alwaysneeded=\"true\">\n<cellgrid width=\"64\" height=\"64\"/>\n");
    // Named copies for the mip set (halving sizes) and the frame.
    fprintf(f, "<cell name=\"disc\" x1=\"0\" y1=\"0\" x2=\"64\" y2=\"64\"/>\n"
               "<cell name=\"disc_dip1\" x1=\"64\" y1=\"0\" x2=\"96\" y2=\"32\" "
               "scalefromraw=\"0.5\"/>\n"
               "<cell name=\"disc_dip2\" x1=\"128\" y1=\"0\" x2=\"144\" y2=\"16\" "
               "scalefromraw=\"0.25\"/>\n"
               "<cell name=\"frame\" x1=\"0\" y1=\"64\" x2=\"64\" y2=\"128\"/>\n");
    fprintf(f, "</imagemap></imagemaps>\n");
    // Buffered text may reach the disk only on closing, so the result of fclose tells whether the
    // writing succeeded.
    return fclose(f) == 0;
  }
};

// Built on the first call, and so by the first benchmark that runs, then reused by the others.
Scene &scene() {
  static Scene s;
  return s;
}

// Scatters draws over the screen without a random generator, so every run draws the same places:
// spread(20, 600) is 740 % 600 = 140. The range must not be 0.
float spread(int i, int range) { return (float)((i * 37) % range); }

// A macro because it has to return from the benchmark itself; it expects a parameter named state
// and declares the reference s.
#define NEED_SCENE(s)                                                                              \
  Scene &s = scene();                                                                              \
  if (!s.ok) {                                                                                     \
    state.SkipWithError("no window or atlas");                                                     \
    return;                                                                                        \
  }

// Called after the timed loop, when iterations() is final. kIsRate divides the total by the
// measured time, giving draws per second.
void finish(benchmark::State &state, int n) {
  state.counters["cells"] =
      benchmark::Counter((double)n * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_DrawCentredTurned(benchmark::State &state) {
  NEED_SCENE(s);
  int n = (int)state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < n; i++) {
      // The cell is state of the shared atlas, so it is chosen before each draw.
      s.atlas->setCell(i % CELLS);
      s.atlas->drawCentred(spread(i, 600) + 20, spread(i * 7, 440) + 20, (float)(i % 360), 0.75f,
                           0.9f, i & 1, false);
    }
    // Inside the timed loop, so finishing the frame is part of the figure.
    s.bench.endFrame();
  }
  finish(state, n);
}
BENCHMARK(BM_DrawCentredTurned)->Arg(100)->Arg(1000);

void BM_DrawAtClipped(benchmark::State &state) {
  NEED_SCENE(s);
  int n = (int)state.range(0);
  // Positions start at 0 and the clip at 20, so some pictures are cut at its edges and others are
  // not.
  s.atlas->setClipRect(true, 20, 20, 620, 460);
  for (auto _ : state) {
    for (int i = 0; i < n; i++) {
      s.atlas->setCell(i % CELLS);
      s.atlas->drawAt((int)spread(i, 620), (int)spread(i * 7, 460), 0, 1, 1);
    }
    s.bench.endFrame();
  }
  // The atlas is shared, so a clip left on would change the benchmarks that follow.
  s.atlas->setClipRect(false, 0, 0, 0, 0);
  finish(state, n);
}
BENCHMARK(BM_DrawAtClipped)->Arg(100)->Arg(1000);

void BM_DrawWithMatrix(benchmark::State &state) {
  NEED_SCENE(s);
  int n = (int)state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < n; i++) {
      // Built anew for each draw, so the matrix work is timed along with the drawing.
      Matrix m;
      m.setTranslation(spread(i, 600) + 20, spread(i * 7, 440) + 20);
      m.rotate(i % 360);
      m.scale(0.5);
      s.atlas->setCell(i % CELLS);
      s.atlas->drawWithMatrix(m);
    }
    s.bench.endFrame();
  }
  finish(state, n);
}
BENCHMARK(BM_DrawWithMatrix)->Arg(100)->Arg(1000);

// A zoomed-out view: each draw picks its mip level from the scale.
void BM_MipSetDraw(benchmark::State &state) {
  NEED_SCENE(s);
  int n = (int)state.range(0);
  const float scales[4] = {0.2f, 0.09f, 0.05f, 0.02f};
  for (auto _ : state) {
    for (int i = 0; i < n; i++) {
      float scale = scales[i % 4];
      s.mips->selectLevel(s.mips->levelForScale(scale));
      // currentMap is read after selectLevel(), which may have changed it.
      ImageMap *m = s.mips->currentMap;
      // Dividing by the level's cell scale makes up for its smaller picture: a cell scale of 0.5
      // doubles the factor.
      m->drawCentred(spread(i, 600) + 20, spread(i * 7, 440) + 20, 0,
                     (float)(scale / MipSet::getBaseScale() / m->getCellScale()), 1);
    }
    s.bench.endFrame();
  }
  finish(state, n);
}
BENCHMARK(BM_MipSetDraw)->Arg(100)->Arg(1000);

// Frames and bars that move every frame without changing size.
void BM_SlicesMoving(benchmark::State &state) {
  NEED_SCENE(s);
  int n = (int)state.range(0);
  std::vector<NineSlice> frames(n);
  std::vector<ThreeSlice> bars(n);
  // Pictures are set and slices built before the timing starts; the loop only moves and draws
  // them.
  for (int i = 0; i < n; i++) {
    frames[i].setPicture(s.frameCell, 20, 44, 20, 44, 1.0f);
    frames[i].build();
    bars[i].setPicture(s.frameCell, 20, 44, 1.0f);
    bars[i].build();
  }
  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; i++) {
      // Each frame shifts x by one and wraps it at 560: 540 at frame 30 gives 10. With the width
      // of 80 the right edge stays within the 640-wide window.
      int x = ((int)spread(i, 560) + frame) % 560, y = (int)spread(i * 7, 400);
      frames[i].setRect(x, y, x + 80, y + 60);
      frames[i].draw();
      bars[i].setPosition((float)x, (float)y + 62, (float)x + 80);
      bars[i].draw();
    }
    s.bench.endFrame();
    frame++;
  }
  // Each step draws a frame and a bar, so the counter here counts whole slices, two per step, and
  // not their parts.
  finish(state, 2 * n);
}
BENCHMARK(BM_SlicesMoving)->Arg(100)->Arg(500);

} // namespace
