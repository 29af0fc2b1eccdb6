#include "entity/control/EntityController.h"

#include "entity/control/AffectEntity.h"

EntityController::EntityController() = default;
EntityController::~EntityController() = default;

EntityController *EntityController::clone() const { return new EntityController(*this); }

void EntityController::resolveAffectRules() {
  for (const boost::shared_ptr<AffectEntity> &rule : m_rules)
    rule->resolveTypeIndex();
}
