#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "DemoLevels.h"
#include "KGraphicSDL.h"
#include "KMatrix4.h"
#include "KWindowSDL.h"
#include "animation/Path.h"
#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "game/world/StandInEntity.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "play/DeadlyWarning.h"
#include "play/GameWindow.h"
#include "play/HelperArrow.h"
#include "play/HelperArrows.h"
#include "play/BitmapDigitFont.h"
#include "play/BitmapNumberManager.h"
#include "world/InjuryOverlay.h"
#include "play/LevelStatus.h"
#include "play/TimerDisplay.h"
#include "play/PointsRecord.h"
#include "play/TutorialArrow.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/DisplayModes.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/ElementPath.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/NamedElementSearch.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "windows/Window.h"

using namespace graphictest;

namespace {

const int W = 1920, H = 1080;
const double kFrame = 1.0 / 60.0;
const int kPlayLayer = 7;

// Steers towards nothing but makes the meals it is given the player's
// helper-arrow targets, so the room's own creatures are left out.
class ChosenMeals : public EntityController {
public:
  int getType() const override { return TYPE_ATTACK; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new ChosenMeals(*this));
  }
  bool canAffect(const ElementEntity &other) const override { return allowed.count(&other) > 0; }
  std::set<const ElementEntity *> allowed;
};

// The play screen as far as the scene needs it: the sub-level played and
// one camera per view.
class ScenePlayScreen : public GameWindow {
public:
  void play(Level *level) { m_currentLevel = level; }
  void setCameraCount(int count) {
    while ((int)m_cameras.size() < count)
      m_cameras.push_back(new Camera());
  }
};

// The demo level's first room in play on a 1920 x 1080 display with the
// head-up display over it, in one view and in a side-by-side split. The
// play screen's own drawing joins later; the scene draws in its order:
// each view's level passes (the tutorial arrows among them), its player's
// helper arrows and its injury overlay, then its deadly warnings and the
// points pop-ups, every view in its half of the display; the growth bar and
// the timer over everything (before the warnings with one view).
class HudSceneTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = kFrame;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    ASSERT_EQ(Options::getInstance()->getWidth(), W);
    ASSERT_EQ(Options::getInstance()->getHeight(), H);
    m_multi.reset(new MultiLevel(nullptr));
    m_multi->load(DemoLevels::kMultiLevelName);
    ASSERT_GE(m_multi->getNumLevels(), 1);
    m_level = m_multi->getLevel(0);
    m_engine = m_level->getElementEngine();
    m_screen.reset(new ScenePlayScreen());
    m_screen->play(m_level);
    m_engine->finishLoad(false);
    m_engine->finishLoadLayers(false);
    giveWhitePicture();
  }
  void TearDown() override {
    m_controllers.clear();
    if (m_hud) {
      m_hud->removeChild(m_status.get());
      m_hud->removeChild(m_timer.get());
    }
    m_screen.reset();
    m_status.reset();
    m_timer.reset();
    m_hud.reset();
    m_multi.reset();
    WaterTileImages::deleteInstance();
    BitmapNumberManager::deleteInstance();
    delete m_white;
    m_white = nullptr;
    DisplayModes::deleteInstance();
    g_stepTime = m_savedStep;
    DemoTreeFixture::TearDown();
  }

  // The water's plain white picture, which the tutorial arrows draw with.
  void giveWhitePicture() {
    std::vector<uint32_t> words = rgbaWords(8, 8, [](int, int) { return WHITE; });
    ASSERT_NE(stbi_write_png(path("white.png").c_str(), 8, 8, 4, words.data(), 32), 0);
    m_white = new ImageMap(dir + "/", "white");
    m_white->addFullImageCell();
    m_white->load();
    ASSERT_TRUE(m_white->isLoaded());
    WaterTileImages::getInstance()->setWhitePicture(m_white);
  }

  // The HUD root over the whole display with the level status in growth
  // mode and the timer display, placed for the cameras in use.
  void addHudWidgets(double playerArea) {
    m_hud.reset(new PGUI::Window());
    m_hud->setPixelSize(W, H);
    m_status.reset(new LevelStatus(nullptr));
    m_timer.reset(new TimerDisplay(nullptr));
    m_hud->addChild(m_status.get());
    m_hud->addChild(m_timer.get());
    m_screen->setHudWidgets(m_status.get(), m_timer.get());
    m_status->reset();
    m_status->setLevelScale(0.01);
    m_status->setMultiLevel(m_multi.get());
    m_status->showGrowthBar();
    m_status->setStartArea(playerArea * 0.5);
    m_status->updateGrowth(playerArea, 0);
    m_status->placeForCameras();
    m_timer->placeForCameras();
    m_timer->setTime(83.4);
    m_timer->setPoints(m_screen->getPointsRecord()->getPoints());
    m_hud->update();
  }

  // Pixels of a widget's box that differ from the picture without the HUD.
  static int changedIn(PGUI::Window &widget, const Pixels &hud, const Pixels &base, int &area) {
    int changed = 0;
    area = 0;
    for (int y = widget.getPixelY(); y < widget.getPixelY() + widget.getPixelHeight(); ++y)
      for (int x = widget.getPixelX(); x < widget.getPixelX() + widget.getPixelWidth(); ++x) {
        ++area;
        changed += hud.at(x, y) != base.at(x, y) ? 1 : 0;
      }
    return changed;
  }

  // A player of radius 20 with a square rim held still in the air at x,
  // above the floor path, its meal (of that colour) beside it, and its
  // helper-arrow record.
  HelperArrows *addPlayer(double x, double mealOffset, const Colour &mealColour) {
    boost::shared_ptr<StandInEntity> player = boost::make_shared<StandInEntity>("player", 20.0, &m_log);
    player->setPlayerFlag(true);
    player->setArea(1000);
    player->setPosition(Point2D(x, 150));
    player->setStatic(true);
    boost::shared_ptr<ShapeDefConPoly> rim = boost::make_shared<ShapeDefConPoly>();
    for (const Point2D &p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
      rim->addPoint(p, true);
    player->getHelperArrowShapes()->addShape(rim);
    boost::shared_ptr<ChosenMeals> chooser = boost::make_shared<ChosenMeals>();
    player->addController(chooser);
    EXPECT_TRUE(m_engine->addElement(player, kPlayLayer, false));
    boost::shared_ptr<StandInEntity> meal = boost::make_shared<StandInEntity>("meal", 5.0, &m_log);
    meal->setArea(10);
    meal->setPosition(Point2D(x + mealOffset, 150));
    meal->setStatic(true);
    meal->setBodyColour(mealColour);
    chooser->allowed.insert(meal.get());
    EXPECT_TRUE(m_engine->addElement(meal, kPlayLayer, false));
    m_screen->addPlayer(player);
    HelperArrows *arrows = new HelperArrows(m_screen.get());
    arrows->setFourArrows(false);
    arrows->setPlayer(player);
    m_screen->addHelperArrows(arrows);
    m_controllers.push_back(chooser);
    return arrows;
  }

  boost::shared_ptr<ElementEntity> placed(const std::string &name) const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    m_engine->collectEntities(all);
    for (const boost::shared_ptr<ElementEntity> &entity : all)
      if (entity->getScriptName() == name)
        return entity;
    return boost::shared_ptr<ElementEntity>();
  }

  // Frames of play as far as the HUD takes part: the warnings drop last
  // frame's markers, the world steps (deadly entities report), the arrows
  // and the cameras' overlays age.
  void play(int frames) {
    std::vector<Camera *> cameras;
    for (int i = 0; i < m_screen->getCameraCount(); ++i)
      cameras.push_back(m_screen->getCamera(i));
    for (int f = 0; f < frames; ++f) {
      m_screen->getDeadlyWarning(0)->clearMarkers();
      m_screen->getDeadlyWarning(1)->clearMarkers();
      m_engine->update(cameras.data(), (int)cameras.size());
      for (int i = 0; i < m_screen->getHelperArrowsCount(); ++i)
        m_screen->getHelperArrows(i)->update();
      updateTutorialArrows(m_screen->getTutorialArrows());
      m_screen->getPointsRecord()->update();
      for (Camera *camera : cameras)
        camera->getInjuryOverlay()->update();
    }
  }

  ViewTransform viewOf(int index) const {
    const Options *options = Options::getInstance();
    ViewTransform view;
    setFromCamera(view, *m_screen->getCamera(index), 1.0, 1.0, 0, 0, options->getActiveWidth(),
                  options->getActiveHeight(), false, ViewParams());
    return view;
  }

  // One view into the viewport (0, 0) .. the display in effect; the caller
  // has moved and clipped it into its half.
  void drawView(int index, bool hud) {
    Camera *camera = m_screen->getCamera(index);
    const Options *options = Options::getInstance();
    const int w = options->getActiveWidth(), h = options->getActiveHeight();
    const ViewParams params;
    ElementEngine &e = *m_engine;
    e.drawBackdrop(camera, 0, 0, w, h, params);
    e.drawFarBackLayer0(camera, 0, 0, w, h, params);
    e.drawFarBackLayer1(camera, 0, 0, w, h, params);
    e.drawFarBackLayer2(camera, 0, 0, w, h, params);
    e.drawFarBackLayersRest(camera, 0, 0, w, h, params);
    e.drawFarBackWaterPass(camera, 0, 0, w, h, params);
    e.drawLayersBeforeBackWater(camera, 0, 0, w, h, params);
    e.drawBackWater(camera, 0, 0, w, h, params);
    e.drawLayerAfterBackWater1(camera, 0, 0, w, h, params);
    e.drawLayerAfterBackWater2(camera, 0, 0, w, h, params);
    e.drawLayersBeforeFrontWaterFade(camera, 0, 0, w, h, params);
    e.drawLayersBeforeFrontWater(camera, 0, 0, w, h, params);
    e.drawFrontWaterPass(camera, 0, 0, w, h, params);
    e.drawLayersAfterFrontWater(camera, 0, 0, w, h, params);
    if (!hud)
      return;
    // One view shows every player's arrows, a split view its own player's.
    const ViewTransform view = viewOf(index);
    for (int i = 0; i < m_screen->getHelperArrowsCount(); ++i)
      if (m_screen->getCameraCount() == 1 || i == index)
        m_screen->getHelperArrows(i)->draw(view);
    camera->drawInjury(0, 0, w, h);
  }

  // What goes over a view after it: its warnings and, with "showpoints"
  // on, the pop-ups in their place in this view.
  void drawViewOverlays(int index) {
    const ViewTransform view = viewOf(index);
    m_screen->getDeadlyWarning(index)->draw(view);
    if (m_popups)
      m_screen->getPointsRecord()->draw(index, view);
  }

  // Pop-ups of a meal worth 250 and one of 40, and a loss of 75 (no
  // pulse), in the air left of the players.
  void addPopups() {
    PointsRecord &points = *m_screen->getPointsRecord();
    points.add(250, 250, Point2D(-560, 0), false);
    points.add(40, 40, Point2D(-380, -60), false);
    points.remove(75, 75, Point2D(-470, 60), false, true, nullptr);
  }

  // Pixels inside each pop-up's text box, as this view places it, that
  // show the pop-up's colour over the picture without pop-ups: greener for
  // gains, redder for losses; one count per pop-up.
  std::vector<int> popupPixels(const Pixels &hud, const Pixels &base, int index, int offset) {
    const BitmapDigitFont *font = BitmapNumberManager::getInstance()->getFont(0);
    std::vector<int> counts;
    const ViewTransform view = viewOf(index);
    for (const PointsPopup &live : m_screen->getPointsRecord()->getPopups()) {
      PointsPopup copy = live;
      const PopupPlacement at = m_screen->getPointsRecord()->placePopup(copy, index, view, *font);
      const double halfW = font->getScaledWidth(at.text, at.height).first / 2;
      int count = 0;
      for (int y = (int)(at.y - at.height / 2); y < (int)(at.y + at.height / 2); ++y)
        for (int x = (int)(at.x - halfW) + offset; x < (int)(at.x + halfW) + offset; ++x) {
          const uint32_t h = hud.at(x, y), b = base.at(x, y);
          const bool gain = live.amount > 0;
          if (gain ? greenOf(h) > greenOf(b) + 20 : redOf(h) > redOf(b) + 8 && greenOf(h) + 8 < greenOf(b))
            ++count;
        }
      counts.push_back(count);
    }
    return counts;
  }

  // The whole display; without the HUD the tutorial arrows are held back,
  // without pop-ups only those.
  Pixels render(bool hud, bool popups = true) {
    TutorialArrowMap heldBack;
    if (!hud)
      std::swap(heldBack, m_screen->getTutorialArrows());
    m_popups = popups;
    KGraphicSDL *canvas = target(W, H, BLACK);
    if (m_screen->getCameraCount() == 1) {
      drawView(0, hud);
      if (hud) {
        m_hud->draw();
        drawViewOverlays(0);
      }
    } else {
      // Side by side: player 1's view is the right half, moved by the
      // display in effect; player 2's the left half.
      const int half = Options::getInstance()->getActiveWidth();
      KMatrix4 shift;
      shift.setTranslation((float)half, 0.0f, 0.0f);
      window->setClipRect(true, (float)half, 0.0f, (float)W, (float)H);
      window->pushTransform(shift);
      drawView(0, hud);
      if (hud)
        drawViewOverlays(0);
      window->popTransform();
      window->setClipRect(true, 0.0f, 0.0f, (float)half, (float)H);
      drawView(1, hud);
      if (hud)
        drawViewOverlays(1);
      window->setClipRect(false, 0, 0, 0, 0);
      Shapes::getInstance()->drawFilledRect(nullptr, W / 2 - 1, 0, W / 2 + 1, H, 0.4, 0.463,
                                            0.545, 1.0);
      if (hud)
        m_hud->draw();
    }
    if (!hud)
      std::swap(heldBack, m_screen->getTutorialArrows());
    else if (popups)
      m_lastCanvas = canvas;
    return read(canvas);
  }

  // Keeps the last picture with the HUD under the path MUNCH_HUD_PNG names,
  // with the suffix before its extension.
  void keepPicture(const std::string &suffix) {
    const char *png = getenv("MUNCH_HUD_PNG");
    if (!png || !m_lastCanvas)
      return;
    std::string file = png;
    const size_t dot = file.rfind('.');
    file.insert(dot == std::string::npos ? file.size() : dot, suffix);
    EXPECT_TRUE(m_lastCanvas->savePicture(file.c_str(), 3)) << file;
  }

  double m_savedStep = 0.0;
  std::unique_ptr<MultiLevel> m_multi;
  Level *m_level = nullptr;
  ElementEngine *m_engine = nullptr;
  std::unique_ptr<ScenePlayScreen> m_screen;
  ImageMap *m_white = nullptr;
  KGraphicSDL *m_lastCanvas = nullptr;
  bool m_popups = true;
  std::unique_ptr<PGUI::Window> m_hud; // made over the demo tree's fonts
  std::unique_ptr<LevelStatus> m_status;
  std::unique_ptr<TimerDisplay> m_timer;
  std::vector<std::string> m_log;
  std::vector<boost::shared_ptr<ChosenMeals>> m_controllers;
};

// Colour over a pixel at an alpha, per channel, as the renderer blends.
struct Rgb {
  double r, g, b;
};
Rgb rgbOf(uint32_t p) { return {(double)redOf(p), (double)greenOf(p), (double)blueOf(p)}; }
Rgb over(const Rgb &colour, double alpha, const Rgb &under) {
  return {colour.r * alpha + under.r * (1 - alpha), colour.g * alpha + under.g * (1 - alpha),
          colour.b * alpha + under.b * (1 - alpha)};
}
const Rgb kArrowRed = {255, 0, 0};
const Rgb kFlash = {0.7 * 255, 0.1 * 255, 0.3 * 255};

#define EXPECT_RGB_NEAR(pixel, want, tolerance)                                                    \
  do {                                                                                             \
    const Rgb got_ = rgbOf(pixel), want_ = (want);                                                 \
    EXPECT_NEAR(got_.r, want_.r, tolerance) << "red";                                              \
    EXPECT_NEAR(got_.g, want_.g, tolerance) << "green";                                            \
    EXPECT_NEAR(got_.b, want_.b, tolerance) << "blue";                                             \
  } while (0)

// The floor path's point at a share of the arrow, on the screen of a view.
Point2D onArrow(const ElementPath &path, const TutorialArrow &arrow, double share,
                const ViewTransform &view) {
  const Point2D p = path.getPath()->getPointAt(share * arrow.getPulse());
  return Point2D(view.worldToScreenX(p.x), view.worldToScreenY(p.y));
}

// The screen pixel just inside a player's helper arrow, past its anchor
// toward the target; false when the arrow is not placed.
bool arrowPixel(const HelperArrows &arrows, const ViewTransform &view, int &x, int &y) {
  HelperArrow::Placement at;
  if (!arrows.getArrow(0)->place(view, at) || at.alpha < 0.99)
    return false;
  const double rad = at.angle * 3.14159265358979 / 180.0;
  x = (int)(view.worldToScreenX(at.anchor.x) + 2 * std::cos(rad));
  y = (int)(view.worldToScreenY(at.anchor.y) - 2 * std::sin(rad));
  return true;
}

// In one view: the tutorial arrow along the floor path, the injury flash
// over the whole view, and the warning toward the car just past the right
// edge, level with where the line from the centre to the car leaves the view.
TEST_F(HudSceneTest, OneViewShowsTheArrowTheFlashAndTheWarning) {
  Options::getInstance()->setActiveWidth(W);
  Options::getInstance()->setActiveHeight(H);
  m_screen->setCameraCount(1);
  Camera &camera = *m_screen->getCamera(0);
  // Half a unit a pixel: the left part of the room.
  camera.setScale(0.5);
  camera.setPosition(Point2D(-560, 150));
  boost::shared_ptr<ElementEntity> car = placed("car_1");
  ASSERT_TRUE(car);
  car->setAlwaysEatableByPlayer();
  car->setAlwaysUpdated(true);
  boost::shared_ptr<ElementPath> path = findNamedElement(m_level->getPaths(), "floor_path");
  ASSERT_TRUE(path);
  ASSERT_TRUE(createTutorialArrow(m_screen->getTutorialArrows(), "way", path));
  HelperArrows *helper = addPlayer(-420, 90, Colour(0.0f, 0.0f, 1.0f, 1.0f));
  Options::getInstance()->setShowPoints(true);
  play(20);
  addPopups();
  play(10);
  camera.getInjuryOverlay()->flash(0.1);
  play(6); // the flash at its peak, alpha 0.6
  ASSERT_NEAR(camera.getInjuryOverlay()->getFlashAlpha(), 0.6, 1e-9);
  ASSERT_EQ(m_screen->getDeadlyWarning(0)->getMarkers().size(), 1u) << "the car reported";
  // The car drives: the view is put 100 units short of where it reported.
  const Point2D marker = m_screen->getDeadlyWarning(0)->getMarkers()[0].position;
  camera.setPosition(Point2D(marker.x - 100 - W / 2 * 0.5, marker.y - 150));
  const TutorialArrow &arrow = *m_screen->getTutorialArrows()["way"];
  ASSERT_EQ(arrow.getState(), TutorialArrow::SHOWN);
  addHudWidgets(1000);

  const Pixels base = render(false);
  const Pixels noPopups = render(true, false);
  const Pixels hud = render(true);
  keepPicture("-single");
  const ViewTransform view = viewOf(0);

  // The flash alone, far from the arrow and the warning.
  EXPECT_RGB_NEAR(hud.at(300, 120), over(kFlash, 0.6, rgbOf(base.at(300, 120))), 3);

  // The arrow under the flash, along the path from its tail to its head.
  for (double share : {0.1, 0.3, 0.5, 0.7}) {
    SCOPED_TRACE(share);
    const Point2D p = onArrow(*path, arrow, share, view);
    ASSERT_GT(p.x, 0);
    ASSERT_LT(p.x, W);
    const int x = (int)p.x, y = (int)p.y;
    EXPECT_RGB_NEAR(hud.at(x, y),
                    over(kFlash, 0.6, over(kArrowRed, 0.5, rgbOf(base.at(x, y)))), 4);
    // 70 pixels off the path is off the band (at most 60 units wide).
    EXPECT_RGB_NEAR(hud.at(x, y - 70), over(kFlash, 0.6, rgbOf(base.at(x, y - 70))), 3);
  }

  // The growth bar top left, the timer top right, both drawn.
  int area = 0;
  EXPECT_LT(m_status->getPixelX(), 100);
  EXPECT_LT(m_status->getPixelY(), 100);
  EXPECT_GT(m_timer->getPixelX(), W - 400);
  EXPECT_LT(m_timer->getPixelY(), 100);
  for (PGUI::Window *widget : {(PGUI::Window *)m_status.get(), (PGUI::Window *)m_timer.get()}) {
    const int changed = changedIn(*widget, hud, base, area);
    EXPECT_GT(area, 1000);
    EXPECT_GT(changed, area / 3);
  }

  // The pop-ups over the flash.
  ASSERT_EQ(m_screen->getPointsRecord()->getPopups().size(), 3u);
  for (int count : popupPixels(hud, noPopups, 0, 0))
    EXPECT_GT(count, 20);

  // The helper arrow in the blue of its meal, under the flash.
  int ax = 0, ay = 0;
  ASSERT_TRUE(arrowPixel(*helper, view, ax, ay));
  EXPECT_RGB_NEAR(hud.at(ax, ay), over(kFlash, 0.6, Rgb{0, 0, 255}), 12);

  // The warning over everything: its white mark in the middle column, its
  // red beside it.
  DeadlyWarning::Placement place;
  ASSERT_TRUE(m_screen->getDeadlyWarning(0)->place(view, marker, place));
  EXPECT_NEAR(place.right, W - 10, 1e-6);
  const Point2D c = camera.getPosition(), at = marker;
  const double crossY = c.y + (at.y - c.y) * (view.getRight() - c.x) / (at.x - c.x);
  EXPECT_NEAR((place.top + place.bottom) / 2, view.worldToScreenY(crossY), 1e-6);
  EXPECT_GT(place.alpha, 0.9);
  const int midX = (int)((place.left + place.right) / 2);
  const int markY = (int)(place.top + (place.bottom - place.top) * 30 / 78);
  EXPECT_GT(greenOf(hud.at(midX, markY)), 220);
  EXPECT_GT(blueOf(hud.at(midX, markY)), 220);
  EXPECT_GT(redOf(hud.at((int)place.left + 4, markY)), 150);
  EXPECT_LT(greenOf(hud.at((int)place.left + 4, markY)), 80);
  const int aboveY = (int)place.top - 30;
  EXPECT_RGB_NEAR(hud.at(midX, aboveY), over(kFlash, 0.6, rgbOf(base.at(midX, aboveY))), 3);
}

// Side by side: player 1's view in the right half, player 2's in the left,
// each with its own warning; only player 2 was hurt; the arrow shows in
// both; the divider between them.
TEST_F(HudSceneTest, ASideBySideSplitShowsEachViewsOwnPieces) {
  Options::getInstance()->setActiveWidth(W / 2);
  Options::getInstance()->setActiveHeight(H);
  m_screen->setCameraCount(2);
  Camera &right = *m_screen->getCamera(0), &left = *m_screen->getCamera(1);
  for (Camera *camera : {&right, &left})
    camera->setScale(0.5);
  right.setPosition(Point2D(-300, 150));
  left.setPosition(Point2D(-560, 150));
  boost::shared_ptr<ElementEntity> car = placed("car_1");
  ASSERT_TRUE(car);
  car->setAlwaysEatableByPlayer();
  car->setAlwaysUpdated(true);
  boost::shared_ptr<ElementPath> path = findNamedElement(m_level->getPaths(), "floor_path");
  ASSERT_TRUE(path);
  ASSERT_TRUE(createTutorialArrow(m_screen->getTutorialArrows(), "way", path));
  HelperArrows *helpers[] = {addPlayer(-420, 90, Colour(0.0f, 0.0f, 1.0f, 1.0f)),
                             addPlayer(-520, -90, Colour(0.0f, 1.0f, 0.0f, 1.0f))};
  Options::getInstance()->setShowPoints(true);
  play(20);
  addPopups();
  play(10);
  left.getInjuryOverlay()->flash(0.1);
  play(6);
  ASSERT_EQ(m_screen->getDeadlyWarning(0)->getMarkers().size(), 1u);
  ASSERT_EQ(m_screen->getDeadlyWarning(1)->getMarkers().size(), 1u);
  // Both views short of where the car reported: 100 and 150 units.
  const Point2D marker = m_screen->getDeadlyWarning(0)->getMarkers()[0].position;
  right.setPosition(Point2D(marker.x - 100 - W / 4 * 0.5, marker.y - 150));
  left.setPosition(Point2D(marker.x - 150 - W / 4 * 0.5, marker.y - 150));
  const TutorialArrow &arrow = *m_screen->getTutorialArrows()["way"];
  addHudWidgets(1000);

  const Pixels base = render(false);
  const Pixels noPopups = render(true, false);
  const Pixels hud = render(true);
  keepPicture("-split");

  // The growth bar and the timer over the divider, top centre.
  int area = 0;
  for (PGUI::Window *widget : {(PGUI::Window *)m_status.get(), (PGUI::Window *)m_timer.get()}) {
    EXPECT_LT(widget->getPixelX(), W / 2);
    EXPECT_GT(widget->getPixelX() + widget->getPixelWidth(), W / 2);
    EXPECT_LT(widget->getPixelY(), 200);
    const int changed = changedIn(*widget, hud, base, area);
    EXPECT_GT(area, 1000);
    EXPECT_GT(changed, area / 3);
  }
  EXPECT_GE(m_timer->getPixelY(), m_status->getPixelY() + m_status->getPixelHeight());

  // Divider (0.4, 0.463, 0.545) over x 959 to 961.
  EXPECT_RGB_NEAR(hud.at(960, 500), (Rgb{102, 118, 139}), 2);

  // The flash in the left half only.
  EXPECT_RGB_NEAR(hud.at(300, 120), over(kFlash, 0.6, rgbOf(base.at(300, 120))), 3);
  EXPECT_EQ(hud.at(1300, 120), base.at(1300, 120));

  // The arrow in both halves.
  struct Half {
    int index, offset;
    double flash;
    Rgb meal;
  } halves[] = {{0, W / 2, 0.0, {0, 0, 255}}, {1, 0, 0.6, {0, 255, 0}}};
  for (const Half &half : halves) {
    SCOPED_TRACE(half.index);
    const ViewTransform view = viewOf(half.index);
    const Point2D p = onArrow(*path, arrow, 0.5, view);
    ASSERT_GT(p.x, 0);
    ASSERT_LT(p.x, W / 2);
    const int x = (int)p.x + half.offset, y = (int)p.y;
    EXPECT_RGB_NEAR(hud.at(x, y),
                    over(kFlash, half.flash, over(kArrowRed, 0.5, rgbOf(base.at(x, y)))), 4);

    // Each warning at the right edge of its own half, inside the margin.
    DeadlyWarning::Placement place;
    ASSERT_TRUE(m_screen->getDeadlyWarning(half.index)->place(view, marker, place));
    EXPECT_GT(place.alpha, 0.9);
    EXPECT_NEAR(place.right, W / 2 - 10, 1e-6);
    const int midX = (int)((place.left + place.right) / 2) + half.offset;
    const int markY = (int)(place.top + (place.bottom - place.top) * 30 / 78);
    EXPECT_GT(greenOf(hud.at(midX, markY)), 200);
    EXPECT_GT(redOf(hud.at(midX - 8, markY)), 150);
    EXPECT_LT(greenOf(hud.at(midX - 8, markY)), 80);

    // Every pop-up, placed in this view.
    for (int count : popupPixels(hud, noPopups, half.index, half.offset))
      EXPECT_GT(count, 20);

    // Its own player's helper arrow, not the other player's.
    int ax = 0, ay = 0;
    ASSERT_TRUE(arrowPixel(*helpers[half.index], view, ax, ay));
    EXPECT_RGB_NEAR(hud.at(ax + half.offset, ay), over(kFlash, half.flash, half.meal), 12);
    ASSERT_TRUE(arrowPixel(*helpers[1 - half.index], view, ax, ay));
    ax += half.offset;
    EXPECT_RGB_NEAR(hud.at(ax, ay), over(kFlash, half.flash, rgbOf(base.at(ax, ay))), 3);
  }
}

} // namespace
