/*
 * Checks the snowy definitions as the builders leave them: their counts, grouping, looks, movement
 * and the names in their rules. The fixture drops the EatenEntityDefs and EntityAICategories
 * singletons and builds a new registry before each test, so indices start afresh and can be
 * compared with fixed numbers. Category and eatable kind are separate groupings: rules name
 * categories, while the kind index says what a definition counts as. Adding or moving a kind in
 * the builders therefore shifts the totals and indices expected here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "game/catalogue/SnowyCatalogueFixture.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/control/ControllerAttack.h"
#include "entity/looks/AttackAnim.h"
#include "maths/Colour.h"

namespace {

::testing::AssertionResult sameColour(const Colour &got, const Colour &want) {
  // The distance is the largest gap in a single channel, alpha included, so small errors do not
  // add up.
  const float d = std::max(std::max(std::fabs(got.r - want.r), std::fabs(got.g - want.g)),
                           std::max(std::fabs(got.b - want.b), std::fabs(got.a - want.a)));
  // The tolerance absorbs float rounding but is finer than one byte step: 1/255 is about 0.0039,
  // so neighbouring hex colours still differ.
  if (d < 1e-3f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got.r << "," << got.g << "," << got.b << "," << got.a
                                       << " instead of " << want.r << "," << want.g << "," << want.b
                                       << "," << want.a;
}

// Sorts the registry into variants, snowy bases, and the players and projectile bases, which
// neither branch counts.
TEST_F(SnowyCatalogueTest, SeventyNineKindsAndAHundredAndFourteenVariants) {
  int bases = 0, ownKinds = 0, variants = 0, countedVariants = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    SCOPED_TRACE(name);
    if (e->isVariant()) {
      ++variants;
      countedVariants += e->getEatenKindIndex() != -1 ? 1 : 0;
      // Index -1 means no eatable kind. Comparing two booleans catches both a shot with a kind and
      // an ordinary variant without one; the two shot variants leave 112 of 114.
      EXPECT_EQ(e->getEatenKindIndex() == -1, name.find("_proj_") != std::string::npos)
          << "only the thrown shots count as no kind";
    } else if (isSnowyBase(*e)) {
      ++bases;
      // A base has its own kind when the kind bears its name; snowman_hop_base, whose kind is
      // snowman_base, adds to bases only.
      ownKinds += kindName(*e) == name ? 1 : 0;
      EXPECT_EQ(e->getWorldIndex(), 2);
      EXPECT_EQ(e->getBehaviourClass(), 2);
    }
  }
  EXPECT_EQ(bases, 79);
  EXPECT_EQ(ownKinds, 71);
  // These eight are the non-variant rows of IrregularFormsJoinTheirKinds whose kind differs from
  // their name.
  EXPECT_EQ(bases - ownKinds, 8);
  EXPECT_EQ(variants, 114);
  EXPECT_EQ(countedVariants, 112);
  // The count covers the whole table, so a player or a shot that took a kind would show up here as
  // well.
  EXPECT_EQ(EatenEntityDefs::getInstance()->getCount(), 71) << "one eatable kind per own kind";
  EXPECT_EQ(logText().find("Catalogue:"), std::string::npos) << logText();
}

// The kinds are numbered in the builder's order, the hopping snowman
// between the snowman and the toilet paper, the vehicles last.
TEST_F(SnowyCatalogueTest, KindsTakeTheirIndicesInTheBuildersOrder) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  // Stops on a wrong count, since index 70 below is valid only with 71 kinds.
  ASSERT_EQ(kinds->getCount(), 71);
  EXPECT_EQ(kinds->get(0)->getName(), "aaa_battery_base");
  // A form that joins another kind uses up no index: had the pointy clippers taken one,
  // nail_clipping_base would stand at 20.
  EXPECT_EQ(kinds->get(19)->getName(), "nail_clipping_base") << "the pointy clippers count as the clippers";
  EXPECT_EQ(kinds->get(30)->getName(), "toilet_paper_base") << "the hopping snowman counts as a snowman";
  EXPECT_EQ(kinds->get(70)->getName(), "maple_syrup_truck_base");
  // Goes from index to kind name to the definition of that name and back, which holds only if each
  // kind is named after the definition that owns it.
  for (int i = 0; i < kinds->getCount(); ++i)
    EXPECT_EQ(def(kinds->get(i)->getName())->getEatenKindIndex(), i);
  // Categories follow the same order; the category kinds make none.
  EntityAICategories *types = EntityAICategories::getInstance();
  // The hopping snowman has a category of its own though it shares the snowman's eatable kind, so
  // rules can tell the two apart.
  EXPECT_EQ(types->find("snowman_hop_base"), types->find("snowman_base") + 1);
  // These three definitions carry another's category name, such as aaa_battery_base for
  // aa_battery_base, so their own names find nothing.
  EXPECT_EQ(types->find("nail_clippers_pointy"), -1);
  EXPECT_EQ(types->find("hockey_net_scorable"), -1);
  EXPECT_EQ(types->find("aa_battery_base"), -1);
}

// Category and kind can part ways, so each row tests both: house_group_2_base keeps its own
// category but counts as house_group_1_base, while hockey_net_scorable takes both from
// hockey_net_base. The kind "-" stands for a shot without a kind index.
TEST_F(SnowyCatalogueTest, IrregularFormsJoinTheirKinds) {
  struct Case {
    const char *name, *category, *kind;
    bool variant;
  } cases[] = {
      {"nail_clippers_pointy", "nail_clippers_base", "nail_clippers_base", false},
      {"hockey_net_scorable", "hockey_net_base", "hockey_net_base", false},
      {"logging_truck_pointy", "logging_truck_base", "logging_truck_base", false},
      {"maple_syrup_truck_pointy", "maple_syrup_truck_base", "maple_syrup_truck_base", false},
      {"house_group_2_base", "house_group_2_base", "house_group_1_base", false},
      {"snowman_hop_base", "snowman_hop_base", "snowman_base", false},
      {"hockey_player_s_base", "hockey_player_s_base", "hockey_player_base", false},
      {"hockey_player_so_base", "hockey_player_so_base", "hockey_player_o_base", false},
      {"aa_battery_base", "aaa_battery_base", "aaa_battery_base", true},
      {"maple_syrup_truck_house1_7", "maple_syrup_truck_base", "maple_syrup_truck_base", true},
      {"logging_truck_moose1_1", "logging_truck_base", "logging_truck_base", true},
      {"house_group_2_house1_10", "house_group_2_base", "house_group_1_base", true},
      {"snowman_snowman2_1", "snowman_hop_base", "snowman_base", true},
      {"hockey_player_hockey1_1", "hockey_player_s_base", "hockey_player_base", true},
      {"hockey_player_ice_resurfacer2_1o", "hockey_player_so_base", "hockey_player_o_base", true},
      {"nail_clippers_pointy_default", "nail_clippers_base", "nail_clippers_base", true},
      {"beaver1_beaver1_1", "beaver1_beaver1_1", "beaver_base", true},
      {"beaver2_beaver1_1", "beaver2_beaver1_1", "beaver_base", true},
      {"beaver4_beaver1_1", "beaver4_beaver1_1", "beaver_base", true},
      {"beaver_house1_3", "beaver_base", "beaver_base", true},
      {"snowball_proj_snowballfight1_1", "snowball_proj_base", "-", true},
      {"axe_proj_axefight1_1", "axe_proj_base", "-", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTypeName(), c.category);
    EXPECT_EQ(kindName(*e), c.kind);
    EXPECT_EQ(e->isVariant(), c.variant);
    EXPECT_EQ(e->getWorldIndex(), 2);
    EXPECT_EQ(e->getBehaviourClass(), 2);
  }
  // The truck copied the pointy kind's values.
  EXPECT_DOUBLE_EQ(def("maple_syrup_truck_house1_7")->getAnimationRate(),
                   def("maple_syrup_truck_pointy")->getAnimationRate());
  EXPECT_EQ(def("maple_syrup_truck_house1_7")->getColourizeKind(), 3);
}

TEST_F(SnowyCatalogueTest, ObjectKindsAreStillAndCarryTheirLooks) {
  const Colour white(1.0f, 1.0f, 1.0f, 1.0f);
  boost::shared_ptr<ElementEntity> snow = def("yellow_snow_base");
  // Body colour and tint are separate values: the body stays white while getColour holds the
  // yellow.
  EXPECT_TRUE(sameColour(snow->getBodyColour(), white)) << "its yellow is the tint's alone";
  EXPECT_TRUE(sameColour(snow->getColour(), Colour(1.0f, 0.98f, 0.6f, 1.0f)));
  EXPECT_DOUBLE_EQ(snow->getCoverage(), 0.33);
  EXPECT_TRUE(sameColour(def("bed_base")->getColour(), Colour(0.69f, 0.69f, 0.9f, 1.0f)));
  EXPECT_TRUE(sameColour(def("aaa_battery_base")->getBodyColour(), Colour(std::string("bababa"))));
  for (const char *name : {"aaa_battery_base", "matchstick_base", "toonie_base"})
    EXPECT_TRUE(def(name)->hasSecondColour()) << name;
  EXPECT_FALSE(def("armchair_base")->hasSecondColour());
  // Of the 79 bases 56 are still, which leaves 23 that move. Even those have no controllers or
  // mouth rules, as their variants bring them.
  int still = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    if (!isSnowyBase(*e))
      continue;
    still += e->isStatic() ? 1 : 0;
    EXPECT_EQ(e->getNumControllers(), 0) << name;
    const bool passive = name == "floor_rug_base" || name == "yellow_snow_base";
    EXPECT_EQ(e->getEatRules()->getList(0).size(), passive ? 1u : 0u) << name;
    EXPECT_TRUE(e->getEatRules()->getList(1).empty()) << name;
  }
  EXPECT_EQ(still, 56);
}

// Steering by speed is true for the four vehicle rows only. Turning values do not settle the print
// kind: lumberjack and skater share 300 and 6000, yet have 2 and 0.
TEST_F(SnowyCatalogueTest, MovingKindsWalkSteerAndTurnAsTheirFamily) {
  struct Case {
    const char *name;
    double turnRate, turnAccel;
    bool steerBySpeed;
    int print;
  } cases[] = {
      {"small_dog_base", 200, 1200, false, 2},
      {"moose_base", 200, 1200, false, 2},
      {"lumberjack_base", 300, 6000, false, 2},
      {"lumberjack_axe_base", 300, 6000, false, 2},
      {"hockey_player_s_base", 300, 6000, false, 0},
      {"snowmobile_base", 200, 1200, true, 4},
      {"ice_resurfacer_base", 200, 1200, true, 3},
      {"logging_truck_base", 360, 1000, true, 3},
      {"maple_syrup_truck_pointy", 360, 1000, true, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_FALSE(e->isStatic());
    EXPECT_DOUBLE_EQ(e->getMaxTurnRate(), c.turnRate);
    EXPECT_DOUBLE_EQ(e->getTurnAcceleration(), c.turnAccel);
    EXPECT_EQ(e->getRefVars()->steerFlag, c.steerBySpeed);
    EXPECT_TRUE(e->getRefVars()->gripEnabled);
    EXPECT_TRUE(e->getRefVars()->gripNeedsFlag);
    EXPECT_EQ(e->getRefVars()->printKind, c.print);
  }
  // BeaverBiteTest shows the effect of this flag: a beaver's bite leads to a store call, a
  // lumberjack's does not.
  EXPECT_TRUE(def("beaver_base")->getRefVars()->hitAchievement);
  EXPECT_FALSE(def("lumberjack_base")->getRefVars()->hitAchievement);
  ASSERT_NE(def("lumberjack_sb_base")->getAttackAnim(), nullptr);
  EXPECT_EQ(def("lumberjack_base")->getAttackAnim(), nullptr);
  EXPECT_TRUE(sameColour(def("grizzly_bear_base")->getColour(), Colour(std::string("846709"))));
  EXPECT_TRUE(sameColour(def("polar_bear_base")->getColour(), Colour(1.0f, 1.0f, 1.0f, 1.0f)));
}

// Setters of the shared block on a named copy change the copy's block only.
TEST_F(SnowyCatalogueTest, BlockSettersOnCopiesLeaveTheirBasesAlone) {
  const ElementEntityRefVars *house = def("house_base")->getRefVars();
  const ElementEntityRefVars *copy = def("house_house1_7")->getRefVars();
  // Different addresses prove that the copy has its own block. With a shared one, setting the
  // copy's widths to 50 would change house_base too.
  EXPECT_NE(house, copy);
  EXPECT_DOUBLE_EQ(copy->halfSizeWidth, 50.0);
  EXPECT_DOUBLE_EQ(copy->shadowMinWidth, 50.0);
  EXPECT_DOUBLE_EQ(house->halfSizeWidth, 0.0);
  EXPECT_DOUBLE_EQ(house->shadowMinWidth, 25.0);
  EXPECT_DOUBLE_EQ(def("house_group_2_house1_10")->getRefVars()->shadowMinWidth, 120.0);
  EXPECT_DOUBLE_EQ(def("house_group_2_base")->getRefVars()->shadowMinWidth, 25.0);
  EXPECT_DOUBLE_EQ(def("logging_truck_house1_7")->getRefVars()->rollFactor, 6.0);
  EXPECT_DOUBLE_EQ(def("maple_syrup_truck_house1_8")->getRefVars()->rollFactor, 2.0);
  EXPECT_DOUBLE_EQ(def("maple_syrup_truck_pointy")->getRefVars()->rollFactor, 1.5);
  // The copy halves the snowball's growth factor to 0.5 and the base stays at 1.0.
  EXPECT_DOUBLE_EQ(def("snowball_proj_snowballfight1_1")->getRefVars()->growthFactor, 0.5);
  EXPECT_DOUBLE_EQ(def("snowball_proj_base")->getRefVars()->growthFactor, 1.0);
  EXPECT_TRUE(def("axe_proj_axefight1_1")->getRefVars()->instantMeals);
  EXPECT_FALSE(def("axe_proj_base")->getRefVars()->instantMeals);
  // Copies keep what their rows do not change.
  boost::shared_ptr<ElementEntity> quiet = def("snowmobile_house1_5");
  EXPECT_EQ(quiet->getLoopSound(), nullptr);
  EXPECT_EQ(quiet->getRefVars()->printKind, 4);
  EXPECT_DOUBLE_EQ(quiet->getMaxTurnRate(), 200.0);
  EXPECT_DOUBLE_EQ(quiet->getFeedFactor(), 0.7);
  EXPECT_EQ(def("floor_rug_house1_5")->getEatRules()->getList(0).size(), 1u);
  // A copy may also reverse a flag of its base: the curling stone starts to move, and the puck no
  // longer goes through the edge.
  EXPECT_TRUE(def("curling_stone_base")->isStatic());
  EXPECT_FALSE(def("curling_stone_curling1_1")->isStatic());
  EXPECT_FALSE(def("puck_hockey1_1")->getGoThroughEdge());
  EXPECT_TRUE(def("puck_base")->getGoThroughEdge());
  EXPECT_TRUE(def("painted_turtle_static")->isStatic());
  EXPECT_TRUE(def("beaver_house1_4")->getRefVars()->hitAchievement) << "the bite achievement is copied";
  EXPECT_FALSE(def("ice_resurfacer_mansion1_1")->doesDamage());
  EXPECT_TRUE(def("ice_resurfacer_house1_6")->doesDamage());
}

// Rule and controller names become categories; the throwers' shots are
// registered under the names they fire.
TEST_F(SnowyCatalogueTest, EveryRuleTargetAndProjectileNameResolves) {
  EntityAICategories *types = EntityAICategories::getInstance();
  // The counters prove that the loops met something; with empty rule lists the checks inside would
  // never run and the test would pass.
  int rules = 0, affects = 0, throwers = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    SCOPED_TRACE(name);
    for (int list = 0; list < 2; ++list)
      for (const std::unique_ptr<EatRule> &rule : e->getEatRules()->getList(list)) {
        ++rules;
        if (!rule->any) {
          // The -1 check is needed beside the equality: for an unknown name typeIndex and find
          // could both be -1 and agree.
          EXPECT_NE(rule->typeIndex, -1) << rule->typeName;
          EXPECT_EQ(rule->typeIndex, types->find(rule->typeName)) << rule->typeName;
        }
      }
    for (int i = 0; i < e->getNumControllers(); ++i) {
      EntityController *c = e->getController(i);
      for (const boost::shared_ptr<AffectEntity> &rule : c->getAffectRules()) {
        ++affects;
        if (!rule->any) {
          EXPECT_NE(types->find(rule->typeName), -1) << rule->typeName;
        }
      }
      // An empty projectile name marks an attack without a shot, such as a bear's, and is passed
      // over.
      if (ControllerAttack *attack = dynamic_cast<ControllerAttack *>(c))
        if (!attack->getProjectileName().empty()) {
          ++throwers;
          boost::shared_ptr<ElementEntity> shot = registry->find(attack->getProjectileName());
          ASSERT_TRUE(shot) << attack->getProjectileName();
          EXPECT_EQ(shot->getEatenKindIndex(), -1);
        }
    }
  }
  EXPECT_GT(rules, 150);
  EXPECT_GT(affects, 150);
  // The two are lumberjack_sb_snowballfight1_1 and lumberjack_axe_axefight1_1, whose shots
  // TheThrowersAimTheirOwnShots examines.
  EXPECT_EQ(throwers, 2);
}

// Nothing in the tree: every name shows the missing-key text, no picture,
// skeleton or sound is found, and every definition is still built.
TEST_F(SnowyCatalogueTest, AnEmptyAssetTreeLeavesTheLooksOut) {
  int snowy = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    SCOPED_TRACE(name);
    // These looks may be null on a finished definition, players included, so code that reads them
    // has to allow for it.
    EXPECT_EQ(e->getSkeleton(), nullptr);
    EXPECT_EQ(e->getBlockImageA(), nullptr);
    EXPECT_EQ(e->getEatSound(), nullptr);
    EXPECT_EQ(e->getLoopSound(), nullptr);
    // The world index leaves out the other worlds' shots: of the ten names in isProjectileBase two
    // remain, and 79 + 114 + 2 makes 195.
    if (e->getWorldIndex() == 2 && !e->isPlayer()) {
      ++snowy;
      EXPECT_EQ(e->getDisplayName(), "#####");
    }
  }
  EXPECT_EQ(snowy, 79 + 114 + 2) << "the kinds, the variants and the two snowy shots";
}

} // namespace
