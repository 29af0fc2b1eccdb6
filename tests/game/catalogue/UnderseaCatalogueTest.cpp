/*
 * Checks the undersea part of the game's catalogue: which definitions exist, what each is set to,
 * and how placed copies of them act on each other. Most tests read the catalogue held by the
 * fixture's registry, by name through def() or in bulk through underseaDefinitions(), and compare
 * it with pinned numbers and rows. Two tests instead drop that registry, clear the shared
 * singletons and build a smaller catalogue from chosen builders, in that order. Problems met while
 * building are judged from the log text, so several tests count messages as well as values. The
 * expected totals and rows are written out by hand, so a deliberate change to the catalogue's data
 * has to be matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/catalogue/OfficeCatalogueFixture.h"
#include "catalogue/CatalogueSupport.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerEvade.h"
#include "play/GameWindow.h"

namespace {

// Kinds, categories and entity variables live in process-wide singletons that outlast a registry.
// A test that builds its own catalogue calls this after destroying the previous one; otherwise
// entries from the earlier build would still be there when the new one is counted.
void clearRegistries() {
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

// The whole catalogue; rows add the values of the definition's own block.
class UnderseaCatalogueTest : public OfficeCatalogueTest {
protected:
  // Extends the fixture's row() with the feeding values, giving one line of text per definition
  // that can be compared as a whole.
  std::string fullRow(const std::string &name) const {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    // An unknown name becomes text instead of a null dereference, so the comparison fails with the
    // name in its message and the remaining rows are still checked.
    if (!e)
      return "missing " + name;
    std::ostringstream out;
    // Damage is cut to a whole number, so 1.9 would print as 1, and "-" means the definition does
    // no damage at all. The other numbers use the stream's default format, which drops trailing
    // zeros: 20.0 prints as "20" and 0.025 stays "0.025".
    out << row(name) << " | value " << e->getFeedFactor() << " dmg "
        << (e->doesDamage() ? std::to_string((int)e->getDamage()) : "-") << " kills "
        << e->getInstantMeals() << " penalty " << e->getGrowthFactor() << " support "
        << e->getMonitorFlag();
    return out.str();
  }

  // Counts occurrences of the text rather than whole lines, so two hits on one line count twice.
  // The match is also open-ended: a search ending in a name finds longer names that start with it,
  // unless the text includes a closing delimiter such as a quote.
  int countLogLines(const std::string &text) const {
    const std::string log = logText();
    int count = 0;
    // The search resumes one character after the last hit, not after its end, so overlapping
    // matches count too.
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
      ++count;
    return count;
  }

  // The undersea world's definitions (the bolts' variants among them).
  std::vector<ElementEntity *> underseaDefinitions() const {
    // The pointers do not own their entities, so the list must not be used after the registry is
    // reset.
    std::vector<ElementEntity *> out;
    for (const std::string &name : registry->getNames()) {
      ElementEntity *e = registry->findPointer(name);
      // rfind with position 0 can match only at the start, which makes it a prefix test. A bolt is
      // taken whatever its world index, while other definitions need world 1 and must not be
      // players.
      if ((e->getWorldIndex() == 1 && !e->isPlayer()) || name.rfind("lightning_bolt_", 0) == 0)
        out.push_back(e);
    }
    return out;
  }
};

TEST_F(UnderseaCatalogueTest, GoldenRowsOfUnderseaDefinitions) {
  // Each row is several string literals that the language joins, and the comma ends the row; a
  // forgotten comma would merge two rows into one that matches nothing. The second and third
  // columns part ways for irregular forms: building_1b_base keeps its own type but counts as
  // building_1_base, and the bolt shows "-" because it counts as no kind.
  const char *const golden[] = {
      // Moving kinds.
      "goatfish_base | goatfish_base | goatfish_base | 1 | dynamic | L0: | L1: | | value 1 dmg - "
      "kills 0 penalty 1 support 0",
      "centaur_base | centaur_base | centaur_base | 1 | dynamic | L0: | L1: | | value 1 dmg - kills "
      "0 penalty 1 support 0",
      "at_airship_base | at_airship_base | at_airship_base | 1 | dynamic | L0: | L1: | | value 1 "
      "dmg - kills 0 penalty 1 support 0",
      // Corals, ruins and buildings.
      "coral_polyp_base | coral_polyp_base | coral_polyp_base | 1 | dynamic | L0: | L1: | | value "
      "1 dmg - kills 0 penalty 1 support 0",
      "building_1b_base | building_1b_base | building_1_base | 1 | static | L0: | L1: | | value 1 "
      "dmg - kills 0 penalty 1 support 0",
      "at_rock_base | at_rock_base | at_rock_base | 1 | static | L0: | L1: | | value 1 dmg - kills "
      "0 penalty 1 support 0",
      // Variants: hunters, shooters, shots, floaters and still things.
      "zeus_faber_zeus1_1 | zeus_faber_base | zeus_faber_base | 1 | dynamic | L0: | L1: "
      "cuttlefish_base/smaller/3h sand_smelt_base/smaller/3h player/smaller/4h | Attack "
      "2/8/800[+player/smaller] Attack 2/8/600[+cuttlefish_base/smaller,+sand_smelt_base/smaller] "
      "Avoid 2/8/0.4[+zeus_faber_base/all] Evade 2/8/300[+player/larger] | value 1 dmg 1 kills 0 "
      "penalty 1 support 0",
      "diver_shootdiver1_1 | diver_base | diver_base | 1 | dynamic | L0: lightning_bolt_base/all/5 "
      "| L1: lightning_bolt_base/all/0 triton_base/all/3h barrel_jelly_base/all/3h "
      "last_years_toga_base/all/3h goatfish_base/all/3h player/smaller/4h | Avoid "
      "2/8/0.4[+diver_base/all] Attack 2/8/800[+player/smaller] Evade 2/8/300[+player/larger] "
      "Continue 2/8/1[] | value 20 dmg 1 kills 1 penalty 1 support 0",
      "scylla_scylla1_1 | scylla_base | scylla_base | 1 | dynamic | L0: | L1: "
      "triton_base/smaller/3 hippocampus_base/smaller/3 player/smaller/4h | Attack "
      "0.7/2.8/1000[+player/all] | value 1 dmg 1 kills 1 penalty 1 support 0",
      "lightning_bolt_sub3_1 | lightning_bolt_base | - | 1 | dynamic | L0: spring_base/all/0 "
      "gear_base/all/0 lightning_bolt_base/all/0 player/all/6h */all/5 | L1: | | value 1 dmg 1 "
      "kills 1 penalty 0.5 support 0",
      "building_3b_phys | building_3b_base | building_3_base | 1 | dynamic | L0: player/smaller/0 "
      "building_3_base/all/0 building_2_base/all/0 building_1_base/all/0 | L1: | | value 1 dmg - "
      "kills 0 penalty 1 support 0",
      "building_1_phys | building_1_base | building_1_base | 1 | dynamic | L0: | L1: | | value 1 "
      "dmg - kills 0 penalty 1 support 1",
      "coral_polyp_atlantis1_1 | coral_polyp_base | coral_polyp_base | 1 | static | L0: "
      "player/smaller/2h */all/0 | L1: diatom_base/all/3 copepod_base/all/3 player/smaller/4h | | "
      "value 1 dmg 1 kills 0 penalty 1 support 0",
      "gear_sub1_1 | gear_base | gear_base | 1 | dynamic | L0: at_airship_base/all/0 "
      "warship_base/all/0 ship_base/all/0 giant_submarine_base/all/0 submarine_base/all/0 | L1: | "
      "| value 1 dmg - kills 0 penalty 1 support 0",
      "polyp_group_coral1_1 | polyp_group_base | polyp_group_base | 1 | static | L0: | L1: | | "
      "value 0.025 dmg - kills 0 penalty 1 support 0",
      "red_coral_3_coral1_2 | red_coral_3_base | red_coral_3_base | 1 | static | L0: */all/0 | L1: "
      "| | value 0.4 dmg - kills 0 penalty 1 support 0",
  };
  for (const char *expected : golden) {
    // The definition to look up is the row's own first column, cut at the first space:
    // "goatfish_base | ..." has it at index 13, which leaves "goatfish_base". A row therefore has
    // to contain a space after its name.
    const std::string name(expected, std::string(expected).find(' '));
    EXPECT_EQ(fullRow(name), expected);
  }
}

// The bases alone: 63 definitions, 60 kinds of their own, 3 counted as
// others; then the variants with the bolt's base: 182, 179 of them counted.
TEST_F(UnderseaCatalogueTest, SixtyThreeBasesAndAHundredAndEightyTwoVariants) {
  // The fixture's catalogue goes first and the singletons after it, so the counts below come from
  // the new build alone.
  registry.reset();
  clearRegistries();
  {
    ElementEntityDefs bases({ElementEntityDefs::buildAtlantisBases}, {}, path("none.xml"));
    EXPECT_EQ(bases.getCount(), 63);
    EXPECT_EQ(EatenEntityDefs::getInstance()->getCount(), 60);
    int countedAsOthers = 0;
    for (const std::string &name : bases.getNames()) {
      ElementEntity *e = bases.findPointer(name);
      EXPECT_EQ(e->getWorldIndex(), 1) << name;
      EXPECT_EQ(e->getBehaviourClass(), 1) << name;
      EXPECT_FALSE(e->isVariant()) << name;
      // The comparison adds 1 when a definition's kind is not the one registered under its own
      // name. For building_1b_base the name lookup gives -1 while its kind is that of
      // building_1_base, so it counts. With 60 kinds for 63 definitions, three such cases are
      // left.
      countedAsOthers += e->getEatenKindIndex() != EatenEntityDefs::getInstance()->findBaseIndex(name);
    }
    EXPECT_EQ(countedAsOthers, 3);
  }
  // The block above has already destroyed the bases-only catalogue, so no definition still relies
  // on the singletons when they are deleted.
  clearRegistries();
  ElementEntityDefs all({ElementEntityDefs::buildAtlantisBases, ElementEntityDefs::buildProjectileBases},
                        {ElementEntityDefs::buildAtlantisVariants}, path("none.xml"));
  int variants = 0, counted = 0;
  std::map<int, int> controllers;
  for (const std::string &name : all.getNames()) {
    ElementEntity *e = all.findPointer(name);
    // A base is checked for having no controllers and then skipped, so the controller totals below
    // belong to variants only.
    if (!e->isVariant()) {
      EXPECT_EQ(e->getNumControllers(), 0) << name << ": no base attacks or flees";
      continue;
    }
    ++variants;
    // An index of -1 means that eating the thing counts towards no kind. The gap between 182 and
    // 179 is the size of the bolt family, whose three variants are checked for -1 in the next
    // test.
    counted += e->getEatenKindIndex() != -1;
    for (int i = 0; i < e->getNumControllers(); ++i)
      ++controllers[e->getController(i)->getType()];
  }
  EXPECT_EQ(variants, 182);
  EXPECT_EQ(counted, 179);
  EXPECT_EQ(controllers[EntityController::TYPE_AVOID], 38);
  EXPECT_EQ(controllers[EntityController::TYPE_EVADE], 36);
  EXPECT_EQ(controllers[EntityController::TYPE_ATTACK], 18);
  EXPECT_EQ(controllers[EntityController::TYPE_STATIONARY], 3);
  EXPECT_EQ(controllers[EntityController::TYPE_CONTINUE_DIRECTION], 3);
  // Reading a missing key with [] inserts it, so the five lookups above would create their own
  // entries. The size therefore shows that no sixth controller type turned up; the counts before
  // it show that the five are present.
  EXPECT_EQ(controllers.size(), 5u);
  EXPECT_EQ(logText().find("Catalogue: unknown"), std::string::npos) << logText();
}

// The irregular forms: the "b" buildings count as the plain ones but keep
// categories of their own; their floating copies count the same way; the
// shots count as nothing and keep the world of their base.
TEST_F(UnderseaCatalogueTest, IrregularFormsCountAsTheTableSays) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  for (int n = 1; n <= 3; ++n) {
    const std::string plain = "building_" + std::to_string(n) + "_base";
    for (const std::string &name : {"building_" + std::to_string(n) + "b_base",
                                    "building_" + std::to_string(n) + "b_phys"}) {
      SCOPED_TRACE(name);
      boost::shared_ptr<ElementEntity> e = def(name);
      EXPECT_EQ(kindName(*e), plain);
      EXPECT_EQ(e->getTypeName(), "building_" + std::to_string(n) + "b_base");
      // Kind and category are separate: the kind decides what an eaten building counts as, the
      // category decides which rules match it. Because they differ here, a rule that names
      // building_1_base does not reach building_1b_base.
      EXPECT_NE(e->getAICategory(), def(plain)->getAICategory());
      EXPECT_EQ(e->getDisplayName(), def(plain)->getDisplayName());
      EXPECT_EQ(e->getBlockImageA(), def(plain)->getBlockImageA());
    }
  }
  EXPECT_EQ(kinds->findBaseIndex("building_1b_base"), -1) << "no kind of its own";
  for (const char *bolt : {"lightning_bolt_sub3_1", "lightning_bolt_lightning1_1", "lightning_bolt_lightning1_2"}) {
    EXPECT_EQ(def(bolt)->getEatenKindIndex(), -1) << bolt;
    // Compared with the base instead of a fixed number, so the check holds whichever world the
    // bolt's base is given.
    EXPECT_EQ(def(bolt)->getWorldIndex(), def("lightning_bolt_base")->getWorldIndex()) << bolt;
    EXPECT_TRUE(def(bolt)->isVariant()) << bolt;
  }
  // A variant keeps its base's category: a rule naming the base matches it.
  EXPECT_EQ(def("ratfish_cat1_1")->getAICategory(), def("ratfish_base")->getAICategory());
  EXPECT_FALSE(def("centaur_tower1_1")->doesDamage());
  EXPECT_TRUE(def("centaur_tower1_1")->isVariant());
}

// Values that land in the variant's own block change neither its base nor
// the kind's other variants.
TEST_F(UnderseaCatalogueTest, BlockSettersOnCopiesLeaveTheBasesAlone) {
  // Each variant is read next to its base because a setter that wrote into a block shared by both
  // would change the base's value as well.
  EXPECT_TRUE(def("diver_atlantis1_8")->getInstantMeals());
  EXPECT_FALSE(def("diver_base")->getInstantMeals());
  EXPECT_DOUBLE_EQ(def("lightning_bolt_sub3_1")->getGrowthFactor(), 0.5);
  EXPECT_DOUBLE_EQ(def("lightning_bolt_base")->getGrowthFactor(), 1.0);
  EXPECT_TRUE(def("building_1_phys")->getMonitorFlag());
  EXPECT_FALSE(def("building_1_base")->getMonitorFlag());
  // This building counts as the same kind as building_1_phys, yet the flag set on that one must
  // not show up here.
  EXPECT_FALSE(def("building_1b_phys")->getMonitorFlag());
  // Two variants of one base hold different values. If they shared a block, the later setting
  // would overwrite the earlier one and one of these two lines would fail.
  EXPECT_DOUBLE_EQ(def("ship_scylla1_1")->getEatenParticleScaleC(), 0.6);
  EXPECT_DOUBLE_EQ(def("ship_lightning1_3")->getEatenParticleScaleC(), 0.8);
  EXPECT_NE(def("ship_base")->getEatenParticleScaleC(), 0.6);
}

// The settings column's notations on the values they name.
TEST_F(UnderseaCatalogueTest, VariantSettingsLandOnTheirValues) {
  boost::shared_ptr<ElementEntity> sub = def("submarine_sub3_1");
  // The setting words cross over: "accel" ends up as the maximum turn rate and "maxspeed" as the
  // turn acceleration. Both numbers are pinned so that a tidy-up which swaps them to fit their
  // names is caught.
  EXPECT_DOUBLE_EQ(sub->getMaxTurnRate(), 100) << "accel caps the turning rate";
  EXPECT_DOUBLE_EQ(sub->getTurnAcceleration(), 400) << "maxspeed is its acceleration";
  EXPECT_TRUE(sub->getNoTurnToFace());
  EXPECT_FALSE(def("submarine_base")->getNoTurnToFace());
  EXPECT_FALSE(def("centaur_horses1_1")->getGoThroughEdge()) << "edge-walls 0";
  EXPECT_TRUE(def("centaur_base")->getGoThroughEdge());
  // 0.3f widened to double is not equal to 0.3, so this value is compared at float precision while
  // its neighbours are compared as doubles.
  EXPECT_FLOAT_EQ(def("centaur_swimming1_1")->getDensity(), 0.3f);
  EXPECT_DOUBLE_EQ(def("centaur_swimming1_1")->getFeedFactor(), 1.7);
  EXPECT_DOUBLE_EQ(def("red_coral_1_coral1_2")->getPointMult(), 2.0);
  EXPECT_EQ(def("ship_scylla1_1")->getEatenEffectMode(), 2);
  EXPECT_TRUE(def("catfish_atlantis1_7")->getRepulsor());
  EXPECT_FALSE(def("catfish_base")->getRepulsor());
  // "static 0" and "static 1" turn a copy's body either way.
  EXPECT_TRUE(def("gear_base")->isStatic());
  EXPECT_FALSE(def("gear_sub1_1")->isStatic());
  EXPECT_FALSE(def("coral_polyp_base")->isStatic());
  EXPECT_TRUE(def("coral_polyp_atlantis1_1")->isStatic());
  EXPECT_EQ(def("gear_sub1_1")->getNumPointForces(), 1);
  EXPECT_EQ(def("building_1_phys")->getNumPointForces(), 1);
  // The shooters name shots that exist, fired with their table values.
  ControllerAttack *shooter = dynamic_cast<ControllerAttack *>(def("scylla_scylla1_1")->getController(0));
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->getProjectileName(), "wolfshark_scylla1_1");
  EXPECT_TRUE(shooter->isSpeedVariationOn());
  // Index 3 is the fourth controller in this variant's golden row, after two Attacks and an Avoid.
  ControllerEvade *evade = dynamic_cast<ControllerEvade *>(def("zeus_faber_zeus1_1")->getController(3));
  ASSERT_NE(evade, nullptr);
  EXPECT_TRUE(evade->getHoldWhileYoung());
  EXPECT_DOUBLE_EQ(evade->getHoldAge(), 1.5);
}

// Every rule and affect target names a category, and every shot a
// definition; nothing was logged as unknown.
TEST_F(UnderseaCatalogueTest, EveryTargetAndShotResolves) {
  int rules = 0, shots = 0;
  for (ElementEntity *e : underseaDefinitions()) {
    SCOPED_TRACE(e->getDefinitionName());
    // Both rule lists are walked, the ones printed as L0 and L1 in the golden rows. Rules added
    // for the mouth land in list 1.
    for (int list = 0; list < 2; ++list)
      for (const std::unique_ptr<EatRule> &rule : e->getEatRules()->getList(list)) {
        ++rules;
        // A rule for anything has no category to look up, so only the others need an index. An
        // unresolved name leaves -1, which is why 0 already counts as found.
        EXPECT_TRUE(rule->any || rule->typeIndex >= 0) << rule->typeName;
      }
    for (int i = 0; i < e->getNumControllers(); ++i) {
      for (const boost::shared_ptr<AffectEntity> &rule : e->getController(i)->getAffectRules())
        EXPECT_TRUE(rule->any || rule->typeIndex >= 0) << rule->typeName;
      // The cast skips controllers that are not attacks, and an attack with an empty projectile
      // name fires nothing. What is counted is controllers, so two shooters that share one shot
      // add 2.
      if (ControllerAttack *attack = dynamic_cast<ControllerAttack *>(e->getController(i)))
        if (!attack->getProjectileName().empty()) {
          ++shots;
          EXPECT_TRUE(registry->find(attack->getProjectileName())) << attack->getProjectileName();
        }
    }
  }
  // A lower bound keeps the loop from passing on an empty or badly filtered list, yet leaves room
  // for new rules. The number of shots below is exact and changes with each shooter added or
  // removed.
  EXPECT_GT(rules, 200);
  EXPECT_EQ(shots, 8);
  EXPECT_EQ(logText().find("no category named"), std::string::npos) << logText();
  EXPECT_EQ(logText().find("no kind named"), std::string::npos) << logText();
}

// An unknown target keeps -1 and is logged once however often it is named.
TEST_F(UnderseaCatalogueTest, AnUnknownTargetIsLoggedOncePerName) {
  registry.reset();
  clearRegistries();
  ElementEntityDefs::Builder typo = [](ElementEntityDefs &r) {
    // Two definitions name the same missing target, so a single log line shows that the message is
    // given per name and not per rule.
    for (const char *name : {"typo_one_base", "typo_two_base"})
      catalogue::addBase(r, name, "x_disp", 1, [](ElementEntity &e) {
        e.addEatRule("no_such_kind_base", catalogue::ALL, catalogue::EAT, false, catalogue::MOUTH);
      });
    // This one fails in a different lookup: it asks to be counted as a kind that does not exist,
    // which leaves its kind index at -1 and logs a message of its own.
    catalogue::addBaseCountedAs(r, "typo_three_base", "x_disp", 1, "no_such_kind_base", nullptr);
  };
  ElementEntityDefs defs({typo}, {}, path("none.xml"));
  // The rule stays in the list even though its target is unknown, so front() has an element to
  // return. List 1 is read because the rule was added for the mouth.
  EXPECT_EQ(defs.findPointer("typo_one_base")->getEatRules()->getList(1).front()->typeIndex, -1);
  EXPECT_EQ(defs.findPointer("typo_three_base")->getEatenKindIndex(), -1);
  EXPECT_EQ(countLogLines("ElementEntityDefs: no category named no_such_kind_base"), 1);
  EXPECT_EQ(countLogLines("EatenEntityDefs: no kind named no_such_kind_base for typo_three_base"), 1);
}

// Placed copies against each other: the bolts, a gear, a goatfish and a
// floating "b" building.
TEST_F(UnderseaCatalogueTest, RuleOutcomesOfPlacedCopies) {
  // Each row gives the acting copy and its size, the other copy and its size, the rule list, the
  // difficulty and the expected code. Codes marked "h" in the golden rows change at difficulty 4:
  // the bolt's "player/all/6h" gives 6 at 3 and 7 at 4, and the zeus faber's "player/smaller/4h"
  // gives 4 and then 3. Sizes pick the rule too: the floating b building at 20000 lets a player of
  // 2000 pass with 0, but one of 40000 is not smaller, matches no rule and gets 2.
  expectRuleCodes({
      {"a bolt hits the player and vanishes", "lightning_bolt_sub3_1", 50, "cetus", 2000, 0, 3, 6},
      {"on the hardest difficulty it destroys both", "lightning_bolt_sub3_1", 50, "cetus", 2000, 0, 4, 7},
      {"it vanishes on anything else", "lightning_bolt_sub3_1", 50, "goatfish_base", 2000, 0, 4, 5},
      {"it passes a gear", "lightning_bolt_sub3_1", 50, "gear_sub1_1", 200, 0, 4, 0},
      {"and another bolt", "lightning_bolt_lightning1_1", 50, "lightning_bolt_lightning1_2", 50, 0, 4, 0},
      {"the second bolt has no gear rule", "lightning_bolt_lightning1_1", 50, "gear_sub1_1", 200, 0, 4, 5},
      {"a loose gear passes a submarine", "gear_sub1_1", 200, "submarine_sub1_1", 9000, 0, 2, 0},
      {"and an airship", "gear_sub1_1", 200, "at_airship_base", 9000, 0, 2, 0},
      {"but is solid to the player", "gear_sub1_1", 200, "cetus", 2000, 0, 2, 2},
      {"a goatfish breaks on a bolt", "goatfish_lightning1_1", 800, "lightning_bolt_lightning1_1", 50, 0, 2, 5},
      {"and its mouth leaves the bolt alone", "goatfish_lightning1_1", 800, "lightning_bolt_lightning1_1", 50, 1, 2, 0},
      {"a smaller player is not bitten", "goatfish_lightning1_1", 800, "cetus", 400, 1, 4, 2},
      {"a floating b building passes a building", "building_1b_phys", 20000, "building_2_static", 30000, 0, 2, 0},
      {"and a smaller player", "building_1b_phys", 20000, "cetus", 2000, 0, 2, 0},
      {"but a larger player meets its body", "building_1b_phys", 20000, "cetus", 40000, 0, 2, 2},
      {"the plain floating building is solid to both", "building_1_phys", 20000, "cetus", 2000, 0, 2, 2},
      {"a hunting zeus faber bites a smaller player", "zeus_faber_zeus1_1", 5000, "cetus", 2000, 1, 3, 4},
      {"and eats it on the hardest difficulty", "zeus_faber_zeus1_1", 5000, "cetus", 2000, 1, 4, 3},
  });
}

// The scallop that holds still, flees, steers round everything and darts on.
TEST_F(UnderseaCatalogueTest, TheDartingScallopsControllers) {
  boost::shared_ptr<ElementEntity> scallop = def("scallop_scallop1_2");
  // Asserted rather than expected, because the code below indexes controllers 0 to 3 directly.
  ASSERT_EQ(scallop->getNumControllers(), 4);
  const int order[] = {EntityController::TYPE_STATIONARY, EntityController::TYPE_EVADE,
                       EntityController::TYPE_AVOID, EntityController::TYPE_CONTINUE_DIRECTION};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(scallop->getController(i)->getType(), order[i]) << i;
    EXPECT_DOUBLE_EQ(scallop->getController(i)->getSpeed(), 8) << i;
    EXPECT_DOUBLE_EQ(scallop->getController(i)->getAccel(), 32) << i;
  }
  EntityController *avoid = scallop->getController(2);
  // With no affect rules the controller is not limited to certain kinds, unlike the diver's Avoid,
  // which names diver_base.
  EXPECT_TRUE(avoid->getAffectRules().empty());
  EXPECT_DOUBLE_EQ(avoid->getFirstPriority(), 0.0);
  EXPECT_DOUBLE_EQ(avoid->getBaseAffectDist(), 0.4);
  // pickUpdatePeriod() chooses a new period on each call, so one call would prove little. Fifty
  // rounds check that the choice stays between 0.3 and 0.4, both ends included.
  for (int think = 0; think < 50; ++think) {
    avoid->pickUpdatePeriod();
    EXPECT_GE(avoid->getUpdatePeriod(), 0.3);
    EXPECT_LE(avoid->getUpdatePeriod(), 0.4);
  }
  // A placed copy thinks on the same clock.
  boost::shared_ptr<ElementEntity> copy = placed("scallop_scallop1_2", 500);
  // The limits are read directly here, since a period picked once could fall inside the range even
  // if the copy had been given different limits.
  EXPECT_DOUBLE_EQ(copy->getController(2)->getMinUpdatePeriod(), 0.3);
  EXPECT_DOUBLE_EQ(copy->getController(2)->getMaxUpdatePeriod(), 0.4);
  // The other avoiders keep the usual clock.
  EXPECT_DOUBLE_EQ(def("scallop_scallop1_2b")->getController(1)->getMaxUpdatePeriod(), 0.25);
}

// Nothing in the tree: every name shows "#####", no look is found, each
// missing wavy picture is logged once and leaves no wavy image behind.
TEST_F(UnderseaCatalogueTest, AnEmptyAssetTreeLeavesTheLooksOut) {
  for (ElementEntity *e : underseaDefinitions()) {
    SCOPED_TRACE(e->getDefinitionName());
    EXPECT_EQ(e->getDisplayName(), "#####");
    EXPECT_EQ(e->getSkeleton(), nullptr);
    EXPECT_EQ(e->getBlockImageA(), nullptr);
    EXPECT_EQ(e->getWavyImage(), nullptr);
    EXPECT_EQ(e->getEatSound(), nullptr);
  }
  // Variants share their base's picture, as coral_polyp_atlantis1_1 does with coral_polyp_base, so
  // a count of exactly 1 also shows that copying a definition does not report the missing picture
  // again.
  for (const char *picture : {"coral_polyp", "barrel_jelly", "ephyrae", "diatom", "last_years_toga"})
    EXPECT_EQ(countLogLines(std::string("WavyImage: no picture set ") + picture), 1) << picture;
  // The closing quote ends the name, so a missing skeleton whose name merely starts with
  // "goatfish" would not be counted.
  EXPECT_EQ(countLogLines("getSkeleton \"goatfish\" not found"), 1);
}

// The parts and the movement sets the builder gives its kinds.
TEST_F(UnderseaCatalogueTest, PartsAndMovementSetsOfTheBases) {
  // Bubbles from the "airbubble" bone on the kinds that have them.
  for (const char *name : {"goatfish_base", "submarine_base", "diver_base", "scylla_base"})
    EXPECT_NE(def(name)->getAirBubbleEmitter(), nullptr) << name;
  EXPECT_EQ(def("sand_smelt_base")->getAirBubbleEmitter(), nullptr);
  EXPECT_NE(def("zeus_faber_base")->getMoveBiteAnim(), nullptr);
  EXPECT_NE(def("scylla_base")->getAttackAnim(), nullptr);
  // The base carries the attack animation but no attack; the controller that uses a target comes
  // with variants such as scylla_scylla1_1.
  EXPECT_EQ(def("scylla_base")->getNumControllers(), 0);
  // The cuttlefish pushes harder than the other swimmers.
  EXPECT_DOUBLE_EQ(def("cuttlefish_base")->getPointForce(0).airForce, 4500);
  EXPECT_DOUBLE_EQ(def("goatfish_base")->getPointForce(0).airForce, 3500);
  EXPECT_DOUBLE_EQ(def("goatfish_base")->getPointForce(0).buoyancy, 0);
  // The walkers stand on two point forces and roll.
  EXPECT_EQ(def("soldier_base")->getNumPointForces(), 2);
  EXPECT_FALSE(def("soldier_base")->getMakesSplashes());
  EXPECT_TRUE(def("centaur_base")->getDeepWaterTest());
  EXPECT_DOUBLE_EQ(def("centaur_base")->getMaxTurnRate(), 300);
  // The toga keeps every default of a new entity.
  ElementEntity fresh;
  boost::shared_ptr<ElementEntity> toga = def("last_years_toga_base");
  EXPECT_EQ(toga->getNumPointForces(), 0);
  // Compared with a newly constructed entity instead of fixed numbers, so the check follows the
  // defaults if they change.
  EXPECT_EQ(toga->getMaxTurnRate(), fresh.getMaxTurnRate());
  EXPECT_EQ(toga->getSwimStyle(), fresh.getSwimStyle());
  // The polyp keeps its prey where it caught it; the others pull it in.
  EXPECT_EQ(def("coral_polyp_base")->getSwallowThroughMouth(), 0);
  EXPECT_EQ(def("polyp_group_base")->getSwallowThroughMouth(), 1);
  EXPECT_FLOAT_EQ(def("at_rock_base")->getFriction(), 0.2f);
  EXPECT_EQ(def("copepod_base")->getCoverageAlphaThreshold(), 10);
  EXPECT_DOUBLE_EQ(def("at_airship_base")->getCoverage(), 0.18);
}

} // namespace
