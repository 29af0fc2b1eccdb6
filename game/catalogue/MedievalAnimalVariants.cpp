/*
 * Registers the medieval levels' variants of vermin, chicks, squirrels, badgers, hedgehogs,
 * jesters and princesses. Each callback sets turning first, then growth, damage and contact rules
 * where they differ, and adds its controllers last. Contact rules and avoider lists are chosen
 * together: a kind that an animal bites, eats or passes through is usually left out of its
 * steering, while solid obstacles are kept in. Variants that differ in a few numbers come from
 * small local tables, whose rows the callbacks read by reference.
 */
#include "catalogue/MedievalVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"

// The vermin, the small animals, the jesters and the princesses: each flees
// a larger player and steers round what lies ahead.
namespace medieval {

using catalogue::ALL;
using catalogue::SMALLER;

namespace {

// The rules of the two market animals: solid to the stalls, the people, their
// own kind and the player, passing through everything else.
void marketRules(ElementEntity &e, std::initializer_list<const char *> solid) {
  // Code 0 lets everything through, and code 2 then makes the named kinds solid. A kind missing
  // from the list is therefore passed through, so a new stall or prop in the level has to be added
  // by name.
  anyRule(e, ALL, 0, 0);
  for (const char *kind : solid)
    rule(e, kind, ALL, 2, 0, 0);
}

} // namespace

// Acceleration is usually four times the speed, as in 2 with 8 or 3.5 with 14. The numbers are
// written out per variant, so a change of speed doesn't carry the acceleration along.
void buildSmallAnimalVariants(ElementEntityDefs &registry) {
  // Vermin.
  variant(registry, "lice_dragon1_1", "lice_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "flea_dragon1_1", "flea_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setFeedFactor(2.3);
    e.setDamage(1);
    e.addController(evade(3.5, 14, 400));
    // Steers at 2 although it flees at 3.5: the two controllers hold separate speeds, and changing
    // one leaves the other as it is.
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "bedbug_dragon1_1", "bedbug_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    e.addController(evade(2, 8, 400));
    // kAll takes in everything and each no() takes one kind out again. The player is out because
    // the rule above lets this bug bite a smaller one.
    e.addController(avoid(2, 8, 0.4, {kAll, no("player"), no("lice_base"), no("flea_base")}));
  });
  variant(registry, "bedbug_dragon1_2", "bedbug_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    e.addController(evade(4, 16, 400));
    e.addController(avoid(4, 16, 0.4, {kAll}));
  });
  // Its bites take no area: neither it nor its base sets a damage.
  variant(registry, "bedbug_chick1_1", "bedbug_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setFeedFactor(2);
    // The breadcrumb is passed through here and spared by the avoider below; with only one of the
    // two, the bug would either bump into crumbs or swerve round things it can cross.
    rule(e, "breadcrumb_base", ALL, 0, 0, 0);
    e.addController(evade(4, 16, 400));
    e.addController(avoid(4, 16, 0.4, {kAll, no("breadcrumb_base")}));
  });

  // Quail chicks.
  variant(registry, "quail_chick_dragon1_2", "quail_chick_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // Everything is passed through except the kinds listed next. The avoider names the same kinds
    // apart from the player, so the chick steers round just the still things that would stop it.
    anyRule(e, ALL, 0, 0);
    for (const char *kind : {"quail_egg_base", "quail_egg_broken_1_base", "wheat_head_base",
                             "mushroom_base", "player"})
      rule(e, kind, ALL, 2, 0, 0);
    // A second rule for the player beside the solid one: that one covers all sizes in list 0, this
    // one smaller players in list 1.
    rule(e, "player", SMALLER, 4, 1, 1);
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4,
                          {only("quail_egg_base"), only("quail_egg_broken_1_base"),
                           only("wheat_head_base"), only("mushroom_base")}));
  });
  variant(registry, "quail_chick_dragon1_3", "quail_chick_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // These three kinds have to match the no() entries of the avoider below, which spares what the
    // chick can walk through.
    for (const char *kind : {"bean_base", "silver_coin_base", "copper_coin_base"})
      rule(e, kind, ALL, 0, 0, 0);
    rule(e, "player", ALL, 2, 0, 0);
    rule(e, "player", SMALLER, 4, 1, 1);
    e.addController(evade(4, 16, 400));
    e.addController(avoid(4, 16, 0.4,
                          {kAll, no("bean_base"), no("silver_coin_base"), no("copper_coin_base"),
                           noneSmaller("player")}));
  });
  variant(registry, "quail_chick_chick1_1", "quail_chick_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(0.5);
    e.setEatRatio(200);
    rule(e, "wheat_head_base", ALL, 2, 0, 0);
    rule(e, "player", ALL, 2, 0, 0);
    rule(e, "player", SMALLER, 4, 1, 1);
    for (const char *kind : {"wheat_grain_base", "breadcrumb_base", "bedbug_base"})
      rule(e, kind, ALL, 3, 0, 0);
    e.addController(evade(2.5, 10, 400));
    e.addController(avoid(2.5, 10, 0.4, {only("wheat_head_base")}));
    // The hunting distance of 1400 is far wider than the 400 at which the chick flees, so it can
    // go after a target long before the evader's range matters.
    e.addController(attack(2.5, 10, 1400));
  });
  variant(registry, "quail_chick_chick1_2", "quail_chick_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "wheat_head_base", ALL, 2, 0, 0);
    e.addController(evade(3.5, 14, 400));
    e.addController(avoid(4.5, 14, 0.4, {only("wheat_head_base")}));
  });

  // Squirrels.
  struct Runner {
    const char *name;
    // The gap goes to the evader as its fleeing distance, the look-ahead to the avoider; the speed
    // drives both.
    double speed, gap, lookAhead;
  };
  const Runner squirrels[] = {{"squirrel_dragon1_4", 1.3, 400, 0.4},
                              {"squirrel_dragon1_5", 3, 300, 0.3},
                              {"squirrel_dancing2_1", 3, 300, 0.3},
                              {"squirrel_swordinstone1_1", 3, 300, 0.3}};
  // The callback holds a reference to a row of a local table, so it has to run before this
  // function returns.
  for (const Runner &s : squirrels)
    variant(registry, s.name, "squirrel_base", [&s](ElementEntity &e) {
      turning(e, 400, 2000);
      e.setDamage(1);
      // The acceleration is derived from the row: 1.3 gives 5.2, and 3 gives 12, the pair the
      // market squirrel below writes out by hand.
      e.addController(evade(s.speed, 4 * s.speed, s.gap));
      e.addController(avoid(s.speed, 4 * s.speed, s.lookAhead, {kAll, no("player")}));
    });
  variant(registry, "squirrel_market1_0", "squirrel_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // Peasants, other squirrels and the player are solid too but aren't in the avoider's list, so
    // the squirrel steers round the three still obstacles and may run into the rest.
    marketRules(e, {"table_rectangular_base", "barrel_base", "hay_bale_base", "male_peasant_base",
                    "female_peasant_base", "squirrel_base", "player"});
    e.addController(evade(3, 12, 300));
    e.addController(avoid(3, 12, 0.3,
                          {only("table_rectangular_base"), only("barrel_base"), only("hay_bale_base")}));
  });
  variant(registry, "squirrel_ranged1_1", "squirrel_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "crossbow_bolt_proj_base", ALL, 5, 0, 0);
    rule(e, "rainbowball_proj_base", ALL, 5, 0, 0);
    e.addController(evade(3, 12, 300));
    e.addController(avoid(3, 12, 0.3, {kAll, no("player")}));
  });

  // Badgers.
  variant(registry, "badger_swordinstone1_1", "badger_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    // Squirrels stand in list 1 like the bite on the player, and the avoider spares both, so the
    // badger isn't steered away from its prey.
    rule(e, "squirrel_base", ALL, 3, 0, 1);
    e.addController(evade(2, 8, 300));
    e.addController(avoid(2, 8, 0.3, {kAll, no("player"), no("squirrel_base")}));
  });
  variant(registry, "badger_badgermush1_1", "badger_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    e.addController(evade(2, 8, 300));
    e.addController(avoid(2, 8, 0.3, {kAll, no("player")}));
    e.addController(attack(2, 8, 1100));
  });
  variant(registry, "badger_badgermush1_2", "badger_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    // Flees faster and from farther off than the other badgers, 4 within 500 against 2 within 300,
    // while its avoider keeps a speed of its own.
    e.addController(evade(4, 16, 500));
    e.addController(avoid(3, 12, 0.3, {kAll, no("player")}));
  });

  // Hedgehogs.
  variant(registry, "hedgehog_dragon1_5", "hedgehog_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "hedgehog_dancing2_1", "hedgehog_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    e.addController(evade(3, 13, 400));
    e.addController(avoid(3, 12, 0.4, {kAll}));
  });
  variant(registry, "hedgehog_market1_0", "hedgehog_base", [](ElementEntity &e) {
    turning(e, 300, 1500);
    e.setDamage(1);
    // Bread and mutton are solid for the hedgehog though not for the market squirrel, and so they
    // also join its avoider's list.
    marketRules(e, {"table_rectangular_base", "barrel_base", "hay_bale_base", "male_peasant_base",
                    "female_peasant_base", "hedgehog_base", "bread_base", "leg_of_mutton_base",
                    "player"});
    e.addController(evade(3, 12, 300));
    e.addController(avoid(3, 12, 0.3,
                          {only("table_rectangular_base"), only("barrel_base"), only("hay_bale_base"),
                           only("bread_base"), only("leg_of_mutton_base")}));
  });
  // It passes the medieval bush but steers round it: its avoider spares the
  // office bush instead.
  variant(registry, "hedgehog_knight1_1", "hedgehog_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setFeedFactor(2);
    e.setDamage(1);
    rule(e, "me_bush_base", ALL, 0, 0, 0);
    rule(e, "jousting_knight_lance_base", ALL, 5, 0, 0);
    e.addController(evade(3, 13, 400));
    e.addController(avoid(3, 12, 0.4, {kAll, no("pc_bush_base")}));
  });

  // Jesters and princesses.
  struct Figure {
    const char *name, *copies;
    // Used by the evader alone; the avoiders of these figures stay at 2 and 8 whichever row is
    // read.
    double evadeSpeed;
  };
  const Figure targets[] = {{"jester_dragon1_5", "jester_base", 2},
                            {"jester_dragon1_6", "jester_base", 3}};
  for (const Figure &f : targets)
    variant(registry, f.name, f.copies, [&f](ElementEntity &e) {
      turning(e, 400, 2000);
      e.setEatRatio(1.8);
      e.setDamage(1);
      rule(e, "crossbow_bolt_proj_base", ALL, 5, 0, 0);
      // For the second jester, speed 3 gives an acceleration of 12 while the steering below stays
      // at 2 and 8.
      e.addController(evade(f.evadeSpeed, 4 * f.evadeSpeed, 400));
      e.addController(avoid(2, 8, 0.4, {kAll}));
    });
  variant(registry, "princess_dancing1_1", "princess_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // Added ahead of the evader and the avoider, so that the level's script can send her to a
    // point.
    e.addController(goTo(3, 12));
    e.addController(evade(3, 12, 400));
    e.addController(avoid(3, 12, 0.4, {kAll}));
  });
  variant(registry, "princess_dancing2_1", "princess_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // What sets her apart from the first dancing princess: she can't leave through the edge.
    e.setGoThroughEdge(false);
    e.addController(goTo(3, 12));
    e.addController(evade(3, 12, 400));
    e.addController(avoid(3, 12, 0.4, {kAll}));
  });
  const Figure princesses[] = {{"princess_dragon1_5", "princess_base", 2},
                               {"princess_dragon1_6", "princess_base", 3}};
  // Their avoiders sleep while a first controller drives.
  for (const Figure &f : princesses)
    variant(registry, f.name, f.copies, [&f](ElementEntity &e) {
      turning(e, 400, 2000);
      e.setEatRatio(1.8);
      e.setDamage(1);
      rule(e, "crossbow_bolt_proj_base", ALL, 5, 0, 0);
      e.addController(evade(f.evadeSpeed, 4 * f.evadeSpeed, 400));
      ControllerAvoid *steering = avoid(2, 8, 0.4, {kAll});
      // Set through the returned pointer before the controller is handed to the entity; the
      // jesters' avoiders, otherwise alike, keep their default.
      steering->setFirstPriority(0);
      e.addController(steering);
    });
}

} // namespace medieval
