#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// The clay flying-saucer levels.
void ElementEntityDefs::buildClayUfoBases(ElementEntityDefs &registry) {
  const int world = 6;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "clay_dung_beetle_base", world, [](ElementEntity &e) {
    e.setCoverage(0.55);
    e.setDensity(1.2f);
    e.setFriction(0.6f);
  });
  addBase(registry, "clay_cactus_base", world, [](ElementEntity &e) {
    e.setCoverage(0.35);
    e.setStatic(true);
    e.addEatRule("player", ALL, DAMAGE, true, BODY);
    e.setDamage(0.2);
  });
  addBase(registry, "clay_cowboy_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setDensity(1.1f);
    e.setColourizeKind(2);
  });
  addSubKind(registry, "clay_dung_ball", "clay_dung_beetle_base", world, [](ElementEntity &e) {
    e.setCoverage(0.75);
    e.setDensity(2.0f);
    e.setRestitution(0.3f);
    e.setColour(Colour("6b4a2a"));
  });
}
