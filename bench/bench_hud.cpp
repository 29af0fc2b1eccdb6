// One frame of the play screen's head-up display at 1920 x 1080 on SDL's
// software renderer: everything it updates and draws over the level, beside
// one full-screen blit of a 1920 x 1080 picture (the target: the HUD costs
// at most that) and an empty frame (the flip both of them pay).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <stb_image_write.h>

#include "AssetTreeWriter.h"
#include "BenchScene.h"
#include "BenchWindow.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "animation/Path.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "play/DeadlyWarning.h"
#include "entity/control/EntityController.h"
#include "play/GameWindow.h"
#include "play/BitmapNumberManager.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "play/TimerDisplay.h"
#include "play/PointsRecord.h"
#include "play/TutorialArrow.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "windows/Window.h"
#include "world/ElementEngine.h"
#include "world/ElementPath.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const int WARNINGS = 10;
const int MEALS = 200;
const int POPUPS = 30;

class BenchPlayScreen : public GameWindow {
public:
  // Stands in for a started game: the level is set directly, and the one camera is the camera 0
  // that view() reads.
  explicit BenchPlayScreen(Level *level) {
    m_currentLevel = level;
    m_cameras.push_back(new Camera());
  }
};

// A still circle of the given width that does nothing of its own.
class BenchEntity : public ElementEntity {
public:
  explicit BenchEntity(double width) {
    setNatWidth(1);
    setNatDiameter(1.0);
    setWidth(width);
    recalcSize();
    auto circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(0.5);
    m_shapes.addShape(circle);
  }
  void createBody() override {
    m_live.body = ShapeDefs::createBody(getPhysicsWorld(), getPosition(), 0.0, 0.0, 0.0,
                                        getSelf(), true, true);
    m_shapes.createFixtures(m_live.body, false, getWidth(), false, false, 1.0, 0.0f, 1.0f);
  }
  void update() override {}

private:
  ShapeDefs m_shapes;
};

// The player's controller would chase anything.
class ChaseAll : public EntityController {
public:
  int getType() const override { return TYPE_ATTACK; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new ChaseAll(*this));
  }
  bool canAffect(const ElementEntity &) const override { return true; }
};

// Fills an ElementPath through its own XML reader: the spline is written into a "path" element,
// wrapped in "pathelement" and read back. The points share the same two handles, 80 units to
// either side along x.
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

// What the benchmarks below share. The constructor returns at the first step that fails, leaving
// ok false and the later pointers null, so the destructor has to cope with a half-built scene.
// Time, score and pop-ups carry on from one benchmark to the next.
struct Scene {
  // Declared first so that it is destroyed last: the window outlives the pictures and widgets the
  // destructor releases.
  BenchWindow bench{"bench_hud"};
  KGraphicSDL *fullScreen = nullptr;
  std::vector<uint32_t> pixels;
  Level level;
  ElementEngine *engine = nullptr; // the level's
  std::unique_ptr<BenchPlayScreen> screen;
  std::unique_ptr<PGUI::Window> hud;
  std::unique_ptr<LevelStatus> status;
  std::unique_ptr<TimerDisplay> timer;
  std::vector<boost::shared_ptr<ElementEntity>> deadly;
  std::unique_ptr<ImageMap> plainWhite;
  bool ok = false;

  Scene() {
    // The screen the game's start-up reports: the pop-ups take their
    // desktop size from it, not the phone size an unknown screen gets.
    Manager::setScreenMetrics(1920, 1080, 100);
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 1.0 / 60.0;
    // Dropped after the window is open, so that what was set up before it isn't kept.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    AssetTreeWriter tree(bench.folder() + "/");
    if (!tree.writeAtlas() || !tree.writeStrings() || !tree.copyFonts() || !tree.writeFontOffsets())
      return;
    Options::getInstance()->setActiveWidth(WIDTH);
    Options::getInstance()->setActiveHeight(HEIGHT);
    ImageMaps *maps = ImageMaps::getInstance();
    NamedCell *warning = maps->getNamedCell("deadlywarning");
    if (!warning)
      return;
    // A cell has to be marked before loadNeededMaps. The warning cell is required here, while the
    // arrow cells get a second pass further down.
    warning->markNeeded();
    maps->loadNeededMaps(false);
    Options::getInstance()->setShowPoints(true);
    // The water's plain white picture, which the tutorial arrows draw with.
    const std::vector<uint32_t> whitePixels(8 * 8, 0xffffffffu);
    // The last argument is the row length in bytes: 8 pixels of 4 bytes make 32.
    if (!stbi_write_png((bench.folder() + "/white.png").c_str(), 8, 8, 4, whitePixels.data(), 32))
      return;
    plainWhite.reset(new ImageMap(bench.folder() + "/", "white"));
    plainWhite->addFullImageCell();
    plainWhite->load();
    if (!plainWhite->isLoaded())
      return;
    // Only a raw pointer is handed over; plainWhite keeps ownership and must outlive its use
    // there.
    WaterTileImages::getInstance()->setWhitePicture(plainWhite.get());

    pixels.resize((size_t)WIDTH * HEIGHT);
    // Paints a checkerboard of 60-pixel squares. Pixel 60 is in row 0, column 60: 0 + 1 is odd, so
    // grey. Pixel 115260 is in row 60, column 60: 1 + 1 is even, so the other colour.
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i / WIDTH / 60 + i % WIDTH / 60) % 2 ? 0xff808080u : 0xff3080ffu;
    // The cast is unchecked and relies on createKGraphic making the SDL kind.
    fullScreen = static_cast<KGraphicSDL *>(createKGraphic());
    if (!fullScreen || !fullScreen->makePictureFromArray(pixels.data(), WIDTH, HEIGHT, false, false))
      return;

    engine = new ElementEngine(nullptr);
    engine->addLayer();
    engine->setLevel(&level);
    level.setElementEngine(engine);
    screen.reset(new BenchPlayScreen(&level));
    // A player with a square rim among small meals; four arrows.
    std::srand(7);
    for (int i = 0; i < MEALS; ++i) {
      auto meal = boost::make_shared<BenchEntity>(20.0);
      meal->setArea(300.0);
      // x falls within -900 to 900 and y within -500 to 500. A draw of 0.75 for x gives 0.25 *
      // 1800 = 450.
      meal->setPosition(Point2D((std::rand() / double(RAND_MAX) - 0.5) * 1800.0,
                                (std::rand() / double(RAND_MAX) - 0.5) * 1000.0));
      engine->addElement(meal, 0, false);
    }
    auto player = boost::make_shared<BenchEntity>(80.0);
    player->setArea(5000.0);
    player->setPlayerFlag(true);
    player->addController(boost::make_shared<ChaseAll>());
    auto rim = boost::make_shared<ShapeDefConPoly>();
    // The corners follow one another round a square of side 1, so the rim's edges don't cross.
    for (const Point2D &p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
      rim->addPoint(p, true);
    player->getHelperArrowShapes()->addShape(rim);
    engine->addElement(player, 0, false);
    screen->addPlayer(player);
    // The screen is given this object, and helperArrows() fetches it back as getHelperArrows(0).
    HelperArrows *helper = new HelperArrows(screen.get());
    helper->setFourArrows(true);
    helper->setPlayer(player);
    screen->addHelperArrows(helper);
    NamedCell *arrowCells[] = {maps->getNamedCell("helperarrow"), maps->getNamedCell("helperarrowback"),
                               maps->getNamedCell("reticle")};
    // A cell that isn't in the atlas is skipped, so unlike the warning picture it doesn't stop the
    // scene.
    for (NamedCell *cell : arrowCells)
      if (cell)
        cell->markNeeded();
    maps->loadNeededMaps(false);

    // Ten deadly creatures round the view, each a little outside it.
    for (int i = 0; i < WARNINGS; ++i) {
      boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
      // Ten steps of 36 degrees close the circle. For i = 3 the angle is 108 degrees, which puts
      // the creature near (-402, 761). The ellipse of 1300 by 800 lies outside the half view of
      // 960 by 540.
      const double angle = i * 36.0 * 3.14159265 / 180.0;
      e->setPosition(Point2D(std::cos(angle) * 1300.0, std::sin(angle) * 800.0));
      deadly.push_back(e);
    }
    // The HUD root with the growth bar and the timer.
    hud.reset(new PGUI::Window());
    hud->setPixelSize(WIDTH, HEIGHT);
    status.reset(new LevelStatus(nullptr));
    timer.reset(new TimerDisplay(nullptr));
    // The root gets raw pointers while status and timer stay the owners, so the children must be
    // unlinked before they are freed.
    hud->addChild(status.get());
    hud->addChild(timer.get());
    screen->setHudWidgets(status.get(), timer.get());
    status->setLevelScale(0.01);
    status->showGrowthBar();
    // widgets() later reports areas of 1400 to 1600, so the player stays above this start.
    status->setStartArea(1000.0);
    status->placeForCameras();
    timer->placeForCameras();
    hud->update();

    TutorialArrowMap &arrows = screen->getTutorialArrows();
    createTutorialArrow(arrows, "first",
                        pathThrough({Point2D(-800, 300), Point2D(-300, 100), Point2D(200, 250)}));
    createTutorialArrow(arrows, "second",
                        pathThrough({Point2D(600, -400), Point2D(300, -100), Point2D(500, 300)}));
    // Reached only when the steps that can fail have succeeded.
    ok = true;
  }

  ~Scene() {
    // hud is null if the constructor gave up early. Otherwise its children are taken out first, so
    // that it holds no pointer to a freed widget when it goes last.
    if (hud) {
      hud->removeChild(status.get());
      hud->removeChild(timer.get());
    }
    // The screen was given raw pointers to status and timer, so it goes before them.
    screen.reset();
    status.reset();
    timer.reset();
    hud.reset();
    BitmapNumberManager::deleteInstance();
    if (engine)
      engine->setLevel(nullptr);
    delete fullScreen;
    // Goes before plainWhite, whose picture it points to.
    WaterTileImages::deleteInstance();
    plainWhite.reset();
    ImageMaps::deleteInstance();
    Options::deleteInstance();
  }

  // Built afresh from camera 0 over the whole window on each call. The pieces that draw through it
  // call it themselves, so its cost is part of their times.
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
    // Markers from the last frame are cleared first, or the ten would be noted on top of them. The
    // creatures were never added to the engine, so they are passed in by hand.
    warning.clearMarkers();
    for (const boost::shared_ptr<ElementEntity> &e : deadly)
      warning.noteDeadlyEntity(*e, 0);
    warning.draw(view());
  }

  // Thirty pop-ups alive at once: each one that dies is replaced, gains
  // and losses of a spread of amounts over the view.
  void popups() {
    PointsRecord &points = *screen->getPointsRecord();
    // Updating first lets expired pop-ups go, and the loop then fills the gaps. The first call
    // makes all thirty, later ones only the replacements.
    points.update();
    for (int i = (int)points.getPopups().size(); i < POPUPS; ++i) {
      // The spot and amount follow from m_next alone. 10 gives (0, -360), amount 5 + 370 = 375 and
      // a gain; 11 gives (250, -180), amount 5 + 7 = 12 and, as 11 % 4 is 3, a loss. Spots repeat
      // only after 7 * 5 = 35, so thirty in a row all differ.
      const Point2D at((m_next % 7 - 3) * 250.0, (m_next % 5 - 2) * 180.0);
      const int amount = 5 + m_next * 37 % 400;
      if (m_next % 4 == 3)
        points.remove(amount, amount, at, false, true, nullptr);
      else
        points.add(amount, amount, at, false);
      ++m_next;
    }
    points.draw(0, view());
  }
  int m_next = 0;

  // The growth bar and the timer take this frame's size, score and time.
  void widgets() {
    // Moves on by a fixed sixtieth of a second per call, whatever the real time, so the work
    // doesn't depend on the machine's speed.
    m_time += 1.0 / 60.0;
    status->updateGrowth(1500.0 + 100.0 * std::sin(m_time), 0);
    timer->setTime(m_time);
    // In hudFrame() this runs before popups(), so the score shown is the one the previous frame
    // left.
    timer->setPoints(screen->getPointsRecord()->getPoints());
    hud->draw();
  }
  double m_time = 0.0;

  void helperArrows() {
    HelperArrows *helper = screen->getHelperArrows(0);
    // The update comes before the draw, so that this frame's arrows are the ones drawn.
    helper->update();
    helper->draw(view());
  }

  // What the frame of play does for the HUD, then its drawing in one view.
  void hudFrame() {
    tutorialArrows();
    helperArrows();
    widgets();
    warnings();
    popups();
  }
};

Scene &scene() {
  // Built on the first call, so one benchmark run alone still gets its scene, and destroyed at
  // program exit.
  static Scene s;
  return s;
}

void BM_EmptyFrame(benchmark::State &state) {
  // The first scene() call does the slow set-up here, ahead of the timed loop.
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  // The other benchmarks end their frames the same way, so subtract this figure from theirs to get
  // the cost of the drawing itself.
  for (auto _ : state)
    s.bench.endFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FullScreenBlit(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.fullScreen->blitRect(0, 0, WIDTH, HEIGHT, 0, 0);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.hudFrame();
    s.bench.endFrame();
  }
  // Read once after the loop, so the counters describe the last frame. Fewer warnings than
  // WARNINGS or fewer pop-ups than POPUPS would mean the frame had less to draw than intended.
  state.counters["warnings"] = (double)s.screen->getDeadlyWarning(0)->getMarkers().size();
  state.counters["popups"] = (double)s.screen->getPointsRecord()->getPopups().size();
  state.counters["arrows"] = (double)s.screen->getTutorialArrows().size();
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The pieces on their own, to see where a frame's time goes.
void BM_HudTutorialArrows(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.tutorialArrows();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_HudTutorialArrows)->Unit(benchmark::kMicrosecond);

void BM_HudWarnings(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.warnings();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_HudWarnings)->Unit(benchmark::kMicrosecond);

// Without the other pieces, the time covers ageing, replacing and drawing the pop-ups, plus the
// flip.
void BM_HudPopups(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.popups();
    s.bench.endFrame();
  }
  state.counters["popups"] = (double)s.screen->getPointsRecord()->getPopups().size();
}
BENCHMARK(BM_HudPopups)->Unit(benchmark::kMicrosecond);

void BM_HudWidgets(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.widgets();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_HudWidgets)->Unit(benchmark::kMicrosecond);

void BM_HudHelperArrows(benchmark::State &state) {
  if (!readyScene(state, scene(), "no window or pictures"))
    return;
  Scene &s = scene();
  for (auto _ : state) {
    s.helperArrows();
    s.bench.endFrame();
  }
  // Shows how many arrows were in use at the end, since the time depends on how many there are to
  // draw.
  state.counters["arrows"] = (double)s.screen->getHelperArrows(0)->getArrowsInUse();
}
BENCHMARK(BM_HudHelperArrows)->Unit(benchmark::kMicrosecond);

} // namespace
