// One frame of the play screen's head-up display at 1920 x 1080 on SDL's
// software renderer: everything it updates and draws over the level, beside
// one full-screen blit of a 1920 x 1080 picture (the target: the HUD costs
// at most that) and an empty frame (the flip both of them pay).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "animation/Path.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "play/Camera.h"
#include "play/DeadlyWarning.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "play/ViewFromCamera.h"
#include "play/ViewParams.h"
#include "shell/Timer.h"
#include "world/ElementPath.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const int WARNINGS = 10;

class BenchPlayScreen : public GameWindow {
public:
  BenchPlayScreen() { m_cameras.push_back(new Camera()); }
};

boost::shared_ptr<ElementPath> pathThrough(const std::vector<Point2D> &points) {
  PGUI::Path spline;
  for (const Point2D &p : points)
    spline.addPoint(PGUI::SplinePoint(p, Point2D(-80, 0), Point2D(80, 0)));
  XmlElement holder("path");
  spline.writeXml(holder);
  XmlElement record("pathelement");
  record.addChild(holder);
  boost::shared_ptr<ElementPath> path = boost::make_shared<ElementPath>();
  path->readXml(record);
  return path;
}

struct Scene {
  BenchWindow bench{"bench_hud"};
  KGraphicSDL *fullScreen = nullptr;
  std::vector<uint32_t> pixels;
  std::unique_ptr<BenchPlayScreen> screen;
  std::vector<boost::shared_ptr<ElementEntity>> deadly;
  bool ok = false;

  Scene() {
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 1.0 / 60.0;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    AssetTreeWriter tree(bench.folder() + "/");
    if (!tree.writeAtlas())
      return;
    Options::getInstance()->setActiveWidth(WIDTH);
    Options::getInstance()->setActiveHeight(HEIGHT);
    ImageMaps *maps = ImageMaps::getInstance();
    NamedCell *warning = maps->getNamedCell("deadlywarning");
    NamedCell *white = maps->getNamedCell("white");
    if (!warning || !white)
      return;
    warning->markNeeded();
    white->markNeeded();
    maps->loadNeededMaps(false);
    // The band is flat red: any picture serves for its cost.
    WaterTileImages::getInstance()->setWhitePicture(white->map);

    pixels.resize((size_t)WIDTH * HEIGHT);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i / WIDTH / 60 + i % WIDTH / 60) % 2 ? 0xff808080u : 0xff3080ffu;
    fullScreen = static_cast<KGraphicSDL *>(createKGraphic());
    if (!fullScreen || !fullScreen->makePictureFromArray(pixels.data(), WIDTH, HEIGHT, false, false))
      return;

    screen.reset(new BenchPlayScreen());
    // Ten deadly creatures round the view, each a little outside it.
    for (int i = 0; i < WARNINGS; ++i) {
      boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
      const double angle = i * 36.0 * 3.14159265 / 180.0;
      e->setPosition(Point2D(std::cos(angle) * 1300.0, std::sin(angle) * 800.0));
      deadly.push_back(e);
    }
    TutorialArrowMap &arrows = screen->getTutorialArrows();
    createTutorialArrow(arrows, "first",
                        pathThrough({Point2D(-800, 300), Point2D(-300, 100), Point2D(200, 250)}));
    createTutorialArrow(arrows, "second",
                        pathThrough({Point2D(600, -400), Point2D(300, -100), Point2D(500, 300)}));
    ok = true;
  }

  ~Scene() {
    screen.reset();
    delete fullScreen;
    WaterTileImages::deleteInstance();
    ImageMaps::deleteInstance();
    Options::deleteInstance();
  }

  ViewTransform view() const {
    ViewTransform v;
    setFromCamera(v, *screen->getCamera(0), 1.0, 1.0, 0, 0, WIDTH, HEIGHT, false, ViewParams());
    return v;
  }

  void tutorialArrows() {
    TutorialArrowMap &arrows = screen->getTutorialArrows();
    updateTutorialArrows(arrows);
    drawTutorialArrows(arrows, view());
  }

  void warnings() {
    DeadlyWarning &warning = *screen->getDeadlyWarning(0);
    warning.clearMarkers();
    for (const boost::shared_ptr<ElementEntity> &e : deadly)
      warning.noteDeadlyEntity(*e, 0);
    warning.draw(view());
  }

  // What the frame of play does for the HUD, then its drawing in one view.
  void hudFrame() {
    tutorialArrows();
    warnings();
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

void BM_EmptyFrame(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or pictures");
    return;
  }
  for (auto _ : state)
    s.bench.endFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FullScreenBlit(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or pictures");
    return;
  }
  for (auto _ : state) {
    s.fullScreen->blitRect(0, 0, WIDTH, HEIGHT, 0, 0);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or pictures");
    return;
  }
  for (auto _ : state) {
    s.hudFrame();
    s.bench.endFrame();
  }
  state.counters["warnings"] = (double)s.screen->getDeadlyWarning(0)->getMarkers().size();
  state.counters["arrows"] = (double)s.screen->getTutorialArrows().size();
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The pieces on their own, to see where a frame's time goes.
void BM_HudTutorialArrows(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or pictures");
    return;
  }
  for (auto _ : state) {
    s.tutorialArrows();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_HudTutorialArrows)->Unit(benchmark::kMicrosecond);

void BM_HudWarnings(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or pictures");
    return;
  }
  for (auto _ : state) {
    s.warnings();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_HudWarnings)->Unit(benchmark::kMicrosecond);

} // namespace
