#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

// The farm and its aliens.
void ElementEntityDefs::buildWorldUfoBases(ElementEntityDefs &registry) {
  const int world = 3;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "uf_cow_base", world, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setDensity(2.0f);
    e.setColourizeKind(6);
  });
  addBase(registry, "uf_pig_base", world, [](ElementEntity &e) {
    e.setCoverage(0.65);
    e.setDensity(1.5f);
  });
  addBase(registry, "uf_chicken_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setDensity(0.6f);
    e.setAirLinearDamping(0.5f);
  });
  addBase(registry, "farmer_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setDensity(1.0f);
    e.setColourizeKind(7);
    e.addEatRule("player", SMALLER, DAMAGE, true, BODY);
  });
  addSubKind(registry, "uf_rooster", "uf_chicken_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setDensity(0.7f);
  });
}
