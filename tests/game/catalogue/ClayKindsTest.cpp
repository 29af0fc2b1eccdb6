/*
 * Checks the clay world's base definitions: how many are built, which eatable kind each is counted
 * under, what their rules answer and which movement and look settings they carry. The fixture's
 * SetUp builds a registry of players, clay bases, shots and clay variants; the counting test drops
 * it and builds the clay bases alone. Kinds and categories live in singletons that outlast a
 * registry, so exact counts need them emptied first. Settings are read from the prototypes, while
 * rule outcomes are asked of sized copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CatalogueSupport.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/WavyImage.h"
#include "game/catalogue/ClayCatalogueFixture.h"

namespace {

// Empties the singletons that a registry fills while it is built. Call it after the old registry
// is gone and before the next one is constructed, or the new definitions are numbered on top of
// the old kinds.
void clearRegistries() {
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

TEST_F(ClayCatalogueTest, SeventyThreeBasesSixtyFiveKindsOfTheirOwn) {
  // SetUp has already registered kinds and categories for the full fixture registry, so both steps
  // are needed before the count of 65 can describe the clay bases alone.
  registry.reset();
  clearRegistries();
  ElementEntityDefs bases({ElementEntityDefs::buildClayBases}, {}, path("none.xml"));
  EXPECT_EQ(bases.getCount(), 73);
  EXPECT_EQ(EatenEntityDefs::getInstance()->getCount(), 65);
  // The three groups add up: 65 kinds of their own, 7 bases counted under another base and 1 with
  // no kind make the 73 definitions.
  int countedAsOthers = 0, none = 0, named = 0;
  for (const std::string &name : bases.getNames()) {
    SCOPED_TRACE(name);
    ElementEntity *e = bases.findPointer(name);
    EXPECT_EQ(e->getWorldIndex(), 5);
    EXPECT_EQ(e->getBehaviourClass(), 1);
    EXPECT_FALSE(e->isVariant());
    EXPECT_EQ(e->getNumControllers(), 0);
    named += e->getTypeName() == name;
    const int own = EatenEntityDefs::getInstance()->findBaseIndex(name);
    // The -1 test has to come first. The clap has kind -1 and findBaseIndex also gives -1 for its
    // name, so a plain comparison of the two would take it for a base with its own kind.
    if (e->getEatenKindIndex() == -1)
      ++none;
    else if (e->getEatenKindIndex() != own)
      ++countedAsOthers;
  }
  // These seven are the look-alikes listed one by one in
  // LookAlikeKindsCountUnderTheFirstOfTheirGroup; a new one changes both places.
  EXPECT_EQ(countedAsOthers, 7);
  EXPECT_EQ(none, 1) << "the clap";
  EXPECT_EQ(named, 73) << "every base has a category of its own";
}

TEST_F(ClayCatalogueTest, GoldenRowsOfClayBases) {
  const char *const golden[] = {
      "clay_palm_tree_1_base | clay_palm_tree_1_base | clay_palm_tree_1_base | 5 | static | L0: "
      "*/all/0 | L1: |",
      "clay_palm_tree_2_base | clay_palm_tree_2_base | clay_palm_tree_1_base | 5 | static | L0: "
      "*/all/0 | L1: |",
      "clay_tricorn_shad_base | clay_tricorn_shad_base | clay_tricorn_base | 5 | dynamic | L0: | "
      "L1: |",
      "clay_crate_base | clay_crate_base | clay_crate_shad_base | 5 | dynamic | L0: | L1: |",
      "clay_mountain6_base | clay_mountain6_base | clay_mountain1_base | 5 | static | L0: | L1: |",
      "clay_cloud2_base | clay_cloud2_base | clay_cloud1_base | 5 | static | L0: | L1: |",
      "clay_coin_base | clay_coin_base | clay_coin_base | 5 | static | L0: */all/0 | L1: |",
      "clay_raft_pirate_base | clay_raft_pirate_base | clay_raft_pirate_base | 5 | dynamic | L0: "
      "| L1: |",
      "clay_space_background | clay_space_background | clay_space_background | 5 | static | L0: "
      "*/all/0 | L1: |",
      "smoosh_clap | smoosh_clap | - | 5 | dynamic | L0: */all/0 | L1: |",
  };
  // The text up to the first space is the definition's name, which row() turns back into a full
  // line. A golden row must therefore start with the exact name followed by a space.
  for (const char *line : golden)
    EXPECT_EQ(row(std::string(line).substr(0, std::string(line).find(' '))), line);
}

// The look-alike kinds keep categories of their own and their group's name.
TEST_F(ClayCatalogueTest, LookAlikeKindsCountUnderTheFirstOfTheirGroup) {
  const struct {
    const char *name, *countedAs;
  } cases[] = {
      {"clay_crate_base", "clay_crate_shad_base"},
      {"clay_tricorn_shad_base", "clay_tricorn_base"},
      {"clay_mountain3_base", "clay_mountain1_base"},
      {"clay_mountain4_base", "clay_mountain1_base"},
      {"clay_mountain6_base", "clay_mountain1_base"},
      {"clay_cloud2_base", "clay_cloud1_base"},
      {"clay_palm_tree_2_base", "clay_palm_tree_1_base"},
  };
  // Sharing a kind must not merge the categories: eat rules name categories, so a rule can still
  // tell clay_crate_base from clay_crate_shad_base although both count as the latter.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name), group = def(c.countedAs);
    EXPECT_EQ(kindName(*e), c.countedAs);
    EXPECT_NE(e->getAICategory(), group->getAICategory());
    EXPECT_EQ(e->isStatic(), group->isStatic());
  }
  // The clap has no kind but its world, stamped by the builder itself.
  boost::shared_ptr<ElementEntity> clap = def("smoosh_clap");
  EXPECT_EQ(clap->getEatenKindIndex(), -1);
  EXPECT_EQ(clap->getWorldIndex(), 5);
  EXPECT_EQ(EatenEntityDefs::getInstance()->findBaseIndex("smoosh_clap"), -1);
}

// A kind whose body answers 0 to everything is still eaten by a mouth that
// answers 3 for it.
TEST_F(ClayCatalogueTest, NeverBumpingKindsAreStillEaten) {
  // Each pair is asked in both directions because the answer comes from the owner's rules: the
  // coin's body answers 0 to the goo, while the goo's body answers 3 to the coin. code() gives -1
  // when a copy cannot be placed, so a wrong name fails here and is not mistaken for a 0.
  for (const char *name : {"clay_palm_tree_1_base", "clay_palm_bush_1_base", "clay_coin_base"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(code(2, name, 100, "clay_goo", 5000, 0), 0);
    EXPECT_EQ(code(2, "clay_goo", 5000, name, 100, 0), 3) << "the goo eats with its body";
  }
}

TEST_F(ClayCatalogueTest, MovementSetsAndTheirOddOnes) {
  // A default-constructed entity supplies the class defaults, so the seagull's unset bite
  // threshold is compared with the default itself and not with a copied number.
  ElementEntity fresh;
  // swim: the sea creatures push from the centre and flip in five steps.
  for (const char *name : {"yellow_boxfish_base", "clay_dolphin_base", "clay_turtle_base"}) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> e = def(name);
    EXPECT_TRUE(e->getSwimStyle());
    EXPECT_TRUE(e->getGripEnabled());
    EXPECT_FALSE(e->getSteerFlag());
    EXPECT_EQ(e->getNumPointForces(), 1);
    EXPECT_DOUBLE_EQ(e->getPointForce(0).airForce, 3500);
    EXPECT_DOUBLE_EQ(e->getMaxTurnRate(), 300);
    EXPECT_DOUBLE_EQ(e->getTurnAcceleration(), 1200);
  }
  EXPECT_TRUE(def("clay_seagull_base")->getFlyStyle());
  EXPECT_EQ(def("clay_seagull_base")->getNumPointForces(), 0);
  EXPECT_DOUBLE_EQ(def("clay_pelican_base")->getBiteThreshold(), 0.1);
  EXPECT_DOUBLE_EQ(def("clay_seagull_base")->getBiteThreshold(), fresh.getBiteThreshold());
  // hover: the ship and the flare never flip nor start a quick turn.
  for (const char *name : {"clay_space_ship_base", "clay_solar_flare_base"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(def(name)->getNoTurnToFace());
    EXPECT_TRUE(def(name)->getTurnBlock());
    EXPECT_DOUBLE_EQ(def(name)->getIdleRate(), 2);
  }
  // The octopus pushes straight and leans with its speed.
  boost::shared_ptr<ElementEntity> octopus = def("clay_octopus_base");
  EXPECT_FALSE(octopus->getGripEnabled());
  EXPECT_EQ(octopus->getMoveForceMode(), 3);
  EXPECT_TRUE(octopus->getFixedRotation());
  // The pirate walks from 0.1 and runs from 2; no splash.
  boost::shared_ptr<ElementEntity> pirate = def("clay_pirate_base");
  EXPECT_TRUE(pirate->getRunStyle());
  EXPECT_FALSE(pirate->getMakesSplashes());
  EXPECT_FALSE(pirate->getRefVars()->gripNeedsFlag);
  EXPECT_DOUBLE_EQ(pirate->getRefVars()->flipTurnTimeLimit, 0.5);
  // The dolphin is the contrast: the pirate's own reference variables must leave those of another
  // kind as they were.
  EXPECT_TRUE(def("clay_dolphin_base")->getRefVars()->gripNeedsFlag);
  // The boats float on four points; the raft idles below 1000.
  for (const char *boat : {"clay_tall_ship_base", "clay_raft_pirate_base", "clay_row_boat_pi_base"})
    EXPECT_EQ(def(boat)->getNumPointForces(), 4) << boat;
  // The white fish takes its colours from palette 11.
  EXPECT_EQ(def("clay_fish_base")->getColourizeKind(), 11);
  EXPECT_DOUBLE_EQ(def("clay_space_background")->getFeedFactor(), 0.01);
  EXPECT_EQ(def("clay_sun_base")->getCoverageAlphaThreshold(), 200);
}

// Nothing in the tree: no look, no sound; each missing wavy picture is
// logged and leaves no wavy image behind.
TEST_F(ClayCatalogueTest, AnEmptyAssetTreeLeavesTheLooksOut) {
  // Covers bases and variants alike. The pointers are owned by the registry and are good only
  // while it lives.
  for (ElementEntity *e : clayDefinitions()) {
    SCOPED_TRACE(e->getDefinitionName());
    EXPECT_EQ(e->getDisplayName(), "#####");
    EXPECT_EQ(e->getSkeleton(), nullptr);
    EXPECT_EQ(e->getBlockImageA(), nullptr);
    EXPECT_EQ(e->getWavyImage(), nullptr);
  }
  // A null wavy image would also be seen if no picture had been asked for; the log line proves
  // that the load was tried and failed.
  EXPECT_NE(logText().find("WavyImage: no picture set clay_sea_grass_3"), std::string::npos);
}

} // namespace
