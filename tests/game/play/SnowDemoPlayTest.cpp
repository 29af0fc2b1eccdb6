#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SnowDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/water/WaterTileImages.h"
#include "entity/water/WavePoolEngines.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "screens/DisplayModes.h"
#include "screens/PowerHats.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

using namespace graphictest;

namespace {

const int W = 1920, H = 1080;

// The snowy axe fight started through the play screen's level start on a
// 1920 x 1080 display.
class SnowDemoPlayTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    // The skeletons as the tree now holds them, not as the writer first saw
    // them.
    SkeletonManager::deleteInstance();
    screen.reset(new GameWindow());
  }
  void TearDown() override {
    screen.reset();
    SkeletonManager::deleteInstance();
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    WaterTileImages::deleteInstance();
    WavePoolEngines::deleteInstance();
    g_stepTime = m_savedStep;
    DemoTreeFixture::TearDown();
  }

  std::vector<boost::shared_ptr<ElementEntity>> entities() const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
    return all;
  }

  double m_savedStep = 0.0;
  std::unique_ptr<GameWindow> screen;
};

double distanceBetween(const ElementEntity &a, const ElementEntity &b) {
  return std::hypot(a.getPosition().x - b.getPosition().x, a.getPosition().y - b.getPosition().y);
}

// The beavers flee the larger hippo, the throwers throw axes at it, and the
// clearing is drawn white with snow.
TEST_F(SnowDemoPlayTest, BeaversFleeAndLumberjacksThrowAxesOnTheSnow) {
  screen->loadLevel(SnowDemo::kMultiLevelName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  Level *level = screen->getCurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getSnowAreas().size(), 1u);
  boost::shared_ptr<ElementEntity> player = screen->getPlayer(0);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getDefinitionName(), "hippo");

  std::map<ElementEntity *, double> start;
  for (const boost::shared_ptr<ElementEntity> &e : entities())
    if (e->getDefinitionName() == "beaver_axefight1_1")
      start[e.get()] = distanceBetween(*e, *player);
  ASSERT_EQ(start.size(), (size_t)SnowDemo::kBeaverCount);

  screen->setVisible(true);
  screen->setTipShown(false);
  KGraphicSDL *canvas = target(W, H, BLACK);
  screen->draw();
  const Pixels pixels = read(canvas);
  if (const char *folder = getenv("MUNCH_PLAY_PNG")) {
    EXPECT_TRUE(canvas->savePicture((std::string(folder) + "/snow_demo.png").c_str(), 3));
  }
  // Snow: most of the frame is near white. Drawn before the fight, whose
  // axes may leave the hurt flash over the last frame.
  int light = 0, all = 0;
  for (int y = 0; y < H; y += 16)
    for (int x = 0; x < W; x += 16, ++all) {
      const uint32_t p = pixels.at(x, y);
      light += ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 200 && (p & 255) > 200;
    }
  EXPECT_GT(light, all / 3);
  int axes = 0;
  for (int frame = 0; frame < 240; ++frame) {
    screen->updateSelf();
    for (const boost::shared_ptr<ElementEntity> &e : entities())
      axes = std::max(axes, e->getDefinitionName() == "axe_proj_axefight1_1" ? 1 : 0);
  }
  EXPECT_EQ(axes, 1) << "a thrower threw its axe";
  int fled = 0;
  for (const boost::shared_ptr<ElementEntity> &e : entities())
    if (start.count(e.get()) && !e->isRemoved())
      fled += distanceBetween(*e, *player) > start[e.get()] ? 1 : 0;
  EXPECT_GE(fled, SnowDemo::kBeaverCount / 2) << "most beavers ran from the hippo";
}

} // namespace
