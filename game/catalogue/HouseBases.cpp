#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// The snowy house world.
void ElementEntityDefs::buildHouseBases(ElementEntityDefs &registry) {
  const int world = 2;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "beaver_base", world, [](ElementEntity &e) {
    e.setCoverage(0.55);
    e.setDensity(1.1f);
    e.addEatRule("house_table_base", SMALLER, EAT, false, MOUTH);
  });
  addBase(registry, "moose_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setDensity(2.0f);
    e.addEatRule("player", SMALLER, DAMAGE, true, BODY);
  });
  addBase(registry, "snowman_base", world, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setDensity(0.8f);
    e.setColour(Colour("f4f8ff"));
  });
  addBase(registry, "house_table_base", world, [](ElementEntity &e) {
    e.setCoverage(0.45);
    e.setDensity(1.5f);
    e.setFriction(0.7f);
  });
  addSubKind(registry, "moose_female", "moose_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setDensity(1.8f);
  });
}
