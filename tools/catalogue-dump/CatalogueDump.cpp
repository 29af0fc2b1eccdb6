/*
 * Flattens each prototype of a registry into one line of text whose fields are parted by " | ".
 * describeAll walks the registry's names and hands each prototype to describe, which joins the
 * plain fields itself and leaves the rule lists and controllers to the helpers above it. The
 * helpers only read and return fresh strings, so no state carries over from one line to the next.
 */
#include "CatalogueDump.h"

#include <cstdio>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/EntityController.h"
#include "entity/control/SizeCondition.h"

namespace catalogueDump {

namespace {

// The rule files' names, but a condition that never holds reads "never".
std::string conditionName(int condition) {
  const std::string name = sizeConditionToName(condition);
  return name == "none" ? "never" : name;
}

// The type is the index into the table, so the order of the names matters and the bound of 12 has
// to change with their number; types outside it read "unknown".
const char *controllerName(int type) {
  static const char *const kNames[] = {"attack",     "avoid",           "evade",
                                       "greygoo",    "movedirection",   "pathfollow",
                                       "pointlist",  "unused",          "randomarea",
                                       "continuedirection", "scriptablegoto", "stationary"};
  return type >= 0 && type < 12 ? kNames[type] : "unknown";
}

// %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", 1234567 gives
// "1.23457e+06".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

// Null lists give an empty string, so the field's label still shows with nothing after it.
std::string rules(const EatRuleLists *lists, int list) {
  std::string out;
  if (!lists)
    return out;
  for (const std::unique_ptr<EatRule> &rule : lists->getList(list)) {
    if (!out.empty())
      out += ", ";
    // An any-type rule with condition "none", code 3 and the very hard flag reads "any never 3
    // (h)".
    out += (rule->any ? std::string("any") : rule->typeName) + " " + conditionName(rule->condition) +
           " " + std::to_string(rule->code) + (rule->deadlyOnVeryHard ? " (h)" : "");
  }
  return out;
}

std::string controllers(const ElementEntity &e) {
  std::string out;
  for (int i = 0; i < e.getNumControllers(); ++i) {
    const EntityController *c = e.getController(i);
    if (!out.empty())
      out += "; ";
    out += std::string(controllerName(c->getType())) + " speed " + number(c->getSpeed()) +
           " accel " + number(c->getAccel()) + " dist " + number(c->getBaseAffectDist());
    if (c->isSpeedVariationOn())
      out += " variation " + number(c->getSpeedVariationPercent());
    out += " [";
    // Reset for each controller, since out already holds text here and cannot tell whether a comma
    // is due.
    bool first = true;
    for (const boost::shared_ptr<AffectEntity> &rule : c->getAffectRules()) {
      out += first ? "" : ", ";
      first = false;
      out += std::string(rule->affect ? "affect " : "dont ") +
             (rule->any ? std::string("any") : rule->typeName) + " " + conditionName(rule->relation);
    }
    out += "]";
  }
  return out;
}

} // namespace

std::string describe(const ElementEntity &e) {
  const int kind = e.getEatenKindIndex();
  // A kind without a definition yields null, and the line then shows the index alone.
  boost::shared_ptr<EatenEntityDef> def = EatenEntityDefs::getInstance()->get(kind);
  std::string line = e.getDefinitionName();
  line += " | " + e.getTypeName();
  line += " | kind " + std::to_string(kind) + (def ? " " + def->getName() : std::string(""));
  line += " | world " + std::to_string(e.getWorldIndex());
  line += std::string(" | ") + (e.isStatic() ? "static" : "dynamic");
  line += " | body: " + rules(e.getEatRules(), 0);
  line += " | mouth: " + rules(e.getEatRules(), 1);
  line += " | controllers: " + controllers(e);
  return line;
}

std::vector<std::string> describeAll(const ElementEntityDefs &registry) {
  std::vector<std::string> lines;
  for (const std::string &name : registry.getNames())
    lines.push_back(describe(*registry.findPointer(name)));
  return lines;
}

} // namespace catalogueDump
