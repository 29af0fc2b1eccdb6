#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// Per-level variants of the office world.
void ElementEntityDefs::buildPaperclipVariants(ElementEntityDefs &registry) {
  const int world = 0;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addVariant(registry, "paperclip_red", "paperclip_base", [](ElementEntity &e) {
    e.setColour(Colour("d02828"));
  });
  addVariant(registry, "office_worker_boss", "office_worker_base", [](ElementEntity &e) {
    e.setEatRatio(400.0);
    e.setPoints(200);
  });
  addVariant(registry, "thumb_tack_still", "thumb_tack_base", [](ElementEntity &e) {
    e.setStatic(true);
  });
}
