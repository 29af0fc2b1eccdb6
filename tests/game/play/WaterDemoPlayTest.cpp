#include "DemoLevelFixture.h"

#include "WaterDemoLevel.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "world/Camera.h"

using namespace graphictest;

namespace {

// The side-water demo started through the play screen's level start on a
// 1920 x 1080 display.
class WaterDemoPlayTest : public DemoLevelFixture {};

// The level start hands the sea its engines and runs its warm-up: twenty
// steps of the surface, and a window on the first camera. The sea then
// draws its bands and gradients over the display.
TEST_F(WaterDemoPlayTest, TheSeaIsStartedWarmedUpAndDrawn) {
  screen->loadLevel(waterdemo::kMultiLevelName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  Level *level = screen->getCurrentLevel();
  ASSERT_NE(level, nullptr);
  WaterAreaList *water = WaterAreaList::of(level);
  ASSERT_NE(water, nullptr);
  ASSERT_EQ(water->getNumAreas(), 1);
  WaterArea *sea = water->getArea(0);
  EXPECT_TRUE(sea->isStarted());
  EXPECT_NE(sea->getFoamEngine(), nullptr);
  EXPECT_NE(sea->getBubbleEngine(), nullptr);
  EXPECT_NE(sea->getSplashEngine(), nullptr);
  // Twenty steps of 0.016 s at wave strength 1.
  EXPECT_NEAR(sea->getPhaseA(), 20 * 200 * 0.016, 1e-3);
  // The window sits on the first camera.
  Camera *camera = screen->getCamera(0);
  ASSERT_NE(camera, nullptr);
  const double centre = sea->getWindowStart() + sea->getWindowWidth() / 2.0;
  EXPECT_NEAR(centre, camera->getPosition().x, 20.0);

  // Play goes on: every frame steps the waves once more.
  play(5);
  EXPECT_NEAR(sea->getPhaseA(), 25 * 200 * 0.016, 1e-3);
  const Pixels pixels = drawn("water_demo.png");
  // Under the surface the depth gradient shows the style's blues.
  int blue = 0, all = 0;
  for (int y = H / 2 + 100; y < H; y += 16)
    for (int x = 0; x < W; x += 16, ++all)
      blue += blueOf(pixels.at(x, y)) > redOf(pixels.at(x, y)) + 40;
  EXPECT_GT(blue, all / 2);
}

} // namespace
