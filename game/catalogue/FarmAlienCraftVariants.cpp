/*
 * Registers the hot-air balloons, alien drones, tractor-beam drones and motherships. A small
 * builder for each family calls variant() with a function that adds the collision rules, then the
 * attack, avoid and evade controllers the craft needs, then the closing flags. Hunting drones and
 * motherships share one laser setup, while beam drones carry two attack controllers at once, a
 * wide one for prey and players and a narrower one for players alone. Every controller is created
 * anew inside the step function, so no two entities share one.
 */
#include <initializer_list>
#include <vector>

#include "catalogue/FarmKinds.h"
#include "catalogue/FarmVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"

using namespace catalogue;

namespace farm {

namespace {

// The lasers of the alien craft, from their centres at any angle.
void laserGun(ControllerAttack &attack, const char *projectile) {
  // Only the firing side is set here. The caller still has to give the controller its target,
  // speed and acceleration and attach it.
  attack.setLaunchBehind(true);
  attack.setProjectileName(projectile);
  attack.setProjectileSpeed(30);
  attack.setProjectileSizeFactor(0.1);
  attack.setMinProjectileSize(1);
  attack.setFireInterval(0.7);
  attack.setLaunchOffset(0, 0);
  attack.setMaxFireAngle(180);
  attack.setMaxProjectiles(10);
}

// Chases a smaller player, and with a projectile fires at it.
void droneAttack(ElementEntity &e, double speed, double accel, const char *projectile = nullptr) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  attack->setShootAlongFacing(false);
  attack->setSpeed(speed);
  attack->setAccel(accel);
  attack->setSpeedVariation(25);
  // Without a projectile the controller keeps its chasing setup and gets no launch settings at
  // all, as for alien_drone_ufo1_14.
  if (projectile)
    laserGun(*attack, projectile);
  attach(e, attack, 800);
}

void droneAvoid(ElementEntity &e, double speed, double accel, const char *category) {
  // The last value of each entry says whether that category counts as something to steer round:
  // the drone's own kind does, players do not, so avoiding never works against the chase.
  avoid(e, speed, accel, 0.4, true, {{category, ALL, true}, {"player", ALL, false}});
}

void wallAvoid(ElementEntity &e, double speed, double accel) { avoid(e, speed, accel, 0.4, true); }

void craftEvade(ElementEntity &e, double speed, double accel) { evade(e, speed, accel, 500); }

void droneRules(ElementEntity &e) {
  bothLists(e, "player", SMALLER, DAMAGE, true);
  bothLists(e, "military_plane_base", SMALLER, EAT, false);
  bothLists(e, "hot_air_balloon_base", SMALLER, EAT, false);
  // ALL makes the size of the laser irrelevant; the player, plane and balloon rules above apply
  // only to smaller ones.
  bothLists(e, "uf_laser_air_base", ALL, FRAGILE, false);
  defaultRule(e);
}

// The hunting drone's rules without the player and military plane entries, for drones that do not
// attack.
void shortDroneRules(ElementEntity &e) {
  bothLists(e, "hot_air_balloon_base", SMALLER, EAT, false);
  bothLists(e, "uf_laser_air_base", ALL, FRAGILE, false);
  defaultRule(e);
}

// What a drone eats is gone, not swallowed.
void droneTail(ElementEntity &e) {
  e.createRepulsor();
  e.setGoThroughEdge(false);
  e.setInstantMeals(true);
}

// The mouth eats all eight kinds whatever the drone hunts. The target list in beamDrone() is
// written out separately, so a new kind of prey has to be added in both places to be chased as
// well as eaten.
const char *const kBeamPrey[] = {"goat_base",   "uf_cow_base",       "uf_pig_base",
                                 "farmer_base", "cowboy_base",       "golden_eagle_base",
                                 "mail_parachute_base", "tractor_base"};

void beamRules(ElementEntity &e) {
  rule(e, "player", SMALLER, DAMAGE, true, MOUTH);
  smallPlayerBody(e);
  // Other beam drones stay solid to the body at any size, so they bump instead of overlapping.
  rule(e, "alien_drone_trac_base", ALL, SOLID, false, BODY);
  for (const char *kind : kBeamPrey)
    rule(e, kind, SMALLER, EAT, false, MOUTH);
  defaultRule(e);
}

// The beam swallows its prey, held at the mouth at its own angle.
void beamTail(ElementEntity &e) {
  e.createRepulsor();
  e.setGoThroughEdge(false);
  e.setSwallowThroughMouth(3);
}

// One controller goes after the player and the listed prey alike, as long as they are smaller,
// within a distance of 800.
void beamAttack(ElementEntity &e, double speed, double accel, const std::vector<const char *> &targets) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  for (const char *kind : targets)
    attack->addAffect(kind, SMALLER);
  attack->setShootAlongFacing(false);
  attack->setSpeed(speed);
  attack->setAccel(accel);
  attack->setSpeedVariation(25);
  attach(e, attack, 800);
}

// A little keener than the beam attack while a smaller player is near.
void playerChase(ElementEntity &e, double speed, double accel) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  attack->setShootAlongFacing(false);
  attack->setSpeed(speed);
  attack->setAccel(accel);
  attack->setSpeedVariation(25);
  // Shorter than the beam attack's 800: a smaller player at 600 is within reach of that controller
  // only, while at 400 both apply and the priority below matters.
  attack->setAffectDist(500);
  attack->setPriority(0.61);
  // Added directly and not through attach(), so the distance and priority have to be set by hand
  // before this.
  e.addController(attack);
}

// Slower than the drones, with no speed variation between copies, but reaching to 1200 where they
// stop at 800.
void mothershipAttack(ElementEntity &e, const char *projectile) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  attack->setShootAlongFacing(false);
  attack->setSpeed(1.5);
  attack->setAccel(7.5);
  laserGun(*attack, projectile);
  attach(e, attack, 1200);
}

// These rules concern the body only. Smaller drones are eaten along with smaller balloons, and the
// caller adds the default rule afterwards.
void mothershipRules(ElementEntity &e) {
  rule(e, "player", SMALLER, DAMAGE, true, BODY);
  rule(e, "hot_air_balloon_base", SMALLER, EAT, false, BODY);
  rule(e, "alien_drone_base", SMALLER, EAT, false, BODY);
}

void balloon(ElementEntityDefs &registry, const char *name) {
  variant(registry, name, "hot_air_balloon_base", [](ElementEntity &e) {
    smallPlayerBody(e);
    vanishOnHit(e, "uf_laser_air_base");
    defaultRule(e);
  });
}

void huntingDrone(ElementEntityDefs &registry, const char *name, const char *laser) {
  variant(registry, name, "alien_drone_base", [=](ElementEntity &e) {
    // The one argument decides both the sound and the weapon: null gives a silent chaser, a name
    // gives the laser sound here and arms droneAttack() below.
    if (laser)
      e.setSpecialSound("laser");
    e.setDamage(1);
    droneRules(e);
    droneAttack(e, 2, 10, laser);
    droneAvoid(e, 2, 10, "alien_drone_base");
    craftEvade(e, 2, 10);
    droneTail(e);
  });
}

// A drone that only keeps clear of walls and larger players.
void shyDrone(ElementEntityDefs &registry, const char *name) {
  // Moves at 4 and 20, twice the hunting drone's 2 and 10, and sets no damage.
  variant(registry, name, "alien_drone_base", [](ElementEntity &e) {
    shortDroneRules(e);
    wallAvoid(e, 4, 20);
    craftEvade(e, 4, 20);
    droneTail(e);
  });
}

void beamDrone(ElementEntityDefs &registry, const char *name, size_t targetCount, double speed,
               double accel, double avoidSpeed, double avoidAccel) {
  // The beam attack's targets: the first six of the prey list without the
  // eagle and parachute, or all eight.
  std::vector<const char *> targets = {"goat_base", "uf_cow_base", "uf_pig_base",
                                       "farmer_base", "cowboy_base", "tractor_base"};
  // Not a general count: exactly 8 adds the last two kinds, and any other number, 7 included,
  // leaves the six.
  if (targetCount == 8) {
    targets.push_back("golden_eagle_base");
    targets.push_back("mail_parachute_base");
  }
  // Capturing by value gives the function its own copy of the target list, which is needed because
  // the local vector is gone once beamDrone() returns.
  variant(registry, name, "alien_drone_trac_base", [=](ElementEntity &e) {
    e.setDamage(1);
    beamRules(e);
    beamAttack(e, speed, accel, targets);
    playerChase(e, speed, accel);
    droneAvoid(e, avoidSpeed, avoidAccel, "alien_drone_trac_base");
    craftEvade(e, speed, accel);
    beamTail(e);
  });
}

} // namespace

// The hot-air balloons, alien drones, tractor-beam drones and motherships.
void buildCraftVariants(ElementEntityDefs &registry) {
  balloon(registry, "hot_air_balloon_ufo1_14");
  balloon(registry, "hot_air_balloon_aliens1_1");
  balloon(registry, "hot_air_balloon_aliens1_2");
  huntingDrone(registry, "alien_drone_ufo1_14", nullptr);
  shyDrone(registry, "alien_drone_ufo1_15");
  huntingDrone(registry, "alien_drone_aliens1_1", "uf_laser_aliens1_1");
  shyDrone(registry, "alien_drone_aliens1_2");
  beamDrone(registry, "alien_drone_beam1_1", 6, 3.5, 18, 3.5, 18);
  beamDrone(registry, "alien_drone_beam2_1", 8, 3.5, 18, 3.5, 18);
  // The one beam drone whose avoiding is gentler than its chase, 3 and 16 against 4 and 20.
  beamDrone(registry, "alien_droneb_beam2_1", 8, 4, 20, 3, 16);
  variant(registry, "alien_mothership_ufo1_15", "alien_mothership_base", [](ElementEntity &e) {
    e.setDamage(1);
    mothershipRules(e);
    defaultRule(e);
    mothershipAttack(e, "uf_laser_ufo1_15");
    // This mothership steers round obstacles but has no evade controller, unlike the one below.
    wallAvoid(e, 1.5, 7.5);
    e.setInstantMeals(true);
  });
  // It shares the hunting drone's laser.
  variant(registry, "alien_mothership_aliens1_2", "alien_mothership_base", [](ElementEntity &e) {
    e.setDamage(1);
    mothershipRules(e);
    // Motherships are solid to each other at any size, and the avoid list below names the same
    // category so that they also steer apart.
    rule(e, "alien_mothership_base", ALL, SOLID, false, BODY);
    // Lasers are solid to this craft, where the drones' rules make them FRAGILE.
    rule(e, "uf_laser_air_base", ALL, SOLID, false, BODY);
    defaultRule(e);
    mothershipAttack(e, "uf_laser_aliens1_1");
    avoid(e, 1.5, 7.5, 0.4, true, {{"alien_mothership_base", ALL, true}});
    craftEvade(e, 1.5, 7.5);
    e.setInstantMeals(true);
  });
}

} // namespace farm
