#include "entity/control/AffectEntity.h"

#include "entity/EntityAICategories.h"

AffectEntity::AffectEntity() = default;

void AffectEntity::resolveTypeIndex(bool any, const std::string &typeName, int &typeIndex) {
  if (!any)
    typeIndex = EntityAICategories::getInstance()->find(typeName);
}
