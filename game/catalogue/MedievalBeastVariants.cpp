/*
 * Registers the animal, crossbow man and dragon variants of single levels, each copied from a base
 * definition and then changed by the lambda given with its name. A lambda lays contact rules, a
 * few settings and steering controllers on the entity; the helpers before the build function hold
 * the combinations that recur. Controllers are built and tuned first and then handed over with
 * addController. Shooters name their projectile by string, and those names are the ones
 * buildObjectVariants registers, so a rename has to be made on both sides.
 */
#include "catalogue/MedievalVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "entity/control/ControllerStationary.h"

// The unicorns, sheep, crossbow men and dragons of the medieval levels.
namespace medieval {

using catalogue::ALL;
using catalogue::SMALLER;

namespace {

// Base names, used as the kinds in stopsShots. The shooters are given the level's own copies
// instead, such as "rainbowball_proj_ranged1_1".
const char *const kBolt = "crossbow_bolt_proj_base";
const char *const kRainbow = "rainbowball_proj_base";
const char *const kFireball = "fireball_proj_base";

// Hands back the same pointer with its full type, so a call can sit inside addController or, as
// for the herded sheep, be followed by setters that ControllerScriptableGoTo offers.
template <class C> C *atPriority0(C *controller) {
  controller->setPriority(0);
  return controller;
}

// Flees a larger player and steers round everything.
void fleeAndSteer(ElementEntity &e, double evadeSpeed, double gap, double avoidSpeed) {
  // The second argument is derived as four times the speed: an evadeSpeed of 2 gives evade(2, 8,
  // gap). Callers pass speeds only, so the ratio cannot drift between variants.
  e.addController(evade(evadeSpeed, 4 * evadeSpeed, gap));
  e.addController(avoid(avoidSpeed, 4 * avoidSpeed, 0.4, {kAll}));
}

// Held in place from the start; walks on the way it went once freed, its
// avoider asleep while the stationary controller drives.
void heldAtStart(ElementEntity &e) {
  e.addController(evade(2, 8, 400));
  ControllerAvoid *steering = avoid(2, 8, 0.4, {kAll});
  // Only the avoider gets a first priority of 0; the other three controllers keep the priorities
  // their factories gave them.
  steering->setFirstPriority(0);
  e.addController(steering);
  e.addController(keepGoing(2, 8));
  e.addController(standStill(2, 8));
}

// The shots of the unicorns and the dragons: fired at once, flipped when
// aimed leftwards.
Shot breath(const char *projectile, double speed, double widthFactor, double minWidth,
            double interval, double ahead, int count, double maxDistance = 0) {
  // The braces fill Shot by position, so the 0 between ahead and count has to keep its place.
  // maxDistance is the one argument with a default; of the callers only dragon_npc_ranged1_3
  // passes it, as 500.
  return Shot{projectile, speed, widthFactor, minWidth, interval, ahead, 0, count, false, false,
              maxDistance};
}

// The crossbow men's bolts: loosed 0.23 s after aiming, never flipped.
Shot bolt(const char *projectile, double minWidth, double interval) {
  // Speed 15, width factor 0.33 and count 10 are common to all bolts. Callers vary the minimum
  // width and the interval: 1 and 4 for three of the men, 40 and 1.5 for crossbow_man_ranged1_1.
  return Shot{projectile, 15, 0.33, minWidth, interval, 0.3, 0.02, 10, true, true, 0};
}

// The dragons' shared mouth rule against a smaller player.
void dragonBite(ElementEntity &e) { rule(e, "player", SMALLER, 4, 1, 1); }

// Adds one rule per name, for any size, with code 3 where the bite has 4. The list number is
// passed on as the last argument: dragonBite uses 1, so a dragon calling this with 0 keeps its
// food apart from its bite, and one calling it with 1 puts both together. An empty list of kinds
// adds nothing.
void eats(ElementEntity &e, std::initializer_list<const char *> kinds, int list) {
  for (const char *kind : kinds)
    rule(e, kind, ALL, 3, 0, list);
}

// Code 5 is also what breaksOn in the object variants gives a shot. A hit can thus have a rule on
// both sides: crossbow_man_dragon1_5 names the bolt here, and its bolt names crossbow_man_base
// there.
void stopsShots(ElementEntity &e, std::initializer_list<const char *> kinds) {
  for (const char *kind : kinds)
    rule(e, kind, ALL, 5, 0, 0);
}

} // namespace

// Keeps no state beyond the registry it fills. None of the lambdas captures anything, so those
// made inside the loops do not depend on the loop variables, which are read only for the names.
void buildBeastVariants(ElementEntityDefs &registry) {
  // Unicorns.
  variant(registry, "unicorn_dragon1_6", "unicorn_base", [](ElementEntity &e) {
    // Turn rate first, then turn acceleration. The crossbow men, and the dragons other than
    // dragon_npc_ranged1_3, never call this and so keep what their base has.
    turning(e, 300, 1600);
    e.setDamage(1);
    // Expands to evade(2, 8, 300) and avoid(1, 4, 0.4, {kAll}): it flees twice as fast as it
    // steers.
    fleeAndSteer(e, 2, 300, 1);
  });
  variant(registry, "unicorn_dragon1_7", "unicorn_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    // The feed factor is the only difference from unicorn_dragon1_6.
    e.setFeedFactor(4);
    e.setDamage(1);
    fleeAndSteer(e, 2, 300, 1);
  });
  variant(registry, "unicorn_market1_1stat", "unicorn_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    heldAtStart(e);
  });
  // Shoots, but steers round nothing.
  variant(registry, "unicorn_ranged1_1", "unicorn_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    // Among the unicorns and crossbow men, a 1 as the fifth argument goes together with
    // setInstantMeals(true); the variants that pass 0 here leave instant meals alone. Change the
    // two together.
    rule(e, "player", SMALLER, 4, 1, 0);
    stopsShots(e, {kRainbow, kFireball});
    e.setInstantMeals(true);
    e.setDamage(1);
    // The shot has speed 10, minimum width 25, interval 3 and count 3. The shooter and the evader
    // share the speed of 1.2, so the unicorn moves alike whichever of them drives.
    e.addController(shooter(1.2, 4.8, 600, breath("rainbowball_proj_ranged1_1", 10, 0.26, 25, 3, 0.45, 3)));
    e.addController(evade(1.2, 4.8, 300));
  });
  variant(registry, "unicorn_ranged1_2", "unicorn_base", [](ElementEntity &e) {
    turning(e, 400, 1600);
    rule(e, "player", SMALLER, 4, 0, 0);
    stopsShots(e, {kRainbow, kFireball});
    e.setDamage(1);
    e.addController(shooter(4, 16, 600, breath("rainbowball_proj_ranged1_2", 20, 0.3, 31, 1.5, 0.45, 3)));
    e.addController(evade(4, 16, 350));
    // Without kAll the list names everything to be steered round: its own kind, houses and the two
    // trees. The player is not among them and is left to the evader and the shooter.
    e.addController(avoid(4, 16, 0.4,
                          {only("unicorn_base"), only("peasant_house_base"), only("me_tree_base"),
                           only("me_pinetree_base")}));
  });
  variant(registry, "unicorn_ranged1_3", "unicorn_base", [](ElementEntity &e) {
    turning(e, 400, 1600);
    rule(e, "player", SMALLER, 4, 0, 0);
    stopsShots(e, {kRainbow, kFireball});
    e.setDamage(1);
    // No shooter is added, so this one only flees, at 5 from a gap of 500 where unicorn_ranged1_2
    // has 4 and 350. Its rules are the same as that one's.
    e.addController(evade(5, 20, 500));
    e.addController(avoid(5, 20, 0.4,
                          {only("unicorn_base"), only("peasant_house_base"), only("me_tree_base"),
                           only("me_pinetree_base")}));
  });

  // Sheep.
  variant(registry, "sheep_dragon1_7", "me_sheep_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setFeedFactor(4);
    e.setDamage(1);
    fleeAndSteer(e, 2, 400, 1);
  });
  for (const char *name : {"sheep_dragon1_6stat", "sheep_market1_0stat"})
    variant(registry, name, "me_sheep_base", [](ElementEntity &e) {
      turning(e, 300, 1600);
      e.setDamage(1);
      heldAtStart(e);
    });
  // Pairs the new name with its base, so that white and black sheep get identical settings from
  // one lambda.
  const std::pair<const char *, const char *> flock1[] = {{"sheep_sheep1_1", "me_sheep_base"},
                                                          {"blacksheep_sheep1_1", "me_blacksheep_base"}};
  for (const auto &s : flock1)
    variant(registry, s.first, s.second, [](ElementEntity &e) {
      turning(e, 300, 1600);
      e.setDamage(1);
      fleeAndSteer(e, 3, 400, 3);
    });
  // Herded by the level's script; they look round often.
  const std::pair<const char *, const char *> flock2[] = {{"sheep_sheep2_1", "me_sheep_base"},
                                                          {"blacksheep_sheep2_1", "me_blacksheep_base"}};
  for (const auto &s : flock2)
    variant(registry, s.first, s.second, [](ElementEntity &e) {
      turning(e, 300, 1600);
      e.setFriction(0.0f);
      e.setDamage(1);
      // At priority 0 it does not drive until that is changed. Speed, acceleration and distance
      // are set by hand here, with the same ratio of 3 to 12 that the factories are given
      // elsewhere.
      ControllerScriptableGoTo *herded = atPriority0(new ControllerScriptableGoTo());
      herded->setSpeed(3);
      herded->setAccel(12);
      herded->setAffectDist(400);
      e.addController(herded);
      // Fleeing is faster than being herded, 4 against 3, and its gap of 700 is wider than the
      // herding distance of 400.
      e.addController(evade(4, 16, 700));
      ControllerAvoid *steering = avoid(3, 12, 0.5, {kAll});
      steering->setUpdatePeriod(0.1, 0.2);
      e.addController(steering);
    });
  // Flees dragons of any size too, and steers round other sheep only.
  variant(registry, "sheep_mutton1_1", "me_sheep_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    ControllerEvade *fleeing = evade(3, 12, 400);
    // Added to what evade has already set up, which is why the controller is kept in a variable
    // before it is handed over.
    fleeing->addAffectName("dragon_npc_base");
    e.addController(fleeing);
    e.addController(avoid(3, 12, 0.4, {only("me_sheep_base")}));
  });

  // Crossbow men.
  variant(registry, "crossbow_man_dragon1_5", "crossbow_man_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, 4, 1, 0);
    stopsShots(e, {kBolt});
    e.setInstantMeals(true);
    e.setEatRatio(1.8);
    e.setDamage(1);
    e.addController(evade(2, 8, 300));
    e.addController(shooter(2, 8, 800, bolt("crossbow_bolt_proj_dragon1_5", 1, 4)));
    // kAll takes in everything and no("player") then leaves the player out, so that steering does
    // not compete with the evader and the shooter over the same target.
    e.addController(avoid(2, 8, 0.4, {kAll, no("player")}));
  });
  // Shoots only a smaller player, and has no rule for one.
  variant(registry, "crossbow_man_knight1_1", "crossbow_man_base", [](ElementEntity &e) {
    stopsShots(e, {kBolt, "jousting_knight_lance_base"});
    e.setDamage(1);
    e.addController(evade(2, 8, 400));
    // The last argument narrows the shooter's targets; the other crossbow men omit it and get the
    // default of shooter.
    e.addController(shooter(2, 8, 800, bolt("crossbow_bolt_proj_knight1_1", 1, 4), SMALLER));
    e.addController(avoid(2, 8, 0.4, {kAll, no("player")}));
  });
  variant(registry, "crossbow_man_castle1_1", "crossbow_man_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, 4, 1, 0);
    e.setInstantMeals(true);
    e.setEatRatio(1.8);
    e.setDamage(1);
    e.addController(evade(2, 8, 300));
    e.addController(shooter(2, 8, 800, bolt("crossbow_bolt_proj_castle1_1", 1, 4)));
    e.addController(avoid(2, 8, 0.4, {kAll, no("player")}));
  });
  variant(registry, "crossbow_man_ranged1_1", "crossbow_man_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, 4, 1, 0);
    stopsShots(e, {kBolt, kRainbow, kFireball});
    e.setInstantMeals(true);
    e.setDamage(1);
    e.addController(evade(2, 8, 300));
    e.addController(shooter(2, 8, 800, bolt("crossbow_bolt_proj_ranged1_1", 40, 1.5)));
    e.addController(avoid(2, 8, 0.4, {kAll, no("player")}));
  });
  variant(registry, "crossbow_man_ranged1_2", "crossbow_man_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, 4, 0, 0);
    stopsShots(e, {kBolt, kRainbow, kFireball});
    e.setDamage(1);
    // Unarmed: there is no shooter, and it flees at 4 where the crossbow men who shoot flee at 2.
    e.addController(evade(4, 16, 300));
    e.addController(avoid(4, 16, 0.4, {kAll, no("player")}));
  });

  // Dragons that are not the player.
  variant(registry, "dragon_npc_static", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    e.setStatic(true);
    e.setDamage(1);
  });
  variant(registry, "dragon_npc_dragon1_9", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e,
         {"peasant_house_group_base", "peasant_house_base", "medieval_wall_long_base",
          "me_pinetree_base", "me_tree_base", "castle_keep_base", "tree_group_base"},
         0);
    // The dragons given a ratio of 40 are exactly those that have a peasant house among their
    // food.
    e.setEatRatio(40);
    e.setFeedFactor(3);
    e.setGoThroughEdge(false);
    e.setDamage(0.5);
    e.addController(shooter(2, 8, 1800, breath("fireball_proj_dragon1_9", 28, 0.13, 1, 1.5, 0.45, 10)));
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4, {onlyAnySize("tree_group_base"), onlyAnySize("castle_keep_base")}));
  });
  // Its shooter has no projectile: it only chases.
  variant(registry, "dragon_npc_badgermush1_2", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e, {"badger_base", "me_bush_base"}, 0);
    e.setFeedFactor(3);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    // Only maxDistance can be left out of breath, so the remaining shot numbers have to be passed
    // although there is nothing to fire.
    e.addController(shooter(2, 8, 1800, breath(nullptr, 28, 0.13, 1, 1.5, 0.45, 10)));
    e.addController(evade(2, 8, 400));
  });
  variant(registry, "dragon_npc_dragonrace1_1", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e, {"peasant_house_base"}, 0);
    e.setEatRatio(40);
    e.setGoThroughEdge(false);
    e.setDamage(1);
  });
  // All three controllers report 0, so none of them drives.
  variant(registry, "dragon_npc_hoard1_1", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e, {"peasant_house_base", "me_pinetree_base", "me_tree_base"}, 0);
    e.setEatRatio(40);
    e.setFeedFactor(3);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    // Each controller is wrapped separately; one left unwrapped would keep its factory's priority
    // and could start to drive.
    e.addController(atPriority0(
        shooter(2, 8, 4000, breath("fireball_proj_hoard1_1", 28, 0.13, 1, 1.5, 0.45, 10))));
    e.addController(atPriority0(evade(2, 8, 400)));
    e.addController(atPriority0(
        avoid(2, 8, 0.4, {kNotAll, onlyAnySize("dragon_npc_base"), onlyAnySize("pile_of_gold_base")})));
  });
  variant(registry, "dragon_npc_ranged1_2", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e, {"unicorn_base", "crossbow_man_base"}, 1);
    stopsShots(e, {kFireball});
    e.setDamage(1);
    e.addController(shooter(1.6, 6.4, 700, breath("fireball_proj_ranged1_2", 17, 0.15, 1, 1.5, 0.45, 10)));
    e.addController(evade(1.6, 6.4, 400));
    e.addController(avoid(1.6, 6.4, 0.4,
                          {only("dragon_npc_base"), only("peasant_house_base"), only("me_tree_base"),
                           only("me_pinetree_base")}));
  });
  variant(registry, "dragon_npc_ranged1_3", "dragon_npc_base", [](ElementEntity &e) {
    turning(e, 500, 2000);
    dragonBite(e);
    eats(e, {"unicorn_base"}, 1);
    stopsShots(e, {kFireball});
    e.setDamage(1);
    // The trailing 500 is the maximum distance of the shot, less than the 700 given to the shooter
    // itself.
    e.addController(
        shooter(3, 12, 700, breath("fireball_proj_ranged1_3", 25, 0.15, 1, 1.5, 0.45, 10, 500)));
    e.addController(evade(3, 12, 400));
    e.addController(avoid(3, 12, 0.4,
                          {only("dragon_npc_base"), only("peasant_house_base"), only("me_tree_base"),
                           only("me_pinetree_base")}));
  });
  // Hunts sheep without shooting; nothing is an obstacle to it.
  variant(registry, "dragon_npc_mutton1_1", "dragon_npc_base", [](ElementEntity &e) {
    dragonBite(e);
    eats(e, {"me_sheep_base"}, 1);
    e.setFeedFactor(3);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    // The target is named by the same base as in the eats call, so it chases what it has a rule to
    // eat; ALL lifts the size condition on the chase.
    e.addController(
        shooter(1.5, 6, 1800, breath(nullptr, 28, 0.13, 1, 1.5, 0.45, 10), ALL, "me_sheep_base"));
    e.addController(evade(1.5, 6, 400));
    e.addController(avoid(1.5, 6, 0.4, {}));
  });
}

} // namespace medieval
