#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "EntityGeometry.h"
#include "catalogue/CatalogueSupport.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/control/EntityController.h"
#include "entity/looks/SkeletonManager.h"
#include "game/world/ShapeTestSupport.h"
#include "game/catalogue/CatalogueWorldFixture.h"
#include "game/world/WorldTestSupport.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"
#include "text/StringTable.h"

namespace {

void deleteRegistrySingletons() {
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

// The registry of the players, the projectiles and the office and clay-ufo
// worlds, over an asset tree without pictures, sounds, strings or
// skeletons, and optionally with the asset tool's geometry.
class PlayerWorldsTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    deleteRegistrySingletons();
    build(path("none.xml"));
  }
  void TearDown() override {
    registry.reset();
    deleteRegistrySingletons();
    ShapeFileTest::TearDown();
  }

  void build(const std::string &geometry) {
    registry.reset();
    deleteRegistrySingletons();
    registry.reset(new ElementEntityDefs(catalogue::playerWorldBaseBuilders(),
                                         catalogue::playerWorldVariantBuilders(), geometry));
  }

  // A placed copy of the named prototype with that area.
  boost::shared_ptr<ElementEntity> copy(const std::string &name, double area) {
    boost::shared_ptr<ElementEntity> prototype = registry->find(name);
    EXPECT_TRUE(prototype) << name;
    if (!prototype)
      return boost::shared_ptr<ElementEntity>(new ElementEntity());
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setArea(area);
    return e;
  }

  std::unique_ptr<ElementEntityDefs> registry;
};

const char *const kPlayers[] = {"paperclipball", "dragon", "hippo",   "clay_ufo",
                                "ufo",           "ufo_top_down", "clay_goo", "cetus"};

struct OwnShot {
  const char *player;
  const char *projectile;
  bool eatsWithMouth;
};

const OwnShot kOwnShots[] = {{"paperclipball", "spit_ball_base", false},
                             {"clay_goo", "clay_space_laser_base", false},
                             {"dragon", "crossbow_bolt_proj_base", true},
                             {"dragon", "fireball_proj_base", true},
                             {"dragon", "rainbowball_proj_base", true},
                             {"hippo", "snowball_proj_base", true},
                             {"hippo", "axe_proj_base", true},
                             {"ufo", "uf_bullet_air_base", true},
                             {"ufo_top_down", "uf_laser_air_base", true},
                             {"cetus", "lightning_bolt_base", true}};

// Body (list 0) and mouth (list 1) codes a player shows: the two patterns
// against a smaller kind, a larger one, another player and its own shots,
// the shots smaller than it.
TEST_F(PlayerWorldsTest, PlayerPatternsAgainstKindsPlayersAndOwnShots) {
  for (const OwnShot &c : kOwnShots) {
    SCOPED_TRACE(std::string(c.player) + " / " + c.projectile);
    boost::shared_ptr<ElementEntity> player = copy(c.player, 1000);
    boost::shared_ptr<ElementEntity> smaller = copy("clay_yellow_fly_clayufo1_1", 100);
    boost::shared_ptr<ElementEntity> larger = copy("clay_yellow_fly_clayufo1_1", 5000);
    boost::shared_ptr<ElementEntity> shot = copy(c.projectile, 10);
    const int bodyToSmaller = c.eatsWithMouth ? 0 : 3;
    EXPECT_EQ(player->getEatRuleResult(smaller.get(), 0), bodyToSmaller);
    EXPECT_EQ(player->getEatRuleResult(smaller.get(), 1), c.eatsWithMouth ? 3 : 2);
    EXPECT_EQ(player->getEatRuleResult(larger.get(), 0), 2);
    EXPECT_EQ(player->getEatRuleResult(larger.get(), 1), 2);
    // Never eaten, even when tiny: solid to the body, left alone by the mouth.
    EXPECT_EQ(player->getEatRuleResult(shot.get(), 0), 2);
    EXPECT_EQ(player->getEatRuleResult(shot.get(), 1), c.eatsWithMouth ? 0 : 2);
    for (const char *other : kPlayers)
      for (double area : {10.0, 100000.0}) {
        boost::shared_ptr<ElementEntity> rival = copy(other, area);
        EXPECT_EQ(player->getEatRuleResult(rival.get(), 0), 2) << other;
        EXPECT_EQ(player->getEatRuleResult(rival.get(), 1), c.eatsWithMouth ? 0 : 2) << other;
      }
  }
  // The saucer of the clay-ufo world has no shots of its own.
  EatRuleLists *rules = registry->find("clay_ufo")->getEatRules();
  for (int list = 0; list < 2; ++list)
    for (const std::unique_ptr<EatRule> &rule : rules->getList(list))
      EXPECT_TRUE(rule->any || rule->typeName == "player") << rule->typeName;
}

// The saucer against the clay-ufo variants, larger and smaller than it:
// {variant, its area, the variant's body and mouth codes toward the
// saucer, the saucer's body and mouth codes toward it}.
TEST_F(PlayerWorldsTest, ClayUfoVariantsAgainstTheSaucer) {
  struct Case {
    const char *variant;
    double area;
    int body, mouth, saucerBody, saucerMouth;
  } cases[] = {
      {"clay_yellow_fly_clayufo1_1", 5000, 2, 4, 2, 2},
      {"clay_yellow_fly_clayufo1_1", 100, 0, 2, 0, 3},
      {"clay_dragonfly_clayufo1_1", 5000, 2, 4, 2, 2},
      {"clay_dragonfly_clayufo1_1", 100, 2, 2, 0, 3},
      {"clay_dragonfly_clayufo1_3", 5000, 0, 2, 2, 2},
      {"clay_swallow_clayufo1_2", 5000, 2, 4, 2, 2},
      {"clay_swallow_clayufo1_3", 5000, 0, 2, 2, 2},
      {"clay_blue_jay_clayufo1_4", 5000, 2, 4, 2, 2},
      {"clay_blue_jay_clayufo1_5", 5000, 0, 2, 2, 2},
      {"clay_chicken_clayufo1_4", 5000, 2, 4, 2, 2},
      {"clay_chicken_clayufo1_5", 5000, 2, 2, 2, 2},
      {"clay_chicken_clayufo1_5", 100, 0, 2, 0, 3},
      {"clay_pig_clayufo1_4", 5000, 2, 2, 2, 2},
      {"clay_pig_dung1_1", 100, 0, 2, 0, 3},
      {"clay_cow_clayufo1_5", 5000, 2, 2, 2, 2},
      {"clay_cow_clayufo1_5", 100, 0, 2, 0, 3},
      {"clay_sun_smile_clayufo1_5", 100, 0, 2, 0, 3},
      {"clay_dung_face_gravity", 100, 0, 2, 0, 3},
  };
  boost::shared_ptr<ElementEntity> saucer = copy("clay_ufo", 1000);
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.area));
    boost::shared_ptr<ElementEntity> v = copy(c.variant, c.area);
    EXPECT_EQ(v->getEatRuleResult(saucer.get(), 0), c.body);
    EXPECT_EQ(v->getEatRuleResult(saucer.get(), 1), c.mouth);
    EXPECT_EQ(saucer->getEatRuleResult(v.get(), 0), c.saucerBody);
    EXPECT_EQ(saucer->getEatRuleResult(v.get(), 1), c.saucerMouth);
  }
  // What the variants eat among themselves.
  struct Meal {
    const char *eater;
    const char *prey;
    double preyArea;
    int mouth;
  } meals[] = {{"clay_dragonfly_clayufo1_1", "clay_yellow_fly_clayufo1_1", 5000, 3},
               {"clay_dragonfly_clayufo1_2", "clay_yellow_fly_clayufo1_1", 10, 3},
               {"clay_dragonfly_clayufo1_3", "clay_yellow_fly_clayufo1_1", 10, 2},
               {"clay_swallow_clayufo1_2", "clay_dragonfly_clayufo1_3", 10, 3},
               {"clay_swallow_clayufo1_2", "clay_dragonfly_clayufo1_3", 5000, 2},
               {"clay_swallow_clayufo1_2", "clay_worm_static", 100, 3},
               // A lying worm below a twentieth of the swallow is passed by.
               {"clay_swallow_clayufo1_2", "clay_worm_static", 40, 0},
               {"clay_swallow_clayufo1_3", "clay_dragonfly_clayufo1_1", 10, 3},
               {"clay_swallow_clayufo1_3", "clay_worm_static", 200, 2}};
  for (const Meal &m : meals) {
    SCOPED_TRACE(std::string(m.eater) + " eats " + m.prey);
    boost::shared_ptr<ElementEntity> eater = copy(m.eater, 1000);
    boost::shared_ptr<ElementEntity> prey = copy(m.prey, m.preyArea);
    EXPECT_EQ(eater->getEatRuleResult(prey.get(), 1), m.mouth);
  }
}

// At the hardest difficulty a marked bite of a larger variant eats the
// saucer instead of hurting it; unmarked bites and easier levels hurt.
TEST_F(PlayerWorldsTest, MarkedBitesEatTheSaucerAtTheHardestDifficulty) {
  struct Case {
    const char *variant;
    int difficulty, mouth;
  } cases[] = {{"clay_dragonfly_clayufo1_1", 4, 3}, {"clay_dragonfly_clayufo1_1", 3, 4},
               {"clay_swallow_clayufo1_2", 4, 3},   {"clay_blue_jay_clayufo1_4", 4, 3},
               {"clay_yellow_fly_clayufo1_1", 4, 4}, {"clay_chicken_clayufo1_4", 4, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " at " + std::to_string(c.difficulty));
    GameWindow screen;
    screen.setDifficulty(c.difficulty);
    boost::shared_ptr<ElementEntity> saucer = copy("clay_ufo", 1000);
    boost::shared_ptr<ElementEntity> v = copy(c.variant, 5000);
    EXPECT_EQ(v->getEatRuleResult(saucer.get(), 1), c.mouth);
  }
}

// The settings the tables single out.
TEST_F(PlayerWorldsTest, KindsTheTablesSingleOut) {
  // Shots are no eatable kind; nor are the players.
  for (const char *name : {"spit_ball_base", "axe_proj_base", "clay_space_laser_base", "dragon"})
    EXPECT_EQ(registry->find(name)->getEatenKindIndex(), -1) << name;
  // The only clay-ufo variant that moves although its base lies still.
  EXPECT_TRUE(registry->find("clay_dung_face_base")->isStatic());
  EXPECT_FALSE(registry->find("clay_dung_face_gravity")->isStatic());
  EXPECT_TRUE(registry->find("clay_dung_face_static")->isStatic());
  // No buoyancy point on the snowy world's two shots; one on the others.
  for (const char *name : {"snowball_proj_base", "axe_proj_base"})
    EXPECT_EQ(registry->find(name)->getNumPointForces(), 0) << name;
  for (const char *name : {"spit_ball_base", "fireball_proj_base", "lightning_bolt_base"})
    EXPECT_EQ(registry->find(name)->getNumPointForces(), 1) << name;
  // Growth value is the feed factor; the damage points factor stays 1.
  EXPECT_DOUBLE_EQ(registry->find("clay_pig_dung1_1")->getFeedFactor(), 0.2);
  EXPECT_DOUBLE_EQ(registry->find("clay_swallow_clayufo1_3")->getFeedFactor(), 3.0);
  EXPECT_DOUBLE_EQ(registry->find("clay_swallow_clayufo1_3")->getGrowthFactor(), 1.0);
  EXPECT_DOUBLE_EQ(registry->find("clay_swallow_base")->getFeedFactor(), 1.0);
  // A damage strength without a rule about the player.
  EXPECT_TRUE(registry->find("clay_blue_jay_clayufo1_5")->doesDamage());
  EXPECT_FALSE(registry->find("clay_dragonfly_clayufo1_3")->doesDamage());
  // Each walker, fly and bird turns around in five steps.
  for (const char *name : {"clay_cow_base", "clay_dragonfly_base", "clay_swallow_base"})
    EXPECT_EQ(registry->find(name)->getFlipAnim(0).steps, 5) << name;
  // How the players hold their prey while swallowing.
  EXPECT_EQ(registry->find("paperclipball")->getSwallowThroughMouth(), 0);
  EXPECT_EQ(registry->find("clay_ufo")->getSwallowThroughMouth(), 3);
  EXPECT_EQ(registry->find("ufo_top_down")->getSwallowThroughMouth(), 0);
  EXPECT_EQ(registry->find("dragon")->getSwallowThroughMouth(), 1);
  // Every controller of the world flees larger players from 300 away.
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    if (e->getWorldIndex() != 6 || e->isPlayer())
      continue;
    for (int i = 0; i < e->getNumControllers(); ++i) {
      EXPECT_EQ(e->getController(i)->getType(), EntityController::TYPE_EVADE) << name;
      EXPECT_DOUBLE_EQ(e->getController(i)->getBaseAffectDist(), 300) << name;
    }
  }
  // Variants are counted under their base's name and copy its category.
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  ElementEntity *cow = registry->findPointer("clay_cow_clayufo1_5");
  EXPECT_EQ(kinds->get(cow->getEatenKindIndex())->getName(), "clay_cow_base");
  EXPECT_EQ(cow->getTypeName(), "clay_cow_base");
  EXPECT_TRUE(cow->isVariant());
  EXPECT_EQ(cow->getWorldIndex(), 6);
}

// Nothing in the tree: every name shows "#####", no skeleton, picture or
// sound is found, and every definition is still built.
TEST_F(PlayerWorldsTest, AnEmptyAssetTreeLeavesTheLooksOut) {
  EXPECT_EQ(registry->getCount(), 8 + 10 + 11 + 18 + 76 + 92) << "the office's 76 kinds and 92 variants";
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(e->getSkeleton(), nullptr);
    EXPECT_EQ(e->getBlockImageA(), nullptr);
    EXPECT_EQ(e->getEatSound(), nullptr);
    EXPECT_EQ(e->getEatenSound(), nullptr);
    EXPECT_EQ(e->getLoopSound(), nullptr);
    if (e->getWorldIndex() == 6 || e->isPlayer()) {
      EXPECT_EQ(e->getDisplayName(), "#####");
    }
  }
}

// A variant of a base never registered is left out with one log line.
TEST_F(PlayerWorldsTest, AVariantWithoutItsBaseIsLeftOut) {
  EXPECT_EQ(registry->findPointer("clay_horse_base"), nullptr);
  const int before = registry->getCount();
  EXPECT_EQ(catalogue::addVariant(*registry, "clay_horse_clayufo1_1", "clay_horse_base",
                                  [](ElementEntity &e) { e.setFeedFactor(2); }),
            nullptr);
  EXPECT_EQ(registry->getCount(), before);
  EXPECT_EQ(registry->findPointer("clay_horse_clayufo1_1"), nullptr);
  EXPECT_NE(logText().find("Catalogue: no base clay_horse_base for the variant "
                           "clay_horse_clayufo1_1"),
            std::string::npos);
}

// Every prototype of these worlds, copied and placed with the asset tool's
// geometry, steps 60 frames in a real Box2D world.
class PlayerWorldsInWorldTest : public CatalogueWorldFixture {
protected:
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    buildRegistry(catalogue::playerWorldBaseBuilders(), catalogue::playerWorldVariantBuilders());
  }
};

TEST_F(PlayerWorldsInWorldTest, EveryPrototypeStepsSixtyFrames) {
  std::vector<PlacedCopy> placed = placeRow(-1, 0.0, 150.0, 0.0);
  step(60);
  expectFiniteAndStillPut(placed);
}

} // namespace
