/*
 * Pins the medieval base definitions as their builders leave them: how many there are, which
 * category and kind each one counts under, how the creatures move and how they are coloured. The
 * fixture's SetUp drops the kind and category singletons before it builds a new registry, so every
 * test here reads indices that no earlier test has shifted. The exact counts and positions depend
 * on the order and number of bases built, so adding or moving a base changes several expectations
 * at once. No physics world is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/catalogue/MedievalCatalogueFixture.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/AttackAnim.h"
#include "maths/Colour.h"

namespace {

// Each channel may differ by less than 0.001. That absorbs float rounding, yet it is finer than
// one step of an 8-bit channel (1/255, about 0.0039), so two neighbouring byte colours still count
// as different.
bool sameColour(const Colour &got, const Colour &want) {
  return std::fabs(got.r - want.r) < 1e-3f && std::fabs(got.g - want.g) < 1e-3f &&
         std::fabs(got.b - want.b) < 1e-3f && std::fabs(got.a - want.a) < 1e-3f;
}

// Of the 67 bases, 66 report a kind that bears their own name. The odd one is
// table_rectangular_shadblend_base, which counts as table_rectangular_base. With 47 static bases,
// the other 20 are dynamic.
TEST_F(MedievalCatalogueTest, SixtySevenBasesSixtySixKindsOfTheirOwn) {
  int bases = 0, ownKinds = 0, still = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    if (!isMedievalBase(*e))
      continue;
    SCOPED_TRACE(name);
    ++bases;
    ownKinds += kindName(*e) == name ? 1 : 0;
    still += e->isStatic() ? 1 : 0;
    EXPECT_EQ(e->getWorldIndex(), 4);
    EXPECT_EQ(e->getBehaviourClass(), 2);
    // The bases are looks and motion only: levels add the rest.
    EXPECT_EQ(e->getNumControllers(), 0);
    EXPECT_TRUE(e->getEatRules()->getList(0).empty());
    EXPECT_TRUE(e->getEatRules()->getList(1).empty());
    EXPECT_EQ(e->getNumPointForces(), 0);
    EXPECT_EQ(e->getBlink(), nullptr);
    EXPECT_EQ(e->getEatenEffectMode(), 1);
    // Comparing two booleans checks both directions: the crossbow man must have an attack
    // animation, and no other base may have one.
    EXPECT_EQ(e->getAttackAnim() != nullptr, name == "crossbow_man_base");
  }
  EXPECT_EQ(bases, 67);
  EXPECT_EQ(ownKinds, 66);
  EXPECT_EQ(still, 47);
  EXPECT_EQ(logText().find("Catalogue:"), std::string::npos) << logText();
}

// Category and kind are separate keys. The blended table has a category of its own but shares the
// plain table's kind, while the three table_rect_var bases share the plain table's category but
// are each a kind of their own.
TEST_F(MedievalCatalogueTest, TheTablesLookAlikesJoinTheTableTwoWays) {
  EntityAICategories *types = EntityAICategories::getInstance();
  struct Case {
    const char *name, *category, *kind;
  } cases[] = {
      {"table_rectangular_base", "table_rectangular_base", "table_rectangular_base"},
      {"table_rectangular_shadblend_base", "table_rectangular_shadblend_base", "table_rectangular_base"},
      {"table_rect_var1_base", "table_rectangular_base", "table_rect_var1_base"},
      {"table_rect_var2_base", "table_rectangular_base", "table_rect_var2_base"},
      {"table_rect_var3_base", "table_rectangular_base", "table_rect_var3_base"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_EQ(e->getTypeName(), c.category);
    EXPECT_EQ(kindName(*e), c.kind);
  }
  EXPECT_EQ(types->find("table_rect_var1_base"), -1) << "a rule naming it matches nothing";
  EXPECT_EQ(types->find("table_rectangular_shadblend_base"),
            types->find("table_rectangular_base") + 1);
}

TEST_F(MedievalCatalogueTest, KindsTakeTheirIndicesInTableOrder) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  // An assertion rather than an expectation, because the reads below go up to index 65 and need
  // all 66 entries to be there.
  ASSERT_EQ(kinds->getCount(), 66);
  EXPECT_EQ(kinds->get(0)->getName(), "barrel_base");
  EXPECT_EQ(kinds->get(25)->getName(), "table_rect_var1_base") << "the blended table adds no kind";
  EXPECT_EQ(kinds->get(46)->getName(), "bedbug_base");
  EXPECT_EQ(kinds->get(65)->getName(), "crossbow_man_base");
  // Closes the circle: the definition found under a kind's name must carry the index at which that
  // kind is stored.
  for (int i = 0; i < kinds->getCount(); ++i)
    EXPECT_EQ(def(kinds->get(i)->getName())->getEatenKindIndex(), i);
}

TEST_F(MedievalCatalogueTest, CreaturesWalkAndTurnByTheirMotionSet) {
  struct Case {
    const char *name;
    bool runs;
    double walkFactor, turnRate, turnAccel;
    float angularDamping;
  } cases[] = {
      {"bedbug_base", false, 2, 200, 1200, 4},     {"flea_base", true, 2.1, 200, 1200, 4},
      {"jousting_knight_lance_base", true, 1, 200, 1200, 4},
      {"female_peasant_base", false, 0.4, 300, 6000, 8}, {"princess_base", false, 0.5, 300, 6000, 8},
      {"crossbow_man_base", false, 0.45, 200, 1200, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_FALSE(e->isStatic());
    // A walk style is demanded only of creatures that do not run; for the flea and the lancer the
    // run style alone is enough.
    EXPECT_TRUE(e->getWalkStyle() || c.runs);
    EXPECT_EQ(e->getRunStyle(), c.runs);
    EXPECT_DOUBLE_EQ(e->getMovingRate(1.0), c.walkFactor);
    EXPECT_DOUBLE_EQ(e->getMaxTurnRate(), c.turnRate);
    EXPECT_DOUBLE_EQ(e->getTurnAcceleration(), c.turnAccel);
    EXPECT_FLOAT_EQ(e->getAirAngularDamping(), c.angularDamping);
    EXPECT_FLOAT_EQ(e->getAirLinearDamping(), 4.0f);
    EXPECT_FLOAT_EQ(e->getFriction(), 0.0f);
    EXPECT_TRUE(e->getRefVars()->gripEnabled);
    EXPECT_TRUE(e->getRefVars()->gripNeedsFlag);
    EXPECT_FALSE(e->getRefVars()->steerFlag);
    EXPECT_FALSE(e->getFixedRotation());
  }
  ASSERT_NE(def("crossbow_man_base")->getAttackAnim(), nullptr);
  EXPECT_DOUBLE_EQ(def("crossbow_man_base")->getAttackAnim()->getDuration(), 1.0);
  EXPECT_TRUE(def("lice_base")->getRefVars()->galleryFlag);
  EXPECT_FALSE(def("flea_base")->getRefVars()->galleryFlag);
  EXPECT_EQ(def("knight_sword_base")->getColourizeKind(), 15);
  EXPECT_EQ(def("jester_base")->getColourizeKind(), 14);
  EXPECT_TRUE(def("jester_base")->hasSecondColour());
}

TEST_F(MedievalCatalogueTest, TheBlackSheepIsTheWhiteOneTintedGrey) {
  boost::shared_ptr<ElementEntity> white = def("me_sheep_base");
  boost::shared_ptr<ElementEntity> black = def("me_blacksheep_base");
  EXPECT_TRUE(sameColour(black->getColour(), Colour(0.298f, 0.298f, 0.298f, 1.0f)));
  EXPECT_TRUE(sameColour(white->getColour(), Colour(1.0f, 1.0f, 1.0f, 1.0f)));
  // Both sheep share one body colour, so the grey comes from the separate tint and not from a
  // second body colour.
  EXPECT_TRUE(sameColour(black->getBodyColour(), white->getBodyColour()));
  EXPECT_TRUE(sameColour(black->getBodyColour(), Colour(std::string("ddcfb4"))));
  // A placed copy keeps the tint until its level record gives another.
  boost::shared_ptr<ElementEntity> copy = placed("me_blacksheep_base", 1000);
  EXPECT_TRUE(sameColour(copy->getColour(), black->getColour()));
}

} // namespace
