/*
 * Fills the registry with level-specific copies of the beaver, bear, moose, vehicle, pill bug and
 * turtle bases. Each entry names the copy and its base and hands over a small function that
 * adjusts the copy: how it turns, its damage, its contact rules, then the controllers that move
 * it. Rules and controllers have to agree: a kind that a creature is meant to bite, eat or crash
 * into is also listed as an exception to its avoidance, or it would steer round the very thing it
 * should reach. The helpers at the top hold the combinations that recur, and variants that need
 * another gap, a hunt or a different avoidance spell their controllers out.
 */
#include "catalogue/CatalogueSupport.h"
#include "catalogue/HouseVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"

using namespace catalogue;
using namespace house;

namespace {

// What every beaver and bear of the levels shares: its bites take area.
void dangerous(ElementEntity &e, double rate, double accel) {
  // Caps the turning rate and how quickly that rate builds up. The pairs in this catalogue keep
  // the second at five times the first or slightly more, as in 400 with 2000 and 300 with 1600.
  turning(e, rate, accel);
  // Sets the amount of harm only. Whom it reaches is up to the rules added separately:
  // beaver_house1_6 gets this damage but no bite rule here.
  e.setDamage(1);
}

// Flees a larger player and steers round all but `except`, at one pace.
void fleesAndSteers(ElementEntity &e, double speed, double lookAhead, const Names &except) {
  // Acceleration is tied to speed at four to one, so a new pace needs one number: 1.3 gives 5.2,
  // and 3 gives 12. The gap is left at evade's default, so a variant that wants its own, such as
  // polar_bear_house1_7, calls evade itself.
  e.addController(evade(speed, 4 * speed));
  // An empty `except` is meaningful: the avoidance then covers the player too, which suits
  // variants that do not bite. Those that do bite should list "player".
  e.addController(avoid(speed, 4 * speed, lookAhead, except));
}

// The bite sits on the mouth list, so the body touching a smaller player does not trigger it. A
// veryHard of 1 marks the rule to turn into eating at the hardest difficulty, while 0 leaves it a
// bite.
void bitesSmallerPlayer(ElementEntity &e, int veryHard) {
  rule(e, "player", SMALLER, DAMAGE, veryHard, MOUTH);
}

// A moose, bear or small creature that bites a smaller player and flees a
// larger one.
void moose(ElementEntity &e, double speed, const Names &except, bool bites = true) {
  // Turning and damage are the same for every caller. A moose that needs a feed factor as well,
  // such as moose_mansion1_1, or another set of controllers repeats these steps instead.
  turning(e, 400, 2000);
  e.setDamage(1);
  // With `bites` false only this rule is left out; turning, damage and both controllers still
  // apply. The two greenhouse1_2 moose use that.
  if (bites)
    bitesSmallerPlayer(e, 0);
  fleesAndSteers(e, speed, 0.4, except);
}

// Passed whole as a moose's exceptions, replacing the usual {"player"}, so the player has to be
// listed here along with the vehicles. A kind dropped from the list would be steered round by the
// moose instead of being met.
const Names kVehicles = {"player", "ice_resurfacer_base", "snowmobile_base",
                         "maple_syrup_truck_base", "logging_truck_base"};

// Blows up on a moose that answers it with the default code.
void explodesOnMoose(ElementEntity &e) {
  // Settles only how the vehicle goes. What makes a moose fatal to it is the rule from
  // mooseAreFatal, so the crash variants call both.
  e.setEatenEffectMode2();
  e.setEatenSound("explosion");
}

void mooseAreFatal(ElementEntity &e) {
  // The two moose bases are separate names to the rules, so each needs a rule of its own. ALL
  // makes size irrelevant: even a small moose breaks the vehicle when it meets the body.
  rule(e, "moose_base", ALL, FRAGILE, 0, BODY);
  rule(e, "moose_female_base", ALL, FRAGILE, 0, BODY);
}

// How tightly a truck turns, in multiples of its height.
void truck(ElementEntity &e, double radius) { e.setRollFactor(radius); }

} // namespace

namespace house {

// "beaver_base" has to be in the registry before this runs: the four growth stages look it up by
// name, and a stage whose base is not found is logged and left out while the rest go on. The
// settings are added on top of what the copied base already holds.
void buildBeaverAndBlackBearVariants(ElementEntityDefs &r) {
  variant(r, "beaver_house1_3", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 1.3, 0.4, {"player"});
  });
  variant(r, "beaver_house1_4", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 400, 2000);
    e.setFeedFactor(1.8);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  variant(r, "beaver_house1_6", "beaver_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  // Moose are fatal to this one at any size. They are not among its exceptions, so it steers round
  // them, and it looks further ahead than its fellows, 0.6 against 0.4.
  variant(r, "beaver_greenhouse1_1", "beaver_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    rule(e, "moose_base", ALL, FRAGILE, 0, BODY);
    fleesAndSteers(e, 3, 0.6, {"player"});
  });
  variant(r, "beaver_axefight1_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 0);
    // An axe fells it; its mouth lets axes pass.
    rule(e, "axe_proj_base", ALL, FRAGILE, 0, BODY);
    // Without this the axe would have only the body rule to answer to. The mouth has its own list,
    // so the same target can be given a different outcome there.
    rule(e, "axe_proj_base", ALL, PASS_THROUGH, 0, MOUTH);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  variant(r, "beaver_chopping1_1", "beaver_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    e.setGoThroughEdge(false);
    bitesSmallerPlayer(e, 0);
    // The scripted walk comes on top of the usual fleeing and steering. Its fixed pace, 3 with 12,
    // equals what fleesAndSteers derives from 3, so the beaver moves alike under either.
    e.addController(goTo());
    fleesAndSteers(e, 3, 0.4, {});
  });
  variant(r, "beaver_chopping1_2", "beaver_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    e.setGoThroughEdge(false);
    // No bite and no exceptions, so this beaver steers round the player as it does round anything
    // else.
    fleesAndSteers(e, 3, 0.4, {});
  });
  variant(r, "beaver_snowman2_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 1);
    fleesAndSteers(e, 2, 0.4, {"player"});
  });
  variant(r, "beaver_snowman2_2", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 400, 2000);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  // The growth stages of one level: each a category of its own, slower
  // and worth less the bigger it is.
  variantOwnCategory(r, "beaver1_beaver1_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("baby_beaver_disp");
    dangerous(e, 300, 1500);
    fleesAndSteers(e, 5, 0.4, {"player"});
  });
  // Its exceptions name the stage below, which it therefore does not steer round. Its own stage
  // and the larger ones are not listed, so it keeps clear of them. Each further stage adds the one
  // below it: the fourth lists three.
  variantOwnCategory(r, "beaver2_beaver1_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("jouvenile_beaver_disp");
    dangerous(e, 300, 1500);
    e.setFeedFactor(0.9);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 3, 0.4, {"player", "beaver1_beaver1_1"});
  });
  variantOwnCategory(r, "beaver3_beaver1_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("adult_beaver_disp");
    dangerous(e, 300, 1500);
    e.setFeedFactor(0.8);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 2, 0.4, {"player", "beaver2_beaver1_1", "beaver1_beaver1_1"});
  });
  variantOwnCategory(r, "beaver4_beaver1_1", "beaver_base", [](ElementEntity &e) {
    e.setDisplayNameKey("giant_beaver_disp");
    dangerous(e, 300, 1500);
    e.setFeedFactor(0.3);
    bitesSmallerPlayer(e, 0);
    // The slowest stage: speed 1 gives acceleration 4, against 5 and 20 for the first. A new stage
    // would have to be added to the list of every larger one.
    fleesAndSteers(e, 1, 0.4,
                   {"player", "beaver3_beaver1_1", "beaver2_beaver1_1", "beaver1_beaver1_1"});
  });

  variant(r, "black_bear_house1_6", "black_bear_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 1);
    fleesAndSteers(e, 2, 0.4, {"player"});
  });
  variant(r, "black_bear_greenhouse1_1", "black_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    bitesSmallerPlayer(e, 1);
    // Lumberjacks and beavers are eaten only when smaller, but the exceptions below go by name
    // alone, so the bear does not steer round larger ones either.
    rule(e, "lumberjack_base", SMALLER, EAT, 0, MOUTH);
    rule(e, "beaver_base", SMALLER, EAT, 0, MOUTH);
    fleesAndSteers(e, 2, 0.4, {"player", "lumberjack_base", "beaver_base"});
  });
  variant(r, "black_bear_greenhouse1_2", "black_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    fleesAndSteers(e, 3, 0.4, {});
  });
  variant(r, "black_bear_bear1_1", "black_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    bitesSmallerPlayer(e, 1);
    e.addController(evade(4, 16));
    // Hunts from up to 1000 away, at the pace at which it flees and steers. The player is excepted
    // from the avoidance below, so that the chase is not undone by steering away from its target.
    e.addController(attack(4, 16, 1000));
    e.addController(avoid(4, 16, 0.4, {"player"}));
  });
}

// Covers the remaining bears, the moose, the vehicles, the pill bugs and the turtles. The moose
// and the vehicles of the moose1 levels are set up as a pair, each leaving the other out of its
// avoidance, so a change to one side needs a look at the other.
void buildBearMooseAndVehicleVariants(ElementEntityDefs &r) {
  variant(r, "polar_bear_house1_6", "polar_bear_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 1);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  variant(r, "polar_bear_house1_7", "polar_bear_base", [](ElementEntity &e) {
    dangerous(e, 400, 2000);
    bitesSmallerPlayer(e, 1);
    // Spelled out because fleesAndSteers has no way to pass a gap, here 300. The pace still keeps
    // the four to one ratio.
    e.addController(evade(4, 16, 300));
    e.addController(avoid(4, 16, 0.4, {"player"}));
  });
  variant(r, "polar_bear_greenhouse1_1", "polar_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    bitesSmallerPlayer(e, 1);
    rule(e, "lumberjack_base", SMALLER, EAT, 0, MOUTH);
    rule(e, "beaver_base", SMALLER, EAT, 0, MOUTH);
    e.addController(evade(2, 8, 300));
    // The same three kinds appear in the rules, in this target list and in the exceptions below. A
    // kind missing from the rules would be chased without being eaten or bitten by them; one
    // missing from the exceptions would be chased and steered round at once.
    e.addController(attack(2, 8, 1800,
                           {{"player", SMALLER}, {"lumberjack_base", SMALLER}, {"beaver_base", SMALLER}}));
    e.addController(avoid(2, 8, 0.4, {"player", "lumberjack_base", "beaver_base"}));
  });
  variant(r, "polar_bear_greenhouse1_2", "polar_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    e.addController(evade(3, 12, 300));
    e.addController(avoid(3, 12, 0.4));
  });
  variant(r, "polar_bear_bear1_1", "polar_bear_base", [](ElementEntity &e) {
    dangerous(e, 300, 1500);
    bitesSmallerPlayer(e, 1);
    // Bushes of any size let the body through, so the avoidance below leaves them out; otherwise
    // the bear would go round what it can cross.
    rule(e, "snow_bush_base", ALL, PASS_THROUGH, 0, BODY);
    e.addController(evade(2.5, 10, 300));
    e.addController(attack(2.5, 10, 1000));
    e.addController(avoid(2.5, 10, 0.4, {"player", "snow_bush_base"}));
  });

  variant(r, "moose_house1_6", "moose_base", [](ElementEntity &e) { moose(e, 2, {"player"}); });
  variant(r, "moose_greenhouse1_1", "moose_base", [](ElementEntity &e) {
    moose(e, 1.5, {"player", "beaver_base", "lumberjack_base", "black_bear_base"});
  });
  variant(r, "moose_greenhouse1_2", "moose_base",
          [](ElementEntity &e) { moose(e, 1.5, {"player", "black_bear_base"}, false); });
  variant(r, "moose_female_greenhouse1_1", "moose_female_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    bitesSmallerPlayer(e, 0);
    // Flees larger polar bears as well as a larger player, from a gap of 400. moose() flees the
    // player alone, so its steps are repeated here with the same turning and with 1.5 and 6 for
    // the pace.
    e.addController(evade(1.5, 6, 400, {"polar_bear_base"}));
    e.addController(avoid(1.5, 6, 0.4, {"player", "beaver_base", "lumberjack_base", "black_bear_base"}));
  });
  variant(r, "moose_female_greenhouse1_2", "moose_female_base",
          [](ElementEntity &e) { moose(e, 1.5, {"player", "black_bear_base"}, false); });
  variant(r, "moose_mansion1_1", "moose_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setFeedFactor(1.8);
    e.setDamage(1);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 2, 0.4, {"player"});
  });
  variant(r, "moose_house1_7", "moose_base", [](ElementEntity &e) { moose(e, 2, {"player"}); });
  // The moose of the crash levels let the vehicles hit them.
  variant(r, "moose_moose1_1", "moose_base", [](ElementEntity &e) { moose(e, 2, kVehicles); });
  // Twice the pace of moose_moose1_1: speed 4 gives acceleration 16, against 2 and 8.
  variant(r, "moose_moose1_2", "moose_base", [](ElementEntity &e) { moose(e, 4, kVehicles); });
  // Gets turning, damage and a bite, but no controller is added here.
  variant(r, "moose_beaver1_1", "moose_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    bitesSmallerPlayer(e, 0);
  });
  variant(r, "moose_female_moose1_1", "moose_female_base",
          [](ElementEntity &e) { moose(e, 2, kVehicles); });
  // Keeps its base's turning.
  variant(r, "moose_female_house1_6", "moose_female_base", [](ElementEntity &e) {
    e.setDamage(1);
    bitesSmallerPlayer(e, 0);
    fleesAndSteers(e, 2, 0.4, {"player"});
  });

  variant(r, "ice_resurfacer_house1_6", "ice_resurfacer_base", [](ElementEntity &e) {
    e.setDamage(1);
    bitesSmallerPlayer(e, 1);
    fleesAndSteers(e, 2, 0.4, {"player"});
  });
  variant(r, "ice_resurfacer_mansion1_1", "ice_resurfacer_base", [](ElementEntity &e) {
    e.setLoopSound("");
    e.setFeedFactor(3);
  });
  // Its body eats whatever smaller it runs over, but bumps a smaller player.
  variant(r, "ice_resurfacer_ice_resurfacer1_1", "ice_resurfacer_base", [](ElementEntity &e) {
    e.setFeedFactor(2);
    e.setRollFactor(0.4);
    e.setEatRatio(100);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1);
    // Names the player apart from the catch-all below, which covers the same list and the same
    // size condition. Without it a smaller player under the body would fall to the catch-all and
    // be eaten, not bumped.
    rule(e, "player", SMALLER, SOLID, 0, BODY);
    anyRule(e, SMALLER, EAT, BODY);
  });
  variant(r, "ice_resurfacer_ice_resurfacer2_1", "ice_resurfacer_base", [](ElementEntity &e) {
    e.setRollFactor(0.5);
    e.setEatRatio(100);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1);
    rule(e, "hockey_player_s_base", SMALLER, EAT, 0, BODY);
    rule(e, "hockey_player_so_base", SMALLER, EAT, 0, BODY);
    // Snowmobiles are eaten when run into but are not among the targets below, so the resurfacer
    // does not go after them.
    rule(e, "snowmobile_base", SMALLER, EAT, 0, BODY);
    e.addController(evade(2, 8));
    e.addController(attack(2, 8, 1800,
                           {{"player", SMALLER},
                            {"hockey_player_s_base", SMALLER},
                            {"hockey_player_so_base", SMALLER}}));
    // Steers round its own kind and nothing else, looking 0.8 ahead, twice the usual 0.4.
    // Everything else it meets is left to the rules.
    e.addController(avoidOnly(2, 8, 0.8, {"ice_resurfacer_base"}));
  });
  variant(r, "ice_resurfacer_moose1_1", "ice_resurfacer_base", [](ElementEntity &e) {
    explodesOnMoose(e);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1);
    // Moose of both kinds break it on contact, and the next line excepts them from its avoidance,
    // so it drives into them instead of dodging.
    mooseAreFatal(e);
    fleesAndSteers(e, 3, 0.4, {"player", "moose_base", "moose_female_base"});
  });

  variantCountedAs(r, "maple_syrup_truck_house1_7", "maple_syrup_truck_pointy", "maple_syrup_truck_base",
                   [](ElementEntity &e) {
                     truck(e, 2);
                     e.setFeedFactor(2);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                     // Smaller moose and polar bears are eaten at the mouth, hence their place in
                     // the exceptions. The resurfacer is excepted too, but no rule for it is set
                     // here.
                     rule(e, "moose_base", SMALLER, EAT, 0, MOUTH);
                     rule(e, "polar_bear_base", SMALLER, EAT, 0, MOUTH);
                     fleesAndSteers(e, 1.5, 0.4,
                                    {"player", "moose_base", "polar_bear_base", "ice_resurfacer_base"});
                   });
  variantCountedAs(r, "maple_syrup_truck_house1_8", "maple_syrup_truck_pointy", "maple_syrup_truck_base",
                   [](ElementEntity &e) {
                     truck(e, 2);
                     e.setFeedFactor(2);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                     fleesAndSteers(e, 1.5, 0.4, {"player"});
                   });
  variantCountedAs(r, "maple_syrup_truck_moose1_1", "maple_syrup_truck_pointy", "maple_syrup_truck_base",
                   [](ElementEntity &e) {
                     explodesOnMoose(e);
                     truck(e, 2);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                     mooseAreFatal(e);
                     fleesAndSteers(e, 1.5, 0.4, {"player", "moose_base", "moose_female_base"});
                   });
  variantCountedAs(r, "logging_truck_house1_7", "logging_truck_pointy", "logging_truck_base",
                   [](ElementEntity &e) {
                     // A factor of 6 against 2 for the maple syrup trucks, so this one turns in a
                     // circle three times as wide for its height. No controller is added to the
                     // logging trucks here.
                     truck(e, 6);
                     e.setFeedFactor(2);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                     rule(e, "moose_base", SMALLER, EAT, 0, MOUTH);
                     rule(e, "polar_bear_base", SMALLER, EAT, 0, MOUTH);
                   });
  variantCountedAs(r, "logging_truck_house1_8", "logging_truck_pointy", "logging_truck_base",
                   [](ElementEntity &e) {
                     truck(e, 6);
                     e.setFeedFactor(2);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                   });
  variantCountedAs(r, "logging_truck_moose1_1", "logging_truck_pointy", "logging_truck_base",
                   [](ElementEntity &e) {
                     truck(e, 6);
                     explodesOnMoose(e);
                     e.setDamage(1);
                     bitesSmallerPlayer(e, 1);
                     mooseAreFatal(e);
                   });

  // The pill bugs only roll away.
  for (const char *name : {"pill_bug_house1_1", "pill_bug_house1_2"})
    variant(r, name, "pill_bug_base", [](ElementEntity &e) {
      // Damage is set though no bite rule follows. The function captures nothing, so one set of
      // settings serves both names.
      dangerous(e, 300, 1600);
      e.addController(evade(1.3, 5.2));
    });
  for (const char *name : {"painted_turtle_house1_2", "painted_turtle_house1_3"})
    variant(r, name, "painted_turtle_base", [](ElementEntity &e) {
      turning(e, 300, 1600);
      e.setFeedFactor(1.3);
      e.setDamage(1);
      bitesSmallerPlayer(e, 0);
      fleesAndSteers(e, 1.3, 0.4, {"player"});
    });
  variant(r, "painted_turtle_snowman2_1", "painted_turtle_base", [](ElementEntity &e) {
    dangerous(e, 300, 1600);
    fleesAndSteers(e, 3, 0.4, {"player"});
  });
  // Fixed in place, so it gets neither turning nor controllers, only its damage.
  variant(r, "painted_turtle_static", "painted_turtle_base", [](ElementEntity &e) {
    e.setStatic(true);
    e.setDamage(1);
  });
}

} // namespace house
