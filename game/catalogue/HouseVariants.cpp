#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// Per-level variants of the snowy house world.
void ElementEntityDefs::buildHouseVariants(ElementEntityDefs &registry) {
  const int world = 2;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "beaver_hungry", "beaver_base", [](ElementEntity &e) {
    e.setEatRatio(300.0);
  });
  addVariant(registry, "snowman_melting", "snowman_base", [](ElementEntity &e) {
    e.setColour(Colour("d8e4f0"));
    e.setLifetime(20.0);
  });
}
