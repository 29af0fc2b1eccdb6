// The generated campaign's levels on the play screen at 1920 x 1080.
// Loading: a level's start to its first frame (load, one update, one draw),
// for the smallest level and for the slowest one; the slowest should cost
// at most twice the smallest. A first pass over every level finds both; the
// counters name them (their place in the catalogue's list) and give the
// ratio. Play: the frame a player gets on the most crowded level (update,
// draw on the window's renderer, which is SDL's software one on the dummy
// driver, and the flip) beside a bare b2World::Step of a copy of the same
// bodies from the same fresh load, moving as play moves them
// (bench/BareWorld.h). Both are timed in every frame on the thread's own
// clock; the counters give the median and spread of the per-frame ratios
// (bench/FrameRatios.h) of the update, which should cost at most 1.5 times
// the step, and of the whole frame.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "AssetTreeWriter.h"
#include "BareWorld.h"
#include "BenchWindow.h"
#include "FrameRatios.h"
#include "CampaignLevels.h"
#include "atlas/ImageMaps.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;

using Clock = std::chrono::steady_clock;

struct Scene {
  BenchWindow bench{"bench_campaign_levels", false};
  std::unique_ptr<GameWindow> screen;
  std::vector<std::string> names;
  bool ok = false;
  // Found by the first pass.
  int smallest = -1, slowest = -1, crowded = -1;
  double slowestMs = 0.0;

  Scene() {
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 0.016;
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
    names = CampaignLevels::levelNames();
    ok = Options::getInstance()->getWidth() == WIDTH && survey();
  }

  ~Scene() {
    screen.reset();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
  }

  int bodies() const {
    Level *level = screen->getCurrentLevel();
    return level && level->getElementEngine() ? level->getElementEngine()->getWorld()->GetBodyCount() : 0;
  }

  // Start to first frame, in milliseconds; negative when the level did not load.
  double load(int index) {
    MidLevelProgress::getInstance()->remove(names[(size_t)index], Options::getInstance()->getDifficulty(), 1);
    const Clock::time_point t0 = Clock::now();
    screen->loadLevel(names[(size_t)index], 1, -1);
    screen->setVisible(true);
    if (!screen->getCurrentLevel())
      return -1.0;
    screen->update();
    screen->draw();
    const Clock::time_point t1 = Clock::now();
    bench.endFrame();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
  }

  // Every level loaded twice (the first load warms the pictures): the
  // fewest bodies, the slowest second load and the most bodies.
  bool survey() {
    int fewest = 1 << 30, most = -1;
    for (int i = 0; i < (int)names.size(); ++i) {
      if (load(i) < 0.0)
        return false;
      const double ms = load(i);
      const int n = bodies();
      if (n < fewest) {
        fewest = n;
        smallest = i;
      }
      if (n > most) {
        most = n;
        crowded = i;
      }
      if (ms > slowestMs) {
        slowestMs = ms;
        slowest = i;
      }
    }
    std::printf("slowest level to load: %s (%.1f ms); smallest %s; most crowded %s (%d bodies)\n",
                names[(size_t)slowest].c_str(), slowestMs, names[(size_t)smallest].c_str(),
                names[(size_t)crowded].c_str(), most);
    return true;
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

double g_smallestMs = 0.0;

void loadLevel(benchmark::State &state, bool slowest) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window, tree or level");
    return;
  }
  const int index = slowest ? s.slowest : s.smallest;
  double total = 0.0;
  for (auto _ : state) {
    const double ms = s.load(index);
    if (ms < 0.0) {
      state.SkipWithError("the level did not load");
      return;
    }
    state.SetIterationTime(ms / 1000.0);
    total += ms;
  }
  const double each = state.iterations() ? total / (double)state.iterations() : 0.0;
  state.counters["load_ms"] = each;
  state.counters["level"] = index;
  if (!slowest)
    g_smallestMs = each;
  else if (g_smallestMs > 0.0)
    state.counters["ratio"] = each / g_smallestMs;
}

void BM_CampaignLoadSmallestLevel(benchmark::State &state) { loadLevel(state, false); }
BENCHMARK(BM_CampaignLoadSmallestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CampaignLoadSlowestLevel(benchmark::State &state) { loadLevel(state, true); }
BENCHMARK(BM_CampaignLoadSlowestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The thread's own processor time: other programs on a busy machine do not
// count against either side.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

void BM_CampaignCrowdedPlayAgainstBareStep(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok || s.load(s.crowded) < 0.0) {
    state.SkipWithError("no window, tree or level");
    return;
  }
  // Straight into play: no tip, not paused.
  s.screen->setTipShown(false);
  s.screen->setPaused(false);
  b2World *world = s.screen->getCurrentLevel()->getElementEngine()->getWorld().get();
  BareWorld bare(*world);
  // The update alone, in frames that draw: creatures in a view pose every
  // frame, and only a drawn frame has views. And the whole frame.
  FrameRatios updateRatios((size_t)state.max_iterations), frameRatios((size_t)state.max_iterations);
  double updateSeconds = 0.0, frameSeconds = 0.0, stepSeconds = 0.0;
  int frames = 0;
  for (auto _ : state) {
    bare.follow();
    const double t0 = threadSeconds();
    bare.step(static_cast<float>(g_stepTime));
    const double t1 = threadSeconds();
    s.screen->update();
    const double t2 = threadSeconds();
    s.screen->draw();
    s.bench.endFrame();
    const double t3 = threadSeconds();
    updateRatios.add(t2 - t1, t1 - t0);
    frameRatios.add(t3 - t1, t1 - t0);
    state.SetIterationTime(t3 - t1);
    stepSeconds += t1 - t0;
    updateSeconds += t2 - t1;
    frameSeconds += t3 - t1;
    ++frames;
  }
  updateRatios.report(state, "update_ratio", 1.5);
  // Drawing on the software renderer has no goal of its own yet.
  frameRatios.report(state, "frame_ratio", 0.0);
  state.counters["update_us"] = updateSeconds * 1e6 / frames;
  state.counters["frame_us"] = frameSeconds * 1e6 / frames;
  state.counters["step_us"] = stepSeconds * 1e6 / frames;
  state.counters["bodies"] = bare.bodies();
  state.counters["level"] = s.crowded;
}
BENCHMARK(BM_CampaignCrowdedPlayAgainstBareStep)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
