#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

// Shots: none of them is an eatable kind.
void ElementEntityDefs::buildProjectileBases(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(-1);
  addProjectile(registry, "crossbow_bolt_proj_base", 4, 2, [](ElementEntity &e) {
    e.setCoverage(0.25);
    e.setDensity(0.5f);
    e.setLifetime(4.0);
    e.setDestroyedOnWallContact();
    e.addEatRule("player", ALL, HIT_AND_VANISH, true, BODY);
    e.setDamage(0.3);
  });
  addProjectile(registry, "uf_laser_air_base", 3, 0, [](ElementEntity &e) {
    e.setCoverage(0.2);
    e.setDensity(0.1f);
    e.setLifetime(2.0);
    e.setPassesWalls();
    e.addEatRule("player", ALL, HIT_AND_VANISH, true, BODY);
    e.setDamage(0.2);
  });
  addProjectile(registry, "rainbowball_proj_base", -1, 1, [](ElementEntity &e) {
    e.setCoverage(0.6);
    e.setDensity(0.3f);
    e.setLifetime(3.0);
    e.addEatRuleSimple(ALL, FRAGILE, BODY);
  });
}
