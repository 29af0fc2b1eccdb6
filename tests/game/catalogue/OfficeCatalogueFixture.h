/*
 * Gives each catalogue test a freshly built registry of entity prototypes and the helpers to
 * question it. A test looks a prototype up by name, or clones it and sets an area, and then reads
 * its settings or asks one clone for the eat-rule code it shows another. Indices of eatable kinds
 * and categories live in singletons outside the registry, so these are deleted around each build.
 * The row helper turns a prototype's rules and controllers into one line of text that can be
 * compared with a stored string.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/EntityController.h"
#include "game/world/ShapeTestSupport.h"
#include "play/GameWindow.h"

// The whole catalogue, built without a geometry file, and a one-line
// description of a definition for golden rows.
class OfficeCatalogueTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    // Cleared before the build, because the definitions number their kinds and categories in these
    // singletons: leftovers from another test would shift the indices that the tests compare with
    // table positions.
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    registry.reset(new ElementEntityDefs(ElementEntityDefs::catalogueBaseBuilders(),
                                         ElementEntityDefs::catalogueVariantBuilders(),
                                         path("none.xml")));
  }
  void TearDown() override {
    // The registry goes first, so its prototypes are released while the singletons they refer to
    // by index still exist.
    registry.reset();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    ShapeFileTest::TearDown();
  }

  boost::shared_ptr<ElementEntity> def(const std::string &name) const {
    boost::shared_ptr<ElementEntity> found = registry->find(name);
    // Not fatal: null still goes back to the caller, so check the result first where a name may be
    // missing.
    EXPECT_TRUE(found) << name;
    return found;
  }

  // A placed copy at that area.
  boost::shared_ptr<ElementEntity> placed(const std::string &name, double area) const {
    // Unlike def, an unknown name records no failure here; the caller has to handle the null.
    boost::shared_ptr<ElementEntity> prototype = registry->find(name);
    if (!prototype)
      return prototype;
    boost::shared_ptr<ElementEntity> copy = prototype->cloneShared();
    copy->setArea(area);
    return copy;
  }

  // What a placed copy made at a difficulty answers another placed copy
  // (-1 for a missing definition).
  int ruleCode(int difficulty, const char *owner, double ownerArea, const char *other, double otherArea,
               int list) const {
    // Never passed on, yet needed: the answer depends on the difficulty set here, so the window
    // has to stay alive until getEatRuleResult has run.
    GameWindow screen;
    screen.setDifficulty(difficulty);
    boost::shared_ptr<ElementEntity> a = placed(owner, ownerArea);
    boost::shared_ptr<ElementEntity> b = placed(other, otherArea);
    if (!a || !b)
      return -1;
    return a->getEatRuleResult(b.get(), list);
  }

  // One row of a table of placed copies against each other.
  struct RuleCase {
    const char *what;
    const char *owner;
    double ownerArea;
    const char *other;
    double otherArea;
    int list, difficulty, code;
  };
  void expectRuleCodes(const std::vector<RuleCase> &cases) const {
    for (const RuleCase &c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(ruleCode(c.difficulty, c.owner, c.ownerArea, c.other, c.otherArea, c.list), c.code);
    }
  }

  std::string kindName(const ElementEntity &e) const {
    boost::shared_ptr<EatenEntityDef> kind = EatenEntityDefs::getInstance()->get(e.getEatenKindIndex());
    return kind ? kind->getName() : "-";
  }

  static std::string conditionName(int condition) {
    static const char *const names[] = {"?", "all", "smaller", "smallerequal", "larger", "largerequal"};
    // Valid conditions are 1 to 5, so 2 gives smaller, while 0 or 6 gives a question mark instead
    // of reading outside the array.
    return condition >= 1 && condition <= 5 ? names[condition] : names[0];
  }

  static std::string controllerName(int type) {
    switch (type) {
    case EntityController::TYPE_ATTACK:
      return "Attack";
    case EntityController::TYPE_AVOID:
      return "Avoid";
    case EntityController::TYPE_EVADE:
      return "Evade";
    case EntityController::TYPE_CONTINUE_DIRECTION:
      return "Continue";
    case EntityController::TYPE_SCRIPTABLE_GO_TO:
      return "GoTo";
    default:
      return "type" + std::to_string(type);
    }
  }

  // name | category | eatable kind | world | body | list 0 | list 1 | controllers
  std::string row(const std::string &name) const {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    if (!e)
      return "missing " + name;
    std::ostringstream out;
    out << name << " | " << e->getTypeName() << " | " << kindName(*e) << " | "
        << e->getWorldIndex() << " | " << (e->isStatic() ? "static" : "dynamic");
    // Rules are printed in stored order as type/condition/code, with h for those marked
    // deadlyOnVeryHard: player/smaller/4h is code 4 toward a smaller player, marked.
    for (int list = 0; list < 2; ++list) {
      out << " | L" << list << ":";
      for (const std::unique_ptr<EatRule> &r : e->getEatRules()->getList(list))
        out << " " << (r->any ? std::string("*") : r->typeName) << "/" << conditionName(r->condition)
            << "/" << r->code << (r->deadlyOnVeryHard ? "h" : "");
    }
    out << " |";
    for (int i = 0; i < e->getNumControllers(); ++i) {
      EntityController *c = e->getController(i);
      // Speed, acceleration and distance come before the affect rules, as in Attack
      // 2.5/10/1000[+player/smaller]; a minus marks a rule whose affect is false.
      out << " " << controllerName(c->getType()) << " " << c->getSpeed() << "/" << c->getAccel()
          << "/" << c->getBaseAffectDist() << "[";
      bool first = true;
      for (const boost::shared_ptr<AffectEntity> &rule : c->getAffectRules()) {
        out << (first ? "" : ",") << (rule->affect ? "+" : "-")
            << (rule->any ? std::string("*") : rule->typeName) << "/" << conditionName(rule->relation);
        first = false;
      }
      out << "]";
    }
    return out.str();
  }

  // The office world's kinds and variants apart (its shots are neither).
  void officeNames(std::vector<std::string> &kinds, std::vector<std::string> &variants) const {
    for (const std::string &name : registry->getNames()) {
      boost::shared_ptr<ElementEntity> e = registry->find(name);
      if (e->getWorldIndex() != 0 || e->isPlayer())
        continue;
      // Tested before the kind index, so that a variant of a shot, whose index is -1, still lands
      // among the variants; a shot that is no variant goes into neither list.
      if (e->isVariant())
        variants.push_back(name);
      else if (e->getEatenKindIndex() != -1) // not a shot
        kinds.push_back(name);
    }
  }

  std::unique_ptr<ElementEntityDefs> registry;
};
