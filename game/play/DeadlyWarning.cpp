#include "play/DeadlyWarning.h"

void DeadlyWarning::noteDeadlyEntity(ElementEntity *entity, int) {
  if (entity)
    m_noted.push_back(entity);
}
