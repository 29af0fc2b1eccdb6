#include "catalogue/FarmKinds.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"

// The farm-and-aliens levels' 143 variants, in their fixed order. The guns
// name shots built last: they are looked up only when a gun fires.
void ElementEntityDefs::buildWorldUfoVariants(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(farm::WORLD);
  farm::buildAnimalVariants(registry);
  farm::buildPeopleAndBirdVariants(registry);
  farm::buildAircraftVariants(registry);
  farm::buildCraftVariants(registry);
  farm::buildJetpackVariants(registry);
  farm::buildThingVariants(registry);
}
