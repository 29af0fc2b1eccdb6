/*
 * Tests the medieval definitions at work, through two fixtures. One places a pair of copies and
 * asks the first which rule code it answers to the second, at a chosen difficulty and with chosen
 * areas. The other puts every prototype of the world into a running physics world and checks that
 * all of them survive a second's worth of frames with sound positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "EntityGeometry.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "game/catalogue/CatalogueWorldFixture.h"
#include "game/catalogue/MedievalCatalogueFixture.h"
#include "game/world/WorldTestSupport.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"

namespace {

// What a placed copy answers another entity, by difficulty.
class MedievalRulesTest : public MedievalCatalogueTest {
protected:
  // The difficulty is not an argument of getEatRuleResult, so it is set on a window that is made
  // before the copies and lives until the answer is read. A copy that could not be placed gives
  // -1, which no case expects, so a misspelt name fails instead of passing unnoticed.
  int code(int difficulty, const char *owner, double ownerArea, const char *other, double otherArea,
           int list) {
    GameWindow screen;
    screen.setDifficulty(difficulty);
    boost::shared_ptr<ElementEntity> a = placed(owner, ownerArea);
    boost::shared_ptr<ElementEntity> b = placed(other, otherArea);
    if (!a || !b)
      return -1;
    return a->getEatRuleResult(b.get(), list);
  }
};

// The areas decide whether "smaller" or "larger" applies: a player of 100 is smaller than a chick
// of 500, so list 1 answers 4, or 3 on the hardest. Rules go by category, which is why
// pinetree_hoard1_1 meets the rule for me_pinetree_base. Where no rule fits and the list has no
// star, the answer is 2, as for the black sheep.
TEST_F(MedievalRulesTest, WhatPlacedCopiesShowOneAnother) {
  struct Case {
    const char *what;
    const char *owner;
    double ownerArea;
    const char *other;
    double otherArea;
    int list, difficulty, code;
  } cases[] = {
      {"the chick is solid to a larger player", "quail_chick_dragon1_2", 500, "dragon", 2000, 0, 2, 2},
      {"and to a smaller one with its body", "quail_chick_dragon1_2", 500, "dragon", 100, 0, 2, 2},
      {"its mouth bites a smaller player", "quail_chick_dragon1_2", 500, "dragon", 100, 1, 2, 4},
      {"and eats one on the hardest", "quail_chick_dragon1_2", 500, "dragon", 100, 1, 4, 3},
      {"it leaves other kinds alone", "quail_chick_dragon1_2", 500, "badger_base", 100, 0, 2, 0},
      {"a bolt hits the player and vanishes", "crossbow_bolt_proj_dragon1_5", 10, "dragon", 500, 0, 2, 6},
      {"and destroys both on the hardest", "crossbow_bolt_proj_dragon1_5", 10, "dragon", 500, 0, 4, 7},
      {"it breaks on a princess", "crossbow_bolt_proj_dragon1_5", 10, "princess_dragon1_5", 500, 0, 2, 5},
      {"and on a blended table", "crossbow_bolt_proj_dragon1_5", 10, "table_rectangular_shadblend_base", 5000, 0, 2, 5},
      {"and on a table of the table's category", "crossbow_bolt_proj_dragon1_5", 10, "table_rect_var2_base", 5000, 0, 2, 5},
      {"it flies through a badger", "crossbow_bolt_proj_dragon1_5", 10, "badger_base", 100, 0, 2, 0},
      {"the ranged bolt breaks on anything else", "crossbow_bolt_proj_ranged1_1", 10, "badger_base", 100, 0, 2, 5},
      {"a fireball burns a tree's variant", "fireball_proj_dragon1_9", 10, "pinetree_hoard1_1", 5000, 0, 2, 5},
      {"a tree breaks every fireball", "pc_tree_hoard1_1", 5000, "fireball_proj_hoard1_1", 10, 0, 2, 5},
      {"the market squirrel bumps the table's look-alikes", "squirrel_market1_0", 100, "table_rect_var1_base", 5000, 0, 2, 2},
      {"but passes the blended table", "squirrel_market1_0", 100, "table_rectangular_shadblend_base", 5000, 0, 2, 0},
      {"the knight hedgehog passes the medieval bush", "hedgehog_knight1_1", 100, "me_bush_base", 5000, 0, 2, 0},
      {"a lance breaks on it", "hedgehog_knight1_1", 100, "jousting_knight_lance_dragon1_6", 5000, 0, 2, 5},
      {"food on the table is passed by a smaller player", "bread_ontable", 500, "dragon", 100, 0, 4, 0},
      {"the knight bites a smaller player", "knight_dragon1_5", 1000, "dragon", 100, 0, 2, 4},
      {"and eats one on the hardest", "knight_dragon1_5", 1000, "dragon", 100, 0, 4, 3},
      {"the ranged unicorn only ever bites", "unicorn_ranged1_2", 1000, "dragon", 100, 0, 4, 4},
      {"the lancer eats a peasant", "jousting_knight_lance_jousting1_1", 1000, "female_peasant_market1_0", 5000, 1, 2, 3},
      {"the dragon eats a house of any size", "dragon_npc_dragon1_9", 1000, "peasant_house_dragon1_7", 9000, 0, 2, 3},
      {"the mutton dragon eats sheep with its mouth", "dragon_npc_mutton1_1", 1000, "sheep_sheep1_1", 500, 1, 2, 3},
      {"a black sheep is a kind of its own to it", "dragon_npc_mutton1_1", 1000, "blacksheep_sheep1_1", 500, 1, 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(code(c.difficulty, c.owner, c.ownerArea, c.other, c.otherArea, c.list), c.code);
  }
}

class MedievalWorldTest : public CatalogueWorldFixture {
protected:
  // The sub-level settings are static and outlast a test, so they are reset before the registry is
  // built. No view is set afterwards, unlike in the farm world's fixture.
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    buildRegistry({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildMedievalBases,
                   ElementEntityDefs::buildProjectileBases},
                  {ElementEntityDefs::buildMedievalVariants});
  }
};

TEST_F(MedievalWorldTest, EveryPrototypeStepsSixtyFrames) {
  // The 4 is the medieval world's index. The size, 206 in all, is checked before stepping because
  // the final check covers only what was placed and would not miss an absent prototype.
  std::vector<PlacedCopy> placed = placeRow(4, 0.0, 150.0, 0.0);
  // The bases, the variants and the world's three shot kinds.
  EXPECT_EQ(placed.size(), 67u + 136u + 3u);
  step(60);
  expectFiniteAndStillPut(placed);
}

} // namespace
