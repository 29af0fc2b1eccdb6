/*
 * Tests which entities and walls a controller acts upon. Its rules form an ordered list in which
 * the first fitting rule decides, so the tests check both where an added rule lands and what the
 * list then answers. Named rules compare category indices, which resolveAffectRules fills in once
 * the rules are added; rules for everything need no index. Beyond the list, edible entities too
 * small for the owner are left out, and walls go by a flag and a test of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entity/ElementEntity.h"
#include "entity/EntityAICategories.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/SizeCondition.h"
#include "game/entity/control/TestController.h"
#include "world/ElementPath.h"
#include "world/ElementWall.h"

namespace {

// Rules written as "name/relation", "*" for an any-rule and a leading "!"
// for don't-affect.
std::vector<std::string> describe(const EntityController &c) {
  // Goes from front to back, so the place in the result is the order of matching. A refusal of
  // rock at every size reads "!rock/all".
  std::vector<std::string> out;
  for (const boost::shared_ptr<AffectEntity> &rule : c.getAffectRules())
    out.push_back(std::string(rule->affect ? "" : "!") + (rule->any ? "*" : rule->typeName) + "/" +
                  sizeConditionToName(rule->relation));
  return out;
}

// An owner and others of named categories, with areas.
class AffectRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    owner.setNameAndCategory("owner_kind", "owner");
    owner.setArea(100.0);
    controller.setEntity(&owner);
  }
  void TearDown() override { EntityAICategories::deleteInstance(); }

  static void make(ElementEntity &e, const std::string &category, double area) {
    // The name differs from the category, so a rule that went by the entity's name would not
    // match.
    e.setNameAndCategory(category + "_kind", category);
    e.setArea(area);
  }

  // Declared before the controller, which is given a pointer to it, and so destroyed after it.
  ElementEntity owner;
  TestController controller;
};

TEST_F(AffectRulesTest, RulesAreOrderedSoThatNarrowOnesComeFirst) {
  using Add = std::function<void(EntityController &)>;
  // The adds run from top to bottom, and order is the resulting list from its front. In the third
  // case the list is fish/smaller, fish/larger, rock/smaller when the plain fish rule arrives. It
  // passes the two leading fish rules and stops before rock, so the narrower fish rules are still
  // tried first.
  struct Case {
    const char *name;
    std::vector<Add> adds;
    std::vector<std::string> order;
  } cases[] = {
      {"the example",
       {[](EntityController &c) { c.addAffectAll(1); },
        [](EntityController &c) { c.addDontAffectName("rock"); },
        [](EntityController &c) { c.addAffect("fish", 2); }},
       {"fish/smaller", "!rock/all", "*/all"}},
      {"a named condition goes to the very front",
       {[](EntityController &c) { c.addAffectName("fish"); },
        [](EntityController &c) { c.addAffect("rock", 4); },
        [](EntityController &c) { c.addDontAffect("fish", 2); }},
       {"!fish/smaller", "rock/larger", "fish/all"}},
      {"a named all goes after the leading rules of its name",
       {[](EntityController &c) { c.addAffect("rock", 2); },
        [](EntityController &c) { c.addAffect("fish", 4); },
        [](EntityController &c) { c.addAffect("fish", 2); },
        [](EntityController &c) { c.addAffectName("fish"); }},
       {"fish/smaller", "fish/larger", "fish/all", "rock/smaller"}},
      {"an any-rule with a condition goes after the named ones",
       {[](EntityController &c) { c.addAffectAll(1); },
        [](EntityController &c) { c.addAffect("fish", 2); },
        [](EntityController &c) { c.addDontAffectAll(4); }},
       {"fish/smaller", "!*/larger", "*/all"}},
      {"an any all goes last",
       {[](EntityController &c) { c.addDontAffectAll(1); },
        [](EntityController &c) { c.addAffectAll(3); },
        [](EntityController &c) { c.addAffectName("fish"); }},
       {"fish/all", "*/smallerequal", "!*/all"}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    TestController c;
    for (const Add &add : k.adds)
      add(c);
    EXPECT_EQ(describe(c), k.order);
  }
}

TEST_F(AffectRulesTest, TheFirstMatchingRuleDecides) {
  controller.addAffectAll(1);
  controller.addDontAffectName("rock");
  controller.addAffect("fish", 2);
  ElementEntity smallFish, bigFish, rock, bird;
  make(smallFish, "fish", 50.0);
  make(bigFish, "fish", 500.0);
  make(rock, "rock", 10.0);
  make(bird, "bird", 5000.0);
  controller.resolveAffectRules();
  EXPECT_TRUE(controller.canAffect(smallFish));
  EXPECT_TRUE(controller.canAffect(bigFish)); // by the any-rule
  EXPECT_FALSE(controller.canAffect(rock));
  EXPECT_TRUE(controller.canAffect(bird));
}

TEST_F(AffectRulesTest, WithoutRulesNothingIsAffected) {
  ElementEntity fish;
  make(fish, "fish", 10.0);
  EXPECT_FALSE(controller.canAffect(fish));
  EXPECT_FALSE(controller.canAffectElement(fish));
}

TEST_F(AffectRulesTest, SmallerAndSmallerEqualDifferOnEqualAreas) {
  // Both areas are 100, so 2 (smaller) and 4 (larger) fail, while 3 and 5 accept equality.
  // Relation 0 fits nothing here.
  struct Case {
    int relation;
    bool affected;
  } cases[] = {{2, false}, {3, true}, {4, false}, {5, true}, {0, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.relation);
    TestController c;
    c.setEntity(&owner);
    c.addAffectAll(k.relation);
    ElementEntity same;
    make(same, "fish", owner.getArea());
    EXPECT_EQ(c.canAffect(same), k.affected);
  }
}

TEST_F(AffectRulesTest, AnUnknownNameKeepsMinusOneAndMatchesOnlyEntitiesWithoutCategory) {
  controller.addAffectName("no_such_category");
  controller.resolveAffectRules();
  // Resolving finds no index for the name and leaves -1. An entity without a category has -1 as
  // well, so comparing the indices matches it, while fish has an index of its own.
  EXPECT_EQ(controller.getAffectRules()[0]->typeIndex, -1);

  ElementEntity fish, uncategorised;
  make(fish, "fish", 10.0);
  uncategorised.setArea(10.0);
  ASSERT_EQ(uncategorised.getAICategory(), -1);
  EXPECT_FALSE(controller.canAffect(fish));
  EXPECT_TRUE(controller.canAffect(uncategorised));
}

TEST_F(AffectRulesTest, ResolvingGivesEachNamedRuleItsCategoryIndex) {
  ElementEntity fish;
  make(fish, "fish", 10.0);
  controller.addAffectName("fish");
  controller.addAffectAll(1);
  controller.resolveAffectRules();
  // The named rule stands in front although both orders of adding would be possible; the any-rule
  // behind it keeps -1, as it compares no index.
  EXPECT_EQ(controller.getAffectRules()[0]->typeIndex, fish.getAICategory());
  EXPECT_EQ(controller.getAffectRules()[1]->typeIndex, -1);
}

TEST_F(AffectRulesTest, AnEdibleEntityFarTooSmallForTheEatRatioIsNotAffected) {
  // The owner of area 100 with eat ratio 8 ignores edible entities below
  // area 12.5 unless a player is involved or the owner is edible itself.
  struct Case {
    // The rule for everything is in place, so a refusal comes from the ratio. The limit of 100 / 8
    // = 12.5 itself still passes. The last four rows use an area of 1, far below it, and each
    // changes one condition that lifts the limit.
    const char *name;
    double otherArea;
    bool otherEdible, ownerEdible, ownerPlayer, otherPlayer;
    bool affected;
  } cases[] = {
      {"too small", 12.0, true, false, false, false, false},
      {"exactly the ratio", 12.5, true, false, false, false, true},
      {"large enough", 13.0, true, false, false, false, true},
      {"not edible", 1.0, false, false, false, false, true},
      {"owner edible", 1.0, true, true, false, false, true},
      {"owner a player", 1.0, true, false, true, false, true},
      {"other a player", 1.0, true, false, false, true, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ElementEntity self, other;
    make(self, "owner", 100.0);
    self.setEatRatio(8.0);
    // The edible columns of the table are applied through setStatic.
    self.setStatic(k.ownerEdible);
    self.setPlayerFlag(k.ownerPlayer);
    make(other, "fish", k.otherArea);
    other.setStatic(k.otherEdible);
    other.setPlayerFlag(k.otherPlayer);
    TestController c;
    c.setEntity(&self);
    c.addAffectAll(1);
    EXPECT_EQ(c.canAffect(other), k.affected);
  }
}

TEST_F(AffectRulesTest, WallsCountByTheFlagOrTheirOwnTestAndOtherElementsNever) {
  // These controllers have no rules, so walls are decided apart from the list. The flag for every
  // wall outweighs both a goo-only wall and an owner that passes walls.
  struct Case {
    const char *name;
    int wallType;
    bool allWalls;
    bool passesWalls;
    bool affected;
  } cases[] = {
      {"everything wall", ElementWall::EVERYTHING, false, false, true},
      {"goo-only wall, not a player", ElementWall::GOO_ONLY, false, false, false},
      {"goo-only wall, every wall", ElementWall::GOO_ONLY, true, false, true},
      {"owner passes walls", ElementWall::EVERYTHING, false, true, false},
      {"owner passes walls, every wall", ElementWall::EVERYTHING, true, true, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ElementEntity self;
    if (k.passesWalls)
      self.setPassesWalls();
    TestController c;
    c.setEntity(&self);
    c.setAffectAllWalls(k.allWalls);
    ElementWall wall;
    wall.setWallType(k.wallType);
    EXPECT_EQ(c.canAffectElement(wall), k.affected);
  }

  // Neither the any-rule nor the wall flag reaches a path, which is neither an entity nor a wall.
  // An entity handed over as an element is accepted by the any-rule.
  controller.addAffectAll(1);
  controller.setAffectAllWalls(true);
  ElementPath path;
  EXPECT_FALSE(controller.canAffectElement(path));
  ElementEntity fish;
  make(fish, "fish", 10.0);
  EXPECT_TRUE(controller.canAffectElement(fish));
}

} // namespace
