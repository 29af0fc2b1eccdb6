/*
 * Tests one affect rule against a pair of entities, comparing the category index that
 * resolveTypeIndex looked up beforehand, so that matching needs no search by name.
 */
#include "entity/control/AffectEntity.h"

#include "entity/ElementEntity.h"
#include "entity/EntityAICategories.h"
#include "entity/control/SizeCondition.h"

AffectEntity::AffectEntity() = default;

void AffectEntity::resolveTypeIndex(bool any, const std::string &typeName, int &typeIndex) {
  if (!any)
    typeIndex = EntityAICategories::getInstance()->find(typeName);
}

bool AffectEntity::matches(const ElementEntity &owner, const ElementEntity &other) const {
  if (!any && typeIndex != other.getAICategory())
    return false;
  return entitySizeConditionHolds(relation, owner, other);
}
