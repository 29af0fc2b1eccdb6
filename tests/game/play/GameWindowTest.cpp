/*
 * Exercises the play screen directly, without loading a level: its singleton, difficulty, growth,
 * player list, cameras, effect pools, HUD layout, pausing and position queries. Small subclasses
 * fill its protected members where a level start would otherwise be needed. Tests that depend on
 * the display install a settings object through PGUI::setSettings and take it away again after the
 * screen has gone. The live screen, the settings and SoundEffectSystem are shared by the whole
 * process, so each test must leave them as the next one expects to find them.
 */
#include "play/GameWindow.h"

#include "game/core/audio/FakeEngineSound.h"
#include "game/entity/looks/ParticleTestSupport.h"

#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffectSystem.h"

#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "world/Camera.h"
#include "play/EatenDisplay.h"
#include "world/InjuryOverlay.h"
#include "play/LevelStatus.h"
#include "play/TimerDisplay.h"
#include "graphics/CanvasScaler.h"
#include "input/InputEvent.h"
#include "play/PauseButton.h"
#include "play/SwitchToTabletWindow.h"
#include "play/TipWindow.h"
#include "shell/SettingsAccess.h"
#include "widgets/Label.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

TEST(GameWindow, InstanceIsTheLivePlayScreen) {
  // This holds only if no earlier test in the process left a play screen alive.
  EXPECT_EQ(GameWindow::getInstance(), nullptr);
  {
    GameWindow screen;
    EXPECT_EQ(GameWindow::getInstance(), &screen);
  }
  EXPECT_EQ(GameWindow::getInstance(), nullptr) << "cleared with the screen";

  // A screen replaced before the old one goes: the old one's end must not
  // hide the new one.
  std::unique_ptr<GameWindow> old(new GameWindow());
  std::unique_ptr<GameWindow> replacement(new GameWindow());
  old.reset();
  EXPECT_EQ(GameWindow::getInstance(), replacement.get());
  replacement.reset();
  EXPECT_EQ(GameWindow::getInstance(), nullptr);
}

TEST(GameWindow, DifficultyFactorAndVeryHard) {
  // The factor follows a table, not a formula: 0, 1, 3, 9 and 12 for difficulties 0 to 4. A
  // difficulty of 5 is stored and returned as given, but its factor falls back to 1 and it does
  // not count as very hard.
  struct Case {
    int difficulty;
    double factor;
    bool veryHard;
  } cases[] = {{0, 0.0, false}, {1, 1.0, false}, {2, 3.0, false}, {3, 9.0, false}, {4, 12.0, true}, {5, 1.0, false}};
  GameWindow screen;
  for (const Case &c : cases) {
    screen.setDifficulty(c.difficulty);
    EXPECT_EQ(screen.getDifficulty(), c.difficulty);
    EXPECT_DOUBLE_EQ(screen.getDifficultyFactor(), c.factor) << c.difficulty;
    EXPECT_EQ(screen.isVeryHard(), c.veryHard) << c.difficulty;
  }
}

TEST(GameWindow, PendingGrowthIsSetAndAddedTo) {
  GameWindow screen;
  EXPECT_DOUBLE_EQ(screen.getPendingGrowth(), 1.0);
  // Growth starts at 1, not 0, so adding 40 gives 41. Setting replaces the sum and negative
  // amounts are taken too: 1250 + 50.5 - 0.5 = 1300.
  screen.addPendingGrowth(40.0);
  EXPECT_DOUBLE_EQ(screen.getPendingGrowth(), 41.0);
  screen.setPendingGrowth(1250.0);
  screen.addPendingGrowth(50.5);
  screen.addPendingGrowth(-0.5);
  EXPECT_DOUBLE_EQ(screen.getPendingGrowth(), 1300.0);
}

TEST(GameWindow, PlayersByIndexAndOutsideTheList) {
  GameWindow screen;
  EXPECT_EQ(screen.getPlayerEntityCount(), 0);
  EXPECT_FALSE(screen.getPlayer(0));
  boost::shared_ptr<ElementEntity> one(new ElementEntity()), two(new ElementEntity());
  screen.addPlayer(one);
  screen.addPlayer(two);
  ASSERT_EQ(screen.getPlayerEntityCount(), 2);
  EXPECT_EQ(screen.getPlayer(0), one);
  EXPECT_EQ(screen.getPlayer(1), two);
  for (int bad : {-1, 2, 1000})
    EXPECT_FALSE(screen.getPlayer(bad)) << bad;
  screen.clearPlayers();
  EXPECT_EQ(screen.getPlayerEntityCount(), 0);
  // The one reference left is the test's own pointer.
  EXPECT_EQ(one.use_count(), 1) << "the screen holds no reference any more";
}

TEST(GameWindow, PlayerAreasSkipEmptyEntriesAndStartFromTheirBounds) {
  GameWindow screen;
  // Each search starts from a fixed bound and returns it when no player is found: a tiny area for
  // the biggest, a huge one for the smallest. Callers therefore get a positive number even from an
  // empty list.
  EXPECT_EQ(screen.getBiggestPlayerArea(), 0.0001) << "no players";
  EXPECT_EQ(screen.getSmallestPlayerArea(), 10000000.0);
  boost::shared_ptr<ElementEntity> small(new ElementEntity()), big(new ElementEntity());
  small->setArea(300.0);
  big->setArea(5000.0);
  screen.addPlayer(small);
  screen.addPlayer(boost::shared_ptr<ElementEntity>());
  screen.addPlayer(big);
  EXPECT_EQ(screen.getBiggestPlayerArea(), 5000.0);
  EXPECT_EQ(screen.getSmallestPlayerArea(), 300.0);
}

TEST(GameWindow, SmallestScriptedEmittingKeepsOneAreaPerName) {
  GameWindow screen;
  EXPECT_EQ(screen.getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
  screen.addScriptedEntityEmitting("fish", 40.0);
  screen.addScriptedEntityEmitting("crab", 90.0);
  EXPECT_EQ(screen.getSmallestScriptedEmitting(), 40.0);
  // Fish moves from 40 to 120, so crab's 90 becomes the smallest. Once crab is removed fish's 120
  // is left, and after the clear the answer is the largest double again.
  screen.addScriptedEntityEmitting("fish", 120.0);
  EXPECT_EQ(screen.getSmallestScriptedEmitting(), 90.0) << "the later area replaces the first";
  screen.removeScriptedEntityEmitting("absent");
  screen.removeScriptedEntityEmitting("crab");
  EXPECT_EQ(screen.getSmallestScriptedEmitting(), 120.0);
  screen.clearScriptedEmitting();
  EXPECT_EQ(screen.getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
}

TEST(GameWindow, CanGetStuckAreasAreFoundStrictlyInsideInOrder) {
  GameWindow screen;
  EXPECT_EQ(screen.findCanGetStuckArea(Point2D(0, 0)), -1) << "no areas";
  // The two areas overlap on purpose, so that the order of adding decides: the point (60, 30) lies
  // in both and must give index 0.
  screen.addCanGetStuckArea(0, 0, 100, 50, 3.0);
  screen.addCanGetStuckArea(50, 25, 200, 200, 7.5);
  // Edges do not belong to an area. The point (100, 30) lies on the first area's right edge and so
  // falls through to the second, index 1, while (0, 10) touches only the first and gives -1.
  struct Case {
    const char *what;
    Point2D point;
    int index;
  } cases[] = {
      {"inside the first", {10, 10}, 0},
      {"where both overlap, the first", {60, 30}, 0},
      {"only in the second", {150, 150}, 1},
      {"on the first's left edge", {0, 10}, -1},
      {"on the first's bottom edge, outside the second", {10, 50}, -1},
      {"on the first's right edge, inside the second", {100, 30}, 1},
      {"outside both", {-5, -5}, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(screen.findCanGetStuckArea(c.point), c.index) << c.what;

  EXPECT_DOUBLE_EQ(screen.getCanGetStuckAreaValue(0), 3.0);
  EXPECT_DOUBLE_EQ(screen.getCanGetStuckAreaValue(1), 7.5);
  // The -1 that findCanGetStuckArea returns for no area is among these, so its result can be
  // passed on without a check and gives the value 0.
  for (int bad : {-1, 2, 99})
    EXPECT_DOUBLE_EQ(screen.getCanGetStuckAreaValue(bad), 0.0) << bad;
}

// A play screen that plays a given sub-level.
class ScreenOnLevel : public GameWindow {
public:
  void play(Level *level) { m_currentLevel = level; }
};

class GameWindowEffectsTest : public particletest::SnowFixture {};

TEST_F(GameWindowEffectsTest, HoldsTwoParticlePoolsAndTheGroundPrints) {
  GameWindow screen;
  ASSERT_NE(screen.getParticlePool(), nullptr);
  ASSERT_NE(screen.getSecondParticlePool(), nullptr);
  EXPECT_NE(screen.getParticlePool(), screen.getSecondParticlePool());
  // getCount is the size of the pool, not the number of particles in use: a new screen already
  // reports 300.
  EXPECT_EQ(screen.getParticlePool()->getCount(), 300);
  EXPECT_EQ(screen.getSecondParticlePool()->getCount(), 300);
  ASSERT_NE(screen.getGroundPrints(), nullptr);
  EXPECT_EQ(screen.getGroundPrints()->getCount(), 200);
  EXPECT_EQ(screen.getGroundPrints()->getOwner(), &screen);
}

// The pose hands the screen a bone on covered snow; the print lands on the
// sub-level being played, and nowhere while none is.
TEST_F(GameWindowEffectsTest, GroundPrintGoesOnTheCurrentSubLevel) {
  ScreenOnLevel screen;
  boost::shared_ptr<ElementEntity> walker = SnowFixture::walker(1, 500, Point2D(0, 0));
  // This call and the one after play(level) have the same arguments, so the missing sub-level is
  // the only reason for the first to leave no print.
  screen.addGroundPrint(Point2D(0, 0), Point2D(0, 10), *walker);
  EXPECT_EQ(screen.getGroundPrints()->getActiveCount(), 0) << "no sub-level";
  screen.play(level);
  screen.addGroundPrint(Point2D(0, 0), Point2D(0, 10), *walker);
  EXPECT_EQ(screen.getGroundPrints()->getActiveCount(), 1);
  // The level belongs to the fixture, so the screen lets go of it before its own destructor runs.
  screen.play(nullptr);
}

} // namespace

namespace {

// A screen with n cameras, as the level start would make them.
class CameraScreen : public GameWindow {
public:
  explicit CameraScreen(int count) {
    for (int i = 0; i < count; ++i)
      m_cameras.push_back(new Camera());
  }
};

TEST(GameWindow, CamerasByIndexFallBackToTheFirst) {
  GameWindow none;
  EXPECT_EQ(none.getCameraCount(), 0);
  EXPECT_EQ(none.getCamera(0), nullptr);
  CameraScreen one(1), two(2);
  EXPECT_EQ(one.getCameraCount(), 1);
  EXPECT_EQ(two.getCameraCount(), 2);
  EXPECT_NE(two.getCamera(1), two.getCamera(0));
  // Index 1 is out of range for a single camera and gives camera 0, so a second player who shares
  // the view still gets a camera.
  for (int bad : {-1, 1, 2, 1000})
    EXPECT_EQ(one.getCamera(bad), one.getCamera(0)) << bad;
  EXPECT_EQ(two.getCamera(2), two.getCamera(0));
}

TEST(GameWindow, InjuryReachesThePlayersOwnCamera) {
  // With two cameras each player has the one at his own index. With one camera the second player
  // shares camera 0. An entity outside the player list, or a screen without cameras, has no
  // overlay, and the flash must then do nothing.
  struct Case {
    int cameras;
    int hurtPlayer; // -1: an entity that is no player
    int flashedCamera; // -1: none
  } cases[] = {{2, 0, 0}, {2, 1, 1}, {1, 1, 0}, {2, -1, -1}, {0, 0, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cameras << " " << c.hurtPlayer);
    CameraScreen screen(c.cameras);
    boost::shared_ptr<ElementEntity> one(new ElementEntity()), two(new ElementEntity());
    ElementEntity other;
    screen.addPlayer(one);
    screen.addPlayer(two);
    // The stranger is a stack object that is not added to the screen, so looking it up among the
    // players must fail.
    ElementEntity *hurt = c.hurtPlayer < 0 ? &other : screen.getPlayer(c.hurtPlayer).get();
    InjuryOverlay *overlay = screen.getInjuryOverlayForPlayer(hurt);
    EXPECT_EQ(overlay, c.flashedCamera < 0 ? nullptr
                                            : screen.getCamera(c.flashedCamera)->getInjuryOverlay());
    screen.flashPlayerInjury(0.1, hurt);
    for (int i = 0; i < c.cameras; ++i) {
      InjuryOverlay *o = screen.getCamera(i)->getInjuryOverlay();
      // A fresh flash starts its rise at 0; an untouched overlay's old flash
      // has long faded, and the next update shows the difference.
      o->update();
      EXPECT_EQ(o->getFlashAlpha() > 0.0, i == c.flashedCamera) << i;
    }
  }
  GameWindow screen;
  EXPECT_EQ(screen.getInjuryOverlayForPlayer(nullptr), nullptr);
  screen.flashPlayerInjury(1.0, nullptr);
}

} // namespace

namespace {

// A display of a given size, as the settings report it.
class FixedDisplay : public PGUI::SettingsAccess {
public:
  FixedDisplay(int w, int h) : width(w), height(h) {}
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
  int width, height;
};

TEST(GameWindow, HudCanvasKeepsTheDesignSizeAlongTheDisplaysShorterSide) {
  // The scale is the smaller of width / 1920 and height / 1080, and the canvas is the display
  // divided by it. For 1024 x 768 that is 0.533, giving 1920 x 1440; for 2560 x 1080 it is 1,
  // giving 2560 x 1080. For 1080 x 1920 the height comes to 3413.3, cut to 3413. A display of 0 x
  // 0 gets the design size, which avoids a division by zero.
  struct Case {
    int width, height, canvasWidth, canvasHeight;
  } cases[] = {
      {1920, 1080, 1920, 1080}, {1280, 720, 1920, 1080}, {1024, 768, 1920, 1440},
      {2560, 1080, 2560, 1080}, {1080, 1920, 1920, 3413}, {0, 0, 1920, 1080},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    int w = 0, h = 0;
    GameWindow::hudCanvasSize(c.width, c.height, w, h);
    EXPECT_EQ(w, c.canvasWidth);
    EXPECT_EQ(h, c.canvasHeight);
    // The empty display only tests the size calculation; no screen is built for it.
    if (c.width <= 0)
      continue;
    FixedDisplay display(c.width, c.height);
    // The settings point at this stack object, so the screen lives in the inner block and the
    // pointer is reset before the display goes out of scope.
    PGUI::setSettings(&display);
    {
      GameWindow screen;
      PGUI::Window *root = screen.getHudRoot();
      ASSERT_NE(root, nullptr);
      ASSERT_NE(root->getCanvasScaler(), nullptr);
      EXPECT_TRUE(root->ownsCanvasScaler());
      EXPECT_EQ(root->getCanvasScaler()->getCanvasWidth(), c.canvasWidth);
      EXPECT_EQ(root->getCanvasScaler()->getCanvasHeight(), c.canvasHeight);
      EXPECT_EQ(root->getPixelWidth(), c.canvasWidth);
      EXPECT_EQ(root->getPixelHeight(), c.canvasHeight);
      // The whole canvas fills the display: the scale maps its long side.
      EXPECT_NEAR(root->getCanvasScaler()->getScale(), (double)c.width / c.canvasWidth, 1e-4);
    }
    PGUI::setSettings(nullptr);
  }
}

// A HUD widget's rectangle in display pixels, through its canvas scaler.
struct ScreenRect {
  double left, top, right, bottom;
};
// Both corners are worked out in canvas units and then mapped, so the result includes any offset
// of the scaler as well as its scale. The widget must already have a canvas scaler, since the
// pointer is used without a check.
ScreenRect onDisplay(PGUI::Window &widget) {
  PGUI::CanvasScaler *scaler = widget.getCanvasScaler();
  const float x = (float)widget.getScreenX(), y = (float)widget.getScreenY();
  return {scaler->toScreenX(x), scaler->toScreenY(y), scaler->toScreenX(x + widget.getPixelWidth()),
          scaler->toScreenY(y + widget.getPixelHeight())};
}

// The play screen under a root the size of the display, updated as the
// manager updates its windows: whatever the display's shape, the size meter
// keeps the top-left corner and the score and time the top-right, each the
// margin (10 canvas units) in from the display's edges.
TEST(GameWindow, HudKeepsItsCornersOnEveryDisplayShape) {
  const struct {
    int width, height;
  } displays[] = {{1920, 1080}, {1280, 720}, {1680, 1050}, {1280, 800}, {1024, 768},
                  {800, 600},   {2560, 1080}, {3440, 1440}, {1080, 1920}};
  for (const auto &d : displays) {
    SCOPED_TRACE(testing::Message() << d.width << " x " << d.height);
    FixedDisplay display(d.width, d.height);
    PGUI::setSettings(&display);
    {
      // The root is declared before the screen, so the screen is destroyed first and can leave a
      // parent that still exists.
      PGUI::Window root;
      root.setParentPixelSize(d.width, d.height);
      root.setRelativeOffset(0.0, 0.0);
      root.setRelativeSize(1.0, 1.0);
      GameWindow screen;
      root.addChild(&screen);
      // The meter and the clock are shown and placed before the single update, so the rectangles
      // read below come from the widgets as this update left them.
      screen.getLevelStatus()->showGrowthBar();
      screen.getTimerDisplay()->setVisible(true);
      screen.getTimerDisplay()->placeForCameras();
      root.update();

      // All expected sizes are canvas units times this scale. At 1280 x 720 it is 0.667, so the
      // margin is about 6.7 pixels and the 280-unit meter about 187. The tolerance of one pixel
      // leaves room for rounding to whole pixels.
      const double s = screen.getHudRoot()->getCanvasScaler()->getScale();
      const double margin = 10 * s;
      const ScreenRect meter = onDisplay(*screen.getLevelStatus());
      const ScreenRect clock = onDisplay(*screen.getTimerDisplay());
      EXPECT_NEAR(meter.left, margin, 1.0);
      EXPECT_NEAR(meter.top, margin, 1.0);
      EXPECT_NEAR(meter.right - meter.left, 280 * s, 1.0);
      EXPECT_NEAR(clock.right, d.width - margin, 1.0);
      EXPECT_NEAR(clock.top, margin, 1.0);
      EXPECT_NEAR(clock.right - clock.left, TimerDisplay::WIDTH * s, 1.0);
      EXPECT_NEAR(clock.bottom - clock.top, TimerDisplay::HEIGHT * s, 1.0);
      EXPECT_LT(meter.right, clock.left) << "the two panels lie apart";
      // The score's box at the panel's left, the time's at its right.
      const ScreenRect score = onDisplay(*screen.getTimerDisplay()->getScoreLabel()->getParent());
      const ScreenRect time = onDisplay(*screen.getTimerDisplay()->getTimeLabel()->getParent());
      EXPECT_NEAR(score.left, clock.left + TimerDisplay::BOX_OFFSET * s, 1.0);
      EXPECT_NEAR(time.right, clock.right - TimerDisplay::BOX_OFFSET * s, 1.0);
      // The extra pixel lets the two boxes touch, or overlap by less than a pixel, without
      // failing.
      EXPECT_LT(score.right, time.left + 1.0);
    }
    PGUI::setSettings(nullptr);
  }
}

TEST(GameWindow, IsAWindowNamedGamewindowOverTheHudRoot) {
  GameWindow screen;
  EXPECT_EQ(screen.getName(), "gamewindow");
  EXPECT_FALSE(screen.isAlwaysActive());
  EXPECT_DOUBLE_EQ(screen.getRelativeWidth(), 1.0);
  EXPECT_DOUBLE_EQ(screen.getRelativeHeight(), 1.0);
  PGUI::Window *root = screen.getHudRoot();
  ASSERT_EQ(screen.getChildren().size(), 1u);
  EXPECT_EQ(screen.getChildren().front(), root);
  EXPECT_TRUE(root->isAlwaysActive());
  // Each widget lives under the root, on the root's canvas.
  std::vector<PGUI::Window *> widgets = {(PGUI::Window *)screen.getEatenDisplay(),
                                         (PGUI::Window *)screen.getLevelStatus(),
                                         (PGUI::Window *)screen.getTimerDisplay(),
                                         (PGUI::Window *)screen.getTipWindow(),
                                         (PGUI::Window *)screen.getSwitchToTabletWindow(),
                                         (PGUI::Window *)screen.getPauseButton()};
  // Comparing the counts makes the list above complete: a widget newly placed under the root needs
  // an entry there, or this fails.
  EXPECT_EQ(root->getChildren().size(), widgets.size());
  for (PGUI::Window *widget : widgets) {
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getParent(), root);
    EXPECT_EQ(widget->getCanvasScaler(), root->getCanvasScaler());
  }
  EXPECT_FALSE(screen.getTipWindow()->isVisible());
  EXPECT_FALSE(screen.getSwitchToTabletWindow()->isVisible());
  EXPECT_TRUE(screen.getSwitchToTabletWindow()->isAlwaysOnTop());
  EXPECT_FALSE(screen.getPauseButton()->isVisible());
  EXPECT_FALSE(screen.getPauseButton()->isNavigable());
  EXPECT_EQ(screen.getPauseButton()->getListener(), static_cast<PGUI::Listener *>(&screen));
  EXPECT_NE(screen.getComic(), nullptr);
  EXPECT_NE(screen.getPointsRecord(), nullptr);
}

TEST(GameWindow, LeavesItsParentWhenDeleted) {
  PGUI::Window parent;
  // The screen is made on the heap so that it can be deleted while its parent lives. Its
  // destructor has to unlink it, or the parent's child list would keep a dangling pointer.
  GameWindow *screen = new GameWindow();
  parent.addChild(screen);
  ASSERT_EQ(parent.getChildren().size(), 1u);
  delete screen;
  EXPECT_TRUE(parent.getChildren().empty());
  EXPECT_EQ(GameWindow::getInstance(), nullptr);
}

TEST(GameWindow, ThePauseButtonAndEscapeOrPPause) {
  // Key codes 24 and 40 pause, and only on KEY_DOWN. The same code 24 arriving as KEY_UP or
  // CHARACTER does nothing, so the other events of one key press have no effect.
  struct Case {
    int kind, key;
    bool pauses;
  } cases[] = {
      {PGUI::InputEvent::KEY_DOWN, 24, true},  {PGUI::InputEvent::KEY_DOWN, 40, true},
      {PGUI::InputEvent::KEY_UP, 24, false},   {PGUI::InputEvent::KEY_DOWN, 41, false},
      {PGUI::InputEvent::CHARACTER, 24, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.key);
    GameWindow screen;
    PGUI::InputEvent event;
    event.kind = c.kind;
    event.key = c.key;
    screen.onKey(event);
    EXPECT_EQ(screen.isPaused(), c.pauses);
  }
  GameWindow screen;
  screen.setTipShown(true);
  screen.pause();
  EXPECT_FALSE(screen.isPaused()) << "a shown tip keeps play as it is";
  screen.setTipShown(false);
  PGUI::Window other;
  // The handler looks at which window was clicked, so a click from any window but the pause button
  // is ignored.
  screen.onButtonClicked(&other);
  EXPECT_FALSE(screen.isPaused());
  screen.onButtonClicked(screen.getPauseButton());
  EXPECT_TRUE(screen.isPaused());
  screen.setPaused(false);
  EXPECT_FALSE(screen.isPaused());
  // A new screen starts with this false, so pausing and resuming has turned it on and it stays on.
  EXPECT_TRUE(screen.isAlwaysActive());
}

TEST(GameWindow, AccessorsAnswerEmptyOutsideTheirRange) {
  GameWindow screen;
  // Two deadly warnings exist from the start, before any player or camera does; every other index
  // gives null.
  EXPECT_NE(screen.getDeadlyWarning(0), nullptr);
  EXPECT_NE(screen.getDeadlyWarning(1), screen.getDeadlyWarning(0));
  for (int bad : {-1, 2, 99})
    EXPECT_EQ(screen.getDeadlyWarning(bad), nullptr) << bad;
  EXPECT_EQ(screen.getPlayersCentre().x, 0.0);
  EXPECT_EQ(screen.getMultiLevelName(), "");
  EXPECT_FALSE(screen.hasMultiLevel());
  EXPECT_EQ(screen.getHelperArrowsForPlayer(nullptr), nullptr);
  EXPECT_EQ(screen.getCameraForPlayer(nullptr), nullptr);
}

TEST(GameWindow, PlayersCentreIsTheMiddleOfTheirBoxes) {
  GameWindow screen;
  boost::shared_ptr<ElementEntity> small(new ElementEntity()), big(new ElementEntity());
  small->setArea(50.0);
  big->setArea(800.0);
  small->setPosition(Point2D(-100, 0));
  big->setPosition(Point2D(300, 40));
  screen.addPlayer(small);
  screen.addPlayer(boost::shared_ptr<ElementEntity>());
  screen.addPlayer(big);
  // Boxes of half the radius around each: the centre of the box round both.
  const double rs = small->getRadius() / 2, rb = big->getRadius() / 2;
  const Point2D centre = screen.getPlayersCentre();
  // The bigger player pulls the centre towards its side. The mean of the two x positions is 100,
  // and the expected value is 100 + (rb - rs) / 2.
  EXPECT_NEAR(centre.x, ((-100 - rs) + (300 + rb)) / 2, 1e-9);
  // This formula takes small's top edge as the uppermost one, which holds while rb is less than rs
  // + 40; other areas or positions here could break it.
  EXPECT_NEAR(centre.y, ((0 - rs) + (40 + rb)) / 2, 1e-9);
  // A swimmer's box reaches a quarter of its radius above it.
  big->setMoveModeUfoPlayer();
  std::vector<boost::shared_ptr<ElementEntity>> swimmer = {big};
  // The radius is read after the move mode is set, so it is the one the screen sees as well.
  const double r = big->getRadius();
  // This overload works on the list it is given and not on the screen's own players. The box is
  // uneven, r / 4 above and r / 2 below, so its middle lies at 40 + r / 8.
  EXPECT_NEAR(screen.getPlayersCentre(swimmer).y, ((40 - r / 4) + (40 + r / 2)) / 2, 1e-9);
}

TEST(GameWindow, NearestPlayerSkipsTheDeadThenTheCamerasThenTheOrigin) {
  CameraScreen none(0);
  // With neither players nor cameras the answer is the origin and not the point that was asked
  // about.
  EXPECT_EQ(none.getNearestPlayerPos(Point2D(50, 50)).x, 0.0);
  EXPECT_EQ(none.getNearestPlayerPos(Point2D(50, 50)).y, 0.0);

  CameraScreen screen(2);
  // Camera 1 is only 40 from the origin, nearer than the far player at 500. It must still lose to
  // him while he lives, because cameras count only when no living player is left.
  screen.getCamera(0)->setPosition(Point2D(1000, 0));
  screen.getCamera(1)->setPosition(Point2D(-40, 0));
  boost::shared_ptr<ElementEntity> near(new ElementEntity()), far(new ElementEntity());
  near->setPosition(Point2D(10, 0));
  far->setPosition(Point2D(500, 0));
  screen.addPlayer(near);
  screen.addPlayer(far);
  EXPECT_EQ(screen.getNearestPlayerPos(Point2D(0, 0)).x, 10.0);
  near->setRemoved(true);
  EXPECT_EQ(screen.getNearestPlayerPos(Point2D(0, 0)).x, 500.0) << "the dead one is passed over";
  far->setRemoved(true);
  EXPECT_EQ(screen.getNearestPlayerPos(Point2D(0, 0)).x, -40.0) << "then the nearest camera";
}

TEST(GameWindow, SpecialSubLevelsByTheirPlaceInTheList) {
  // The number after the last underscore is compared as a whole, so hh_house1_9 and hh_house1_10
  // are separate entries, 18 and 19. An easy variant shares the index of its plain level: both
  // ants1 names give 32. Names that are not listed, the empty one included, give -1.
  const std::pair<const char *, int> cases[] = {
      {"at_coral1_2", 0},     {"uf_ufo1_10", 6},      {"hh_house1_3", 12},    {"hh_house1_9", 18},
      {"hh_house1_10", 19},   {"pc_paperclip3_3", 27}, {"pc_ants1_2", 32},    {"pc_ants1easy_2", 32},
      {"pc_color1_2", 33},    {"pc_enemy3_2", 34},    {"pc_ants1_1", -1},     {"", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(specialLevelIndex(c.first), c.second) << c.first;
}

} // namespace

namespace {

// Pausing, by the pause window or by a freeze, silences every loop: the
// entities holding voices forget them.
TEST(GameWindow, PausingStopsEveryLoopSound) {
  // The fake factory has to be in place before load(), so that the loop is built on fake sounds
  // whose playing flag can be read through sounds.made.
  FakeSoundFactory sounds;
  LoopSound *loop = new LoopSound("hum", 2, 1.0f);
  loop->load();
  SoundEffectSystem::getInstance()->addLoopSound("hum", loop);
  {
    GameWindow screen;
    for (int pauseWith = 0; pauseWith < 2; ++pauseWith) {
      SCOPED_TRACE(pauseWith ? "setPaused" : "pause");
      ElementEntity entity;
      entity.setLoopSound("hum");
      // The entity is passed to play() as the holder of the voice, which is how stopping the loop
      // can reach it and set its channel back to -1.
      entity.setLoopChannel(0, loop->play(1.0f, 0.0f, -1, &entity));
      ASSERT_EQ(entity.getLoopChannel(0), 0);
      if (pauseWith)
        screen.setPaused(true);
      else
        screen.pause();
      EXPECT_TRUE(screen.isPaused());
      EXPECT_EQ(entity.getLoopChannel(0), -1);
      EXPECT_FALSE(sounds.made[0]->playing);
      // Play is resumed so that the second round starts from a running screen and tests
      // setPaused(true) on its own.
      screen.setPaused(false);
    }
  }
  SoundEffectSystem::deleteInstance();
}

} // namespace
