// The play screen's frame at 1920 x 1080: update plus draw of the crowded
// bench room (300 entities) in one view, in a side-by-side split for two
// players, and halfway through a change of sub-level. Beside each frame the
// same SDL draw calls, recorded once from a frame of that run, are replayed
// straight into SDL: the replay is the pixels' cost alone, and the frame
// should cost at most 1.5 times it. Started under Xvfb (DISPLAY set) it
// draws with the renderer SDL picks there; otherwise on the dummy driver's
// software renderer. The counters: frame_ms and replay_ms per frame, their
// ratio, the frame rate, the recorded calls, and of those the draws, the
// texture changes between them and the pixels they cover, in screens.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "AssetTreeWriter.h"
#include "BenchDemoTree.h"
#include "BenchWindow.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
#include "KWindowSDL.h"
#include "SdlCallRecorder.h"
#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "shell/Timer.h"
#include "world/MultiLevel.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const char *const CHANGE_NAME = "bench_change";

enum Mode { ONE_VIEW, SPLIT, CHANGE };

// Holds a multi-level's change of sub-level at one point: the time is a
// member of the multi-level, reached through a member pointer.
struct ChangeClock : MultiLevel {
  static void hold(MultiLevel &multiLevel, double seconds) {
    multiLevel.*(&ChangeClock::m_transitionTime) = seconds;
  }
};

struct Scene {
  BenchWindow bench{"bench_play_frame", true};
  std::unique_ptr<GameWindow> screen;
  std::string renderer;
  bool ok = false;

  Scene() {
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 1.0 / 60.0;
    g_stepTimeF = (float)g_stepTime;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    const std::string base = bench.folder() + "/";
    if (!writeBenchTreeWithChange(base, CHANGE_NAME))
      return;

    DisplayModes::createInstance(WIDTH, HEIGHT, {KDisplayMode{WIDTH, HEIGHT, 32, 60}});
    ImageMaps::getInstance();
    screen.reset(new GameWindow());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(KWindowSDL::getGraphicsWindow()->getRenderer(), &info) == 0)
      renderer = info.name;
    ok = Options::getInstance()->getWidth() == WIDTH;
  }

  ~Scene() {
    screen.reset();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
  }

  bool start(Mode mode) {
    Options *options = Options::getInstance();
    options->setSavedSplitScreen(mode == SPLIT);
    options->setSavedSplitScreenHorizontal(false);
    screen->loadLevel(mode == CHANGE ? CHANGE_NAME : DemoLevels::kBenchMultiLevelName,
                      mode == SPLIT ? 2 : 1, -1);
    screen->setVisible(true);
    MultiLevel *multi = screen->getMultiLevel();
    if (!multi || !screen->getCurrentLevel())
      return false;
    if (mode == CHANGE) {
      if (!multi->hasNextLevel())
        return false;
      screen->nextSubLevel();
    }
    return true;
  }

  void frame(Mode mode) {
    if (mode == CHANGE && screen->getMultiLevel())
      ChangeClock::hold(*screen->getMultiLevel(), 0.25);
    screen->update();
    if (mode == CHANGE && screen->getMultiLevel())
      ChangeClock::hold(*screen->getMultiLevel(), 0.25);
    screen->draw();
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

void runFrames(benchmark::State &state, Mode mode) {
  Scene &s = scene();
  if (!s.ok || !s.start(mode)) {
    state.SkipWithError("no window, tree or level");
    return;
  }
  for (int i = 0; i < 30; ++i) {
    s.frame(mode);
    s.bench.endFrame();
  }
  if (mode == CHANGE && !s.screen->getMultiLevel()->isInTransition()) {
    state.SkipWithError("the change of sub-level did not start");
    return;
  }
  sdlrecord::Recording &recording = sdlrecord::recording();
  recording.start();
  s.frame(mode);
  recording.stop();
  s.bench.endFrame();

  SDL_Renderer *renderer = KWindowSDL::getGraphicsWindow()->getRenderer();
  using Clock = std::chrono::steady_clock;
  double frameSeconds = 0.0, replaySeconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    s.frame(mode);
    s.bench.endFrame();
    const Clock::time_point t1 = Clock::now();
    sdlrecord::replay(renderer);
    s.bench.endFrame();
    const Clock::time_point t2 = Clock::now();
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    replaySeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double frames = (double)state.iterations();
  if (frames <= 0)
    return;
  const double frameMs = frameSeconds * 1000.0 / frames;
  const double replayMs = replaySeconds * 1000.0 / frames;
  state.counters["frame_ms"] = frameMs;
  state.counters["replay_ms"] = replayMs;
  state.counters["ratio"] = replayMs > 0 ? frameMs / replayMs : 0.0;
  state.counters["fps"] = frameMs > 0 ? 1000.0 / frameMs : 0.0;
  state.counters["calls"] = (double)recording.calls.size();
  const sdlrecord::Summary drawn = sdlrecord::summarise(WIDTH, HEIGHT);
  state.counters["draws"] = drawn.draws;
  state.counters["texture_changes"] = drawn.textureChanges;
  state.counters["screens_drawn"] = drawn.pixels / (WIDTH * HEIGHT);
  state.counters["screens_blended"] = drawn.blendedPixels / (WIDTH * HEIGHT);
  state.counters["skipped"] = (double)recording.skipped;
  state.SetLabel(s.renderer);
}

// The flip every frame pays, for scale.
void BM_EmptyFrame(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window");
    return;
  }
  for (auto _ : state)
    s.bench.endFrame();
  state.SetLabel(s.renderer);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_PlayFrameOneView(benchmark::State &state) { runFrames(state, ONE_VIEW); }
BENCHMARK(BM_PlayFrameOneView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlayFrameSplitScreen(benchmark::State &state) { runFrames(state, SPLIT); }
BENCHMARK(BM_PlayFrameSplitScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlayFrameSubLevelChange(benchmark::State &state) { runFrames(state, CHANGE); }
BENCHMARK(BM_PlayFrameSubLevelChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
