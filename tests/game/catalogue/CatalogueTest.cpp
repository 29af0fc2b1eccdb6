#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/WorldNames.h"
#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/control/EntityController.h"
#include "game/catalogue/OfficeCatalogueFixture.h"

namespace {

// The catalogue's own builders, without a geometry file.
class CatalogueTest : public OfficeCatalogueTest {};

// Every creature a player start can name, with its world.
TEST_F(CatalogueTest, EveryPlayerCreatureIsAPlayerOfItsWorld) {
  struct Case {
    const char *name;
    int world;
  } cases[] = {{"goo", -1},           {"bee", -1},          {"cat", -1},
               {"octopusplayer", -1}, {"rat", -1},          {"baskingshark", -1},
               {"pellam", -1},        {"penguin", -1},      {"paperclipball", 0},
               {"cetus", 1},          {"hippo", 2},         {"ufo", 3},
               {"ufo_top_down", 3},   {"dragon", 4},        {"clay_goo", 5},
               {"clay_ufo", 6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> player = registry->find(c.name);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getTypeName(), "player");
    EXPECT_TRUE(player->isPlayer());
    EXPECT_EQ(player->getWorldIndex(), c.world);
    EXPECT_EQ(player->getEatenKindIndex(), -1) << "a player is no eatable kind";
    // The play screen finds the player controller first, in every copy.
    ASSERT_GE(player->getNumControllers(), 1);
    EXPECT_EQ(player->getController(0)->getType(), EntityController::TYPE_GREY_GOO);
    EXPECT_EQ(player->cloneShared()->getController(0)->getType(),
              EntityController::TYPE_GREY_GOO);
  }
  // The campaign's table of world creatures names the same ones.
  for (int world = 0; world <= 6; ++world) {
    boost::shared_ptr<ElementEntity> player = registry->find(worldPlayerEntityName(world));
    ASSERT_TRUE(player) << world;
    EXPECT_EQ(player->getWorldIndex(), world);
  }
  EXPECT_TRUE(registry->find("paperclipball")->isMoveModePaperclipBall());
}

// Each player squeezes through gaps and has a voice and a yum-yum counter;
// no other kind has them.
TEST_F(CatalogueTest, PlayersCarryATrailAndAVoice) {
  int players = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    SCOPED_TRACE(e->getDefinitionName());
    const bool player = e->isPlayer();
    players += player ? 1 : 0;
    EXPECT_EQ(e->getTrail() != nullptr, player);
    EXPECT_EQ(e->getPlayerSounds() != nullptr, player);
    EXPECT_EQ(e->getYumYumCounter() != nullptr, player);
  }
  EXPECT_EQ(players, 16);
}

TEST_F(CatalogueTest, ThePaperclipBallsTypeIsThePlayers) {
  EXPECT_EQ(ElementEntityDefs::getPaperclipBallTypeIndex(),
            registry->find("paperclipball")->getAICategory());
  EXPECT_EQ(ElementEntityDefs::getPaperclipBallTypeIndex(),
            EntityAICategories::getInstance()->find("player"));
}

// Bases are numbered builder by builder: the office world's come first.
TEST_F(CatalogueTest, KindsFollowTheBuildersAndCarryTheirWorlds) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  ASSERT_GT(kinds->getCount(), 0);
  EXPECT_EQ(kinds->get(0)->getName(), "paperclip_base");
  for (const char *name : {"paperclip_base", "office_worker_base"}) {
    boost::shared_ptr<ElementEntity> base = registry->find(name);
    ASSERT_TRUE(base) << name;
    EXPECT_EQ(base->getWorldIndex(), 0) << name;
  }
  std::vector<int> worldRuns;
  for (int i = 0; i < kinds->getCount(); ++i) {
    std::string name = kinds->get(i)->getName();
    // The fireflies' kind is named by no definition: its first firefly
    // stands for it.
    boost::shared_ptr<ElementEntity> base =
        registry->find(name == "firefly_base" ? "firefly_quick_base" : name);
    ASSERT_TRUE(base) << name;
    EXPECT_EQ(base->getEatenKindIndex(), i) << name;
    EXPECT_FALSE(base->isVariant()) << name;
    int world = base->getWorldIndex();
    EXPECT_EQ(base->getBehaviourClass(), world == 1 || world == 5 ? 1 : world == 3 || world == 6 ? 0 : 2)
        << name;
    if (worldRuns.empty() || worldRuns.back() != world)
      worldRuns.push_back(world);
  }
  // The base builders in their order.
  EXPECT_EQ(worldRuns, (std::vector<int>{0, 5, 6, 4, 2, 3, 1}));
}

// Every definition is a player, a projectile, a kind or counted as one.
TEST_F(CatalogueTest, EveryDefinitionIsCountedAsItShouldBe) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  std::set<std::string> projectiles = {
      "clay_space_laser_base", "spit_ball_base",     "crossbow_bolt_proj_base",
      "fireball_proj_base",    "rainbowball_proj_base", "snowball_proj_base",
      "axe_proj_base",         "uf_bullet_air_base", "uf_laser_air_base",
      "lightning_bolt_base"};
  int variants = 0, subKinds = 0;
  for (const std::string &name : registry->getNames()) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> def = registry->find(name);
    // Shots, the variants of shots, the table that lets all pass and the
    // clay world's clap, which stamps its world itself, count as no kind.
    if (def->isPlayer() || projectiles.count(def->getTypeName()) || name == "table_rectangular_no_collide" ||
        name == "ufo_top_down_load_base" || name == "smoosh_clap") {
      EXPECT_EQ(def->getEatenKindIndex(), -1);
      continue;
    }
    ASSERT_NE(def->getEatenKindIndex(), -1);
    const std::string kind = kinds->get(def->getEatenKindIndex())->getName();
    boost::shared_ptr<ElementEntity> base = registry->find(kind == "firefly_base" ? "firefly_quick_base" : kind);
    ASSERT_TRUE(base);
    EXPECT_EQ(def->getWorldIndex(), base->getWorldIndex());
    // A kind typed as another base than it is counted as (the pointy staple
    // remover as the scissors, a "b" building or the hopping snowman as
    // itself) is named so on purpose, and so are the copies with a category
    // of their own (the beaver's growth stages).
    boost::shared_ptr<ElementEntity> typed = registry->find(def->getTypeName());
    const bool ownCategory = typed && typed->getEatenKindIndex() == def->getEatenKindIndex();
    if (!ownCategory && (!typed || typed->isVariant() || typed == base)) {
      EXPECT_EQ(def->getAICategory(), base->getAICategory()) << "counted as its base, typed as it";
    }
    if (def != base)
      ++(def->isVariant() ? variants : subKinds);
  }
  EXPECT_GE(variants, 7) << "variants in every world";
  EXPECT_GE(subKinds, 6) << "a sub-kind in every demo world";
  for (const std::string &name : projectiles)
    EXPECT_TRUE(registry->find(name)) << name;
  // No variant lost its base.
  EXPECT_EQ(logText().find("Catalogue:"), std::string::npos) << logText();
}

// Rules name types by text; a misspelt name would match nothing in play.
TEST_F(CatalogueTest, EveryRuleNamesAKnownType) {
  EntityAICategories *types = EntityAICategories::getInstance();
  int rules = 0;
  for (const std::string &name : registry->getNames()) {
    EatRuleLists *lists = registry->find(name)->getEatRules();
    ASSERT_NE(lists, nullptr) << name;
    for (int list = 0; list < 2; ++list)
      for (const std::unique_ptr<EatRule> &rule : lists->getList(list)) {
        ++rules;
        if (rule->any)
          continue;
        EXPECT_NE(types->find(rule->typeName), -1) << name << ": " << rule->typeName;
        EXPECT_EQ(rule->typeIndex, types->find(rule->typeName)) << name << ": " << rule->typeName;
      }
  }
  EXPECT_GT(rules, 0);
}

} // namespace
