#include "DemoLevelFixture.h"

#include <set>

#include "FarmDemoLevel.h"
#include "entity/control/ControllerAttack.h"

using namespace graphictest;

namespace {

// The farm's biplane level started through the play screen's level start
// on a 1920 x 1080 display.
class FarmDemoPlayTest : public DemoLevelFixture {};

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
    step();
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
    step();
  EXPECT_TRUE(pig->isRemoved() || pig->isBeingEaten());

  // Sky: most of the frame is not black.
  const std::pair<int, int> lit = countPixels(drawn("farm_demo.png"), [](uint32_t p) { return (p & 0xffffff) != 0; });
  EXPECT_GT(lit.first, lit.second / 2);
}

} // namespace
