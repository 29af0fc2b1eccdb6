/*
 * Checks the rules that decide what happens when one entity touches another. Each entity keeps two
 * lists of rules, 0 and 1, which are asked separately. Insertion keeps a list in the order in
 * which its rules are tried, the first rule that fits gives the code, and 2 is the answer when
 * none does. Conditions compare the other entity's area with the entity's own: 1 holds for any
 * size, 2 for smaller, 3 for smaller or equal, 4 for larger and 5 for larger or equal. Later tests
 * cover copying, the change of codes at the highest difficulty, and the question whether an entity
 * can eat a player.
 */
#include <gtest/gtest.h>

#include <memory>

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/ElementEntity.h"
#include "entity/EntityAICategories.h"
#include "play/GameWindow.h"

namespace {

// An entity whose area and category are set outright, so the rules are
// tested apart from the size and naming code.
class RuleEntity : public ElementEntity {
public:
  void putArea(double area) { m_size.area = area; }
  void putCategory(int category) { m_id.aiCategory = category; }
};

class EatRulesTest : public ::testing::Test {
protected:
  // The categories have to exist before a test adds rules, since a name is looked up in this
  // registry. The indexes it returns are kept for the comparisons.
  void SetUp() override {
    EntityAICategories *categories = EntityAICategories::getInstance();
    fish = categories->add("fish");
    crab = categories->add("crab");
    player = categories->add("player");
  }
  // The registry is a singleton, so it is freed for the next test to register its names afresh.
  void TearDown() override { EntityAICategories::deleteInstance(); }

  // "name/condition/code", "*" for a rule on any entity.
  static std::vector<std::string> describe(const EatRuleLists &rules, int list) {
    std::vector<std::string> out;
    for (const std::unique_ptr<EatRule> &r : rules.getList(list))
      out.push_back((r->any ? std::string("*") : r->typeName) + "/" +
                    std::to_string(r->condition) + "/" + std::to_string(r->code));
    return out;
  }

  int fish = -1, crab = -1, player = -1;
};

struct AddRule {
  const char *name; // null: a rule on any entity
  int condition, code;
};

// As the first fitting rule wins, a conditional rule placed behind an unconditional one of the
// same kind would never be reached. In the fifth case, fish/1/3 goes before crab/1/4; fish/1/0
// then passes the fish rules at the front and lands between the two.
TEST_F(EatRulesTest, RulesAreInsertedInTheOrderTheyAreTried) {
  struct Case {
    const char *what;
    // added lists the calls as they are made, and order gives the resulting list from front to
    // back.
    std::vector<AddRule> added;
    std::vector<std::string> order;
  } cases[] = {
      {"a conditional rule goes before the unconditional one of its category",
       {{"fish", 1, 3}, {"fish", 2, 0}},
       {"fish/2/0", "fish/1/3"}},
      {"the most recent equal conditional rule is tried first",
       {{"fish", 2, 3}, {"fish", 2, 0}},
       {"fish/2/0", "fish/2/3"}},
      {"a conditional rule goes to the very front, before other categories",
       {{"crab", 1, 4}, {nullptr, 1, 2}, {"fish", 3, 3}},
       {"fish/3/3", "crab/1/4", "*/1/2"}},
      {"an unconditional rule goes before other categories",
       {{"fish", 1, 3}, {"crab", 1, 4}},
       {"crab/1/4", "fish/1/3"}},
      {"an unconditional rule goes behind the front run of its category",
       {{"crab", 1, 4}, {"fish", 1, 3}, {"fish", 1, 0}},
       {"fish/1/3", "fish/1/0", "crab/1/4"}},
      {"an equal unconditional rule goes behind the earlier one",
       {{"fish", 1, 3}, {"fish", 1, 0}},
       {"fish/1/3", "fish/1/0"}},
      {"rules on any entity go behind every named rule",
       {{nullptr, 1, 2}, {"fish", 1, 3}},
       {"fish/1/3", "*/1/2"}},
      {"a conditional any-rule goes before the first any-rule",
       {{"fish", 1, 3}, {nullptr, 1, 7}, {nullptr, 2, 0}},
       {"fish/1/3", "*/2/0", "*/1/7"}},
      {"an unconditional any-rule goes to the end",
       {{nullptr, 1, 2}, {"fish", 2, 3}, {nullptr, 1, 5}},
       {"fish/2/3", "*/1/2", "*/1/5"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ElementEntity entity;
    for (const AddRule &r : c.added) {
      if (r.name)
        entity.addEatRule(r.name, r.condition, r.code, false, 1);
      else
        entity.addEatRuleSimple(r.condition, r.code, 1);
    }
    // All rules were added to list 1, so list 0 has to stay empty.
    EXPECT_EQ(describe(*entity.getEatRules(), 1), c.order);
    EXPECT_TRUE(entity.getEatRules()->getList(0).empty());
  }
}

// addEatRule stores the name and leaves the index at -1 until resolveRuleNames is called, while
// addEatRuleForKind looks the name up at once. A name that is not registered stays at -1 even
// after resolving.
TEST_F(EatRulesTest, RuleNamesResolveToCategoriesAtOnceOrLater) {
  ElementEntity entity;
  entity.addEatRule("crab", 1, 3, false, 0);
  entity.addEatRuleForKind("fish", 1, 3, false, 1);
  entity.addEatRule("nosuchkind", 1, 3, false, 1);
  ASSERT_EQ(entity.getEatRules()->getList(0).size(), 1u);
  ASSERT_EQ(entity.getEatRules()->getList(1).size(), 2u);
  const EatRule &crabRule = *entity.getEatRules()->getList(0)[0];
  // The fish rule was added first but is at position 1, because the later rule of another kind was
  // put in front of it.
  const EatRule &fishRule = *entity.getEatRules()->getList(1)[1];
  const EatRule &unknownRule = *entity.getEatRules()->getList(1)[0];
  ASSERT_EQ(crabRule.typeName, "crab");
  ASSERT_EQ(fishRule.typeName, "fish");
  ASSERT_EQ(unknownRule.typeName, "nosuchkind");
  EXPECT_EQ(crabRule.typeIndex, -1);
  EXPECT_EQ(fishRule.typeIndex, fish);

  // Fills the indexes in the existing rules, so the references taken above show the new values.
  entity.resolveRuleNames();
  EXPECT_EQ(crabRule.typeIndex, crab);
  EXPECT_EQ(fishRule.typeIndex, fish);
  EXPECT_EQ(unknownRule.typeIndex, -1);

  // Empties the lists, so the references to their rules must not be used after this.
  entity.resetEatRules();
  EXPECT_TRUE(entity.getEatRules()->getList(0).empty());
  EXPECT_TRUE(entity.getEatRules()->getList(1).empty());
}

TEST_F(EatRulesTest, TheFirstMatchingRuleGivesTheCode) {
  // Both values are negative to stay clear of 0, which the rows use for a rule on fish.
  enum { NONE = -2, ANY = -3 };
  struct Case {
    const char *what;
    int ruleKind, condition, code; // ruleKind: NONE for no rule
    double selfArea, otherArea;
    // 0 stands for fish and 1 for crab; the loop turns them into the registered indexes.
    int otherCategory;
    int expected;
  } cases[] = {
      {"no rules: solid", NONE, 1, 3, 100, 10, 0, 2},
      {"smaller, other smaller", 0, 2, 3, 100, 99, 0, 3},
      {"smaller, equal areas", 0, 2, 3, 100, 100, 0, 2},
      {"smallerequal, equal areas", 0, 3, 3, 100, 100, 0, 3},
      {"smallerequal, other larger", 0, 3, 3, 100, 101, 0, 2},
      {"larger, equal areas", 0, 4, 5, 100, 100, 0, 2},
      {"larger, other larger", 0, 4, 5, 100, 101, 0, 5},
      {"largerequal, equal areas", 0, 5, 5, 100, 100, 0, 5},
      {"unknown condition never holds", 0, 9, 5, 100, 100, 0, 2},
      {"other category", 0, 1, 3, 100, 10, 1, 2},
      {"any entity", ANY, 1, 7, 100, 10, 1, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RuleEntity self, other;
    self.putArea(c.selfArea);
    other.putArea(c.otherArea);
    other.putCategory(c.otherCategory == 0 ? fish : crab);
    if (c.ruleKind == ANY)
      self.addEatRuleSimple(c.condition, c.code, 0);
    else if (c.ruleKind != NONE)
      self.addEatRuleForKind("fish", c.condition, c.code, false, 0);
    EXPECT_EQ(self.getEatRuleResult(&other, 0), c.expected);
    // The mouth list is asked on its own.
    EXPECT_EQ(self.getEatRuleResult(&other, 1), 2);
  }
}

// The unresolved rule and the entity without a category both hold -1. Comparing the two numbers
// alone would count as a match and give 3, so an unresolved rule has to be ruled out first.
TEST_F(EatRulesTest, AnUnresolvedRuleMatchesNoEntityEvenOneWithoutCategory) {
  RuleEntity self, other;
  self.addEatRule("nosuchkind", 1, 3, false, 0);
  self.resolveRuleNames();
  other.putCategory(-1);
  EXPECT_EQ(self.getEatRuleResult(&other, 0), 2);
}

// An entity passes through a fixed one when its area is more than the ratio times the other's.
// With a ratio of 8, a fixed 100 needs more than 800: 900 passes, 800 does not, and for a fixed
// 125 the limit is 1000. It also must not be fixed itself, and neither of the two may be a player.
TEST_F(EatRulesTest, AMuchBiggerEntityPassesThroughSmallFixedThings) {
  struct Case {
    const char *what;
    double selfArea, otherArea;
    bool selfStatic, otherStatic, selfPlayer, otherPlayer;
    int expected;
  } cases[] = {
      {"900 against a fixed 100: passes", 900, 100, false, true, false, false, 0},
      {"900 against a fixed 125: rules apply", 900, 125, false, true, false, false, 3},
      {"exactly eight times: rules apply", 800, 100, false, true, false, false, 3},
      {"the other not fixed", 900, 100, false, false, false, false, 3},
      {"this one fixed too", 900, 100, true, true, false, false, 3},
      {"this one a player", 900, 100, false, true, true, false, 3},
      {"the other a player", 900, 100, false, true, false, true, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RuleEntity self, other;
    self.putArea(c.selfArea);
    other.putArea(c.otherArea);
    self.setStatic(c.selfStatic);
    other.setStatic(c.otherStatic);
    self.setPlayerFlag(c.selfPlayer);
    other.setPlayerFlag(c.otherPlayer);
    self.setEatRatio(8.0);
    // This rule fits any entity, so 3 means that the rules were asked and 0 that the pair was let
    // through before them.
    self.addEatRuleSimple(1, 3, 0);
    EXPECT_EQ(self.getEatRuleResult(&other, 0), c.expected);
  }
}

// A link counts from either side and overrides the rules of both lists. The stranger shows that
// the link covers just that one pair.
TEST_F(EatRulesTest, LinkedEntitiesNeverInteract) {
  for (int direction = 0; direction < 2; ++direction) {
    SCOPED_TRACE(direction == 0 ? "this links the other" : "the other links this");
    RuleEntity self, other;
    self.addEatRuleSimple(1, 3, 0);
    self.addEatRuleSimple(1, 3, 1);
    if (direction == 0)
      self.setLinkedEntity(&other);
    else
      other.setLinkedEntity(&self);
    EXPECT_EQ(self.getEatRuleResult(&other, 0), 0);
    EXPECT_EQ(self.getEatRuleResult(&other, 1), 0);
    RuleEntity stranger;
    EXPECT_EQ(self.getEatRuleResult(&stranger, 0), 3);
  }
}

// Codes 4 and 6 count as damage when the rule names the player, in whichever list it stands. Codes
// 3 and 7 do not.
TEST_F(EatRulesTest, APlayerDamageRuleIsFoundInEitherList) {
  struct Case {
    const char *name;
    int code, list;
    bool expected;
  } cases[] = {
      {"player", 4, 0, true}, {"player", 6, 1, true}, {"player", 3, 0, false},
      {"player", 7, 1, false}, {"fish", 4, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(c.code));
    ElementEntity entity;
    entity.addEatRule(c.name, 1, c.code, false, c.list);
    EXPECT_EQ(entity.getEatRules()->hasPlayerDamageRule(), c.expected);
  }
  ElementEntity anyDamage;
  // Code 4 on any entity would reach a player too, but the question is about rules that name the
  // player.
  anyDamage.addEatRuleSimple(1, 4, 0);
  EXPECT_FALSE(anyDamage.getEatRules()->hasPlayerDamageRule());
}

TEST_F(EatRulesTest, ACopyTakesTheRulesInOrder) {
  ElementEntity prototype;
  // The fourth argument is the mark that appears as deadlyOnVeryHard in the stored rule.
  prototype.addEatRuleForKind("fish", 2, 3, true, 0);
  prototype.addEatRuleSimple(1, 2, 0);
  prototype.addEatRule("crab", 3, 6, false, 1);
  ElementEntity copy(prototype);
  // The copy needs rule lists of its own; with shared ones, the reset below would empty both.
  ASSERT_NE(copy.getEatRules(), prototype.getEatRules());
  ASSERT_EQ(copy.getEatRules()->getList(0).size(), 2u);
  EXPECT_EQ(describe(*copy.getEatRules(), 0), describe(*prototype.getEatRules(), 0));
  EXPECT_EQ(describe(*copy.getEatRules(), 1), describe(*prototype.getEatRules(), 1));
  const EatRule &rule = *copy.getEatRules()->getList(0)[0];
  // The index found for the prototype is carried over, so the copy needs no resolving of its own.
  EXPECT_EQ(rule.typeIndex, fish);
  EXPECT_TRUE(rule.deadlyOnVeryHard);
  // Changing the prototype afterwards leaves the copy alone.
  prototype.resetEatRules();
  EXPECT_EQ(copy.getEatRules()->getList(0).size(), 2u);
}

// Only code 3 under condition 1, 2 or 3 takes the harmless state away, as these conditions let an
// entity eat something smaller than itself. Code 7 destroys the other one too but still counts as
// harmless here.
TEST_F(EatRulesTest, HarmlessUnlessSomeRuleEatsASmallerBall) {
  struct Case {
    const char *what;
    int condition, code, list;
    bool harmless;
  } cases[] = {
      {"eats all", 1, 3, 0, false},
      {"eats smaller", 2, 3, 1, false},
      {"eats smaller or equal", 3, 3, 0, false},
      {"eats larger only", 4, 3, 0, true},
      {"eats larger or equal only", 5, 3, 1, true},
      {"damages", 1, 4, 0, true},
      {"destroys both", 1, 7, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ElementEntity entity;
    entity.addEatRuleSimple(c.condition, c.code, c.list);
    EXPECT_EQ(entity.updateEatRuleFlag(), c.harmless);
    // Has to agree with the answer that updateEatRuleFlag has just given.
    EXPECT_EQ(entity.isHarmlessToPlayer(), c.harmless);
  }
  ElementEntity noRules;
  EXPECT_TRUE(noRules.updateEatRuleFlag());
  // A rule for an unknown kind names no ball.
  ElementEntity unresolved;
  unresolved.addEatRule("nosuchkind", 1, 3, false, 0);
  EXPECT_TRUE(unresolved.updateEatRuleFlag());
}

TEST_F(EatRulesTest, CanEatPlayerAnswersAtOnceForDeadlyHarmlessAndFixedEntities) {
  ElementEntity deadly;
  // With this flag canEatPlayer answers true, here without a single rule and even though the
  // entity is fixed.
  deadly.setAlwaysEatableByPlayer();
  deadly.setStatic(true);
  EXPECT_TRUE(deadly.canEatPlayer(-1));

  ElementEntity harmless;
  // Eats larger entities only, which updateEatRuleFlag counts as harmless.
  harmless.addEatRuleSimple(4, 3, 0);
  harmless.updateEatRuleFlag();
  EXPECT_FALSE(harmless.canEatPlayer(-1));

  ElementEntity fixed;
  fixed.addEatRuleSimple(1, 3, 0);
  fixed.setStatic(true);
  EXPECT_FALSE(fixed.canEatPlayer(0));
}

// The codes change while an entity is copied. At difficulty 4 a marked rule turns from 4 into 3
// and from 6 into 7; other codes, unmarked rules and lower difficulties keep the code as it is.
TEST_F(EatRulesTest, VeryHardPlayTurnsMarkedDamageIntoKilling) {
  enum { NO_SCREEN = -1 };
  struct Case {
    int difficulty; // NO_SCREEN: no play screen
    bool marked;
    int code, copied;
  } cases[] = {
      {4, true, 4, 3},         {4, true, 6, 7},         {4, true, 3, 3},
      {4, true, 2, 2},         {4, true, 5, 5},         {4, true, 7, 7},
      {4, false, 4, 4},        {4, false, 6, 6},        {3, true, 4, 4},
      {3, true, 6, 6},         {2, true, 4, 4},         {0, true, 6, 6},
      {NO_SCREEN, true, 4, 4}, {NO_SCREEN, true, 6, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + (c.marked ? ", marked" : "") +
                 ", code " + std::to_string(c.code));
    // Made anew for each case and destroyed at its end, so the rows with NO_SCREEN really run
    // without a play screen.
    std::unique_ptr<GameWindow> screen;
    if (c.difficulty != NO_SCREEN) {
      screen.reset(new GameWindow());
      screen->setDifficulty(c.difficulty);
    }
    ElementEntity prototype;
    prototype.addEatRule("player", 1, c.code, c.marked, 0);
    prototype.addEatRuleSimple(1, c.code, 1);
    // The screen and its difficulty must be in place by now, as this is where the code is changed.
    ElementEntity copy(prototype);
    ASSERT_EQ(copy.getEatRules()->getList(0).size(), 1u);
    EXPECT_EQ(copy.getEatRules()->getList(0)[0]->code, c.copied);
    EXPECT_TRUE(copy.getEatRules()->getList(0)[0]->deadlyOnVeryHard == c.marked);
    // Rules on any entity carry no mark.
    EXPECT_EQ(copy.getEatRules()->getList(1)[0]->code, c.code);
    // The prototype keeps its own code.
    EXPECT_EQ(prototype.getEatRules()->getList(0)[0]->code, c.code);
  }
}

// The entity has area 100, between player 0 with 10 and player 1 with 1000, so a size condition
// fits exactly one of them. Index -1 asks about either player, and an index without a player gives
// false. Codes 3 and 7 count as eating, 2 and 4 do not.
TEST_F(EatRulesTest, CanEatPlayerAsksTheRulesTowardsThePlayersOfThePlayScreen) {
  GameWindow screen;
  boost::shared_ptr<RuleEntity> small = boost::make_shared<RuleEntity>();
  boost::shared_ptr<RuleEntity> big = boost::make_shared<RuleEntity>();
  small->putArea(10);
  big->putArea(1000);
  small->putCategory(player);
  big->putCategory(player);
  screen.addPlayer(small);
  screen.addPlayer(big);

  struct Case {
    const char *what;
    int condition, code, list, playerIndex;
    bool expected;
  } cases[] = {
      {"eats smaller: player 1 only", 2, 3, 0, 0, true},
      {"eats smaller: not player 2", 2, 3, 0, 1, false},
      {"eats smaller: either player", 2, 3, 0, -1, true},
      {"eats larger: player 2 only", 4, 3, 1, 1, true},
      {"eats larger: either player", 4, 3, 1, -1, true},
      {"eats larger: not player 1", 4, 3, 1, 0, false},
      {"destroys both", 1, 7, 1, -1, true},
      {"damages only", 1, 4, 0, -1, false},
      {"solid only", 1, 2, 0, -1, false},
      {"no such player", 1, 3, 0, 2, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RuleEntity entity;
    entity.putArea(100);
    entity.addEatRuleForKind("player", c.condition, c.code, false, c.list);
    // updateEatRuleFlag is not called before this, so the answer has to come from the rules and
    // not from a harmless flag set earlier.
    EXPECT_EQ(entity.canEatPlayer(c.playerIndex), c.expected);
  }
}

// The rule would eat anything, but without a GameWindow there are no players to try it on.
TEST_F(EatRulesTest, WithoutAPlayScreenNoPlayerCanBeEaten) {
  RuleEntity entity;
  entity.addEatRuleSimple(1, 3, 0);
  EXPECT_FALSE(entity.canEatPlayer(-1));
}

} // namespace
