/*
 * Loads the demo multi-level, steps it into a sub-level change by hand and checks the speed
 * updateCameras then gives a camera that lags behind its target.
 */
#include "DemoLevelFixture.h"

#include "DemoLevels.h"
#include "world/Camera.h"
#include "world/MultiLevel.h"

namespace {

// The demo play multi-level started headless, its cameras moved by hand.
class CamerasDemoTest : public DemoLevelFixture {
protected:
  void start(int players, bool split) {
    Options::getInstance()->setSavedSplitScreen(split);
    Options::getInstance()->setSavedSplitScreenHorizontal(false);
    screen->loadLevel(DemoLevels::kPlayMultiLevelName, players, -1);
  }
};

TEST_F(CamerasDemoTest, ASubLevelChangeAQuarterThroughChasesAtFourTimesTheDistance) {
  start(1, false);
  MultiLevel *multi = screen->getMultiLevel();
  ASSERT_TRUE(multi && multi->hasNextLevel());
  multi->startNextLevel();
  // One step of 0.125 s reaches progress 0.25, so a change lasts 0.5 s.
  g_stepTime = 0.125;
  multi->update();
  ASSERT_TRUE(multi->isInTransition());
  ASSERT_NEAR(multi->getTransitionProgress(), 0.25, 1e-9);

  Camera *camera = screen->getCamera(0);
  const Point2D target = screen->getCameraTarget();
  // The camera stands 40 left of its target, so at four times the distance it heads right at 160.
  camera->setPosition(Point2D(target.x - 40.0, target.y));
  g_stepTime = 0.016;
  screen->updateCameras();
  EXPECT_NEAR(camera->getVelocity().x, 4.0 * 40.0, 1e-6);
  EXPECT_NEAR(camera->getVelocity().y, 0.0, 1e-6);
}

} // namespace
