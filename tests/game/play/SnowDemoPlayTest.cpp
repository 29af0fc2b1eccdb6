#include "DemoLevelFixture.h"

#include <map>

#include "SnowDemoLevel.h"

using namespace graphictest;

namespace {

// The snowy axe fight started through the play screen's level start on a
// 1920 x 1080 display.
class SnowDemoPlayTest : public DemoLevelFixture {};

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
  // Snow: most of the frame is near white. Drawn before the fight, whose
  // axes may leave the hurt flash over the last frame.
  const std::pair<int, int> light = countPixels(
      drawn("snow_demo.png"), [](uint32_t p) { return redOf(p) > 200 && greenOf(p) > 200 && blueOf(p) > 200; });
  EXPECT_GT(light.first, light.second / 3);
  int axes = 0;
  for (int frame = 0; frame < 240; ++frame) {
    step();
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
