#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// The clay ocean.
void ElementEntityDefs::buildClayBases(ElementEntityDefs &registry) {
  const int world = 5;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "clay_fish_base", world, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setDensity(1.0f);
    e.setWaterLinearDamping(1.5f);
    e.setColourizeKind(3);
  });
  addBase(registry, "clay_turtle_base", world, [](ElementEntity &e) {
    e.setCoverage(0.65);
    e.setDensity(2.0f);
    e.setWaterLinearDamping(3.0f);
    e.setColour(Colour("5e8c3a"));
  });
  addBase(registry, "clay_hammerhead_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setDensity(1.5f);
    e.setEatRatio(300.0);
    e.addEatRule("player", SMALLER, EAT, false, MOUTH);
    e.addEatRule("clay_fish_base", SMALLER, EAT, false, MOUTH);
  });
  addSubKind(registry, "clay_fish_striped", "clay_fish_base", world, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setColour(Colour("f0a030"));
  });
}
