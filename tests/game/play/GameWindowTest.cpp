#include "play/GameWindow.h"

#include "game/entity/looks/ParticleTestSupport.h"

#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "play/Camera.h"
#include "play/InjuryOverlay.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

TEST(GameWindow, InstanceIsTheLivePlayScreen) {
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
  EXPECT_DOUBLE_EQ(screen.getPendingGrowth(), 0.0);
  screen.addPendingGrowth(40.0);
  EXPECT_DOUBLE_EQ(screen.getPendingGrowth(), 40.0);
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
  EXPECT_EQ(one.use_count(), 1) << "the screen holds no reference any more";
}

TEST(GameWindow, PlayerAreasSkipEmptyEntriesAndStartFromTheirBounds) {
  GameWindow screen;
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
  screen.addCanGetStuckArea(0, 0, 100, 50, 3.0);
  screen.addCanGetStuckArea(50, 25, 200, 200, 7.5);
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
  screen.addGroundPrint(Point2D(0, 0), Point2D(0, 10), *walker);
  EXPECT_EQ(screen.getGroundPrints()->getActiveCount(), 0) << "no sub-level";
  screen.play(level);
  screen.addGroundPrint(Point2D(0, 0), Point2D(0, 10), *walker);
  EXPECT_EQ(screen.getGroundPrints()->getActiveCount(), 1);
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
  for (int bad : {-1, 1, 2, 1000})
    EXPECT_EQ(one.getCamera(bad), one.getCamera(0)) << bad;
  EXPECT_EQ(two.getCamera(2), two.getCamera(0));
}

TEST(GameWindow, InjuryReachesThePlayersOwnCamera) {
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
