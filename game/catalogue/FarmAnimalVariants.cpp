#include "catalogue/FarmKinds.h"
#include "catalogue/FarmVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"

using namespace catalogue;

namespace farm {

namespace {

// The farm animals' pull.
void fall(ElementEntity &e) { pull(e, 2000); }

// Flees a larger player, each copy a little faster or slower.
void animalEvade(ElementEntity &e, double speed, double accel) { evade(e, speed, accel, 300, 15); }

// The usual running animal: bumped by a smaller player, pulled down,
// wedging, keeping from its own kind and fleeing.
void runner(ElementEntityDefs &registry, const char *name, const char *base, double feed,
            double speed, double accel) {
  variant(registry, name, base, [=](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    fall(e);
    wedge(e);
    if (feed > 0)
      e.setFeedFactor(feed);
    e.createRepulsor();
    if (speed > 0)
      animalEvade(e, speed, accel);
  });
}

// A copy that floats up in the beam: nothing on its side, and no pull.
void floating(ElementEntityDefs &registry, const char *name, const char *base) {
  variant(registry, name, base, defaultRule);
}

// A copy carried through walls by a beam.
void beamed(ElementEntityDefs &registry, const char *name, const char *base) {
  variant(registry, name, base, [](ElementEntity &e) {
    defaultRule(e);
    e.setPassesWalls();
  });
}

// A pig, goat or cow that a bullet knocks out of the level.
void shotAnimal(ElementEntityDefs &registry, const char *name, const char *base, double speed,
                double accel) {
  variant(registry, name, base, [=](ElementEntity &e) {
    smallPlayerBody(e);
    vanishOnHit(e, "uf_bullet_air_base");
    defaultRule(e);
    wedge(e);
    fall(e);
    e.createRepulsor();
    animalEvade(e, speed, accel);
  });
}

void chicken(ElementEntityDefs &registry, const char *name, bool pair, bool bullets, double speed,
             double accel) {
  variant(registry, name, "uf_chicken_base", [=](ElementEntity &e) {
    if (pair)
      playerPair(e, false);
    if (bullets)
      vanishOnHit(e, "uf_bullet_air_base");
    defaultRule(e);
    fall(e);
    wedge(e);
    e.createRepulsor();
    e.setDamage(1);
    animalEvade(e, speed, accel);
  });
}

} // namespace

// The hay bales of the stacks level and the farm animals.
void buildAnimalVariants(ElementEntityDefs &registry) {
  variant(registry, "round_hay_stacks1_1", "round_hay_base", [](ElementEntity &e) {
    // It eats smaller players and rectangular bales with its body, and what
    // it eats is gone, not swallowed.
    rule(e, "player", SMALLER, EAT, false, BODY);
    rule(e, "rec_hay_base", SMALLER, EAT, false, BODY);
    fall(e);
    e.setFriction(0.2f);
    e.setDampingPairB(0);
    e.setInstantMeals(true);
  });
  variant(registry, "rec_hay_stacks1_1", "rec_hay_base", [](ElementEntity &e) {
    fall(e);
    e.setFriction(1.0f);
  });
  chicken(registry, "uf_chicken_ufo1_10", true, false, 2, 20);
  chicken(registry, "uf_chicken_ufo1_11", false, false, 4, 24);
  floating(registry, "uf_chicken_ufo1_11nograv", "uf_chicken_base");
  chicken(registry, "uf_chicken_biplaneshoot1_1", true, true, 4, 40);
  variant(registry, "uf_chicken_chicken1_1", "uf_chicken_base", [](ElementEntity &e) {
    defaultRule(e);
    fall(e);
    e.createRepulsor();
    animalEvade(e, 3, 30);
  });
  // It keeps the glide base's own force and counts as a chicken.
  variantCountedAs(registry, "uf_chicken_glide_chicken1_1", "uf_chicken_glide_base",
                   "uf_chicken_base", defaultRule);
  runner(registry, "uf_pig_ufo1_11", "uf_pig_base", 2, 1, 20);
  floating(registry, "uf_pig_ufo1_11nograv", "uf_pig_base");
  shotAnimal(registry, "uf_pig_biplaneshoot1_1", "uf_pig_base", 1.5, 30);
  shotAnimal(registry, "uf_pig_biplaneshoot1_2", "uf_pig_base", 3, 60);
  runner(registry, "uf_pig_cow1_1", "uf_pig_base", 2, 1.5, 30);
  beamed(registry, "uf_pig_beam1_1", "uf_pig_base");
  runner(registry, "goat_ufo1_11", "goat_base", 2, 1.5, 20);
  floating(registry, "goat_ufo1_11nograv", "goat_base");
  variant(registry, "goat_milking1_1", "goat_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setFeedFactor(0.55);
    wedge(e);
    fall(e);
  });
  variant(registry, "goat_goat1_1", "goat_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setFeedFactor(0.6);
    wedge(e);
  });
  variant(registry, "goat_kid_goat1_1", "goat_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setDisplayNameKey("goat_kid_disp");
    wedge(e);
    e.setFeedFactor(0.6);
  });
  runner(registry, "goat_cow1_1", "goat_base", 2, 2, 40);
  beamed(registry, "goat_beam1_1", "goat_base");
  runner(registry, "uf_cow_ufo1_11", "uf_cow_base", 2, 1, 20);
  runner(registry, "uf_cow_ufo1_12", "uf_cow_base", 0, 1, 20);
  runner(registry, "uf_cow_ufo1_13", "uf_cow_base", 0, 1, 20);
  variant(registry, "uf_cow_milking1_1", "uf_cow_base", [](ElementEntity &e) {
    defaultRule(e);
    fall(e);
    wedge(e);
    e.setFeedFactor(0.3);
  });
  shotAnimal(registry, "uf_cow_biplaneshoot1_2", "uf_cow_base", 2, 40);
  runner(registry, "uf_cow_windmill1_1", "uf_cow_base", 0, 1.8, 50);
  runner(registry, "uf_cow_cow1_1", "uf_cow_base", 0, 0, 0);
  variant(registry, "uf_cow_baby_cow1_1", "uf_cow_base", [](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    e.setDisplayNameKey("cow_baby_disp");
    fall(e);
    wedge(e);
    e.createRepulsor();
  });
  beamed(registry, "uf_cow_beam1_1", "uf_cow_base");
}

namespace {

// Heavy and wedging, as the people stand.
void weight(ElementEntity &e) {
  pull(e, 1500);
  wedge(e);
}

void farmEvade(ElementEntity &e, double speed, double accel) { evade(e, speed, accel, 400); }

// A farmer or cowboy of the levels: runs from a larger player, or with no
// speed stands.
void worker(ElementEntityDefs &registry, const char *name, const char *base, double speed,
            double accel) {
  variant(registry, name, base, [=](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    weight(e);
    if (speed > 0)
      farmEvade(e, speed, accel);
  });
}

// A worker that a rolling round bale knocks over; with no default rule its
// body is solid to the rest.
void stacker(ElementEntityDefs &registry, const char *name, const char *base) {
  variant(registry, name, base, [](ElementEntity &e) {
    smallPlayerBody(e);
    vanishOnHit(e, "round_hay_base");
    weight(e);
  });
}

void birdSettings(ElementEntity &e) {
  e.setGoThroughEdge(false);
  e.setDamage(1);
}

ControllerAvoid *birdAvoid(ElementEntity &e, double speed, double accel, bool ignorePlayers) {
  if (ignorePlayers)
    return avoid(e, speed, accel, 0.7, true, {{"player", ALL, false}});
  return avoid(e, speed, accel, 0.7, true);
}

// A bird fleeing a larger player and steering round walls.
void fleeing(ElementEntity &e, double speed, double accel, double distance = 500,
             bool ignorePlayers = false) {
  evade(e, speed, accel, distance);
  birdAvoid(e, speed, accel, ignorePlayers);
}

void eagle(ElementEntityDefs &registry, const char *name, double speed, double accel) {
  variant(registry, name, "golden_eagle_base", [=](ElementEntity &e) {
    playerPair(e, false);
    defaultRule(e);
    birdSettings(e);
    fleeing(e, speed, accel);
  });
}

// A crow with no player rules; feed 0 keeps the base's value.
void shyCrow(ElementEntityDefs &registry, const char *name, const char *hitBy, bool repulsor,
             double feed, double speed, double accel) {
  variant(registry, name, "crow_base", [=](ElementEntity &e) {
    if (hitBy)
      vanishOnHit(e, hitBy);
    defaultRule(e);
    birdSettings(e);
    if (repulsor)
      e.createRepulsor();
    if (feed > 0)
      e.setFeedFactor(feed);
    fleeing(e, speed, accel);
  });
}

} // namespace

// The farmers, cowboys, golden eagles and crows.
void buildPeopleAndBirdVariants(ElementEntityDefs &registry) {
  floating(registry, "farmer_ufo1_11nograv", "farmer_base");
  worker(registry, "farmer_ufo1_11", "farmer_base", 2, 20);
  variantCountedAs(registry, "farmer_milking1_1", "farmer_milking_base", "farmer_base",
                   [](ElementEntity &e) {
                     defaultRule(e);
                     weight(e);
                     e.setFeedFactor(1.7);
                   });
  stacker(registry, "farmer_stacks1_1", "farmer_base");
  worker(registry, "farmer_cow1_1", "farmer_base", 3, 60);
  beamed(registry, "farmer_beam1_1", "farmer_base");
  floating(registry, "cowboy_ufo1_11nograv", "cowboy_base");
  worker(registry, "cowboy_ufo1_11", "cowboy_base", 2, 20);
  stacker(registry, "cowboy_stacks1_1", "cowboy_base");
  worker(registry, "cowboy_cow1_1", "cowboy_base", 3, 60);
  beamed(registry, "cowboy_beam1_1", "cowboy_base");

  eagle(registry, "golden_eagle_ufo1_10", 1.5, 7.5);
  eagle(registry, "golden_eagle_ufo1_11", 3, 15);
  eagle(registry, "golden_eagle_ufo1_12", 5, 25);
  variant(registry, "golden_eagle_biplaneshoot1_1", "golden_eagle_base", [](ElementEntity &e) {
    playerPair(e, false);
    vanishOnHit(e, "uf_bullet_air_base");
    defaultRule(e);
    birdSettings(e);
    // It chases a smaller player, each copy at its own pace, and only chases.
    ControllerAttack *chase = hunter({{"player", SMALLER, true}}, 4, 20);
    chase->setSpeedVariation(25);
    attach(e, chase, 600);
    fleeing(e, 4, 20, 500, true);
  });
  variant(registry, "golden_eagle_biplaneshoot1_2", "golden_eagle_base", [](ElementEntity &e) {
    vanishOnHit(e, "uf_bullet_air_base");
    defaultRule(e);
    birdSettings(e);
    fleeing(e, 6, 30, 500, true);
  });
  variant(registry, "golden_eagle_windmill1_1", "golden_eagle_base", [](ElementEntity &e) {
    playerPair(e, false);
    defaultRule(e);
    e.setSideFacing(true, 50);
    birdSettings(e);
    fleeing(e, 6, 30, 300);
  });
  eagle(registry, "golden_eagle_beam1_1", 5, 25);

  variant(registry, "crow_ufo1_10", "crow_base", [](ElementEntity &e) {
    playerPair(e, false);
    defaultRule(e);
    birdSettings(e);
    fleeing(e, 3, 25);
  });
  shyCrow(registry, "crow_ufo1_11", nullptr, false, 3, 5, 25);
  shyCrow(registry, "crow_jetpack2_1", "uf_laser_air_base", true, 0, 3, 15);
  shyCrow(registry, "crow_jetpack2_2", "uf_laser_air_base", true, 0, 6, 30);
  shyCrow(registry, "crow_goat1_1", nullptr, false, 1.5, 5, 25);
  shyCrow(registry, "crow_biplaneshoot1_1", "uf_bullet_air_base", false, 0, 6, 30);
  variant(registry, "crow_corn1_1", "crow_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, DAMAGE, true, MOUTH);
    smallPlayerBody(e);
    rule(e, "corncob_base", ALL, EAT, false, MOUTH);
    defaultRule(e);
    e.setGoThroughEdge(false);
    e.createRepulsor();
    e.setDamage(1);
    // It goes for the corn and keeps at it after touching a cob.
    ControllerAttack *corn = hunter({{"corncob_base", ALL, true}}, 3, 25);
    corn->setPauseOnContact(false);
    attach(e, corn, 800);
    fleeing(e, 3, 25);
  });
  variant(registry, "crow_corn1_2", "crow_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setGoThroughEdge(false);
    e.createRepulsor();
    e.setDamage(1);
    fleeing(e, 6, 50);
  });
}

} // namespace farm
