#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"

// Per-level variants of the medieval world.
void ElementEntityDefs::buildMedievalVariants(ElementEntityDefs &) {
  EatenEntityDefs::getInstance()->setCurrentWorld(4);
}
