#include "entity/ElementEntity.h"

#include "entity/EntityLink.h"

int ElementEntity::getEatRuleResult(ElementEntity *, int) { return 2; }

void ElementEntity::joinLinkGroup() {}

void ElementEntity::leaveLinkGroup() { m_linkGroup.reset(); }
