#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClayLevelWriter.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/looks/SkeletonManager.h"
#include "text/StringTable.h"
#include "entity/water/WaterAreaList.h"
#include "entity/water/WaterTileImages.h"
#include "entity/water/WavePoolEngines.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "screens/DisplayModes.h"
#include "screens/PowerHats.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/Level.h"

using namespace graphictest;

namespace {

const int W = 1920, H = 1080;

// The clay sea's predator level started through the play screen on a 1920 x 1080
// display, over the asset tool's tree.
class ClayDemoPlayTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    // The level writers may have made these before the tree was the data
    // root: read them afresh from it.
    StringTable::deleteInstance();
    SkeletonManager::deleteInstance();
    ElementEntityDefs::deleteInstance();
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    screen.reset(new GameWindow());
  }
  void TearDown() override {
    screen.reset();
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
    ElementEntityDefs::deleteInstance();
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    g_stepTime = m_savedStep;
    DemoTreeFixture::TearDown();
  }

  std::vector<boost::shared_ptr<ElementEntity>> entities() const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    ElementEngine *engine = screen->getCurrentLevel()->getElementEngine();
    for (int i = 0; i < engine->getNumLayers(); ++i)
      engine->getLayer(i)->collectEntities(all);
    return all;
  }

  double m_savedStep = 0.0;
  std::unique_ptr<GameWindow> screen;
};

// The level loads with its sea, its hunters and their prey in their looks
// and the clay goo; a few seconds of play move the swimmers and nothing
// that lies still.
TEST_F(ClayDemoPlayTest, ThePredatorLevelLoadsAndPlays) {
  screen->loadLevel(ClayLevel::kName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  Level *level = screen->getCurrentLevel();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->getWaterManager(), nullptr);
  EXPECT_EQ(level->getWaterManager()->getNumAreas(), 1);
  std::map<const ElementEntity *, Point2D> start;
  std::set<std::string> placed;
  for (const boost::shared_ptr<ElementEntity> &e : entities()) {
    if (e->isPlayer())
      continue;
    placed.insert(e->getDefinitionName());
    start[e.get()] = e->getPosition();
    // The tree has every look these kinds name.
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getWavyImage()) << e->getDefinitionName();
    EXPECT_NE(e->getDisplayName(), "#####") << e->getDefinitionName();
  }
  for (const std::string &name : ClayLevel::placedVariants())
    EXPECT_TRUE(placed.count(name)) << name;
  ASSERT_TRUE(screen->getPlayer(0));
  EXPECT_EQ(screen->getPlayer(0)->getDefinitionName(), "clay_goo");

  screen->setVisible(true);
  screen->setTipShown(false);
  for (int i = 0; i < 180; ++i)
    screen->updateSelf();
  int moved = 0;
  for (const boost::shared_ptr<ElementEntity> &e : entities()) {
    auto found = start.find(e.get());
    if (found == start.end())
      continue;
    const double shift = std::hypot(e->getPosition().x - found->second.x, e->getPosition().y - found->second.y);
    if (e->isStatic())
      EXPECT_EQ(shift, 0.0) << e->getDefinitionName();
    else
      moved += shift > 1.0;
  }
  // Those in and near the view run their controllers and forces.
  EXPECT_GE(moved, 2) << "the swimmers near the goo move";

  KGraphicSDL *canvas = target(W, H, BLACK);
  screen->draw();
  const Pixels pixels = read(canvas);
  if (const char *folder = getenv("MUNCH_PLAY_PNG")) {
    EXPECT_TRUE(canvas->savePicture((std::string(folder) + "/co_predator1.png").c_str(), 3));
  }
  // The sea's blues fill most of the view.
  int blue = 0, all = 0;
  for (int y = 0; y < H; y += 16)
    for (int x = 0; x < W; x += 16, ++all)
      blue += blueOf(pixels.at(x, y)) > redOf(pixels.at(x, y)) + 20;
  EXPECT_GT(blue, all / 3);
}

} // namespace
