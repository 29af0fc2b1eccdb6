#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// Per-level variants of the medieval world, and a kind first met in them.
void ElementEntityDefs::buildMedievalVariants(ElementEntityDefs &registry) {
  const int world = 4;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "me_sheep_black", "me_sheep_base", [](ElementEntity &e) {
    e.setColour(Colour("303030"));
  });
  addVariant(registry, "knight_jousting", "knight_base", [](ElementEntity &e) {
    e.setDamage(0.4);
  });
  addBase(registry, "me_chick_base", world, [&registry](ElementEntity &e) {
    // Made after the geometry file is read: it takes the sheep's outline.
    if (ElementEntity *sheep = registry.findPointer("me_sheep_base"))
      e.copyShapesFrom(*sheep);
    e.setCoverage(0.5);
    e.setDensity(0.4f);
    e.setColour(Colour("f8e060"));
  });
}
