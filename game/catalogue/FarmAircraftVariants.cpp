/*
 * Registers the biplane, cow plane and military plane variants, each as a name, a base and a
 * function that adjusts an entity. Planes that share a recipe go through target() or raider(),
 * while the rest spell out their steps in place. Within a step function the rules and flags come
 * first and the movement controllers last, with a gun attached before the avoid and evade pair.
 * The only shared state is the constant gun table, which gun() turns into a new attack controller
 * for each entity.
 */
#include <initializer_list>
#include <vector>

#include "catalogue/FarmKinds.h"
#include "catalogue/FarmVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"

using namespace catalogue;

namespace farm {

namespace {

// A gun of the planes: its column of the gun table.
struct Gun {
  // The four constants below are filled by position, so adding or moving a field means changing
  // all of them in step.
  bool aimsAtTarget; // false: shots fly along the facing
  double speed, accel;
  const char *projectile;
  double launchSpeed, sizeFactor, fireInterval, ahead, sideways, maxFireAngle, distance;
};

const Gun kBiplaneShoot1 = {false, 1.5, 7.5, "uf_bullet_biplaneshoot1_1", 85, 0.03, 0.6,
                            0.37,  0.05, 40,  1200};
// The second biplane fires the first one's bullet, larger and slower.
const Gun kBiplaneShoot2 = {false, 3, 15, "uf_bullet_biplaneshoot1_1", 65, 0.07, 0.6,
                            0.37,  0.05, 40, 1200};
const Gun kMilitaryUfo = {true, 1.5, 7.5, "uf_bullet_ufo1_13", 65, 0.04, 0.6, 0.27, -0.07, 180, 800};
// Matches the other military gun except for its projectile, a slower 0.7 fire interval and a
// longer reach of 1200 instead of 800.
const Gun kMilitaryBomb = {true,  1.5,   7.5, "uf_bullet_bomb1_1", 65, 0.04, 0.7,
                           0.27, -0.07, 180, 1200};

// Makes a fresh controller on each call, so entities never share one, and hands it to attach()
// once it is fully set up.
void gun(ElementEntity &e, const Gun &g) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  // Nothing is called when the flag is false, so the two biplane guns rely on the controller's own
  // default for shooting along the facing.
  if (g.aimsAtTarget)
    attack->setShootAlongFacing(false);
  attack->setSpeed(g.speed);
  attack->setAccel(g.accel);
  attack->setLaunchBehind(true);
  attack->setProjectileName(g.projectile);
  attack->setProjectileSpeed(g.launchSpeed);
  attack->setProjectileSizeFactor(g.sizeFactor);
  // This minimum and the limit of ten projectiles below are common to all four guns, which is why
  // the table has no column for them.
  attack->setMinProjectileSize(1);
  attack->setFireInterval(g.fireInterval);
  attack->setLaunchOffset(g.ahead, g.sideways);
  attack->setMaxFireAngle(g.maxFireAngle);
  attack->setMaxProjectiles(10);
  attach(e, attack, g.distance);
}

// Fixes the evade distance at 500 for every plane here; only speed and acceleration vary.
void planeEvade(ElementEntity &e, double speed, double accel) { evade(e, speed, accel, 500); }
void planeAvoid(ElementEntity &e, double speed, double accel, double lookAhead) {
  avoid(e, speed, accel, lookAhead, true);
}
// The evade controller first, then a 0.7 s look ahead.
void evadeThenAvoid(ElementEntity &e, double speed, double accel) {
  planeEvade(e, speed, accel);
  planeAvoid(e, speed, accel, 0.7);
}
// A 0.4 s look ahead first, then the evade controller.
void avoidThenEvade(ElementEntity &e, double speed, double accel) {
  // The two pair helpers differ in look ahead as well as in order, 0.4 here against 0.7 in
  // evadeThenAvoid(), so swapping one for the other also changes how early a plane steers away.
  planeAvoid(e, speed, accel, 0.4);
  planeEvade(e, speed, accel);
}

void bothDefaults(ElementEntity &e) {
  defaultRule(e);
  mouthDefaultRule(e);
}

// Half the base's turning, and it keeps its side for 3 s after a turn.
void militaryTurning(ElementEntity &e) {
  turning(e, 150, 600);
  e.setFlipTurnTimeLimit(3);
}

// Sets the edge flag and the damage together. Military planes that flee without a player pair set
// the edge flag alone and so leave the damage untouched.
void fighter(ElementEntity &e) {
  e.setGoThroughEdge(false);
  e.setDamage(1);
}

// A plane the guns knock out: no player rules, only its mouth is passive.
void target(ElementEntityDefs &registry, const char *name, const char *base, double speed,
            double accel) {
  // The capture copies the pointers and not the text, so both strings must outlive the function;
  // the calls below pass literals, which last for the whole program.
  variant(registry, name, base, [=](ElementEntity &e) {
    mouthDefaultRule(e);
    // Its own kind knocks it out as well as bullets: cowplane_ufo1_13 vanishes on cowplane_base
    // and on uf_bullet_air_base.
    vanishOnHit(e, base);
    vanishOnHit(e, "uf_bullet_air_base");
    fighter(e);
    evadeThenAvoid(e, speed, accel);
  });
}

// A plane that takes eagles and parachutes and breaks on its own kind.
void raider(ElementEntityDefs &registry, const char *name, const char *base,
            std::initializer_list<const char *> vanishesOn, double feed, double speed,
            double accel) {
  // The array behind an initializer_list lasts only until the end of the caller's statement.
  // Copying the pointers into a vector lets the function below capture its own list and use it
  // later.
  std::vector<const char *> kinds(vanishesOn);
  variant(registry, name, base, [=](ElementEntity &e) {
    playerPair(e, true);
    prey(e, "golden_eagle_base");
    prey(e, "mail_parachute_base");
    for (const char *kind : kinds)
      vanishPair(e, kind);
    // Zero means leave the feed factor alone: biplane_ufo1_12 passes 0 and skips the call,
    // biplane_windmill1_1 passes 3 and sets it.
    if (feed > 0)
      e.setFeedFactor(feed);
    e.setInstantMeals(true);
    fighter(e);
    evadeThenAvoid(e, speed, accel);
  });
}

} // namespace

// The biplanes, cow planes and military planes.
void buildAircraftVariants(ElementEntityDefs &registry) {
  // Unlike the raiders it attaches no evade or avoid controller and leaves the edge setting as it
  // is.
  variant(registry, "biplane_ufo1_11", "biplane_base", [](ElementEntity &e) {
    playerPair(e, true);
    prey(e, "crow_base");
    prey(e, "golden_eagle_base");
    prey(e, "mail_parachute_base");
    vanishOnHit(e, "biplane_base");
    defaultRule(e);
    e.setDamage(1);
    e.setInstantMeals(true);
  });
  raider(registry, "biplane_ufo1_12", "biplane_base", {"biplane_base", "cowplane_base"}, 0, 2.5,
         12.5);
  target(registry, "biplane_ufo1_13", "biplane_base", 5, 25);
  variant(registry, "biplane_cropdust1_1", "biplane_base", [](ElementEntity &e) {
    playerPair(e, true);
    defaultRule(e);
    e.setFeedFactor(3);
    e.setDamage(1);
  });
  variant(registry, "biplane_biplaneshoot1_1", "biplane_base", [](ElementEntity &e) {
    playerPair(e, true);
    for (const char *kind : {"crow_base", "golden_eagle_base", "uf_pig_base", "uf_cow_base",
                             "mail_parachute_base", "uf_chicken_base"})
      prey(e, kind);
    vanishOnHit(e, "biplane_base");
    // The parachute is in the prey list too; this separate rule covers the body alone, where a
    // smaller one is solid.
    rule(e, "mail_parachute_base", SMALLER, SOLID, false, BODY);
    defaultRule(e);
    fighter(e);
    e.setInstantMeals(true);
    gun(e, kBiplaneShoot1);
    // These repeat the speed and acceleration in the gun's table row, so a change of pace there
    // must be made here as well. The other three armed planes follow the same pattern.
    avoidThenEvade(e, 1.5, 7.5);
  });
  variant(registry, "biplane_biplaneshoot1_2", "biplane_base", [](ElementEntity &e) {
    playerPair(e, true);
    // The first shooter's prey without crows and chickens.
    for (const char *kind :
         {"golden_eagle_base", "uf_pig_base", "uf_cow_base", "mail_parachute_base"})
      prey(e, kind);
    vanishOnHit(e, "biplane_base");
    vanishPair(e, "uf_bullet_air_base");
    rule(e, "mail_parachute_base", SMALLER, SOLID, false, BODY);
    defaultRule(e);
    fighter(e);
    e.setInstantMeals(true);
    gun(e, kBiplaneShoot2);
    avoidThenEvade(e, 3, 15);
  });
  raider(registry, "biplane_windmill1_1", "biplane_base", {"biplane_base"}, 3, 2.5, 12.5);
  raider(registry, "cowplane_ufo1_12", "cowplane_base", {"cowplane_base"}, 0, 2, 10);
  target(registry, "cowplane_ufo1_13", "cowplane_base", 4, 20);

  variant(registry, "military_plane_ufo1_13", "military_plane_base", [](ElementEntity &e) {
    playerPair(e, true);
    // Its body eats smaller biplanes and cow planes.
    rule(e, "biplane_base", SMALLER, EAT, false, BODY);
    rule(e, "cowplane_base", SMALLER, EAT, false, BODY);
    bothDefaults(e);
    fighter(e);
    militaryTurning(e);
    e.createRepulsor();
    e.setInstantMeals(true);
    gun(e, kMilitaryUfo);
    avoidThenEvade(e, 1.5, 7.5);
  });
  variant(registry, "military_plane_ufo1_14", "military_plane_base", [](ElementEntity &e) {
    bothDefaults(e);
    e.setGoThroughEdge(false);
    militaryTurning(e);
    e.setInstantMeals(true);
    avoidThenEvade(e, 3, 15);
  });
  variant(registry, "military_plane_ufo1_14static", "military_plane_base", [](ElementEntity &e) {
    defaultRule(e);
    // A static plane gets no turning settings and no controllers.
    e.setStatic(true);
  });
  variant(registry, "military_plane_bomb1_1", "military_plane_base", [](ElementEntity &e) {
    playerPair(e, true);
    bothDefaults(e);
    e.setInstantMeals(true);
    fighter(e);
    militaryTurning(e);
    gun(e, kMilitaryBomb);
    avoidThenEvade(e, 1.5, 7.5);
  });
  variant(registry, "military_plane_bomb1_2", "military_plane_base", [](ElementEntity &e) {
    bothDefaults(e);
    e.setGoThroughEdge(false);
    militaryTurning(e);
    e.createRepulsor();
    // The fastest pace among the military planes, for one that has no gun and no player pair.
    avoidThenEvade(e, 4, 20);
  });
  variant(registry, "military_plane_aliens1_1", "military_plane_base", [](ElementEntity &e) {
    bothDefaults(e);
    vanishOnHit(e, "uf_laser_air_base");
    e.setFeedFactor(2);
    e.setGoThroughEdge(false);
    militaryTurning(e);
    e.setInstantMeals(true);
    avoidThenEvade(e, 3, 15);
  });
  variant(registry, "military_plane_aliens1_1static", "military_plane_base", [](ElementEntity &e) {
    defaultRule(e);
    vanishOnHit(e, "uf_laser_air_base");
    e.setStatic(true);
  });
  variant(registry, "military_plane_mail1_2", "military_plane_base", [](ElementEntity &e) {
    playerPair(e, true);
    bothDefaults(e);
    prey(e, "mail_parachute_base");
    e.setInstantMeals(true);
    fighter(e);
    militaryTurning(e);
  });
}

} // namespace farm
