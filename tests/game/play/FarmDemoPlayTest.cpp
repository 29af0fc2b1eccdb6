#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FarmDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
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

// The farm's biplane level started through the play screen's level start
// on a 1920 x 1080 display.
class FarmDemoPlayTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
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

// The biplanes fire at the smaller saucer, the eagle closes in on it, and
// an animal a bullet strikes leaves the level.
TEST_F(FarmDemoPlayTest, BiplanesShootAndTheEagleGivesChase) {
  screen->loadLevel(FarmDemo::kName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  ASSERT_NE(screen->getCurrentLevel(), nullptr);
  boost::shared_ptr<ElementEntity> player = screen->getPlayer(0);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getDefinitionName(), "ufo");

  boost::shared_ptr<ElementEntity> eagle;
  for (const boost::shared_ptr<ElementEntity> &e : entities())
    if (e->getDefinitionName() == "golden_eagle_biplaneshoot1_1")
      eagle = e;
  ASSERT_NE(eagle, nullptr);
  const double eagleStart = distanceBetween(*eagle, *player);

  screen->setVisible(true);
  screen->setTipShown(false);
  std::set<ElementEntity *> bullets;
  bool chasing = false;
  for (int frame = 0; frame < 300; ++frame) {
    screen->updateSelf();
    for (const boost::shared_ptr<ElementEntity> &e : entities())
      if (e->getDefinitionName() == "uf_bullet_biplaneshoot1_1")
        bullets.insert(e.get());
    if (ControllerAttack *chase = dynamic_cast<ControllerAttack *>(eagle->getController(0)))
      chasing = chasing || chase->getTarget() == player.get();
  }
  EXPECT_GT(bullets.size(), 0u) << "a biplane fired at the saucer";
  EXPECT_TRUE(chasing) << "the eagle took the saucer for its target";
  if (!eagle->isRemoved()) {
    EXPECT_LT(distanceBetween(*eagle, *player), eagleStart) << "and closed in on it";
  }

  // A bullet dropped on a pig takes the pig with it.
  boost::shared_ptr<ElementEntity> pig;
  for (const boost::shared_ptr<ElementEntity> &e : entities())
    if (e->getDefinitionName() == "uf_pig_biplaneshoot1_2" && !e->isRemoved())
      pig = e;
  ASSERT_NE(pig, nullptr);
  boost::shared_ptr<ElementEntity> bullet =
      ElementEntityDefs::getInstance()->find("uf_bullet_biplaneshoot1_1")->cloneShared();
  bullet->setWidth(20);
  bullet->recalcSize();
  bullet->setPosition(pig->getPosition());
  screen->getCurrentLevel()->getElementEngine()->addElement(bullet, 0, true);
  for (int frame = 0; frame < 10; ++frame)
    screen->updateSelf();
  EXPECT_TRUE(pig->isRemoved() || pig->isBeingEaten());

  KGraphicSDL *canvas = target(W, H, BLACK);
  screen->draw();
  const Pixels pixels = read(canvas);
  if (const char *folder = getenv("MUNCH_PLAY_PNG")) {
    EXPECT_TRUE(canvas->savePicture((std::string(folder) + "/farm_demo.png").c_str(), 3));
  }
  // Sky: most of the frame is not black.
  int lit = 0, all = 0;
  for (int y = 0; y < H; y += 16)
    for (int x = 0; x < W; x += 16, ++all)
      lit += (pixels.at(x, y) & 0xffffff) != 0;
  EXPECT_GT(lit, all / 2);
}

} // namespace
