#include "entity/ElementEntity.h"

double ElementEntity::getMoveModeFactor() const {
  const int mode = getMoveMode();
  return mode == 0 || mode == 5 ? 0.5 : 0.0;
}
