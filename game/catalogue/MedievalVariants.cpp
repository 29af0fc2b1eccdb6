#include "catalogue/MedievalVariantSteps.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"

// Per-level variants of the medieval world, in their fixed order.
void ElementEntityDefs::buildMedievalVariants(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(4);
  medieval::buildSmallAnimalVariants(registry);
  medieval::buildPeopleVariants(registry);
  medieval::buildBeastVariants(registry);
  medieval::buildObjectVariants(registry);
}
