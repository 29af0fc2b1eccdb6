#include "entity/ElementEntity.h"

#include "entity/EntityLink.h"

int ElementEntity::getEatRuleResult(ElementEntity *, int) { return 2; }

void ElementEntity::joinLinkGroup() {}

void ElementEntity::leaveLinkGroup() { m_linkGroup.reset(); }

void ElementEntity::addEatRuleForKind(const std::string &, int, int, bool, int) {}
void ElementEntity::addEatRuleSimple(int, int, int) {}
void ElementEntity::resetEatRules() {}
bool ElementEntity::canEatPlayer(int) { return false; }
bool ElementEntity::updateEatRuleFlag() { return false; }
void ElementEntity::resolveRuleNames() {}
void ElementEntity::notifyLinkGroup() {}
void ElementEntity::addEatRule(const std::string &, int, int, bool, int) {}
