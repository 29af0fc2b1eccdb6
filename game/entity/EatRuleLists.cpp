#include "entity/EatRuleLists.h"

#include "entity/EatRule.h"

EatRuleLists::EatRuleLists() = default;
EatRuleLists::~EatRuleLists() = default;

EatRuleLists::EatRuleLists(const EatRuleLists &other) {
  for (int list = 0; list < 2; ++list)
    for (const std::unique_ptr<EatRule> &rule : other.m_lists[list])
      m_lists[list].emplace_back(new EatRule(*rule));
}
