#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <memory>

#include "DemoLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "play/BitmapNumberManager.h"
#include "play/Camera.h"
#include "play/GameWindow.h"
#include "screens/DisplayModes.h"
#include "screens/PowerHats.h"
#include "shell/Timer.h"
#include "world/MultiLevel.h"

namespace {

const int W = 1920, H = 1080;

// The demo play multi-level started headless, its cameras moved by hand.
class CamerasDemoTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    savedStep = g_stepTime;
    screen.reset(new GameWindow());
  }
  void TearDown() override {
    g_stepTime = savedStep;
    screen.reset();
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    DemoTreeFixture::TearDown();
  }

  void start(int players, bool split) {
    Options::getInstance()->setSavedSplitScreen(split);
    Options::getInstance()->setSavedSplitScreenHorizontal(false);
    screen->loadLevel(DemoLevels::kPlayMultiLevelName, players, -1);
  }

  std::unique_ptr<GameWindow> screen;
  double savedStep = 0.0;
};

TEST_F(CamerasDemoTest, ASubLevelChangeAQuarterThroughChasesAtFourTimesTheDistance) {
  start(1, false);
  MultiLevel *multi = screen->getMultiLevel();
  ASSERT_TRUE(multi && multi->hasNextLevel());
  multi->startNextLevel();
  g_stepTime = 0.125;
  multi->update();
  ASSERT_TRUE(multi->isInTransition());
  ASSERT_NEAR(multi->getTransitionProgress(), 0.25, 1e-9);

  Camera *camera = screen->getCamera(0);
  const Point2D target = screen->getCameraTarget();
  camera->setPosition(Point2D(target.x - 40.0, target.y));
  g_stepTime = 0.016;
  screen->updateCameras();
  EXPECT_NEAR(camera->getVelocity().x, 4.0 * 40.0, 1e-6);
  EXPECT_NEAR(camera->getVelocity().y, 0.0, 1e-6);
}

} // namespace
