#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

// The medieval world.
void ElementEntityDefs::buildMedievalBases(ElementEntityDefs &registry) {
  const int world = 4;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "me_sheep_base", world, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setDensity(1.0f);
    e.setFriction(0.4f);
  });
  addBase(registry, "male_peasant_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setDensity(1.0f);
    e.setColourizeKind(4);
  });
  addBase(registry, "knight_base", world, [](ElementEntity &e) {
    e.setCoverage(0.45);
    e.setDensity(2.5f);
    e.addEatRule("player", SMALLER, DAMAGE, true, BODY);
    e.setDamage(0.25);
  });
  addBase(registry, "me_tree_base", world, [](ElementEntity &e) {
    e.setCoverage(0.5);
    e.setStatic(true);
  });
  addSubKind(registry, "female_peasant", "male_peasant_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setColourizeKind(5);
  });
}
