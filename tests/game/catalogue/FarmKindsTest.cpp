#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/FarmCatalogueFixture.h"

namespace {

// The bases alone: 65 definitions, 54 base entries (the fireflies' kind
// among them, which no definition is named), 10 counted as others, one
// counted as nothing; 64 new categories.
TEST_F(FarmCatalogueTest, SixtyFiveBasesAndTheirKinds) {
  registry.reset();
  clearRegistries();
  int before = 0;
  {
    ElementEntityDefs none({}, {}, path("none.xml"));
    before = EntityAICategories::getInstance()->getCount();
  }
  clearRegistries();
  ElementEntityDefs bases({ElementEntityDefs::buildWorldUfoBases}, {}, path("none.xml"));
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  EXPECT_EQ(bases.getCount(), 65);
  EXPECT_EQ(kinds->getCount(), 54);
  EXPECT_EQ(EntityAICategories::getInstance()->getCount() - before, 64);
  int own = 0, countedAsOthers = 0, uncounted = 0;
  for (const std::string &name : bases.getNames()) {
    SCOPED_TRACE(name);
    ElementEntity *e = bases.findPointer(name);
    EXPECT_EQ(e->getWorldIndex(), 3);
    EXPECT_EQ(e->getBehaviourClass(), 0);
    EXPECT_FALSE(e->isVariant());
    EXPECT_EQ(e->getNumControllers(), 0);
    if (e->getEatenKindIndex() == -1)
      ++uncounted;
    else if (e->getEatenKindIndex() == kinds->findBaseIndex(name))
      ++own;
    else
      ++countedAsOthers;
  }
  EXPECT_EQ(own, 53);
  EXPECT_EQ(countedAsOthers, 11) << "ten variants of other kinds and the first firefly";
  EXPECT_EQ(uncounted, 1);
  EXPECT_EQ(bases.findPointer("ufo_top_down_load_base")->getEatenKindIndex(), -1);
  // The kinds in the builder's order, the fireflies' under its own name.
  const char *const order[] = {"uf_pig_base", "uf_chicken_base", "goat_base", "uf_cow_base",
                               "farmer_base", "cowboy_base", "golden_eagle_base", "crow_base",
                               "firefly_base", "maize_weevil_base"};
  for (int i = 1; i < 10; ++i)
    EXPECT_EQ(kinds->findBaseIndex(order[i]), kinds->findBaseIndex(order[0]) + i) << order[i];
  EXPECT_EQ(kinds->findBaseIndex("grain_mite_base"), kinds->findBaseIndex(order[0]) + 53);
}

// The irregular forms of the base list.
TEST_F(FarmCatalogueTest, FormsOfTheBaseList) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  EXPECT_EQ(registry->find("firefly_base"), nullptr) << "a kind, not a definition";
  for (const char *firefly : {"firefly_quick_base", "firefly_long_base", "firefly_glow_base",
                              "firefly_on_base", "firefly_single_base"})
    EXPECT_EQ(kindName(*def(firefly)), "firefly_base") << firefly;
  EXPECT_EQ(def("firefly_quick_base")->getEatenKindIndex(), kinds->findBaseIndex("firefly_base"));
  const std::pair<const char *, const char *> counted[] = {
      {"uf_chicken_glide_base", "uf_chicken_base"}, {"farmer_milking_base", "farmer_base"},
      {"windmill_fast_base", "windmill_base"},      {"corn_stalk_base", "corn_stalk_cornless_base"},
      {"cell_1_empty_base", "cell_1_base"},         {"cell_cluster_smaller_col_base", "cell_cluster_base"}};
  for (const auto &c : counted) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(kindName(*def(c.first)), c.second);
    const bool sharesCategory = std::string(c.first) == "cell_cluster_smaller_col_base";
    EXPECT_EQ(def(c.first)->getAICategory() == def(c.second)->getAICategory(), sharesCategory);
  }
  EXPECT_EQ(def("cell_cluster_smaller_col_base")->getTypeName(), "cell_cluster_base");
  EXPECT_TRUE(def("cell_cluster_smaller_col_base")->isHiddenFromHelperArrows());
  // The top-down load kind takes the world itself and is counted as nothing.
  boost::shared_ptr<ElementEntity> load = def("ufo_top_down_load_base");
  EXPECT_EQ(load->getWorldIndex(), 3);
  EXPECT_EQ(kinds->findBaseIndex("ufo_top_down_load_base"), -1);
  EXPECT_EQ(load->getEatSound(), nullptr);
  EXPECT_EQ(load->getBlink(), nullptr);
}

// The movement sets land on their values in their order: later calls win
// where two write one value.
TEST_F(FarmCatalogueTest, MovementSetsOfTheBases) {
  ElementEntity fresh;
  boost::shared_ptr<ElementEntity> pig = def("uf_pig_base");
  EXPECT_TRUE(pig->getWalkStyle());
  EXPECT_TRUE(pig->getGripEnabled());
  EXPECT_TRUE(pig->getFixedRotation());
  EXPECT_FALSE(pig->getMakesSplashes());
  EXPECT_FLOAT_EQ(pig->getFriction(), 0.1f);
  EXPECT_TRUE(def("farmer_base")->getRunStyle());
  EXPECT_FALSE(def("uf_pig_base")->getRunStyle());
  EXPECT_EQ(def("tractor_base")->getMakesSplashes(), fresh.getMakesSplashes());
  // Birds and the cow plane carry a force only as the in-water sample point.
  for (const char *name : {"golden_eagle_base", "crow_base", "uf_chicken_glide_base", "cowplane_base"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(def(name)->getNumPointForces(), 1);
    EXPECT_DOUBLE_EQ(def(name)->getPointForce(0).airForce, 3500);
  }
  EXPECT_EQ(def("biplane_base")->getNumPointForces(), 0);
  EXPECT_EQ(def("biplane_base")->getEatenEffectMode(), 2);
  EXPECT_DOUBLE_EQ(def("biplane_base")->getEatenParticleScaleC(), 0.7);
  // The parachute's pull below and push above.
  boost::shared_ptr<ElementEntity> parachute = def("mail_parachute_base");
  ASSERT_EQ(parachute->getNumPointForces(), 2);
  EXPECT_DOUBLE_EQ(parachute->getPointForce(0).airForce, 1500);
  EXPECT_DOUBLE_EQ(parachute->getPointForce(1).airForce, -1500);
  EXPECT_EQ(parachute->getSwallowThroughMouth(), 0);
  EXPECT_EQ(def("alien_drone_base")->getSwallowThroughMouth(), 1);
  EXPECT_DOUBLE_EQ(def("alien_drone_base")->getIdleRate(), 0.5);
  EXPECT_DOUBLE_EQ(def("windmill_fast_base")->getIdleRate(), 2.5);
  // The jetpack animals' exhaust and blast; the hover set's turning.
  for (const char *jet : {"uf_chicken_jet_base", "uf_pig_jet_base", "goat_jet_base", "uf_cow_jet_base"}) {
    SCOPED_TRACE(jet);
    EXPECT_NE(def(jet)->getParticleEmit(), nullptr);
    EXPECT_EQ(def(jet)->getEatenEffectMode(), 2);
    EXPECT_DOUBLE_EQ(def(jet)->getEatenParticleScaleC(), 0.5);
  }
  EXPECT_EQ(def("firefly_on_base")->getParticleEmit(), nullptr);
  EXPECT_DOUBLE_EQ(def("firefly_on_base")->getMaxTurnRate(), 300);
  // The cell movers are fixed in place but keep their movement values.
  EXPECT_TRUE(def("nucleus_base")->isStatic());
  EXPECT_DOUBLE_EQ(def("nucleus_base")->getMaxTurnRate(), 200);
  EXPECT_DOUBLE_EQ(def("nucleus_base")->getTurnAcceleration(), 100);
  EXPECT_EQ(def("nucleus_base")->getCoverageAlphaThreshold(), 2);
  EXPECT_EQ(def("grain_mite_base")->getCoverageAlphaThreshold(), 2);
  EXPECT_NE(def("weevil_larva_base")->getCoverageAlphaThreshold(), 2);
  EXPECT_FALSE(def("glass_milk_bottle_base")->isStatic());
  EXPECT_TRUE(def("silo_base")->isStatic());
}

// Rules of the bases: 25 "nothing on its side" rules on the props and
// cells, none on the windmill's fast copy or the eggs.
TEST_F(FarmCatalogueTest, BaseRulesStandOnThePropsAndCells) {
  int withRule = 0;
  for (ElementEntity *e : farmDefinitions()) {
    if (e->isVariant())
      continue;
    const auto &body = e->getEatRules()->getList(0);
    if (body.empty())
      continue;
    ++withRule;
    SCOPED_TRACE(e->getDefinitionName());
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(body.front()->any);
    EXPECT_EQ(body.front()->code, 0);
    EXPECT_TRUE(e->getEatRules()->getList(1).empty());
  }
  EXPECT_EQ(withRule, 25);
  for (const char *none : {"windmill_fast_base", "weevil_egg_base", "grain_mite_egg_base",
                           "glass_milk_bottle_base", "round_hay_base"})
    EXPECT_TRUE(def(none)->getEatRules()->getList(0).empty()) << none;
}

// Nothing in the tree: every name shows "#####" and no look is found.
TEST_F(FarmCatalogueTest, AnEmptyAssetTreeLeavesTheLooksOut) {
  int count = 0;
  for (ElementEntity *e : farmDefinitions()) {
    SCOPED_TRACE(e->getDefinitionName());
    ++count;
    EXPECT_EQ(e->getDisplayName(), "#####");
    EXPECT_EQ(e->getSkeleton(), nullptr);
    EXPECT_EQ(e->getBlockImageA(), nullptr);
    EXPECT_EQ(e->getWavyImage(), nullptr);
    EXPECT_EQ(e->getEatSound(), nullptr);
  }
  EXPECT_EQ(count, 65 + 143);
}

} // namespace
