/*
 * Checks what a controller writes into its XML element: its numbers, its affect rules, and the
 * changes to them that depend on the level's name and the owner. A test builds a controller of
 * some type on the fixture's owner, gives it settings or rules, and exports it through writeXML
 * or, for the rules alone, writeAffectRulesXML. The helpers then read the element back into plain
 * values, so the expectations look at the exported form rather than the controller's state. The
 * owner's name and width feed into the result, so both are set before the export.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/control/AffectEntity.h"
#include "game/entity/control/TestController.h"

namespace {

// A rule child read back: its element name and attributes.
struct Child {
  // The has flags tell an absent attribute from one that merely holds the default: a rule for a
  // named kind carries no "all", and a rule for everything carries no "entitydef".
  std::string name, entitydef, condition;
  bool all = false;
  bool hasAll = false, hasEntitydef = false;
};

// Rewinds the child cursor first, so one element can be read several times; the test of the extra
// rules reads it through names and then again directly. The walk stops at the first invalid child,
// which makes an element without children an empty list.
std::vector<Child> children(XmlElement &element) {
  std::vector<Child> out;
  element.resetChildCursor();
  for (XmlElement c = element.nextChildAny(); c.isValid(); c = element.nextChildAny()) {
    Child child;
    child.name = c.getName();
    // The getters return 0 when they found the attribute, so comparing with 0 records its
    // presence.
    child.hasAll = c.getBool("all", child.all) == 0;
    child.hasEntitydef = c.getString("entitydef", child.entitydef) == 0;
    c.getString("condition", child.condition);
    out.push_back(child);
  }
  return out;
}

// Keeps the order of the children, because the callers compare the order of the rules as well as
// their names.
std::vector<std::string> names(XmlElement &element) {
  std::vector<std::string> out;
  for (const Child &c : children(element))
    out.push_back(c.entitydef);
  return out;
}

// A missing attribute fails the test under its own name, yet the function goes on and returns: a
// fatal ASSERT is not possible in a function that returns a value. The start value is a number
// that no test here expects.
double attribute(const XmlElement &element, const char *name) {
  double value = -12345.0;
  EXPECT_EQ(element.getDouble(name, value), 0) << name;
  return value;
}

class ControllerXmlExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    owner.setName("frog_lab1", false);
    owner.setWidth(40.0);
  }
  // The controller is given a pointer to the fixture's owner, so the owner must outlive it. It
  // does, as the tests hold their controllers in local pointers that end before the fixture.
  boost::shared_ptr<TestController> controllerOfType(int type) {
    boost::shared_ptr<TestController> c = boost::make_shared<TestController>(0.0, type);
    c->setEntity(&owner);
    return c;
  }

  ElementEntity owner;
};

TEST_F(ControllerXmlExportTest, TheNumbersAreWrittenWithSpeedsInLevelUnits) {
  boost::shared_ptr<TestController> c = controllerOfType(EntityController::TYPE_ATTACK);
  c->setUpdatePeriod(0.3, 0.3);
  c->setSpeed(2.5);
  c->setAccel(12.0);
  c->setAffectDist(300.0);
  c->setFirstAffectDist(150.0);
  c->setPriority(3.0);
  c->setFirstPriority(4.0);
  XmlElement element("controller");
  c->writeXML(element, "some_level");
  EXPECT_DOUBLE_EQ(attribute(element, "updateperiod"), 0.3);
  EXPECT_DOUBLE_EQ(attribute(element, "speed"), 100.0);
  EXPECT_DOUBLE_EQ(attribute(element, "accel"), 480.0);
  EXPECT_DOUBLE_EQ(attribute(element, "affectdist"), 300.0);
  EXPECT_DOUBLE_EQ(attribute(element, "firstaffectdist"), 150.0);
  EXPECT_DOUBLE_EQ(attribute(element, "priority"), 3.0);
  EXPECT_DOUBLE_EQ(attribute(element, "firstpriority"), 4.0);
}

// Level, owner and controller type choose the factors together. An evading frog_lab1 gets 0.8 on
// lab2a, so 0.8 * 40 = 32 is written, but 2.0 on lab2b, and when avoiding on lab2a it gets 0.5.
// The rows with 2.0 and 10.0 differ from another row in just the level or the owner, which shows
// that neither may be ignored.
TEST_F(ControllerXmlExportTest, SomeCreaturesGetFixedSpeedFactorsOnTheirLevels) {
  struct Case {
    const char *level, *owner;
    int type;
    double speed, accel; // factors of the width
  } cases[] = {
      {"lab2a", "frog_lab1", EntityController::TYPE_EVADE, 0.8, 3.6},
      {"lab2a", "frog_lab1", EntityController::TYPE_AVOID, 0.5, 2.0},
      {"lab2a", "rat_lab1", EntityController::TYPE_EVADE, 2.0, 10.0},
      {"lab2b", "frog_lab1", EntityController::TYPE_EVADE, 2.0, 10.0},
      {"dino4", "bambiraptor_dino1", EntityController::TYPE_ATTACK, 1.0, 4.0},
      {"dino4", "bambiraptor_dino1", EntityController::TYPE_RANDOM_AREA, 0.9, 3.8},
      {"dinotrex1a", "tyrannosaurus_dino2", EntityController::TYPE_ATTACK, 0.65, 2.4},
      {"dinotrex1a", "struthiomimus_dino3", EntityController::TYPE_EVADE, 1.5, 6.0},
      {"dinotrex1a", "bambiraptor_dino1", EntityController::TYPE_ATTACK, 2.0, 10.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.level << " " << k.owner << " " << k.type);
    owner.setName(k.owner, false);
    boost::shared_ptr<TestController> c = controllerOfType(k.type);
    XmlElement element("controller");
    c->writeXML(element, k.level);
    EXPECT_DOUBLE_EQ(attribute(element, "speed"), 40.0 * k.speed);
    EXPECT_DOUBLE_EQ(attribute(element, "accel"), 40.0 * k.accel);
  }
}

// The order written is not the order added. Named rules stand before the rules for everything, and
// within both groups the later one comes first: "fish" was added third and leads, "rock" follows,
// then the rule added fourth and last the one added first. The condition codes 1, 2 and 5 become
// "all", "smaller" and "largerequal".
TEST_F(ControllerXmlExportTest, EachRuleBecomesAnAffectOrDontAffectChild) {
  boost::shared_ptr<TestController> c = controllerOfType(EntityController::TYPE_ATTACK);
  c->addAffectAll(1);
  c->addDontAffectName("rock");
  c->addAffect("fish", 2);
  c->addDontAffectAll(5);
  XmlElement element("controller");
  c->writeXML(element, "some_level");
  const std::vector<Child> got = children(element);
  // Fatal, because the lines below index four entries.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].name, "affect");
  EXPECT_EQ(got[0].entitydef, "fish");
  EXPECT_EQ(got[0].condition, "smaller");
  EXPECT_FALSE(got[0].hasAll);
  EXPECT_EQ(got[1].name, "dontaffect");
  EXPECT_EQ(got[1].entitydef, "rock");
  EXPECT_EQ(got[1].condition, "all");
  EXPECT_EQ(got[2].name, "dontaffect");
  EXPECT_TRUE(got[2].hasAll && got[2].all);
  EXPECT_FALSE(got[2].hasEntitydef);
  EXPECT_EQ(got[2].condition, "largerequal");
  EXPECT_EQ(got[3].name, "affect");
  EXPECT_TRUE(got[3].all);
  EXPECT_EQ(got[3].condition, "all");
}

// Some names match whole and others by their beginning. On dino3 "leaf" is dropped but "leaf2"
// stays, while on dino4 "butterfly1_a" goes although it is longer than the kind's name. "goo"
// becomes "greygoo" even on a level without renames of its own.
TEST_F(ControllerXmlExportTest, RuleNamesAreRenamedOrDroppedPerLevel) {
  struct Case {
    const char *level, *name, *written; // null: dropped
  } cases[] = {
      {"any_level", "goo", "greygoo"},
      {"any_level", "goo2", "goo2"},
      {"any_level", "rat_big", "rat_big"},
      {"lab1c", "rat_big", "rat_lab1"},
      {"lab1c", "simon_a", "simon_lab1"},
      {"lab1c", "goo", "greygoo"},
      {"dino3", "larva2", "larva_dino1"},
      {"dino3", "grasshopper_x", "grasshopper_dino2"},
      {"dino3", "shrew_base", "cimolestes_dino1"},
      {"dino3", "feather2", nullptr},
      {"dino3", "leaf", nullptr},
      {"dino3", "leaf2", "leaf2"},
      {"dino4", "bambiraptor_x", "bambiraptor_dino1"},
      {"dino4", "shrew_base2", "cimolestes_dino2"},
      {"dino4", "shrew", "shrew"},
      {"dino4", "butterfly1_a", nullptr},
      {"dino4", "butterfly2", nullptr},
      {"dino4", "butterfly3", "butterfly3"},
      {"dino4", "dragonfly_b", nullptr},
      {"dinotrex1a", "tyrannosaurus", "tyrannosaurus_dino2"},
      {"dino6", "bambiraptor_x", nullptr},
      {"dino6", "nothronychus", nullptr},
      {"dino6", "sheddedskin1", nullptr},
      {"dino6", "nanotyrannus_b", nullptr},
      {"dino6", "styracosaurus_a", "styracosaurus_dino1"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.level << " " << k.name);
    boost::shared_ptr<TestController> c = controllerOfType(EntityController::TYPE_ATTACK);
    c->addAffectName(k.name);
    // A second rule that no level touches shows that dropping or renaming one rule leaves its
    // neighbour alone.
    c->addAffectName("keep");
    XmlElement element("controller");
    c->writeAffectRulesXML(element, k.level);
    // The later named rule goes in front.
    std::vector<std::string> expected = {"keep"};
    if (k.written)
      expected.push_back(k.written);
    EXPECT_EQ(names(element), expected);
  }
}

// The extra rules follow the controller's own. The last three rows have none, and each misses the
// match by one thing: the type, the owner or the level.
TEST_F(ControllerXmlExportTest, AvoidControllersWriteTheLevelsExtraRulesWithoutKeepingThem) {
  const std::vector<std::string> candies = {"candy_pink",  "candy_purple", "candy_orange",
                                            "candy_yellow", "candy_brown", "candy_blue",
                                            "candy_green", "candy_red"};
  struct Case {
    const char *level, *owner;
    int type;
    std::vector<std::string> extra;
  } cases[] = {
      {"lab1b", "rat_lab1", EntityController::TYPE_AVOID, candies},
      {"dino3", "cimolestes_dino1", EntityController::TYPE_AVOID, {"greygoo"}},
      {"dinotrex1a", "tyrannosaurus_dino2", EntityController::TYPE_AVOID, {"tree_birch"}},
      {"lab1b", "rat_lab1", EntityController::TYPE_EVADE, {}},
      {"lab1b", "frog_lab1", EntityController::TYPE_AVOID, {}},
      {"dino3", "rat_lab1", EntityController::TYPE_AVOID, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.level << " " << k.owner << " " << k.type);
    owner.setName(k.owner, false);
    boost::shared_ptr<TestController> c = controllerOfType(k.type);
    c->addAffectName("own");
    std::vector<std::string> expected = {"own"};
    expected.insert(expected.end(), k.extra.begin(), k.extra.end());
    // A second export writes the same and the controller keeps its rule.
    for (int round = 0; round < 2; ++round) {
      // A fresh element for each round, so that rules from the first export cannot be counted in
      // the second.
      XmlElement element("controller");
      c->writeXML(element, k.level);
      EXPECT_EQ(names(element), expected) << round;
      for (const Child &child : children(element)) {
        EXPECT_EQ(child.name, "affect");
        EXPECT_EQ(child.condition, "all");
      }
      // The extras exist in the element alone: for the candies nine children are written while the
      // controller still holds one rule. Were they added to the controller, the second round would
      // write them twice.
      EXPECT_EQ(c->getAffectRules().size(), 1u);
    }
  }
}

} // namespace
