// The change from one sub-level to the next while the crowded bench room's
// 300 entities all come along: the players are made anew, each entity is
// copied into the next room and everything positional is converted. The
// change should cost at most 50 ms. The counters: change_ms per change and
// the entities carried.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "AssetTreeWriter.h"
#include "BenchDemoTree.h"
#include "BenchWindow.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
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
#include "world/MultiLevel.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const char *const CHANGE_NAME = "bench_carry";

// Held as a function's static, so one window and tree serve each run of the benchmark. If a step
// of the constructor fails, ok stays false and screen stays null, so ok must be checked before
// start() is called.
struct Scene {
  BenchWindow bench{"bench_sub_level_change", false};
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
    if (!writeBenchTreeWithChange(base, CHANGE_NAME))
      return;
    DisplayModes::createInstance(WIDTH, HEIGHT, {KDisplayMode{WIDTH, HEIGHT, 32, 60}});
    ImageMaps::getInstance();
    screen.reset(new GameWindow());
    ok = true;
  }
  ~Scene() {
    // The window goes first, by hand: as a member it would otherwise outlive this body, and so the
    // two singletons deleted below.
    screen.reset();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
  }

  // A null level, or one without an engine, counts as 0.
  static int entityCount(Level *level) {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    if (level && level->getElementEngine())
      level->getElementEngine()->collectEntities(all);
    return (int)all.size();
  }

  // A fresh start whose every creature may come along once.
  bool start() {
    MidLevelProgress::getInstance()->remove(CHANGE_NAME, Options::getInstance()->getDifficulty(), 1);
    screen->loadLevel(CHANGE_NAME, 1, -1);
    screen->setVisible(true);
    MultiLevel *multi = screen->getMultiLevel();
    if (!multi || !multi->hasNextLevel())
      return false;
    std::vector<boost::shared_ptr<ElementEntity>> all;
    screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
    // Loading makes the entities afresh, so the allowance has to be given again before each
    // change.
    for (const boost::shared_ptr<ElementEntity> &entity : all)
      if (!entity->isPlayer())
        entity->setTransitionLevels(1);
    return true;
  }
};

void BM_SubLevelChangeCarrying300Entities(benchmark::State &state) {
  static Scene s;
  if (!s.ok) {
    state.SkipWithError("no window or tree");
    return;
  }
  double total = 0.0;
  int changes = 0, carried = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!s.start()) {
      // Timing is resumed before the early return, so that each pause has its matching resume.
      state.ResumeTiming();
      state.SkipWithError("the change multi-level did not load");
      return;
    }
    // Fetched before the change and read again after it, so the count relies on nextSubLevel()
    // filling this same Level object.
    Level *next = s.screen->getMultiLevel()->getLevel(1);
    // What the room already holds is subtracted: 20 before and 320 after give 300 carried. The
    // difference is net, so anything else the change adds or removes there counts too.
    const int before = Scene::entityCount(next);
    state.ResumeTiming();
    // A clock of its own, right around the call, keeps the cost of PauseTiming and ResumeTiming
    // out of change_ms.
    const auto t0 = std::chrono::steady_clock::now();
    s.screen->nextSubLevel();
    const auto t1 = std::chrono::steady_clock::now();
    state.PauseTiming();
    total += std::chrono::duration<double, std::milli>(t1 - t0).count();
    ++changes;
    carried = Scene::entityCount(next) - before;
    state.ResumeTiming();
  }
  // The time is a mean, so 10 changes taking 400 ms give 40, while carried is the last change's
  // count alone.
  state.counters["change_ms"] = changes ? total / changes : 0.0;
  state.counters["carried"] = carried;
}
// The count is fixed because each iteration also reloads the whole multi-level untimed, which the
// library would not weigh when choosing a number itself.
BENCHMARK(BM_SubLevelChangeCarrying300Entities)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
