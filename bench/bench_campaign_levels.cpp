// The generated campaign's levels on the play screen at 1920 x 1080.
// Loading: a level's start to its first frame (load, one update, one draw),
// for the smallest level and for the slowest one; the slowest should cost
// at most twice the smallest. A first pass over every level finds both; the
// counters name them (their place in the catalogue's list) and give the
// ratio. Play: the frame of play without drawing on the most crowded level
// beside a bare b2World::Step of the same bodies from the same fresh load,
// moving as play moved them; the frame should cost at most 1.5 times the step.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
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

// What each body of the level carried into a frame's step, in the order of
// the world's body list at the level start; a body gone from play (eaten,
// removed) is marked so the replay takes it out of the step too.
struct BodyMotion {
  b2Vec2 velocity;
  float spin;
  bool awake;
  bool gone;
};

std::vector<b2Body *> bodyList(b2World &world) {
  std::vector<b2Body *> list;
  for (b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    list.push_back(body);
  return list;
}

void recordMotions(b2World &world, const std::vector<b2Body *> &start,
                   std::vector<std::vector<BodyMotion>> &frames) {
  std::vector<b2Body *> now = bodyList(world);
  std::sort(now.begin(), now.end());
  std::vector<BodyMotion> frame;
  frame.reserve(start.size());
  for (b2Body *body : start) {
    const bool alive = std::binary_search(now.begin(), now.end(), body) && body->IsEnabled();
    if (!alive)
      frame.push_back({b2Vec2(0.0f, 0.0f), 0.0f, false, true});
    else
      frame.push_back({body->GetLinearVelocity(), body->GetAngularVelocity(), body->IsAwake(), false});
  }
  frames.push_back(std::move(frame));
}

// Disabled rather than destroyed: the fresh level's entities still own them.
void replayMotions(const std::vector<b2Body *> &start, const std::vector<BodyMotion> &frame) {
  for (size_t i = 0; i < start.size() && i < frame.size(); ++i) {
    b2Body *body = start[i];
    const BodyMotion &m = frame[i];
    if (m.gone) {
      if (body->IsEnabled())
        body->SetEnabled(false);
      continue;
    }
    if (body->GetType() == b2_staticBody)
      continue;
    body->SetAwake(m.awake);
    if (m.awake) {
      body->SetLinearVelocity(m.velocity);
      body->SetAngularVelocity(m.spin);
    }
  }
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
  // The frames of play, then the same frames of the bodies alone from the
  // same fresh start. Left alone the creatures would rest and sleep, and the
  // step of a sleeping world is no measure of a moving one: before each bare
  // step every body takes, untimed, the motion that play gave it.
  b2World *playWorld = s.screen->getCurrentLevel()->getElementEngine()->getWorld().get();
  const std::vector<b2Body *> playStart = bodyList(*playWorld);
  std::vector<std::vector<BodyMotion>> motions;
  motions.reserve((size_t)state.max_iterations);
  double updateSeconds = 0.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    recordMotions(*playWorld, playStart, motions);
    state.ResumeTiming();
    const Clock::time_point t0 = Clock::now();
    s.screen->updateSelf();
    updateSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    ++frames;
  }
  const int bodies = s.bodies();
  s.load(s.crowded);
  s.screen->setTipShown(false);
  b2World *world = s.screen->getCurrentLevel()->getElementEngine()->getWorld().get();
  const std::vector<b2Body *> start = bodyList(*world);
  double stepSeconds = 0.0, restingSeconds = 0.0;
  for (int i = 0; i < frames; ++i) {
    if (start.size() == playStart.size())
      replayMotions(start, motions[(size_t)i]);
    const Clock::time_point t0 = Clock::now();
    world->Step(static_cast<float>(g_stepTime), 8, 3);
    stepSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
  }
  // The earlier baseline, for comparison: the fresh level stepped untouched.
  s.load(s.crowded);
  s.screen->setTipShown(false);
  world = s.screen->getCurrentLevel()->getElementEngine()->getWorld().get();
  const Clock::time_point r0 = Clock::now();
  for (int i = 0; i < frames; ++i)
    world->Step(static_cast<float>(g_stepTime), 8, 3);
  restingSeconds = std::chrono::duration<double>(Clock::now() - r0).count();
  state.counters["update_us"] = updateSeconds * 1e6 / frames;
  state.counters["step_us"] = stepSeconds * 1e6 / frames;
  state.counters["ratio"] = stepSeconds > 0 ? updateSeconds / stepSeconds : 0.0;
  state.counters["resting_step_us"] = restingSeconds * 1e6 / frames;
  state.counters["replayed"] = start.size() == playStart.size() ? 1 : 0;
  state.counters["bodies"] = bodies;
  state.counters["level"] = s.crowded;
}
BENCHMARK(BM_CampaignCrowdedPlayAgainstBareStep)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
