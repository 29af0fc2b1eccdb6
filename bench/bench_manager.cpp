// The application manager's per-frame update and draw over a tree of 500
// windows (20 screens of 24 widgets each) on SDL's software renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "shell/SettingsAccess.h"
#include "windows/Window.h"

namespace {

struct BenchSettings : PGUI::SettingsAccess {
  int getWidth() const override { return 1280; }
  int getHeight() const override { return 720; }
  int getActiveWidth() const override { return 1280; }
  int getActiveHeight() const override { return 720; }
};

// Builds the window tree once and tears it down at exit. An early return in the constructor leaves
// ok false, and each benchmark then skips itself.
struct Scene {
  BenchWindow bench{"bench_manager"};
  BenchSettings settings;
  std::vector<PGUI::Window *> windows;
  bool ok = false;

  Scene() {
    if (!bench.ready())
      return;
    PGUI::setSettings(&settings);
    // The manager opens the engine window from the settings, as the game's does.
    Manager *manager = Manager::getInstance();
    if (!manager->hasGameWindow())
      return;
    // The list ends up with 20 screens and 20 * 24 widgets, 500 windows in all, with each screen
    // just ahead of its own widgets.
    for (int s = 0; s < 20; s++) {
      PGUI::Window *screen = new PGUI::Window();
      screen->setName("screen" + std::to_string(s));
      screen->setPixelSize(1280, 720);
      manager->addWindow(screen);
      windows.push_back(screen);
      for (int w = 0; w < 24; w++) {
        PGUI::Window *widget = new PGUI::Window();
        // Six columns by four rows on a 40 pixel grid: widget 23 lands at (200, 120). At 120 wide,
        // neighbours in a row overlap, while the rows, 30 high, stay apart.
        widget->setPixelOffset(40 * (w % 6), 40 * (w / 6));
        widget->setPixelSize(120, 30);
        screen->addChild(widget);
        windows.push_back(widget);
      }
    }
    ok = true;
  }
  ~Scene() {
    // Children first, each taken out of its parent before it goes.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      if (PGUI::Window *parent = (*it)->getParent())
        parent->removeChild(*it);
      delete *it;
    }
    Manager::deleteInstance();
    // settings is a member and dies after this body, so the pointer given out in the constructor
    // is cleared first.
    PGUI::setSettings(nullptr);
  }
};

// The first call builds the scene. The benchmarks call this before their timed loops, so the
// building is not measured.
Scene &scene() {
  static Scene s;
  return s;
}

void BM_ManagerUpdate(benchmark::State &state) {
  if (!scene().ok) {
    state.SkipWithError("no window");
    return;
  }
  Manager *manager = Manager::getInstance();
  for (auto _ : state)
    manager->update();
  // Each iteration counts as 500 items, which makes the reported rate windows per second rather
  // than frames.
  state.SetItemsProcessed(state.iterations() * (int64_t)scene().windows.size());
}
BENCHMARK(BM_ManagerUpdate);

void BM_ManagerDraw(benchmark::State &state) {
  if (!scene().ok) {
    state.SkipWithError("no window");
    return;
  }
  Manager *manager = Manager::getInstance();
  for (auto _ : state) {
    manager->draw();
    // The frame's end lies inside the timed loop, so its cost is part of the figure.
    scene().bench.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)scene().windows.size());
}
BENCHMARK(BM_ManagerDraw);

void BM_ManagerFrame(benchmark::State &state) {
  if (!scene().ok) {
    state.SkipWithError("no window");
    return;
  }
  Manager *manager = Manager::getInstance();
  for (auto _ : state) {
    manager->update();
    manager->draw();
    scene().bench.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)scene().windows.size());
}
BENCHMARK(BM_ManagerFrame);

} // namespace
