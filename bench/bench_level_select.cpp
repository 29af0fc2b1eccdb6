// The level select's refresh of a world of 25 levels, again and again, as
// every return to the screen does it. The "buttonsMade" counter is how many
// buttons the timed refreshes had to make: 0, since every refresh after the
// first takes its buttons back from the pool.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "atlas/ImageMaps.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "input/ControllerOnMenus.h"
#include "core/Cheats.h"
#include "screens/LevelSelect.h"

namespace {

struct Scene {
  BenchWindow bench{"bench_level_select"};
  LevelSelect *select = nullptr;

  Scene() {
    if (!bench.ready())
      return;
    select = new LevelSelect();
    select->setWorld(0);
    select->setNumPlayers(1);
    select->refresh();
  }
  ~Scene() {
    delete select;
    ScriptManager::deleteInstance();
    PGUI::ControllerOnMenus::deleteInstance();
    LevelDefinitions::deleteInstance();
    LevelProgress::deleteInstance();
    Cheats::deleteInstance();
    ImageMaps::deleteInstance();
    Options::deleteInstance();
  }
};

void BM_LevelSelectRefresh(benchmark::State &state) {
  static Scene scene;
  if (!scene.select) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const int before = scene.select->getButtonsMade();
  for (auto _ : state)
    scene.select->refresh();
  const int made = scene.select->getButtonsMade() - before;
  state.counters["buttonsMade"] = made;
  state.counters["buttons"] = (double)scene.select->getButtons().size();
  if (made != 0)
    state.SkipWithError("a refresh made new buttons");
}
BENCHMARK(BM_LevelSelectRefresh);

} // namespace
