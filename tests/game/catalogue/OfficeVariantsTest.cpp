/*
 * Checks the office variants, which take a base prototype and add rules, controllers and settings
 * of their own. Golden rows compare whole definitions as text, two tests build smaller registries
 * to count entries or to leave bases out, and others read single settings. The rule tests at the
 * end place sized copies and ask for the code one shows the other, where rule order, relative area
 * and difficulty decide the answer. A test that builds its own registry first drops the fixture's
 * and clears the kind and category singletons, so that numbering starts from empty tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue/OfficeCatalogueFixture.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/control/ControllerAttack.h"
#include "play/GameWindow.h"

namespace {

// Golden rows: what a dump of the registry prints for these definitions.
TEST_F(OfficeCatalogueTest, GoldenRowsOfOfficeDefinitions) {
  // Adjacent string literals join, so a row ends at its comma and not at the line break. The first
  // three fields are name, type and counted kind, and they can differ: staple_remover_pointy has
  // the type scissors_base and is counted as staple_remover_base. The two lists can also disagree
  // on one target: pickup_truck_chase1_1 shows pc_bush_base code 0 in list 0 and code 3 in list 1.
  const char *const golden[] = {
      "paperclip_base | paperclip_base | paperclip_base | 0 | static | L0: | L1: |",
      "lined_paper_base | lined_paper_base | lined_paper_base | 0 | static | L0: */all/0 | L1: |",
      "staple_remover_pointy | scissors_base | staple_remover_base | 0 | static | L0: | L1: |",
      "forklift_stacked1_base | forklift_base | forklift_stacked1_base | 0 | dynamic | L0: | L1: |",
      "thumb_tack_paperclip3_1 | thumb_tack_base | thumb_tack_base | 0 | static | L0: | "
      "L1: player/smaller/4 |",
      "lcd_monitor_ontable | lcd_monitor_base | lcd_monitor_base | 0 | static | L0: "
      "player/smaller/0h | L1: |",
      "hamster_ants1_1 | hamster_base | hamster_base | 0 | dynamic | L0: | L1: pc_ant_base/all/3 "
      "player/smaller/4h | Attack 2.5/10/1000[+player/smaller] Evade 2.5/10/250[+player/larger] "
      "Avoid 2.5/10/0.4[+marker_base/all,+highlighter_base/all,+fountain_pen_base/all,+pencil_base/"
      "all,+paperclip_container_base/all,+eraser_base/all,+crayon_base/all]",
      "paperclipball_enemy3_1 | paperclipball_enemy_base | paperclipball_enemy_base | 0 | dynamic | "
      "L0: paperclipball_enemy_base/all/2 */smaller/3 | L1: | Attack 3.5/14/1600[-paperclipball_enemy_"
      "base/all,+*/smaller] Avoid 3.5/14/0.3[-graph_paper_base/largerequal,-lined_paper_base/"
      "largerequal,-file_folder_base/largerequal,+*/largerequal] Evade 3.5/14/800[+player/larger]",
      "warehouse_shel1_forklift2 | warehouse_shelves_base | warehouse_shelves_base | 0 | static | L0: "
      "| L1: |",
      "forklift_st_paperclip3_4a | forklift_base | forklift_stacked1_base | 0 | dynamic | L0: | L1: |",
      "forklift_forklift2_1 | forklift_base | forklift_base | 0 | dynamic | L0: guinea_pig_base/all/3 "
      "filing_box_base/all/3 filing_box_top_base/all/3 cardboard_box_base/smaller/3 | L1: "
      "player/smaller/4h | Attack 1/4/3000[+player/smaller] Evade 1/4/250[+player/larger] Avoid "
      "1/4/0.4[+dumpster_base/all,+shipping_palette_base/all,+warehouse_shelves_base/all]",
      "pickup_truck_chase1_1 | pickup_truck_base | pickup_truck_base | 0 | dynamic | L0: "
      "pc_bush_base/all/0 | L1: pc_bush_base/all/3 office_worker_base/all/3 player/smaller/4h | "
      "Attack 2/8/800[+player/smaller] Evade 2/8/350[+player/larger] Avoid "
      "2/8/0.4[+pc_car_base/all,+pickup_truck_base/all]",
  };
  for (const char *expected : golden) {
    // The name is the text before the first space, so each row says which definition it describes;
    // for an unknown name, row returns a "missing" text that fails the comparison below.
    std::string name(expected, std::string(expected).find(' '));
    EXPECT_EQ(row(name), expected);
  }
}

TEST_F(OfficeCatalogueTest, SeventySixKindsAndNinetyTwoVariants) {
  // The office builders alone, with the shots the airplanes fire.
  registry.reset();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  // The shots' bases are needed because two of the variants are spit balls; without them those
  // variants would be left out, 92 would not be reached and the log check at the end would fail.
  ElementEntityDefs office({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildPaperclipBases,
                            ElementEntityDefs::buildProjectileBases},
                           {ElementEntityDefs::buildPaperclipVariants}, path("none.xml"));
  int kinds = 0, variants = 0, spitBalls = 0;
  for (const std::string &name : office.getNames()) {
    boost::shared_ptr<ElementEntity> e = office.find(name);
    if (e->isVariant()) {
      ++variants;
      spitBalls += e->getEatenKindIndex() == -1 ? 1 : 0;
      // Holds in both directions: a name that starts with spit_ball_ must have no kind, and any
      // other variant must have one. With position 0, rfind matches only at the start of the name.
      EXPECT_EQ(e->getEatenKindIndex() == -1, name.rfind("spit_ball_", 0) == 0) << name;
    } else if (e->getWorldIndex() == 0 && !e->isPlayer() && e->getEatenKindIndex() != -1) {
      ++kinds;
    }
  }
  EXPECT_EQ(kinds, 76);
  EXPECT_EQ(variants, 92);
  EXPECT_EQ(spitBalls, 2) << "shots count as no kind";
  EXPECT_EQ(logText().find("Catalogue:"), std::string::npos) << logText();
}

// A variant whose base is missing is left out, with one log line, and the
// build goes on.
TEST_F(OfficeCatalogueTest, AVariantWithoutItsBaseIsLeftOut) {
  registry.reset();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  // Only the players are built as bases, so hamster_base does not exist when the variants ask for
  // it.
  ElementEntityDefs office({ElementEntityDefs::buildPlayers}, {ElementEntityDefs::buildPaperclipVariants},
                           path("none.xml"));
  EXPECT_FALSE(office.find("hamster_ants1_1"));
  const std::string log = logText();
  EXPECT_NE(log.find("Catalogue: no base hamster_base for the variant hamster_ants1_1"), std::string::npos);
  size_t lines = 0;
  for (size_t at = log.find("for the variant hamster_ants1_1"); at != std::string::npos;
       at = log.find("for the variant hamster_ants1_1", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u);
}

TEST_F(OfficeCatalogueTest, EveryOfficeControllerAcceleratesAtFourTimesItsSpeed) {
  std::vector<std::string> kinds, variants;
  officeNames(kinds, variants);
  int controllers = 0;
  for (const std::string &name : variants) {
    boost::shared_ptr<ElementEntity> e = def(name);
    for (int i = 0; i < e->getNumControllers(); ++i, ++controllers) {
      EXPECT_DOUBLE_EQ(e->getController(i)->getAccel(), 4.0 * e->getController(i)->getSpeed()) << name;
      EXPECT_GT(e->getController(i)->getSpeed(), 0.0) << name;
    }
  }
  // Keeps the loop above from passing on nothing: with no controllers found, its checks would
  // never run.
  EXPECT_GT(controllers, 80);
  boost::shared_ptr<ElementEntity> worker = def("office_worker_chase1_1");
  ASSERT_EQ(worker->getNumControllers(), 2);
  // By the ratio of four, speed 7 gives 28 for the first controller and speed 4 gives 16 for the
  // second, so the controllers of one entity can differ in speed.
  EXPECT_DOUBLE_EQ(worker->getController(0)->getAccel(), 28.0);
  EXPECT_DOUBLE_EQ(worker->getController(1)->getAccel(), 16.0);
  EXPECT_DOUBLE_EQ(def("paper_airplane_airplane1_1")->getController(2)->getBaseAffectDist(), 200.0)
      << "an Evade without a distance keeps the default";
}

TEST_F(OfficeCatalogueTest, VariantsLeaveTheirBasesAsTheyWere) {
  // If a variant were set up on the base itself instead of on a copy, its name, controllers, rules
  // or damage would show up here.
  boost::shared_ptr<ElementEntity> hamster = def("hamster_base");
  EXPECT_EQ(hamster->getDefinitionName(), "hamster_base");
  EXPECT_EQ(hamster->getNumControllers(), 0);
  EXPECT_TRUE(hamster->getEatRules()->getList(0).empty());
  EXPECT_TRUE(hamster->getEatRules()->getList(1).empty());
  EXPECT_FALSE(hamster->doesDamage());
  EXPECT_DOUBLE_EQ(hamster->getRefVars()->growthFactor, 1.0);
  EXPECT_DOUBLE_EQ(def("hamster_ants1easy_1")->getRefVars()->growthFactor, 0.25);
  // Compares the objects and not their values: with one shared object, the 0.25 set for the
  // variant would also replace the hamster's 1.0.
  EXPECT_NE(def("hamster_ants1easy_1")->getRefVars(), hamster->getRefVars());
  EXPECT_DOUBLE_EQ(def("paper_airplane_base")->getRefVars()->rollFactor, 1.5);
  EXPECT_DOUBLE_EQ(def("paper_airplane_airplane2_1")->getRefVars()->rollFactor, 1.0);
  EXPECT_FALSE(def("thumb_tack_pointy")->doesDamage()) << "the hazard is the variant's";
}

TEST_F(OfficeCatalogueTest, VariantSettingsLandOnTheRightValues) {
  boost::shared_ptr<ElementEntity> tack = def("thumb_tack_paperclip3_1");
  EXPECT_TRUE(tack->isVariant());
  EXPECT_TRUE(tack->isStatic());
  EXPECT_TRUE(tack->doesDamage());
  EXPECT_EQ(tack->getTypeName(), "thumb_tack_base");
  EXPECT_EQ(kindName(*tack), "thumb_tack_base");

  // Growth values are the feed factor; the points factor is the block's.
  EXPECT_DOUBLE_EQ(def("warehouse_shel1_forklift2")->getFeedFactor(), 0.28);
  // The two factors are separate, and each example moves only one: the shelves have feed 0.28 and
  // growth 1.0, the spit ball growth 0.5 and feed 1.0.
  EXPECT_DOUBLE_EQ(def("warehouse_shel1_forklift2")->getRefVars()->growthFactor, 1.0);
  EXPECT_DOUBLE_EQ(def("spit_ball_airplane1_1")->getRefVars()->growthFactor, 0.5);
  EXPECT_DOUBLE_EQ(def("spit_ball_airplane1_1")->getFeedFactor(), 1.0);
  EXPECT_DOUBLE_EQ(def("cube_truck_highway1_1")->getFeedFactor(), def("cube_truck_pointy")->getFeedFactor());
  for (const char *name : {"pickup_truck_highway1_1", "pc_car_highway1_1", "semi_truck_highway1_1",
                           "semi_cab_highway1_1"})
    EXPECT_DOUBLE_EQ(def(name)->getFeedFactor(), 0.5) << name;

  // Parked for the chase: pushable; parked elsewhere: fixed.
  EXPECT_FALSE(def("pickup_truck_chase1_parked")->isStatic());
  EXPECT_EQ(def("pickup_truck_chase1_parked")->getLoopSound(), nullptr);
  EXPECT_TRUE(def("pickup_truck_static")->isStatic());
  EXPECT_EQ(def("lcd_monitor_ontable")->getShadowType(), 0);
  EXPECT_EQ(def("pc_car_color2_2")->getColourizeKind(), 5);
  EXPECT_EQ(def("pc_car_paperclip3_7")->getColourizeKind(), 4);
  EXPECT_DOUBLE_EQ(def("office_worker_chase1_1")->getMaxTurnRate(), 500.0);
  EXPECT_DOUBLE_EQ(def("forklift_factory1_3")->getTurnAcceleration(), 1000.0);

  boost::shared_ptr<ElementEntity> ball = def("paperclipball_enemy1_1");
  EXPECT_DOUBLE_EQ(ball->getEatRatio(), 1000.0);
  EXPECT_FALSE(ball->getGoThroughEdge());
  EXPECT_TRUE(def("paperclipball_enemy_base")->getGoThroughEdge());

  // The firing airplanes' shots.
  ControllerAttack *shooter =
      dynamic_cast<ControllerAttack *>(def("paper_airplane_airplane2_1")->getController(0));
  // Null when the first controller is not an attack, so its position in the list matters too.
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->getProjectileName(), "spit_ball_airplane2_1");
  // A shot of computed width 5 is raised to 10 and flies slower.
  double size = 0, speed = 0;
  // The first argument times 0.075 is the width: 66.67 gives 5, which is below the minimum of 10.
  // The size is then 10 and the speed 45 / 1.33, about 33.83.
  shooter->projectileSizeAndSpeed(5.0 / 0.075, size, speed);
  EXPECT_DOUBLE_EQ(size, 10.0);
  EXPECT_NEAR(speed, 45.0 / 1.33, 1e-9);
  // Here 400 times 0.075 is 30, above the minimum, so the size stays 30 and the speed stays 45.
  shooter->projectileSizeAndSpeed(400.0, size, speed);
  EXPECT_DOUBLE_EQ(size, 30.0);
  EXPECT_DOUBLE_EQ(speed, 45.0);
}

// What a placed copy answers another entity, by difficulty.
class OfficeRulesTest : public OfficeCatalogueTest {};

// As the rows show, code 0 lets the other pass, 2 is solid, 3 eats and 4 hurts; a spit ball gives
// 5 when it breaks and 6 when it hits the player. Difficulty matters for rules marked h in the
// golden rows: the hamster's player/smaller/4h gives 4 at difficulty 3 but 3 at difficulty 4,
// whereas the guard gives 4 at both 0 and 4.
TEST_F(OfficeRulesTest, WhatPlacedCopiesShowOneAnother) {
  // Area decides between codes for one pair: the forklift of 3000 passes boxes below 3000 / 30 =
  // 100, so 90 gives 0, 1000 gives 3 and 5000 gives 2. Rule order matters too: the list of
  // paperclipball_enemy3_1 starts with its rule for other balls, code 2, which wins over the later
  // rule for everything smaller, code 3.
  expectRuleCodes({
      {"a hunting hamster bites a smaller player", "hamster_ants1_1", 1000, "paperclipball", 500, 1, 3, 4},
      {"on the hardest difficulty it eats it", "hamster_ants1_1", 1000, "paperclipball", 500, 1, 4, 3},
      {"the easiest alike", "hamster_ants1_1", 1000, "paperclipball", 500, 1, 0, 4},
      {"a bigger player is not bitten", "hamster_ants1_1", 1000, "paperclipball", 2000, 1, 4, 2},
      {"it eats ants", "hamster_ants1_1", 1000, "pc_ant_ants1_1", 100, 1, 0, 3},
      {"the guard hurts on every difficulty", "security_guard_guard1_1", 1000, "paperclipball", 500, 0, 4, 4},
      {"the guard hurts on difficulty 0", "security_guard_guard1_1", 1000, "paperclipball", 500, 0, 0, 4},
      {"a smaller box is eaten", "forklift_forklift2_1", 3000, "cardboard_box_base", 1000, 0, 2, 3},
      {"a box below a thirtieth is passed", "forklift_forklift2_1", 3000, "cardboard_box_base", 90, 0, 2, 0},
      {"a bigger box is solid", "forklift_forklift2_1", 3000, "cardboard_box_base", 5000, 0, 2, 2},
      {"the first forklift has no box rule", "forklift_forklift1_1", 3000, "cardboard_box_base", 1000, 0, 2, 2},
      {"the third ball spares another ball", "paperclipball_enemy3_1", 3000, "paperclipball_enemy1_1", 1000, 0, 2, 2},
      {"the first ball eats the third", "paperclipball_enemy1_1", 3000, "paperclipball_enemy3_1", 1000, 0, 2, 3},
      {"a ball ignores a tiny still thing", "paperclipball_enemy1_1", 3000000, "paperclip_base", 1, 0, 2, 0},
      {"on-table things let a smaller player pass", "laptop_ontable", 1000, "paperclipball", 500, 0, 4, 0},
      {"a tack pricks a smaller player", "thumb_tack_paperclip3_1", 1000, "paperclipball", 500, 1, 4, 4},
      {"a spit ball hits the player and vanishes", "spit_ball_airplane1_1", 10, "paperclipball", 500, 0, 2, 6},
      {"the second spit ball breaks on a hamster", "spit_ball_airplane2_1", 10, "hamster_airplane2_1", 500, 0, 2, 5},
      {"and that hamster breaks on it", "hamster_airplane2_1", 500, "spit_ball_airplane2_1", 10, 0, 2, 5},
      {"the highway car runs over a smaller player", "pc_car_highway1_1", 5000, "paperclipball", 500, 1, 3, 4},
      {"and eats office workers", "pc_car_highway1_1", 5000, "office_worker_base", 500, 1, 3, 3},
  });
}

// A controller rule that names the scissors also steers round the pointy
// staple remover.
TEST_F(OfficeRulesTest, TheScissorsRuleCoversThePointyStapleRemover) {
  boost::shared_ptr<ElementEntity> pig = placed("guinea_pig_paperclip3_4", 1000);
  boost::shared_ptr<ElementEntity> remover = placed("staple_remover_pointy_default", 100);
  boost::shared_ptr<ElementEntity> plain = placed("staple_remover_base", 100);
  ASSERT_TRUE(pig && remover && plain);
  // The test relies on Avoid being the second controller; the check below stops it if the order
  // changes.
  EntityController *avoid = pig->getController(1);
  ASSERT_EQ(avoid->getType(), EntityController::TYPE_AVOID);
  bool coversPointy = false, coversPlain = false;
  for (const boost::shared_ptr<AffectEntity> &rule : avoid->getAffectRules()) {
    coversPointy = coversPointy || (rule->affect && rule->matches(*pig, *remover));
    coversPlain = coversPlain || (rule->affect && rule->matches(*pig, *plain));
  }
  EXPECT_TRUE(coversPointy);
  // The rule goes by type name: the pointy remover is typed scissors_base and matches, while the
  // plain one has the type staple_remover_base and does not.
  EXPECT_FALSE(coversPlain);
}

} // namespace
