#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// The undersea world.
void ElementEntityDefs::buildAtlantisBases(ElementEntityDefs &registry) {
  const int world = 1;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "blue_angelfish_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setDensity(1.0f);
    e.setWaterLinearDamping(1.0f);
    e.setColour(Colour("3a7fd8"));
  });
  addBase(registry, "at_jellyfish_base", world, [](ElementEntity &e) {
    e.setCoverage(0.45);
    e.setDensity(0.9f);
    e.setWaterLinearDamping(4.0f);
    e.addEatRule("player", ALL, DAMAGE, true, BODY);
    e.setDamage(0.15);
  });
  addBase(registry, "submarine_base", world, [](ElementEntity &e) {
    e.setCoverage(0.7);
    e.setDensity(3.0f);
    e.setFixedRotation(true);
  });
  addSubKind(registry, "yellow_angelfish", "blue_angelfish_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setColour(Colour("f0d030"));
  });
}
