/*
 * Registers the per-level variants of the space kinds in three runs, which buildClayVariants calls
 * at separate points of its sequence. Each row names a base to copy and a callback that adjusts
 * the copy, mostly through the small shared steps at the top. The rules target base names, not
 * level names. A shooting ship refers to its shot by name, because the laser run comes after the
 * run that makes the ship.
 */
#include "catalogue/ClayVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"

using namespace catalogue;

namespace clay {

namespace {

const char *const kLaser = "clay_space_laser_base";
const char *const kAsteroid1 = "clay_asteroid1_base";
const char *const kAsteroid2 = "clay_asteroid2_base";

// Keeps drifting where it was pushed.
void drifts(ElementEntity &e) { e.setDampingPairA(0.05f); }

// Goes through passes(), so size plays no part. hunterShip lists the same two kinds as food
// instead.
void passesAsteroids(ElementEntity &e) {
  passes(e, kAsteroid1);
  passes(e, kAsteroid2);
}

void destroyedByLasers(ElementEntity &e) { rule(e, kLaser, ALL, FRAGILE, 0, BODY); }

// A ship that destroys what it eats where it is and bites a smaller player.
void hunterShip(ElementEntity &e) {
  // Sets no damage itself although it adds a DAMAGE rule; both callers set it to 1 afterwards, and
  // a new caller must do the same.
  e.setInstantMeals(true);
  e.setTurnAcceleration(500);
  bitesSmallerPlayer(e);
  // Written out with rule() because eats() takes prey of any size and clears the flag; here the
  // prey must be smaller and the flag is set.
  rule(e, "clay_astronaut_base", SMALLER, EAT, 1, MOUTH);
  rule(e, kAsteroid1, SMALLER, EAT, 1, MOUTH);
  rule(e, kAsteroid2, SMALLER, EAT, 1, MOUTH);
}

// A shot that bites the player it touches and vanishes on anything else,
// for half the usual points; it passes through other shots.
void laser(ElementEntity &e, bool passesPhAstronaut) {
  e.setGrowthFactor(0.5);
  e.setInstantMeals(true);
  // ALL means the player's size gives no protection, unlike burns, which needs a smaller player.
  rule(e, "player", ALL, HIT_AND_VANISH, 1, BODY);
  anyRule(e, ALL, FRAGILE, BODY);
  if (passesPhAstronaut)
    passes(e, "clay_astronaut_ph_base");
  passes(e, kLaser);
  e.setDamage(1);
}

// A sun or a star: it stays put and bites a smaller player touching it.
void burns(ElementEntity &e, bool passesFlares) {
  e.setStatic(true);
  // The rule sits on BODY, so bitesSmallerPlayer, which uses MOUTH, would not cover a touch
  // elsewhere.
  rule(e, "player", SMALLER, DAMAGE, 1, BODY);
  if (passesFlares)
    passes(e, "clay_solar_flare_base");
  e.setDamage(1);
}

} // namespace

void addAstronautToAsteroidVariants(ElementEntityDefs &r) {
  // Nothing to adjust: the level gets a plain copy of the base under its own name.
  variant(r, "clay_astronaut_astronaut1_1", "clay_astronaut_base", [](ElementEntity &) {});
  variant(r, "clay_astronaut_spaceship1_1", "clay_astronaut_base", destroyedByLasers);
  variant(r, "clay_astronaut_ph_astronaut2_1", "clay_astronaut_ph_base", [](ElementEntity &e) {
    e.setDampingPairA(0.3f);
    e.setTurnAcceleration(0);
  });
  variant(r, "clay_astronaut_spaceship2_1", "clay_astronaut_base", [](ElementEntity &e) {
    drifts(e);
    passesAsteroids(e);
  });
  variant(r, "clay_space_ship_astronaut1_2", "clay_space_ship_base", [](ElementEntity &e) {
    hunterShip(e);
    e.setDamage(1);
  });
  variant(r, "clay_space_ship_spaceship1_1", "clay_space_ship_base", [](ElementEntity &e) {
    e.setSpecialSound("laser");
    hunterShip(e);
    // Built by hand rather than with attack(), so priority and the alternative distance are never
    // touched and keep what the constructor gave them.
    ControllerAttack *shoots = new ControllerAttack();
    shoots->setSpeed(1);
    shoots->setAccel(4);
    shoots->setAffectDist(2500);
    shoots->addAffectName("player");
    // Made later in this builder; looked up only when it fires.
    shoots->setProjectileName("clay_space_laser_spaceship1_1");
    shoots->setProjectileSpeed(12.5);
    shoots->setProjectileSizeFactor(0.15);
    shoots->setFireInterval(0.5);
    shoots->setLaunchOffset(0.52, 0);
    shoots->setMaxProjectiles(8);
    e.addController(shoots);
    e.setDamage(1);
  });
  // Does without hunterShip: it bites the player but gets no rules for eating astronauts or
  // asteroids, and it lets its own kind through.
  variant(r, "clay_space_ship_spaceship2_1", "clay_space_ship_base", [](ElementEntity &e) {
    e.setDensity(10.0f);
    e.setFeedFactor(0.3);
    e.setInstantMeals(true);
    bitesSmallerPlayer(e);
    passes(e, "clay_space_ship_base");
    e.setDamage(1);
  });
  // Five variants per asteroid, all of one asteroid before the next. The first pass makes
  // clay_asteroid1_astronaut2_1, then _goo1_14, _goo1_15, _goo1_16 and _spaceship2_1.
  for (const char *stem : {"clay_asteroid1", "clay_asteroid2"}) {
    const std::string name = stem, base = name + "_base";
    variant(r, (name + "_astronaut2_1").c_str(), base.c_str(), destroyedByLasers);
    variant(r, (name + "_goo1_14").c_str(), base.c_str(), drifts);
    for (const char *level : {"_goo1_15", "_goo1_16", "_spaceship2_1"})
      variant(r, (name + level).c_str(), base.c_str(), [](ElementEntity &e) {
        drifts(e);
        passesAsteroids(e);
      });
  }
  for (const char *base : {"clay_asteroids1_base", "clay_asteroids2_base"}) {
    // Cuts the five characters of "_base": clay_asteroids1_base has 20, so the first 15 remain and
    // the name becomes clay_asteroids1_goo1_17. This works because base is a char pointer; with a
    // std::string the number would be a start position.
    const std::string name = std::string(base, std::string(base).size() - 5) + "_goo1_17";
    variant(r, name.c_str(), base, [](ElementEntity &e) {
      drifts(e);
      through(e, false);
    });
  }
}

void addLaserVariants(ElementEntityDefs &r) {
  variantCountedAs(r, "clay_space_laser_astronaut2_1", kLaser, "",
                   [](ElementEntity &e) { laser(e, true); });
  variantCountedAs(r, "clay_space_laser_spaceship1_1", kLaser, "",
                   [](ElementEntity &e) { laser(e, false); });
}

void addSunAndStarVariants(ElementEntityDefs &r) {
  variant(r, "clay_sun_goo1_17", "clay_sun_base", [](ElementEntity &e) { burns(e, true); });
  variant(r, "clay_sun_goo1_18", "clay_sun_base", [](ElementEntity &e) {
    e.setDisplayNameKey("sun_disp");
    burns(e, true);
  });
  // Copies the sun's base, so it also counts as clay_sun_base; the blue and red stars have bases
  // of their own.
  variant(r, "clay_star_yellow_goo1_19", "clay_sun_base",
          [](ElementEntity &e) { burns(e, false); });
  variant(r, "clay_star_blue_goo1_19", "clay_star_blue_base",
          [](ElementEntity &e) { burns(e, false); });
  variant(r, "clay_star_red_goo1_19", "clay_star_red_base",
          [](ElementEntity &e) { burns(e, false); });
  variant(r, "clay_solar_flare_goo1_17", "clay_solar_flare_base", [](ElementEntity &e) {
    e.setDamage(1);
    rule(e, "player", SMALLER, DAMAGE, 1, BODY);
    rule(e, "clay_solar_flare_base", ALL, FRAGILE, 0, BODY);
  });
}

} // namespace clay
