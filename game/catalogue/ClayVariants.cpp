#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

// Per-level variants of the clay ocean.
void ElementEntityDefs::buildClayVariants(ElementEntityDefs &registry) {
  const int world = 5;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "clay_fish_fast", "clay_fish_base", [](ElementEntity &e) {
    e.setWaterLinearDamping(0.8f);
    e.setMaxTurnRate(720.0);
  });
  addVariant(registry, "clay_turtle_sleeping", "clay_turtle_base", [](ElementEntity &e) {
    e.setStatic(true);
  });
}
