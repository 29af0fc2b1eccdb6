/*
 * Checks the farm world's variants from the finished registry outwards. The first tests read
 * prototypes: counts, golden text rows, kinds and values that must differ from the base. The next
 * ones place copies, because the eat rules depend on difficulty and the controllers make their
 * random draws only on copies, and then confirm that the prototypes kept their own values. The
 * last tests walk every farm definition for unresolved targets, and rebuild the catalogue without
 * the farm builders to show that no other builder makes a farm name. A new variant or controller
 * shifts several of the exact counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/RandomNumbers.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerMoveDirection.h"
#include "game/catalogue/FarmCatalogueFixture.h"

namespace {

// The variants in their groups: 30 animals and bales, 26 people and birds,
// 17 aircraft, 12 balloons and alien craft, 15 jetpack animals and 43
// things and shots; all but the six shots counted as kinds.
TEST_F(FarmCatalogueTest, AHundredAndFortyThreeVariants) {
  int variants = 0, counted = 0;
  std::map<int, int> controllers;
  for (ElementEntity *e : farmDefinitions()) {
    if (!e->isVariant())
      continue;
    ++variants;
    // The comparison adds 1 for a variant with a kind and 0 for one without, so 143 variants less
    // the 6 shots give 137.
    counted += e->getEatenKindIndex() != -1;
    for (int i = 0; i < e->getNumControllers(); ++i)
      ++controllers[e->getController(i)->getType()];
  }
  EXPECT_EQ(variants, 143);
  EXPECT_EQ(counted, 137);
  EXPECT_EQ(controllers[EntityController::TYPE_EVADE], 80);
  EXPECT_EQ(controllers[EntityController::TYPE_AVOID], 62);
  EXPECT_EQ(controllers[EntityController::TYPE_ATTACK], 25);
  EXPECT_EQ(controllers[EntityController::TYPE_MOVE_DIRECTION], 1);
  // Reading a missing type with operator[] would add it with a count of 0, so the size alone does
  // not prove that four types are present. The four counts above do that, and the size rules out a
  // fifth type.
  EXPECT_EQ(controllers.size(), 4u);
}

// Each golden row is a definition's name, a space and the rest of its description. The name is cut
// out of the expected text and used to build the actual row, so the whole line is compared and a
// changed value anywhere in it fails.
TEST_F(FarmCatalogueTest, GoldenRowsOfFarmDefinitions) {
  const char *const golden[] = {
#include "FarmGoldenRows.inc"
  };
  for (const char *expected : golden) {
    // This constructor copies as many characters as the position of the first space. A row needs
    // that space: without one, find gives npos and the constructor throws.
    const std::string name(expected, std::string(expected).find(' '));
    EXPECT_EQ(row(name), expected);
  }
}

// Counted as other kinds, or as none, as the rows say.
TEST_F(FarmCatalogueTest, VariantsCountAsTheirRowsSay) {
  // Each pair is a variant and the base whose kind it counts as. That need not be the base it
  // looks like: the milking farmer counts as a plain farmer.
  const std::pair<const char *, const char *> counted[] = {
      {"uf_chicken_glide_chicken1_1", "uf_chicken_base"}, {"farmer_milking1_1", "farmer_base"},
      {"corn_stalk_ufo1_12", "corn_stalk_cornless_base"}, {"corn_stalk_cropdust1_1", "corn_stalk_cornless_base"},
      {"windmill_windmill1_1", "windmill_base"},          {"firefly_glow_firefly2_1", "firefly_base"},
      {"firefly_quick_firefly1_1", "firefly_base"},       {"military_plane_ufo1_14static", "military_plane_base"}};
  for (const auto &c : counted)
    EXPECT_EQ(kindName(*def(c.first)), c.second) << c.first;
  // The fast windmill's copy spins as fast; the glide chicken keeps its force.
  EXPECT_DOUBLE_EQ(def("windmill_windmill1_1")->getIdleRate(), 2.5);
  EXPECT_EQ(def("uf_chicken_glide_chicken1_1")->getNumPointForces(), 1);
  EXPECT_EQ(def("uf_chicken_ufo1_11nograv")->getNumPointForces(), 0);
  EXPECT_EQ(def("uf_chicken_ufo1_10")->getNumPointForces(), 1);
  for (const char *shotName : {"uf_bullet_ufo1_13", "uf_bullet_biplaneshoot1_1", "uf_bullet_bomb1_1",
                               "uf_laser_ufo1_15", "uf_laser_jetpack2_1", "uf_laser_aliens1_1"}) {
    SCOPED_TRACE(shotName);
    EXPECT_EQ(def(shotName)->getEatenKindIndex(), -1);
    EXPECT_EQ(def(shotName)->getWorldIndex(), 3);
  }
  EXPECT_DOUBLE_EQ(def("uf_laser_jetpack2_1")->getGrowthFactor(), 0.5);
  EXPECT_TRUE(def("uf_laser_jetpack2_1")->getInstantMeals());
  EXPECT_FALSE(def("uf_laser_aliens1_1")->getInstantMeals());
  EXPECT_DOUBLE_EQ(def("uf_bullet_bomb1_1")->getDamage(), 0.2);
  EXPECT_EQ(def("alien_drone_beam1_1")->getSwallowThroughMouth(), 3);
  EXPECT_EQ(def("alien_drone_trac_base")->getSwallowThroughMouth(), 1);
}

// Setters of the definition block change the variant, never its base.
TEST_F(FarmCatalogueTest, BlockSettersLeaveTheBasesAlone) {
  // Each variant starts as a copy of its base, so a setter reaching shared data would show up on
  // the base too. The pairs therefore read the changed value on the variant and the old one on the
  // base; the last pair compares two variants, where only the one without the nograv suffix has
  // the flag.
  EXPECT_TRUE(def("goat_milking1_1")->getMonitorFlag());
  EXPECT_FALSE(def("goat_base")->getMonitorFlag());
  EXPECT_TRUE(def("uf_pig_jetpack1_1")->getInstantMeals());
  EXPECT_FALSE(def("uf_pig_jet_base")->getInstantMeals());
  EXPECT_TRUE(def("round_hay_stacks1_1")->getInstantMeals());
  EXPECT_FALSE(def("round_hay_base")->getInstantMeals());
  EXPECT_DOUBLE_EQ(def("uf_laser_ufo1_15")->getGrowthFactor(), 0.5);
  EXPECT_DOUBLE_EQ(def("uf_laser_air_base")->getGrowthFactor(), 1.0);
  EXPECT_FALSE(def("farmer_ufo1_11nograv")->getMonitorFlag());
  EXPECT_TRUE(def("farmer_ufo1_11")->getMonitorFlag());
}

// Placed copies against each other.
TEST_F(FarmCatalogueTest, RuleOutcomesOfPlacedCopies) {
  // One question in one direction: what the owner's rules answer when it meets the other. The
  // opposite answer needs its own row, as with the chicken jet, which gets 5 on a pig jet while
  // the pig jet gets 2 on the chicken jet. List 0 holds the body's rules and list 1 the mouth's.
  // The areas matter because some rules compare sizes: the round bale of 800 answers 3 to a player
  // of 300 but 2 to one of 1300.
  struct Case {
    const char *what;
    const char *owner;
    double ownerArea;
    const char *other;
    double otherArea;
    int list, difficulty, code;
  } cases[] = {
      {"a chicken jet vanishes on a pig jet", "uf_chicken_jetpack1_1", 500, "uf_pig_jetpack1_1", 500, 0, 2, 5},
      {"which only bumps it", "uf_pig_jetpack1_1", 500, "uf_chicken_jetpack1_1", 500, 0, 2, 2},
      {"a pig jet vanishes on a goat jet", "uf_pig_jetpack1_2", 500, "goat_jetpack1_1", 500, 0, 2, 5},
      {"and on a cow jet", "uf_pig_jetpack2_2", 500, "uf_cow_jetpack1_2", 500, 0, 2, 5},
      {"a cow jet only on a cow jet", "uf_cow_jetpack1_2", 500, "uf_pig_jetpack1_1", 500, 0, 2, 2},
      {"two cow jets", "uf_cow_jetpack2_3", 500, "uf_cow_jetpack1_2", 500, 0, 2, 5},
      {"biplane against biplane", "biplane_ufo1_11", 900, "biplane_ufo1_12", 900, 0, 2, 5},
      {"and back", "biplane_ufo1_12", 900, "biplane_ufo1_11", 900, 0, 2, 5},
      {"the crop duster lets biplanes be", "biplane_cropdust1_1", 900, "biplane_ufo1_11", 900, 0, 2, 0},
      {"a biplane breaks on a cow plane", "biplane_ufo1_12", 900, "cowplane_ufo1_12", 900, 0, 2, 5},
      {"which flies on", "cowplane_ufo1_12", 900, "biplane_ufo1_12", 900, 0, 2, 2},
      {"an air bullet vanishes on anything", "uf_bullet_biplaneshoot1_1", 10, "biplane_biplaneshoot1_1", 900, 0, 2, 5},
      {"the first gunner ignores bullets", "biplane_biplaneshoot1_1", 900, "uf_bullet_biplaneshoot1_1", 10, 0, 2, 0},
      {"the second breaks on them", "biplane_biplaneshoot1_2", 900, "uf_bullet_biplaneshoot1_1", 10, 0, 2, 5},
      {"its mouth leaves them alone", "biplane_biplaneshoot1_2", 900, "uf_bullet_biplaneshoot1_1", 10, 1, 2, 0},
      {"a shot pig vanishes", "uf_pig_biplaneshoot1_1", 400, "uf_bullet_air_base", 10, 0, 2, 5},
      {"a smaller player bumps the pig", "uf_pig_biplaneshoot1_1", 400, "ufo_top_down", 100, 0, 2, 2},
      {"the pig does nothing to a cow", "uf_pig_biplaneshoot1_1", 400, "uf_cow_ufo1_11", 100, 0, 2, 0},
      {"a laser vanishes on a static plane", "uf_laser_aliens1_1", 10, "military_plane_ufo1_14static", 900, 0, 2, 5},
      {"which does nothing", "military_plane_ufo1_14static", 900, "uf_laser_aliens1_1", 10, 0, 2, 0},
      {"the alien-level static plane breaks", "military_plane_aliens1_1static", 900, "uf_laser_aliens1_1", 10, 0, 2, 5},
      {"the round bale eats a smaller player", "round_hay_stacks1_1", 800, "ufo_top_down", 300, 0, 2, 3},
      {"a larger player passes its body", "round_hay_stacks1_1", 800, "ufo_top_down", 1300, 0, 2, 2},
      {"and a smaller square bale", "round_hay_stacks1_1", 800, "rec_hay_stacks1_1", 300, 0, 2, 3},
      {"a stacker farmer is solid to the rest", "farmer_stacks1_1", 400, "uf_cow_ufo1_11", 900, 0, 2, 2},
      {"and falls to a round bale", "farmer_stacks1_1", 400, "round_hay_stacks1_1", 900, 0, 2, 5},
      {"a chicken's mouth hurts a smaller player", "uf_chicken_ufo1_10", 400, "ufo_top_down", 100, 1, 4, 4},
      {"the corn crow eats it on the hardest level", "crow_corn1_1", 400, "ufo_top_down", 100, 1, 4, 3},
      {"the weevil eats it there", "maize_weevil_weevil1_1", 400, "ufo_top_down", 100, 0, 4, 3},
      {"and hurts it below", "maize_weevil_weevil1_1", 400, "ufo_top_down", 100, 0, 3, 4},
      {"the jetpack laser takes both there", "uf_laser_jetpack2_1", 10, "ufo_top_down", 100, 0, 4, 7},
      {"and hurts and vanishes below", "uf_laser_jetpack2_1", 10, "ufo_top_down", 100, 0, 3, 6},
      {"the other lasers keep 6 there", "uf_laser_aliens1_1", 10, "ufo_top_down", 100, 0, 4, 6},
      {"the jetpack-one chicken still hurts", "uf_chicken_jetpack1_1", 400, "ufo_top_down", 100, 0, 4, 4},
      {"an aircraft's mouth eats there", "biplane_ufo1_11", 900, "ufo_top_down", 100, 1, 4, 3},
      {"a drone's both lists eat there", "alien_drone_ufo1_14", 900, "ufo_top_down", 100, 0, 4, 3},
      {"a mothership collides with lasers", "alien_mothership_aliens1_2", 9000, "uf_laser_aliens1_1", 10, 0, 2, 2},
      {"the other lets them be", "alien_mothership_ufo1_15", 9000, "uf_laser_aliens1_1", 10, 0, 2, 0},
      {"two shots of a kind pass", "uf_bullet_ufo1_13", 10, "uf_bullet_bomb1_1", 10, 0, 2, 0},
      {"a military gunner eats a smaller target biplane", "military_plane_ufo1_13", 900, "biplane_ufo1_13", 400, 0, 2, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh copies are placed for each case after its difficulty is set, so no case inherits
    // another's rules. When a copy can't be placed the helper returns -1, which no row expects, so
    // a misspelt name fails here.
    EXPECT_EQ(code(c.difficulty, c.owner, c.ownerArea, c.other, c.otherArea, c.list), c.code);
  }
  // The prototypes keep the codes they were written with.
  auto playerCode = [this](const char *name) {
    // Finds the first body rule that names the player itself. Rules for anything are passed over,
    // since they would cover the player without being the one whose code changes with difficulty.
    for (const std::unique_ptr<EatRule> &rule : def(name)->getEatRules()->getList(0))
      if (!rule->any && rule->typeName == "player")
        return rule->code;
    return -1;
  };
  // A copy of this weevil answered 3 at difficulty 4 in the cases above. Its prototype still
  // holding 4 shows that the change was made on the copy alone.
  EXPECT_EQ(playerCode("maize_weevil_weevil1_1"), 4);
  EXPECT_EQ(playerCode("uf_laser_jetpack2_1"), 6);
}

// The four guns against their table, and the shots they and the lasers
// name resolve.
TEST_F(FarmCatalogueTest, GunsFireTheirTableShots) {
  // Size and speed are the values expected at a plane width of 100. Ahead and side are fractions
  // of the plane's width, and index is the gun's place among the plane's controllers.
  struct Gun {
    const char *plane;
    int index;
    const char *projectile;
    double size, speed, ahead, side;
  } guns[] = {
      {"biplane_biplaneshoot1_1", 0, "uf_bullet_biplaneshoot1_1", 3, 85, 0.37, 0.05},
      {"biplane_biplaneshoot1_2", 0, "uf_bullet_biplaneshoot1_1", 7, 65, 0.37, 0.05},
      {"military_plane_ufo1_13", 0, "uf_bullet_ufo1_13", 4, 65, 0.27, -0.07},
      {"military_plane_bomb1_1", 0, "uf_bullet_bomb1_1", 4, 65, 0.27, -0.07},
  };
  for (const Gun &g : guns) {
    SCOPED_TRACE(g.plane);
    boost::shared_ptr<ElementEntity> plane = placed(g.plane, 10000);
    ControllerAttack *gun = dynamic_cast<ControllerAttack *>(plane->getController(g.index));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getProjectileName(), g.projectile);
    double size = 0, speed = 0;
    gun->projectileSizeAndSpeed(100, size, speed);
    EXPECT_NEAR(size, g.size, 1e-9);
    EXPECT_NEAR(speed, g.speed, 1e-9);
    // A narrow plane's shots are raised to a width of 1 and slowed.
    gun->projectileSizeAndSpeed(10, size, speed);
    // All four guns reach this floor: in proportion to the width, even the largest shot, 7 at
    // width 100, would be only 0.7 at width 10.
    EXPECT_DOUBLE_EQ(size, 1.0);
    EXPECT_LT(speed, g.speed);
    const Point2D launch = gun->getLaunchPoint(), centre = plane->getPosition();
    // The forward offset is checked with its sign, so a shot must leave on the positive x side of
    // the centre. The sideways offset is compared by size only, so 0.07 passes on either side.
    EXPECT_NEAR(launch.x - centre.x, g.ahead * plane->getWidth(), 1e-6);
    EXPECT_NEAR(std::abs(launch.y - centre.y), std::abs(g.side) * plane->getWidth(), 1e-6);
    EXPECT_DOUBLE_EQ(gun->getSpeed() * 5, gun->getAccel());
    EXPECT_TRUE(registry->find(g.projectile));
  }
  EXPECT_DOUBLE_EQ(dynamic_cast<ControllerAttack *>(def("military_plane_ufo1_13")->getController(0))
                       ->getBaseAffectDist(),
                   800);
  std::set<std::string> shots;
  for (ElementEntity *e : farmDefinitions())
    for (int i = 0; i < e->getNumControllers(); ++i)
      if (ControllerAttack *attack = dynamic_cast<ControllerAttack *>(e->getController(i)))
        if (!attack->getProjectileName().empty()) {
          shots.insert(attack->getProjectileName());
          EXPECT_TRUE(registry->find(attack->getProjectileName())) << attack->getProjectileName();
        }
  // Comparing whole sets works both ways: no gun names a shot outside these six, and each of the
  // six is named by at least one attack controller. Several guns sharing a shot count once.
  EXPECT_EQ(shots, (std::set<std::string>{"uf_bullet_ufo1_13", "uf_bullet_biplaneshoot1_1",
                                          "uf_bullet_bomb1_1", "uf_laser_ufo1_15",
                                          "uf_laser_jetpack2_1", "uf_laser_aliens1_1"}));
}

// Draws made when a placed copy starts: the speed variation of 25 % and
// the parachute's heading.
TEST_F(FarmCatalogueTest, SeededDrawsStayInTheirRanges) {
  // Both start outside the allowed range, so the first ratio replaces them.
  double lowest = 10, highest = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    seedRandomNumbers(seed);
    boost::shared_ptr<ElementEntity> eagle = placed("golden_eagle_biplaneshoot1_1", 500);
    EntityController *chase = eagle->getController(0);
    chase->initialise(false);
    // Dividing by the prototype's speed of 4 and acceleration of 20 puts both draws on one scale.
    // A quarter either way means a factor between 1/1.25 and 1.25, so speed runs from 3.2 to 5 and
    // acceleration from 16 to 25.
    for (double ratio : {chase->getSpeed() / 4.0, chase->getAccel() / 20.0}) {
      EXPECT_GE(ratio, 0.8 - 1e-9);
      EXPECT_LE(ratio, 1.25 + 1e-9);
      lowest = std::min(lowest, ratio);
      highest = std::max(highest, ratio);
    }
    // The evade controller has no variation.
    eagle->getController(1)->initialise(false);
    EXPECT_DOUBLE_EQ(eagle->getController(1)->getSpeed(), 4);

    boost::shared_ptr<ElementEntity> parachute = placed("mail_parachute_mail1_2", 500);
    ControllerMoveDirection *drift = dynamic_cast<ControllerMoveDirection *>(parachute->getController(0));
    ASSERT_NE(drift, nullptr);
    drift->initialise(false);
    // The heading stays within 25 of 270.
    EXPECT_GE(drift->getHeading(), 245 - 1e-9);
    EXPECT_LE(drift->getHeading(), 295 + 1e-9);
  }
  // A variation stuck at 1 would pass every range check above. Over 200 seeds with two ratios
  // each, the draws must also come near both ends.
  EXPECT_LT(lowest, 0.85);
  EXPECT_GT(highest, 1.2);
  EXPECT_DOUBLE_EQ(def("golden_eagle_biplaneshoot1_1")->getController(0)->getSpeed(), 4)
      << "the prototype keeps its speed";
}

// Every rule and affect target of the world names a category.
TEST_F(FarmCatalogueTest, EveryTargetResolves) {
  int rules = 0;
  for (ElementEntity *e : farmDefinitions()) {
    SCOPED_TRACE(e->getDefinitionName());
    for (int list = 0; list < 2; ++list)
      for (const std::unique_ptr<EatRule> &rule : e->getEatRules()->getList(list)) {
        ++rules;
        // A rule either applies to anything or must have found its category; a negative index
        // means that the name was not resolved.
        EXPECT_TRUE(rule->any || rule->typeIndex >= 0) << rule->typeName;
      }
    for (int i = 0; i < e->getNumControllers(); ++i)
      for (const boost::shared_ptr<AffectEntity> &rule : e->getController(i)->getAffectRules())
        EXPECT_TRUE(rule->any || rule->typeIndex >= 0) << rule->typeName;
  }
  // The checks above pass trivially on empty lists, so a minimum number of eat rules is required.
  // Affect rules are not part of this count.
  EXPECT_GT(rules, 300);
  EXPECT_EQ(logText().find("no category named"), std::string::npos) << logText();
  EXPECT_EQ(logText().find("no kind named"), std::string::npos) << logText();
  EXPECT_EQ(logText().find("Catalogue: no base"), std::string::npos) << logText();
}

// The whole catalogue: the farm's names are made by no other builder, and
// its kinds stand in the eatable-kind list in the base builder's order.
class FarmInTheWholeCatalogueTest : public OfficeCatalogueTest {};

// The names are kept as strings because the registry that owns the definitions is destroyed
// halfway through, before the second catalogue is built.
TEST_F(FarmInTheWholeCatalogueTest, FarmNamesAreUniqueAndKindsFollowTheBaseList) {
  std::vector<std::string> farmNames;
  for (const std::string &name : registry->getNames())
    if (registry->findPointer(name)->getWorldIndex() == 3 && !registry->findPointer(name)->isPlayer() &&
        name != "uf_bullet_air_base" && name != "uf_laser_air_base")
      farmNames.push_back(name);
  EXPECT_EQ(farmNames.size(), 65u + 143u);
  const int firstKind = EatenEntityDefs::getInstance()->findBaseIndex("uf_pig_base");
  EXPECT_EQ(EatenEntityDefs::getInstance()->findBaseIndex("grain_mite_base"), firstKind + 53);
  registry.reset();
  // Kinds and categories live in shared instances that outlast the registry. They are dropped so
  // that the second catalogue does not add to the first one's lists.
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityDefs::BuilderList bases, variants;
  for (const ElementEntityDefs::Builder &b : ElementEntityDefs::catalogueBaseBuilders())
    if (*b.target<void (*)(ElementEntityDefs &)>() != ElementEntityDefs::buildWorldUfoBases)
      bases.push_back(b);
  for (const ElementEntityDefs::Builder &b : ElementEntityDefs::catalogueVariantBuilders())
    if (*b.target<void (*)(ElementEntityDefs &)>() != ElementEntityDefs::buildWorldUfoVariants)
      variants.push_back(b);
  ElementEntityDefs others(bases, variants, path("none.xml"));
  for (const std::string &name : farmNames)
    EXPECT_EQ(others.findPointer(name), nullptr) << name << " is made by another world too";
}

} // namespace
