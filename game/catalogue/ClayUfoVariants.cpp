/*
 * Registers the per-level variants of the clay saucer world, each a copy of a base from
 * buildClayUfoBases with its own callback. A callback adds the rules for named kinds first, then
 * the passive body rule, and last, for kinds that flee, an evade controller. Every variant here
 * gets the passive rule. What changes between levels is mainly who bites the player, what is eaten
 * and how fast a kind flees.
 */
#include <string>

#include "catalogue/CatalogueSupport.h"
#include "catalogue/ControllerTemplates.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerEvade.h"

using namespace catalogue;

namespace {

// Flees larger players; a speed variation of 0 leaves it off.
void addEvade(ElementEntity &e, double speed, double accel, double variation = 0.0) {
  // The 300 is the same for every fleeing kind here; speed and acceleration vary. The fly and the
  // birds use an acceleration of four times the speed (3 and 12), the dragonflies twice (3 and 6),
  // the farm animals at least twenty times (2.5 and 50).
  ControllerEvade *controller = evade(speed, accel, 300);
  if (variation > 0.0)
    controller->setSpeedVariation(variation);
  e.addController(controller);
}

// Its body is passive to every kind: only an eater eats it.
void passive(ElementEntity &e) { e.addEatRuleSimple(ALL, PASS_THROUGH, BODY); }

// A farm animal the saucer may lift: buoyant, not wedged by its booster.
void liftable(ElementEntity &e, double growthValue) {
  // The same force as on the loose dung face. Fleeing, biting and the passive rule are left to the
  // caller.
  e.addPointForce(2000, 0);
  e.setMonitorFlag(true);
  e.setFeedFactor(growthValue);
}

} // namespace

void ElementEntityDefs::buildClayUfoVariants(ElementEntityDefs &registry) {
  // The current world is state on a shared instance, so it is set before the first variant, with
  // the same number as in buildClayUfoBases.
  EatenEntityDefs::getInstance()->setCurrentWorld(6);

  addVariant(registry, "clay_dung_face_static", "clay_dung_face_base", [](ElementEntity &e) {
    e.setStatic(true);
    passive(e);
  });
  addVariant(registry, "clay_dung_face_gravity", "clay_dung_face_base", [](ElementEntity &e) {
    // A loose, buoyant lump although its base lies still.
    e.addPointForce(2000, 0);
    // Static must be switched off explicitly, because lying() turned it on for the base.
    e.setFriction(0.2f);
    e.setFixedRotation(true);
    e.setStatic(false);
    passive(e);
  });
  addVariant(registry, "clay_dung_static", "clay_dung_base", [](ElementEntity &e) {
    e.setStatic(true);
    passive(e);
  });
  addVariant(registry, "clay_worm_static", "clay_worm_base", [](ElementEntity &e) {
    e.setStatic(true);
    passive(e);
  });
  addVariant(registry, "clay_yellow_fly_clayufo1_1", "clay_yellow_fly_base", [](ElementEntity &e) {
    e.setFeedFactor(2);
    // Two rules for the same player on different lists: the body is solid and the mouth bites.
    // Both need a smaller player; for a larger one the passive rule is what remains on the body.
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.addEatRule("player", SMALLER, DAMAGE, NO_SWAP, MOUTH);
    e.setDamage(1);
    passive(e);
    addEvade(e, 3, 12);
  });
  for (const char *name : {"clay_dragonfly_clayufo1_1", "clay_dragonfly_clayufo1_2"}) {
    // Compared as std::string, since == on two char pointers would compare addresses. The result
    // is captured by value, so the callback does not depend on the loop variable.
    const bool first = std::string(name) == "clay_dragonfly_clayufo1_1";
    addVariant(registry, name, "clay_dragonfly_base", [first](ElementEntity &e) {
      e.addEatRule("clay_yellow_fly_base", ALL, EAT, NO_SWAP, MOUTH);
      e.addEatRule("player", SMALLER, DAMAGE, SWAP, MOUTH);
      // ALL keeps the body solid for a player of any size, while the bite above still needs a
      // smaller one.
      e.addEatRule("player", ALL, SOLID, NO_SWAP, BODY);
      e.setDamage(1);
      passive(e);
      if (first)
        addEvade(e, 1.5, 3);
      else
        addEvade(e, 3, 6);
    });
  }
  // No rules for the player or for prey: it just flees, at the pace of clayufo1_2.
  addVariant(registry, "clay_dragonfly_clayufo1_3", "clay_dragonfly_base", [](ElementEntity &e) {
    passive(e);
    addEvade(e, 3, 6);
  });
  addVariant(registry, "clay_swallow_clayufo1_2", "clay_swallow_base", [](ElementEntity &e) {
    e.setEatRatio(20);
    e.addEatRule("clay_dragonfly_base", SMALLER, EAT, SWAP, MOUTH);
    e.addEatRule("clay_worm_base", SMALLER, EAT, SWAP, MOUTH);
    e.addEatRule("player", SMALLER, DAMAGE, SWAP, MOUTH);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.setDamage(1);
    passive(e);
    addEvade(e, 2, 8);
  });
  // Unlike clayufo1_2 it has no rules for the player or the worm, and it flees twice as fast: 4
  // instead of 2.
  addVariant(registry, "clay_swallow_clayufo1_3", "clay_swallow_base", [](ElementEntity &e) {
    e.setFeedFactor(3);
    e.addEatRule("clay_dragonfly_base", SMALLER, EAT, SWAP, MOUTH);
    passive(e);
    addEvade(e, 4, 16);
  });
  addVariant(registry, "clay_blue_jay_clayufo1_4", "clay_blue_jay_base", [](ElementEntity &e) {
    e.addEatRule("player", SMALLER, DAMAGE, SWAP, MOUTH);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.setDamage(1);
    passive(e);
    addEvade(e, 2.5, 10);
  });
  addVariant(registry, "clay_blue_jay_clayufo1_5", "clay_blue_jay_base", [](ElementEntity &e) {
    e.setDamage(1);
    passive(e);
    addEvade(e, 4, 16);
  });
  addVariant(registry, "clay_chicken_clayufo1_4", "clay_chicken_base", [](ElementEntity &e) {
    liftable(e, 1.5);
    e.addEatRule("player", SMALLER, DAMAGE, NO_SWAP, MOUTH);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.createRepulsor();
    e.setDamage(1);
    passive(e);
    addEvade(e, 2.5, 50, 15);
  });
  // Solid to a smaller player but without the mouth rule of clayufo1_4, so it does not bite, and
  // it flees at double the speed.
  addVariant(registry, "clay_chicken_clayufo1_5", "clay_chicken_base", [](ElementEntity &e) {
    liftable(e, 2);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.createRepulsor();
    passive(e);
    addEvade(e, 5, 100, 15);
  });
  addVariant(registry, "clay_pig_clayufo1_4", "clay_pig_base", [](ElementEntity &e) {
    liftable(e, 2);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.createRepulsor();
    passive(e);
    addEvade(e, 3.5, 80, 15);
  });
  // The one farm animal here that neither flees nor gets a repulsor.
  addVariant(registry, "clay_pig_dung1_1", "clay_pig_base", [](ElementEntity &e) {
    liftable(e, 0.2);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    passive(e);
  });
  addVariant(registry, "clay_cow_clayufo1_5", "clay_cow_base", [](ElementEntity &e) {
    liftable(e, 0.3);
    e.addEatRule("player", SMALLER, SOLID, NO_SWAP, BODY);
    e.createRepulsor();
    passive(e);
    addEvade(e, 1.5, 35, 15);
  });
  addVariant(registry, "clay_sun_smile_clayufo1_5", "clay_sun_smile_base", [](ElementEntity &e) {
    e.setFeedFactor(3);
    e.setStatic(true);
    passive(e);
  });
}
