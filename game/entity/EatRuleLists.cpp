/*
 * Keeps an entity's rules in the order they are tried and answers with the code of the first one
 * that fits. insert fixes that order, resolveTypeIndexes prepares named rules for matching, and
 * evaluate reads them.
 */
#include "entity/EatRuleLists.h"

#include "entity/EatRule.h"
#include "entity/ElementEntity.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/SizeCondition.h"
#include "entity/PlayServices.h"

// Defined here because destroying the unique pointers needs the full EatRule type, which the
// header only declares.
EatRuleLists::EatRuleLists() = default;
EatRuleLists::~EatRuleLists() = default;

EatRuleLists::EatRuleLists(const EatRuleLists &other) {
  PlayServices *screen = PlayServices::get();
  bool veryHard = screen && screen->isVeryHard();
  for (int list = 0; list < 2; ++list)
    for (const std::unique_ptr<EatRule> &rule : other.m_lists[list]) {
      EatRule *copy = new EatRule(*rule);
      // Codes 3 and 7 are not changed again, so copying a copy gives the same rules. Without a
      // screen the codes stay as they are.
      if (veryHard && copy->deadlyOnVeryHard) {
        if (copy->code == 4)
          copy->code = 3;
        else if (copy->code == 6)
          copy->code = 7;
      }
      m_lists[list].emplace_back(copy);
    }
}

void EatRuleLists::insert(EatRule *rule, int list) {
  List &rules = getList(list);
  std::unique_ptr<EatRule> added(rule);
  size_t i = 0;
  for (; i < rules.size(); ++i) {
    const EatRule &existing = *rules[i];
    // A rule for any entity moves past all named rules it meets. With a named rule and then an any
    // rule in the list, a conditional any rule skips the first, stops at the second and lands at
    // index 1.
    if (added->any && !existing.any)
      continue;
    bool bothAny = added->any && existing.any;
    bool otherCategory = !bothAny && added->typeName != existing.typeName;
    if (otherCategory || added->condition != 1)
      break;
  }
  rules.insert(rules.begin() + i, std::move(added));
}

int EatRuleLists::evaluate(const ElementEntity &self, const ElementEntity &other,
                           int list) const {
  // A much bigger entity passes through small fixed things.
  if (!self.isPlayer() && !other.isPlayer() && !self.isStatic() && other.isStatic() &&
      self.getArea() > self.getEatRatio() * other.getArea())
    return 0;
  if (other.getLinkedEntity() == &self || self.getLinkedEntity() == &other)
    return 0;
  // Order decides: the first rule that fits ends the search, even if a later one fits too.
  for (const std::unique_ptr<EatRule> &rule : getList(list)) {
    // An unresolved rule (index -1) must not match an entity without a category.
    bool kindMatches =
        rule->any || (rule->typeIndex >= 0 && rule->typeIndex == other.getAICategory());
    if (kindMatches && entitySizeConditionHolds(rule->condition, self, other))
      return rule->code;
  }
  return 2;
}

// Compares names, not indexes, so it works before resolveTypeIndexes. Size conditions are ignored.
bool EatRuleLists::hasPlayerDamageRule() const {
  for (const List &rules : m_lists)
    for (const std::unique_ptr<EatRule> &rule : rules)
      if (rule->typeName == "player" && (rule->code == 4 || rule->code == 6))
        return true;
  return false;
}

// evaluate passes over a named rule while its index is negative, so this has to come before named
// rules can match.
void EatRuleLists::resolveTypeIndexes() {
  for (List &rules : m_lists)
    for (std::unique_ptr<EatRule> &rule : rules)
      AffectEntity::resolveTypeIndex(rule->any, rule->typeName, rule->typeIndex);
}
