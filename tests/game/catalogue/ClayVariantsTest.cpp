/*
 * Checks the clay world's variants, the definitions copied from a base and then altered: their
 * number, categories, kinds, rules, controllers and single settings. Variants are built after the
 * bases, and a copy keeps its base's category and kind unless it is a shot, whose kind stays -1.
 * Golden rows pin whole definitions as text, the outcome table plays sized copies against each
 * other at a chosen difficulty, and the remaining tests read prototypes directly. Several checks
 * look back at the base to show that altering a copy left it unchanged.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "entity/control/ControllerAttack.h"
#include "game/catalogue/ClayCatalogueFixture.h"

namespace {

// Resets the singletons for a registry built inside a test. The fixture's registry has to be
// released first, since its definitions hold indexes into these tables.
void clearRegistries() {
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

// Builds without the players, so the numbers describe clay variants alone. The projectile bases
// are needed all the same: the two laser variants copy clay_space_laser_base, which the clay base
// builder does not make. Those two are also the variants without a kind, hence 134 built and 132
// counted.
TEST_F(ClayCatalogueTest, AHundredAndThirtyFourVariantsTwoCountedAsNothing) {
  registry.reset();
  clearRegistries();
  ElementEntityDefs all({ElementEntityDefs::buildClayBases, ElementEntityDefs::buildProjectileBases},
                        {ElementEntityDefs::buildClayVariants}, path("none.xml"));
  int variants = 0, counted = 0;
  std::map<int, int> controllers;
  for (const std::string &name : all.getNames()) {
    ElementEntity *e = all.findPointer(name);
    if (!e->isVariant())
      continue;
    ++variants;
    EXPECT_EQ(e->getWorldIndex(), 5) << name;
    EXPECT_EQ(e->getBehaviourClass(), 1) << name;
    counted += e->getEatenKindIndex() != -1;
    // Counts controllers, not variants: clay_dolphin_predator1_2 alone adds two attacks, one evade
    // and one avoid.
    for (int i = 0; i < e->getNumControllers(); ++i)
      ++controllers[e->getController(i)->getType()];
  }
  EXPECT_EQ(variants, 134);
  EXPECT_EQ(counted, 132);
  EXPECT_EQ(controllers[EntityController::TYPE_EVADE], 21);
  EXPECT_EQ(controllers[EntityController::TYPE_ATTACK], 15);
  EXPECT_EQ(controllers[EntityController::TYPE_AVOID], 5);
  // The lookups above insert a missing key with 0, so this size cannot show that the three types
  // are present; their counts do that. It shows that no fourth type occurs.
  EXPECT_EQ(controllers.size(), 3u);
  // A variant whose base is missing is reported in the log, so the whole log is printed when this
  // fails.
  EXPECT_EQ(logText().find("Catalogue: no base"), std::string::npos) << logText();
}

// Golden rows: name | category | eatable kind | world | body | body rules |
// mouth rules | controllers with their rules, each list in its evaluation
// order (a named rule goes before those added earlier, "any" rules last).
TEST_F(ClayCatalogueTest, GoldenRowsOfClayVariants) {
  // An h after a code marks an answer that changes at difficulty 4, as RuleOutcomesOfPlacedCopies
  // shows with 4 turning into 3 and 6 into 7. In a controller, the third number is its base affect
  // distance and the brackets hold the types it reacts to: the dolphin's 300, 400, 300 and 1 are
  // the distances that PredatorsChooseByPriority reads.
  const char *const golden[] = {
      "clay_tricorn_through | clay_tricorn_shad_base | clay_tricorn_base | 5 | static | L0: "
      "*/all/0 | L1: |",
      "clay_crate_cannon2_1 | clay_crate_base | clay_crate_shad_base | 5 | dynamic | L0: "
      "clay_cannonball_base/all/5 | L1: |",
      "clay_mountain3_collide | clay_mountain3_base | clay_mountain1_base | 5 | static | L0: "
      "*/all/2 | L1: |",
      "clay_cloud2_through | clay_cloud2_base | clay_cloud1_base | 5 | static | L0: */all/0 | "
      "L1: |",
      "clay_star_yellow_goo1_19 | clay_sun_base | clay_sun_base | 5 | static | L0: "
      "player/smaller/4h | L1: |",
      "clay_sun_goo1_18 | clay_sun_base | clay_sun_base | 5 | static | L0: "
      "clay_solar_flare_base/all/0 player/smaller/4h | L1: |",
      "clay_space_laser_astronaut2_1 | clay_space_laser_base | - | 5 | dynamic | L0: "
      "clay_space_laser_base/all/0 clay_astronaut_ph_base/all/0 player/all/6h */all/5 | L1: |",
      "clay_octopus_goo1_01 | clay_octopus_base | clay_octopus_base | 5 | dynamic | L0: "
      "clay_prawn_base/all/0 | L1: clay_prawn_base/all/3 player/smaller/4h |",
      "clay_dolphin_predator1_2 | clay_dolphin_base | clay_dolphin_base | 5 | dynamic | L0: | L1: "
      "player/smaller/4h blue_angelfish_base/all/3 | Attack 1.5/6/300[+blue_angelfish_base/all] "
      "Attack 1.5/6/400[+player/smaller] Evade "
      "1/4/300[+clay_hammerhead_base/all,+player/larger] Avoid 1/4/1[+clay_dolphin_base/all]",
      "clay_kraken_grow1_1 | clay_kraken_base | clay_kraken_base | 5 | dynamic | L0: | L1: "
      "clay_kraken_base/smaller/3 clay_turtle_base/smaller/3 clay_fish_base/smaller/3 "
      "clay_prawn_base/all/3 player/smaller/3 | Attack "
      "2/8/1000[+clay_kraken_base/smaller,+player/smaller,+clay_turtle_base/smaller,+clay_fish_"
      "base/smaller,+clay_prawn_base/all]",
      "clay_pirate_piratey_piratefight2_1 | clay_pirate_base | clay_pirate_base | 5 | static | "
      "L0: */all/0 | L1: |",
  };
  // Only the name is taken from the expected text; the rest is rebuilt from the registry. A
  // changed rule order therefore fails as surely as a changed code, which matters because a named
  // rule must be tried before the "any" rule that would swallow it.
  for (const char *line : golden)
    EXPECT_EQ(row(std::string(line).substr(0, std::string(line).find(' '))), line);
}

// The copies of a base registered under another kind count as that kind.
TEST_F(ClayCatalogueTest, CopiesOfLookAlikesCountAsTheirGroup) {
  // Three names are needed because the category and the kind come from different bases.
  // clay_mountain6_collide keeps the category of clay_mountain6_base, the one it copies, but has
  // the kind index of clay_mountain1_base.
  const struct {
    const char *variant, *copies, *countedAs;
  } cases[] = {
      {"clay_tricorn_through", "clay_tricorn_shad_base", "clay_tricorn_base"},
      {"clay_crate_cannon2_1", "clay_crate_base", "clay_crate_shad_base"},
      {"clay_mountain3_collide", "clay_mountain3_base", "clay_mountain1_base"},
      {"clay_mountain4_collide", "clay_mountain4_base", "clay_mountain1_base"},
      {"clay_mountain6_collide", "clay_mountain6_base", "clay_mountain1_base"},
      {"clay_cloud2_through", "clay_cloud2_base", "clay_cloud1_base"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.variant);
    boost::shared_ptr<ElementEntity> e = def(c.variant);
    EXPECT_EQ(kindName(*e), c.countedAs);
    EXPECT_EQ(e->getAICategory(), def(c.copies)->getAICategory());
    EXPECT_EQ(e->getEatenKindIndex(), def(c.countedAs)->getEatenKindIndex());
  }
  // The yellow star is a copy of the sun and so counts as one, while the blue star has a base and
  // a kind of its own.
  EXPECT_EQ(kindName(*def("clay_star_yellow_goo1_19")), "clay_sun_base");
  EXPECT_EQ(kindName(*def("clay_star_blue_goo1_19")), "clay_star_blue_base");
  for (const char *shot : {"clay_space_laser_astronaut2_1", "clay_space_laser_spaceship1_1"}) {
    EXPECT_EQ(def(shot)->getEatenKindIndex(), -1) << shot;
    EXPECT_DOUBLE_EQ(def(shot)->getGrowthFactor(), 0.5) << shot;
    EXPECT_TRUE(def(shot)->getInstantMeals()) << shot;
  }
  // The shots' 0.5 must stay in the copies; the base they were made from still reads 1.
  EXPECT_DOUBLE_EQ(def("clay_space_laser_base")->getGrowthFactor(), 1.0) << "its own block";
  EXPECT_FALSE(def("clay_space_ship_base")->getInstantMeals());
}

// Each row asks one owner what it answers to another copy. The codes seen here are 0 pass, 2 the
// default when no rule matches, 3 eat, 4 bite, 5 break, 6 bite and vanish, and 7 destroy both.
// Answers are one-sided, so some pairs appear twice with the roles swapped: the map gives the flag
// 2, while the flag gives the map 0.
TEST_F(ClayCatalogueTest, RuleOutcomesOfPlacedCopies) {
  struct Case {
    const char *what;
    const char *owner;
    double ownerArea;
    const char *other;
    double otherArea;
    // List 0 holds the body's rules and list 1 the mouth's. The octopus answers a prawn with 0
    // from its body and 3 from its mouth, so a row with the wrong list tests another rule.
    int list, difficulty, code;
  } cases[] = {
      {"a laser passes another shot", "clay_space_laser_astronaut2_1", 50,
       "clay_space_laser_spaceship1_1", 50, 0, 2, 0},
      {"it bites a player and vanishes", "clay_space_laser_spaceship1_1", 50, "clay_goo", 2000, 0, 2, 6},
      {"at difficulty 4 it destroys both", "clay_space_laser_spaceship1_1", 50, "clay_goo", 2000, 0, 4, 7},
      {"it breaks on an asteroid", "clay_space_laser_astronaut2_1", 50, "clay_asteroid1_astronaut2_1",
       3000, 0, 2, 5},
      {"which breaks on it", "clay_asteroid1_astronaut2_1", 3000, "clay_space_laser_astronaut2_1",
       50, 0, 2, 5},
      {"it passes the ph astronaut", "clay_space_laser_astronaut2_1", 50,
       "clay_astronaut_ph_astronaut2_1", 800, 0, 2, 0},
      {"the ship's shot does not", "clay_space_laser_spaceship1_1", 50,
       "clay_astronaut_ph_astronaut2_1", 800, 0, 2, 5},
      {"a through crate lets the player pass", "clay_crate_through", 100, "clay_goo", 5000, 0, 2, 0},
      {"yet the player eats it", "clay_goo", 5000, "clay_crate_through", 100, 0, 2, 3},
      {"a collide mountain gives the default", "clay_mountain1_collide", 9000, "clay_goo", 500, 0, 2, 2},
      {"the cannon level's crate breaks on a cannonball", "clay_crate_cannon2_1", 900,
       "clay_cannonball_cannon2_1", 100, 0, 2, 5},
      {"a sun bites a smaller player", "clay_sun_goo1_17", 1000, "clay_goo", 999, 0, 2, 4},
      {"and eats it at difficulty 4", "clay_sun_goo1_17", 1000, "clay_goo", 999, 0, 4, 3},
      {"a player of the sun's area is not bitten", "clay_sun_goo1_17", 1000, "clay_goo", 1000, 0, 4, 2},
      {"a sun lets a flare pass", "clay_sun_goo1_17", 1000, "clay_solar_flare_goo1_17", 100, 0, 2, 0},
      {"a star has no flare rule", "clay_star_red_goo1_19", 1000, "clay_solar_flare_goo1_17", 100, 0, 2, 2},
      {"two flares break", "clay_solar_flare_goo1_17", 100, "clay_solar_flare_goo1_17", 100, 0, 2, 5},
      {"a drifting map meets a flag with the default", "clay_treasure_map_drifting1_1", 100,
       "clay_pirate_flag_drifting1_1", 100, 0, 2, 2},
      {"while the flag passes the map", "clay_pirate_flag_drifting1_1", 100,
       "clay_treasure_map_drifting1_1", 100, 0, 2, 0},
      {"a dolphin bites a smaller player", "clay_dolphin_goo1_3", 3000, "clay_goo", 1000, 1, 3, 4},
      {"and eats it at difficulty 4", "clay_dolphin_goo1_3", 3000, "clay_goo", 1000, 1, 4, 3},
      {"a growing kraken eats a smaller player at every difficulty", "clay_kraken_grow1_1", 3000,
       "clay_goo", 1000, 1, 2, 3},
      {"but not one of its own area", "clay_kraken_grow1_1", 3000, "clay_goo", 3000, 1, 2, 2},
      {"the octopus's mouth eats prawns", "clay_octopus_goo1_01", 900, "clay_prawn_base", 100, 1, 2, 3},
      {"while its body lets them pass", "clay_octopus_goo1_01", 900, "clay_prawn_base", 100, 0, 2, 0},
  };
  // Size rules compare the two areas strictly. A sun of 1000 finds a goo of 999 smaller and
  // answers 4, or 3 at difficulty 4; a goo of 1000 is not smaller, no other rule fits, and the
  // default 2 comes back.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // code() sets the difficulty before it places the copies, because the answer depends on the
    // difficulty a copy is made at.
    EXPECT_EQ(code(c.difficulty, c.owner, c.ownerArea, c.other, c.otherArea, c.list), c.code);
  }
  // The prototype keeps its code at difficulty 4.
  EXPECT_EQ(def("clay_space_laser_spaceship1_1")->getEatRules()->getList(0)[1]->code, 6);
}

// A shot never acts on the ship that fired it: the two are linked.
TEST_F(ClayCatalogueTest, ALaserLeavesItsShooterAlone) {
  boost::shared_ptr<ElementEntity> ship = placed("clay_space_ship_spaceship1_1", 5000);
  boost::shared_ptr<ElementEntity> shot = placed("clay_space_laser_spaceship1_1", 50);
  // Asked before linking, to show that the ship would otherwise fall under the shot's "any" rule
  // and break it. Without this step the 0 below could come from an ordinary rule.
  EXPECT_EQ(shot->getEatRuleResult(ship.get(), 0), 5);
  shot->setLinkedEntity(ship.get());
  EXPECT_EQ(shot->getEatRuleResult(ship.get(), 0), 0);
  // The link was set on the shot, yet the ship's mouth must pass the shot as well.
  EXPECT_EQ(ship->getEatRuleResult(shot.get(), 1), 0);
}

// All three predators share one layout: two attacks, an evade and an avoid, with priorities rising
// in that order. The two arrays run parallel to the controller indexes, so a controller added in
// front shifts each expectation.
TEST_F(ClayCatalogueTest, PredatorsChooseByPriority) {
  const double priorities[] = {0.6, 0.65, 0.7, 0.8};
  const int types[] = {EntityController::TYPE_ATTACK, EntityController::TYPE_ATTACK,
                       EntityController::TYPE_EVADE, EntityController::TYPE_AVOID};
  for (const char *name :
       {"clay_dolphin_predator1_2", "clay_hammerhead_predator1_3", "clay_kraken_predator1_4"}) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> e = def(name);
    // Stops the test here if the number differs, since the loop and the checks after it index
    // controllers 0 to 3.
    ASSERT_EQ(e->getNumControllers(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(e->getController(i)->getType(), types[i]) << i;
      EXPECT_DOUBLE_EQ(e->getController(i)->getBasePriority(), priorities[i]) << i;
    }
    EXPECT_DOUBLE_EQ(e->getController(0)->getBaseAffectDist(), 300);
    EXPECT_DOUBLE_EQ(e->getController(1)->getBaseAffectDist(), 400);
    EXPECT_DOUBLE_EQ(e->getController(2)->getBaseAffectDist(), 300);
    // The distance is wider during flight than at its start: a threat 350 away lies outside the
    // 300 that sets it off but inside the 400 used once the predator flees.
    EXPECT_DOUBLE_EQ(e->getController(2)->getAltAffectDist(), 400) << "while it flees";
    EXPECT_DOUBLE_EQ(e->getController(3)->getBaseAffectDist(), 1);
    EXPECT_DOUBLE_EQ(e->getDamage(), 1);
  }
  // The class defaults where a row sets nothing.
  boost::shared_ptr<ElementEntity> shark = def("clay_hammerhead_predator2_1");
  EXPECT_DOUBLE_EQ(shark->getController(0)->getBaseAffectDist(), 700);
  EXPECT_DOUBLE_EQ(shark->getController(1)->getBaseAffectDist(), 200);
  EXPECT_DOUBLE_EQ(shark->getController(1)->getBasePriority(), 0.7);
  EXPECT_DOUBLE_EQ(shark->getController(2)->getBaseAffectDist(), 0.5);
  boost::shared_ptr<ElementEntity> angelfish = def("blue_angelfish_predator1_1");
  EXPECT_EQ(angelfish->getController(0)->getAffectRules().size(), 2u) << "prawns and a player";
  EXPECT_DOUBLE_EQ(angelfish->getController(0)->getBasePriority(), 0.6);
}

// The space ship shoots the shots this builder makes later in its order.
TEST_F(ClayCatalogueTest, TheSpaceShipFiresItsOwnShots) {
  boost::shared_ptr<ElementEntity> ship = def("clay_space_ship_spaceship1_1");
  ASSERT_EQ(ship->getNumControllers(), 1);
  // The projectile name belongs to the attack controller and not to the base class, so the pointer
  // has to be cast; the null check guards the reads that follow.
  ControllerAttack *shooter = dynamic_cast<ControllerAttack *>(ship->getController(0));
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->getProjectileName(), "clay_space_laser_spaceship1_1");
  // The controller stores its shot by name, which is why the ship can be built before the shot
  // exists. A misspelt name would show up only when it is looked up, so the lookup is made here.
  EXPECT_TRUE(registry->find(shooter->getProjectileName()));
  EXPECT_DOUBLE_EQ(shooter->getBaseAffectDist(), 2500);
  EXPECT_DOUBLE_EQ(shooter->getSpeed(), 1);
  EXPECT_DOUBLE_EQ(shooter->getAccel(), 4);
  EXPECT_TRUE(ship->getInstantMeals());
  EXPECT_DOUBLE_EQ(ship->getTurnAcceleration(), 500);
  // Nothing fires the astronaut level's shots, yet they are built.
  EXPECT_TRUE(registry->find("clay_space_laser_astronaut2_1"));
  int rules = 0;
  for (ElementEntity *e : clayDefinitions())
    for (int list = 0; list < 2; ++list)
      for (const std::unique_ptr<EatRule> &rule : e->getEatRules()->getList(list)) {
        // Counted so that the loop cannot pass by visiting nothing; the total is checked after it.
        ++rules;
        // A named rule must have found its category; an "any" rule has no name to find. The names
        // include "player" and the laser's type, which is why the fixture also runs the player and
        // projectile builders.
        EXPECT_TRUE(rule->any || rule->typeIndex >= 0) << e->getDefinitionName() << rule->typeName;
      }
  EXPECT_GT(rules, 200);
  EXPECT_EQ(logText().find("no category named"), std::string::npos) << logText();
}

// Spot checks of settings that the golden rows do not show. Where the base is read as well, it
// must still have its own value: the pirate and the crate are held still only in their variants,
// and only the cannon level's crate has the deep water test switched on.
TEST_F(ClayCatalogueTest, PropAndPirateVariantSettings) {
  // The standing pirates: static, always updated, the walk-run rule off.
  boost::shared_ptr<ElementEntity> pirate = def("clay_pirate_nonpiratey_piratefight2_1");
  EXPECT_TRUE(pirate->isStatic());
  EXPECT_TRUE(pirate->isAlwaysUpdated());
  EXPECT_FALSE(pirate->getRunStyle());
  EXPECT_EQ(pirate->getColourizeKind(), 10);
  EXPECT_DOUBLE_EQ(pirate->getFeedFactor(), 2.5);
  EXPECT_EQ(def("clay_pirate_piratey_piratefight1_1")->getColourizeKind(), 9);
  EXPECT_TRUE(def("clay_pirate_base")->getRunStyle());
  EXPECT_FALSE(def("clay_pirate_base")->isStatic());
  // The through variants of moving kinds are held still.
  EXPECT_TRUE(def("clay_crate_through")->isStatic());
  EXPECT_FALSE(def("clay_crate_shad_base")->isStatic());
  EXPECT_DOUBLE_EQ(def("clay_barrel_race1_1")->getFeedFactor(), 0.65);
  EXPECT_DOUBLE_EQ(def("clay_cannon_cannon1_1")->getFeedFactor(), 6.3);
  // The floating crate on its two points, following the waves.
  boost::shared_ptr<ElementEntity> crate = def("clay_crate_cannon2_1");
  // Must hold before point 1 is read on the next line, as two points are the least that have an
  // index 1.
  ASSERT_EQ(crate->getNumPointForces(), 2);
  EXPECT_DOUBLE_EQ(crate->getPointForce(1).buoyancy, -2000);
  EXPECT_TRUE(crate->getDeepWaterTest());
  EXPECT_FALSE(def("clay_crate_base")->getDeepWaterTest());
  EXPECT_EQ(def("clay_cannonball_cannon1_1")->getNumPointForces(), 1);
  EXPECT_EQ(def("clay_tricorn_drifting1_1")->getNumPointForces(), 1);
  EXPECT_DOUBLE_EQ(def("clay_manta_piratefight2_1")->getFlipThreshold(), 140);
  EXPECT_FLOAT_EQ(def("clay_space_ship_spaceship2_1")->getDensity(), 10.0f);
}

} // namespace
