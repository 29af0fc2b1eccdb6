#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// Per-level variants of the clay flying-saucer levels.
void ElementEntityDefs::buildClayUfoVariants(ElementEntityDefs &registry) {
  const int world = 6;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "clay_cowboy_sheriff", "clay_cowboy_base", [](ElementEntity &e) {
    e.setColourizeKind(0);
    e.setColour(Colour("c09030"));
    e.addEatRule("player", SMALLER, DAMAGE, true, BODY);
  });
}
