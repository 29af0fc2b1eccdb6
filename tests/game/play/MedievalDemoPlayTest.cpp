#include "DemoLevelFixture.h"

#include <set>

#include "MedievalDemoLevel.h"

using namespace graphictest;

namespace {

// The village green of the medieval demo started through the play screen's
// level start on a 1920 x 1080 display.
class MedievalDemoPlayTest : public DemoLevelFixture {};

// The shooters shoot at the dragon, and the green is drawn.
TEST_F(MedievalDemoPlayTest, TheShootersFireOnTheVillageGreen) {
  screen->loadLevel(MedievalDemo::kMultiLevelName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  ASSERT_NE(screen->getCurrentLevel(), nullptr);
  ASSERT_NE(screen->getPlayer(0), nullptr);
  std::set<ElementEntity *> placed;
  for (const boost::shared_ptr<ElementEntity> &e : entities())
    placed.insert(e.get());

  screen->setVisible(true);
  screen->setTipShown(false);
  const std::pair<int, int> green =
      countPixels(drawn("medieval_demo.png"), [](uint32_t p) { return greenOf(p) > redOf(p) && greenOf(p) > blueOf(p); });
  EXPECT_GT(green.first, green.second / 3) << "most of the frame is the green";
  std::set<std::string> shots;
  for (int frame = 0; frame < 400; ++frame) {
    step();
    for (const boost::shared_ptr<ElementEntity> &e : entities())
      if (!placed.count(e.get()))
        shots.insert(e->getDefinitionName());
  }
  EXPECT_FALSE(shots.empty()) << "a shooter fired";
}

} // namespace
