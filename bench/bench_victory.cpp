// The victory window at 1920 x 1080 on SDL's software renderer with 40 eaten
// kinds in its grid, every kind animating and bursting each frame, updated
// and drawn with its particles; beside one full-screen alpha-blended copy
// of a 1920 x 1080 picture (the target: the window costs at most three of
// them) and an empty frame (the flip all of them pay).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "BenchScene.h"
#include "BenchWindow.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "atlas/ImageMaps.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/OptionsSettings.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/ParticleEngine.h"
#include "core/EatenEntry.h"
#include "play/PointsRecord.h"
#include "core/Cheats.h"
#include "core/DisplayModes.h"
#include "screens/GameShellServices.h"
#include "screens/GameStartup.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "widgets/TextButton.h"

namespace {

// Measures the victory window's update and draw against an empty frame and a full-screen blended
// copy, then its grid's drawings alone. A single Scene writes the assets, sets up the engine's
// shared instances, fills 40 eaten entries and brings the window to the end of its count-up, all
// before timing starts. The benchmarks share that scene through scene() and leave at once when
// readyScene returns false. Each timed pass ends with endFrame, so the empty frame's time is
// contained in all the others.
const int WIDTH = 1920;
const int HEIGHT = 1080;
const int KINDS = 40;

struct Scene {
  BenchWindow bench{"bench_victory"};
  OptionsSettings settings;
  GameShellServices services;
  std::vector<uint32_t> pixels;
  KGraphicSDL *fullScreen = nullptr;
  std::vector<std::unique_ptr<EatenEntry>> entries;
  // Raw pointers to the objects that entries owns. They stay valid while entries grows, because
  // growth moves the unique_ptrs and not the objects they point to. The window is handed this
  // list's address, and the destructor deletes the window before the list goes.
  std::vector<EatenEntry *> list;
  PointsRecord points;
  VictoryWindow *victory = nullptr;
  bool ok = false;

  // Each early return leaves ok false and the remaining pointers null, and the destructor has to
  // cope with a scene built to any of these points.
  Scene() {
    if (!bench.ready())
      return;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    AssetTreeWriter tree(bench.folder() + "/");
    if (!tree.writeAll())
      return;
    PGUI::setSettings(&settings);
    PGUI::setGameServices(&services);
    DisplayModes::createInstance(WIDTH, HEIGHT, {KDisplayMode{WIDTH, HEIGHT, 32, 60}});
    g_options = Options::getInstance();
    g_cheats = Cheats::getInstance();
    g_options->setActiveWidth(WIDTH);
    g_options->setActiveHeight(HEIGHT);
    Manager::setScreenMetrics(WIDTH, HEIGHT, 100);
    Manager *manager = Manager::getInstance();
    if (!manager->hasGameWindow())
      return;
    LevelProgress::getInstance()->load("bench", "");

    EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
    ElementEntityDefs::getInstance();
    // Kinds without a prototype are passed over, so kindIndex can run ahead of the position in
    // entries: if kind 2 has none, the third entry gets kindIndex 3.
    for (int i = 0; i < kinds->getCount() && (int)entries.size() < KINDS; ++i) {
      boost::shared_ptr<EatenEntityDef> kind = kinds->get(i);
      boost::shared_ptr<ElementEntity> prototype = kind ? kind->getEntity() : boost::shared_ptr<ElementEntity>();
      if (!prototype)
        continue;
      // Each entry works on its own copy, so posing and animating it leaves the shared prototype
      // alone.
      boost::shared_ptr<ElementEntity> copy = prototype->cloneShared();
      copy->refreshSkeletonPose();
      // Done for each kind inside the loop, so that all of them are marked by the time
      // loadNeededMaps runs, once, after it.
      copy->markImagesUsed();
      entries.emplace_back(new EatenEntry());
      entries.back()->entity = copy;
      entries.back()->kindIndex = i;
      entries.back()->count = 3;
      list.push_back(entries.back().get());
    }
    if ((int)entries.size() < KINDS)
      return;
    ImageMaps::getInstance()->loadNeededMaps(false);

    victory = new VictoryWindow();
    manager->addWindow(victory);
    points.restore(50000, 0, 0, 0, 0);
    victory->reset();
    victory->setEatenList(&list);
    victory->recordLevelEnd(&points, 60000, "co_goo1", 1);
    victory->setVisible(true);
    victory->setAlwaysActive(true);
    victory->onTransitionFinished(true);
    // Two presses hurry the count-up through: every kind is in the grid
    // from here on, and the window stays.
    victory->onMouseDown(0, 0, 1);
    victory->onMouseDown(0, 0, 1);
    for (int i = 0; i < 20; ++i)
      frame();

    pixels.resize((size_t)WIDTH * HEIGHT);
    // A chequerboard of 60-pixel squares: row and column square numbers are added and their parity
    // picks the colour. Pixel 0 gives 0 + 0, even, and 0xc03080ff; pixel 60 gives 0 + 1, odd, and
    // 0x80808080.
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i / WIDTH / 60 + i % WIDTH / 60) % 2 ? 0x80808080u : 0xc03080ffu;
    fullScreen = static_cast<KGraphicSDL *>(createKGraphic());
    if (!fullScreen || !fullScreen->makePictureFromArray(pixels.data(), WIDTH, HEIGHT, true, false))
      return;
    // Entries count from 0, so 39 means the count-up has reached the last of the 40 kinds.
    // Otherwise the grid would be timed partly filled.
    ok = victory->getCountedEntry() == KINDS - 1;
  }

  // The window's update and draw with the particles of its bursts; every
  // kind bursts again.
  void frame() {
    // The tally becomes -1, which cannot match the count of 3, before the update, so that the
    // bursts fall in this same frame.
    for (EatenEntry *entry : list)
      entry->talliedCount = -1;
    victory->update();
    ParticleEngine *engine = Manager::getInstance()->getParticleEngine();
    engine->update(g_stepTime);
    // The window is drawn before the particles, so the bursts land on top of it. The flip is left
    // to the caller; the constructor's 20 warm-up frames go without one.
    victory->draw();
    engine->draw(nullptr);
  }

  ~Scene() {
    // The window leaves the root before it is deleted, so the root keeps no pointer to a dead
    // child when the Manager is torn down.
    if (victory) {
      Manager::getInstance()->getRoot()->removeChild(victory);
      delete victory;
    }
    entries.clear();
    delete fullScreen;
    // The constructor may have returned before the Manager was made.
    if (Manager::exists())
      Manager::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    LevelProgress::deleteInstance();
    Cheats::deleteInstance();
    g_cheats = nullptr;
    Options::deleteInstance();
    g_options = nullptr;
    DisplayModes::deleteInstance();
    // settings and services are members of this object and die after this body, so the pointers to
    // them are cleared while they are still alive.
    PGUI::setSettings(nullptr);
    PGUI::setGameServices(nullptr);
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

void BM_EmptyFrame(benchmark::State &state) {
  if (!readyScene(state, scene()))
    return;
  Scene &s = scene();
  for (auto _ : state)
    s.bench.endFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FullScreenAlphaCopy(benchmark::State &state) {
  if (!readyScene(state, scene()))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    // The copy covers the whole screen from the picture's origin. Taking BM_EmptyFrame's time from
    // the result leaves the copy alone.
    s.fullScreen->blitAlphaRect(0, 0, WIDTH, HEIGHT, 0, 0);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_FullScreenAlphaCopy)->Unit(benchmark::kMicrosecond);

void BM_VictoryWindow40Kinds(benchmark::State &state) {
  if (!readyScene(state, scene()))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.frame();
    s.bench.endFrame();
  }
  // Read once after the loop, so it is the number alive after the last frame and not an average.
  state.counters["particles"] = Manager::getInstance()->getParticleEngine()->getActiveCount();
}
BENCHMARK(BM_VictoryWindow40Kinds)->Unit(benchmark::kMicrosecond);

} // namespace
namespace {

// The grid's share: the 80 drawings of its kinds (shadow and body) upright
// and turned as the wobble turns them; SDL's software renderer rasterises
// turned pictures triangle by triangle.
void drawKinds(Scene &s, double angle) {
  // All kinds are drawn at the same point and size, which leaves the angle as the one difference
  // between the two benchmarks that call this. 40 kinds with two calls each, differing in the
  // flag, make the 80 drawings.
  for (EatenEntry *e : s.list) {
    e->entity->resetFrameIndices();
    e->entity->drawEatenList(Point2D(500, 500), angle, 50.0, 1.0, true, 1.0f);
    e->entity->drawEatenList(Point2D(500, 500), angle, 50.0, 1.0, false, 1.0f);
  }
  s.bench.endFrame();
}

void BM_EatenKindsUpright(benchmark::State &state) {
  if (!readyScene(state, scene()))
    return;
  Scene &s = scene();
  for (auto _ : state)
    drawKinds(s, 0.0);
}
BENCHMARK(BM_EatenKindsUpright)->Unit(benchmark::kMicrosecond);

void BM_EatenKindsTurned(benchmark::State &state) {
  if (!readyScene(state, scene()))
    return;
  Scene &s = scene();
  for (auto _ : state)
    drawKinds(s, 3.0);
}
BENCHMARK(BM_EatenKindsTurned)->Unit(benchmark::kMicrosecond);

} // namespace
