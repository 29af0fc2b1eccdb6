#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

// Per-level variants of the farm, and a kind first met in them.
void ElementEntityDefs::buildWorldUfoVariants(ElementEntityDefs &registry) {
  const int world = 3;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "uf_cow_spotted", "uf_cow_base", [](ElementEntity &e) {
    e.setColourizeKind(8);
  });
  addVariant(registry, "farmer_angry", "farmer_base", [](ElementEntity &e) {
    e.setDamage(0.3);
  });
  addBase(registry, "uf_goat_base", world, [&registry](ElementEntity &e) {
    // Made after the geometry file is read: it takes the pig's outline.
    if (ElementEntity *pig = registry.findPointer("uf_pig_base"))
      e.copyShapesFrom(*pig);
    e.setCoverage(0.55);
    e.setDensity(1.2f);
  });
}
