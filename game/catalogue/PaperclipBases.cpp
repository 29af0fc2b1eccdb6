#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

// The office world.
void ElementEntityDefs::buildPaperclipBases(ElementEntityDefs &registry) {
  const int world = 0;
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  addBase(registry, "paperclip_base", world, [](ElementEntity &e) {
    e.setCoverage(0.3);
    e.setDensity(0.4f);
    e.setFriction(0.5f);
    e.setColour(Colour("c8ccd2"));
  });
  addBase(registry, "thumb_tack_base", world, [](ElementEntity &e) {
    e.setCoverage(0.4);
    e.setDensity(0.5f);
    e.setColour(Colour("d83a2e"));
    // The point pricks a player that touches it.
    e.addEatRule("player", ALL, DAMAGE, true, BODY);
    e.setDamage(0.1);
  });
  addBase(registry, "office_worker_base", world, [](ElementEntity &e) {
    e.setCoverage(0.45);
    e.setDensity(1.2f);
    e.setFriction(0.3f);
    e.setColourizeKind(1);
    e.setEatRatio(200.0);
    e.addEatRule("player", SMALLER, EAT, false, MOUTH);
    e.addEatRule("paperclip_base", SMALLER, EAT, false, MOUTH);
  });
  addBase(registry, "pc_car_base", world, [](ElementEntity &e) {
    e.setCoverage(0.7);
    e.setDensity(3.0f);
    e.setFriction(0.8f);
    e.setRestitution(0.1f);
    e.addEatRule("player", SMALLER, DAMAGE, true, BODY);
    // Without a strength its hits would hurt without shrinking.
    e.setDamage(0.1);
  });
  addSubKind(registry, "paperclip_gold", "paperclip_base", world, [](ElementEntity &e) {
    e.setCoverage(0.3);
    e.setDensity(0.4f);
    e.setColour(Colour("e8c040"));
    e.setPoints(50);
  });
}
