#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// Per-level variants of the undersea world.
void ElementEntityDefs::buildAtlantisVariants(ElementEntityDefs &registry) {
  const int world = 1;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "at_jellyfish_glowing", "at_jellyfish_base", [](ElementEntity &e) {
    e.setColour(Colour("a0ffe0"));
  });
  addVariant(registry, "submarine_yellow", "submarine_base", [](ElementEntity &e) {
    e.setColour(Colour("f0e020"));
  });
}
