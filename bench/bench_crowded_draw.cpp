// The most crowded generated level's whole frame at 1920 x 1080: update,
// draw and present, with the renderer SDL picks (SDL_RENDER_DRIVER chooses
// one; under Xvfb, DISPLAY set, it draws there). The counters split the frame
// into drawing and present; fps is the whole frame's rate. One frame after
// the first few is recorded (bench/SdlCallRecorder.h): the counters give its
// draw calls, texture and blend changes, and the pixels it covers, blended
// and in all, in screens (a clear is not counted). cpu_ms is the processor
// time of the whole process a frame, the renderer's threads with it (on
// llvmpipe they do the drawing): on a loaded machine it moves less than the
// frame's own time. Each frame is followed by a floor frame on the same
// window, a clear and a present and nothing else: frame_ms_* and floor_ms_*
// are the quantiles of the two (FrameRatios.h; the frame's goal is the
// renderer's), over_floor_* those of their ratio frame by frame, so what the
// level itself costs shows apart from the load the machine puts on every
// present. With BENCH_SHOT set to a file name the recorded frame is also
// saved there as a BMP, to compare the pictures of two builds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
#include "FrameRatios.h"
#include "SdlCallRecorder.h"
#include "CampaignLevels.h"
#include "atlas/ImageMaps.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "shell/Timer.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const char *const LEVEL = "hh_snowman2";

using Clock = std::chrono::steady_clock;

double processSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

struct Scene {
  BenchWindow bench{"bench_crowded_draw", true};
  std::unique_ptr<GameWindow> screen;
  bool ok = false;

  Scene() {
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 1.0 / 60.0;
    g_stepTimeF = (float)g_stepTime;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    const std::string base = bench.folder() + "/";
    AssetTreeWriter tree(base);
    std::vector<std::string> errors;
    if (!tree.writeAll() || !CampaignLevels::writeAll(base, errors))
      return;
    KMiscTools::setBasePath(base.c_str());
    Paths::deleteInstance();
    DisplayModes::createInstance(WIDTH, HEIGHT, {KDisplayMode{WIDTH, HEIGHT, 32, 60}});
    ImageMaps::getInstance();
    screen.reset(new GameWindow());
    if (Options::getInstance()->getWidth() != WIDTH)
      return;
    MidLevelProgress::getInstance()->remove(LEVEL, Options::getInstance()->getDifficulty(), 1);
    screen->loadLevel(LEVEL, 1, -1);
    screen->setVisible(true);
    screen->setTipShown(false);
    screen->setPaused(false);
    ok = screen->getCurrentLevel() != nullptr;
  }

  ~Scene() {
    screen.reset();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
  }
};

void BM_CrowdedLevelFrame(benchmark::State &state) {
  static Scene s;
  if (!s.ok) {
    state.SkipWithError("no window, tree or level");
    return;
  }
  // A few frames first: the pictures reach the renderer.
  for (int i = 0; i < 10; ++i) {
    s.screen->update();
    s.screen->draw();
    s.bench.endFrame();
  }
  SDL_Renderer *renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
  sdlrecord::Recording &recording = sdlrecord::recording();
  s.screen->update();
  recording.start();
  s.screen->draw();
  recording.stop();
  // Once: a program's repetitions would each write over it later in play.
  static bool shotTaken = false;
  const char *shot = std::getenv("BENCH_SHOT");
  if (shot && !shotTaken) {
    shotTaken = true;
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                        surface->pitch) == 0)
      SDL_SaveBMP(surface, shot);
    SDL_FreeSurface(surface);
  }
  s.bench.endFrame();
  const sdlrecord::Summary drawn = sdlrecord::summarise(WIDTH, HEIGHT);
  double updateSeconds = 0.0, drawSeconds = 0.0, presentSeconds = 0.0;
  FrameRatios frameMs((size_t)state.max_iterations), floorMs((size_t)state.max_iterations),
      overFloor((size_t)state.max_iterations);
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    const double cpu0 = processSeconds();
    const Clock::time_point t0 = Clock::now();
    s.screen->update();
    const Clock::time_point t1 = Clock::now();
    s.screen->draw();
    const Clock::time_point t2 = Clock::now();
    s.bench.endFrame();
    const Clock::time_point t3 = Clock::now();
    cpuSeconds += processSeconds() - cpu0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    s.bench.endFrame();
    const Clock::time_point t4 = Clock::now();
    updateSeconds += std::chrono::duration<double>(t1 - t0).count();
    drawSeconds += std::chrono::duration<double>(t2 - t1).count();
    presentSeconds += std::chrono::duration<double>(t3 - t2).count();
    const double frame = std::chrono::duration<double>(t3 - t0).count();
    const double bare = std::chrono::duration<double>(t4 - t3).count();
    frameMs.add(frame, 1e-3);
    floorMs.add(bare, 1e-3);
    overFloor.add(frame, bare);
  }
  const double n = (double)state.iterations();
  state.counters["cpu_ms"] = cpuSeconds * 1e3 / n;
  state.counters["update_ms"] = updateSeconds * 1e3 / n;
  state.counters["draw_ms"] = drawSeconds * 1e3 / n;
  state.counters["present_ms"] = presentSeconds * 1e3 / n;
  state.counters["fps"] = n / (updateSeconds + drawSeconds + presentSeconds);
  state.counters["draws"] = drawn.draws;
  state.counters["texture_changes"] = drawn.textureChanges;
  state.counters["blend_changes"] = drawn.blendChanges;
  state.counters["clears"] = drawn.clears;
  state.counters["screens_drawn"] = drawn.pixels / (WIDTH * HEIGHT);
  state.counters["screens_blended"] = drawn.blendedPixels / (WIDTH * HEIGHT);
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  frameMs.report(state, "frame_ms", software ? 16.7 : 6.0);
  floorMs.report(state, "floor_ms", 0.0);
  overFloor.report(state, "over_floor", 0.0);
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    state.SetLabel(info.name);
}
BENCHMARK(BM_CrowdedLevelFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
