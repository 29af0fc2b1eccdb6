/*
 * Adds the level-specific people, dogs, grizzly bears, snowmen, sharp objects and thrown shots to
 * the registry. The helpers hold the behaviour that several variants share, and the builder pairs
 * them with names, bases and paces. A thrower and its shot are tied together by name: the throw
 * tables name the projectile variants registered at the end of the builder. Contact rules and
 * avoidance lists are also meant to match, so that a creature does not steer round what it chases,
 * bites or passes through.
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

// What people indoors do not steer round. The player is listed because their body bites a smaller
// one, which steering away would prevent.
const Names kIndoorsIgnored = {"player", "small_dog_base", "floor_rug_base"};
// The puck is chased and the syrup is passed through, so steering round either would work against
// the skater's other steps.
const Names kRinkIgnored = {"player", "puck_base", "maple_syrup_base"};

// A person of the houses: its body bites a smaller player; it flees
// faster than it steers round the furniture.
void indoors(ElementEntity &e, double evadeSpeed) {
  // Only the fleeing pace varies: 2.5 gives acceleration 10 and 3 gives 12, while the steering
  // below stays at 2 and 8.
  turning(e, 400, 2000);
  e.setDamage(1);
  rule(e, "player", SMALLER, DAMAGE, 0, BODY);
  e.addController(evade(evadeSpeed, 4 * evadeSpeed));
  e.addController(avoid(2, 8, 0.3, kIndoorsIgnored));
}

// A skater of the rink: through the syrup, after the puck.
void skater(ElementEntity &e, double growth, double evadeSpeed, double chaseSpeed) {
  turning(e, 400, 2000);
  e.setFeedFactor(growth);
  e.setDamage(1);
  rule(e, "maple_syrup_base", ALL, PASS_THROUGH, 0, BODY);
  e.addController(evade(evadeSpeed, 4 * evadeSpeed));
  // Holding course keeps its pace whatever the level: hockey1_1 chases at 2 and flees at 3,
  // hockey2_1 chases at 3 and flees at 4, and both hold course at 2.
  e.addController(keepDirection(2, 8));
  // ALL lets the skater go for a puck of any size, and the distance of 4000 is far beyond the 700
  // to 1800 of the other hunters.
  e.addController(attack(chaseSpeed, 4 * chaseSpeed, 4000, {{"puck_base", ALL}}));
  e.addController(avoid(chaseSpeed, 4 * chaseSpeed, 0.3, kRinkIgnored));
}

// A skater fleeing the resurfacer, and the player, when they are larger.
void fleeingSkater(ElementEntity &e) {
  turning(e, 600, 3000);
  e.setAnimationRateRange(0.35, 0.05, 1);
  e.setDamage(1);
  // The player is added inside evade, so only the resurfacer is named here. Both count only while
  // they are larger than the skater.
  e.addController(evade(5, 20, 400, {"ice_resurfacer_base"}));
}

// Takes the list as an argument because both kinds occur here: dogs and bears bite with the mouth,
// hopping snowmen with the whole body.
void bitesSmallerPlayer(ElementEntity &e, int veryHard, int list) {
  rule(e, "player", SMALLER, DAMAGE, veryHard, list);
}

void bitesAndFlees(ElementEntity &e, double speed, bool bites) {
  turning(e, 400, 2000);
  e.setDamage(1);
  // With `bites` false only the rule is skipped; damage, fleeing and steering stay, and the player
  // is still not steered round.
  if (bites)
    bitesSmallerPlayer(e, 1, MOUTH);
  e.addController(evade(speed, 4 * speed));
  e.addController(avoid(speed, 4 * speed, 0.4, {"player"}));
}

// A hopping snowman: its body bites a smaller player and eats the small
// animals, every rule turning to eating at the hardest difficulty.
void hoppingSnowman(ElementEntity &e) {
  turning(e, 400, 2000);
  e.setDamage(1);
  // Adds no controller: the two snowmen that use this differ in how they move and add their own
  // afterwards.
  bitesSmallerPlayer(e, 1, BODY);
  for (const char *meal : {"beaver_base", "small_dog_base", "painted_turtle_base"})
    rule(e, meal, SMALLER, EAT, 1, BODY);
}

// Stands still and pricks a smaller player that touches its point.
void sharp(ElementEntity &e) {
  // Needs no turning and no controllers. It fits the settings signature as it stands, so it is
  // passed by name without a wrapper.
  e.setStatic(true);
  e.setDamage(1);
  bitesSmallerPlayer(e, 0, MOUTH);
}

// Filled by position, so the order must follow the fields of Throw. Both flags are false, which
// makes the thrower skip spin and launch angle. The name must match the snowball variant
// registered below.
const Throw kSnowballs = {"snowball_proj_snowballfight1_1", 0.2, 40, 0.12, false, 0, false, 0,
                          1, 3, 0.2, 0.4, 40, 10};
// Both flags are true, so the axe is given its spin and its launch angle. Its name must likewise
// match the axe variant below.
const Throw kAxes = {"axe_proj_axefight1_1", 0.33, 10, 0.6, true, -300, true, 90,
                     1, 2, 0.3, -0.4, 40, 10};

} // namespace

namespace house {

// The names given here are what levels and throw tables refer to, so renaming a variant means
// following its uses.
void buildPeopleAndProjectileVariants(ElementEntityDefs &r) {
  variant(r, "lumberjack_house1_4", "lumberjack_base", [](ElementEntity &e) { indoors(e, 2.5); });
  variant(r, "lumberjack_mansion1_1", "lumberjack_base", [](ElementEntity &e) { indoors(e, 2.5); });
  variant(r, "lumberjack_greenhouse1_1", "lumberjack_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // Moose of any size are fatal to the body. They are not excepted from the avoidance below,
    // which looks 0.6 ahead, so he steers round them.
    rule(e, "moose_base", ALL, FRAGILE, 0, BODY);
    e.addController(evade(3.5, 14));
    e.addController(avoid(3.5, 14, 0.6, {"player"}));
  });
  // Passes through all but a smaller player, whom it bites, and what it
  // takes cover behind.
  variant(r, "lumberjack_sb_snowballfight1_1", "lumberjack_sb_base", [](ElementEntity &e) {
    e.setDamage(1);
    // The catch-all lets everything through, and the named rules after it carve out the
    // exceptions. A new kind of cover needs a SOLID rule, or he walks through it.
    anyRule(e, ALL, PASS_THROUGH, BODY);
    bitesSmallerPlayer(e, 0, BODY);
    for (const char *cover : {"lumberjack_sb_base", "snow_bush_base", "snow_pine_tree_base",
                              "snowman_base", "snowball_proj_base"})
      rule(e, cover, ALL, SOLID, 0, BODY);
    e.addController(evade(2, 8, 300));
    e.addController(thrower(2, 8, 800, {{"player", ALL}}, kSnowballs));
    // Lists four of the five solid kinds. The snowball is left out, so shots stop at him but he
    // does not dodge them.
    e.addController(avoidNoneBut(2, 8, 0.4,
                                 {"lumberjack_sb_base", "snow_bush_base", "snow_pine_tree_base",
                                  "snowman_base"}));
  });
  variant(r, "lumberjack_axe_axefight1_1", "lumberjack_axe_base", [](ElementEntity &e) {
    e.setDamage(1);
    bitesSmallerPlayer(e, 0, MOUTH);
    // An axe is answered by part: fatal at the body, let through at the mouth, so the bite area
    // does not shield him or get him felled.
    rule(e, "axe_proj_base", ALL, FRAGILE, 0, BODY);
    rule(e, "axe_proj_base", ALL, PASS_THROUGH, 0, MOUTH);
    e.addController(evade(3, 12, 250));
    e.addController(thrower(3, 12, 1200, {{"player", ALL}}, kAxes));
    e.addController(avoid(3, 12, 0.4, {"player", "beaver_base"}));
  });
  variant(r, "lumberjack_chopping1_1", "lumberjack_axe_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    bitesSmallerPlayer(e, 0, MOUTH);
    // Walks where the script sends him, at the same 3 and 12 as the fleeing and steering below.
    e.addController(goTo());
    e.addController(evade(3, 12));
    e.addController(avoid(3, 12, 0.3));
  });
  variant(r, "lumberjack_chopping1_2", "lumberjack_axe_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    e.addController(evade(3, 12));
    e.addController(avoid(3, 12, 0.3));
  });
  variant(r, "hockey_player_house1_4", "hockey_player_base", [](ElementEntity &e) { indoors(e, 3); });
  variant(r, "hockey_player_mansion1_1", "hockey_player_base", [](ElementEntity &e) { indoors(e, 3); });
  variant(r, "hockey_player_o_house1_4", "hockey_player_o_base", [](ElementEntity &e) { indoors(e, 3); });
  // Copies one base and is counted as another, which is why variantCountedAs is used instead of
  // variant.
  variantCountedAs(r, "hockey_player_hockey1_1", "hockey_player_s_base", "hockey_player_base",
                   [](ElementEntity &e) { skater(e, 2.5, 3, 2); });
  variantCountedAs(r, "hockey_player_hockey2_1", "hockey_player_s_base", "hockey_player_base",
                   [](ElementEntity &e) { skater(e, 2.5, 4, 3); });
  // The goalie stays in its crease.
  variantCountedAs(r, "hockey_player_goalie_hockey2_1", "hockey_player_s_base", "hockey_player_base",
                   [](ElementEntity &e) {
                     turning(e, 400, 2000);
                     e.setFeedFactor(1.5);
                     e.setDamage(1);
                     rule(e, "maple_syrup_base", ALL, PASS_THROUGH, 0, BODY);
                   });
  variantCountedAs(r, "hockey_player_o_hockey1_1", "hockey_player_so_base", "hockey_player_o_base",
                   [](ElementEntity &e) { skater(e, 2.5, 3, 2); });
  variantCountedAs(r, "hockey_player_ice_resurfacer2_1", "hockey_player_s_base", "hockey_player_base",
                   fleeingSkater);
  variantCountedAs(r, "hockey_player_ice_resurfacer2_1o", "hockey_player_so_base",
                   "hockey_player_o_base", fleeingSkater);

  variant(r, "small_dog_house1_4", "small_dog_base", [](ElementEntity &e) { bitesAndFlees(e, 3, true); });
  variant(r, "small_dog_yellowsnow1_1", "small_dog_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    rule(e, "snow_pine_tree_base", ALL, SOLID, 0, BODY);
    e.addController(evade(3, 12));
    // Yellow snow is excepted, so the dog may run across it, whereas pine trees are solid to it
    // and steered round.
    e.addController(avoid(3, 12, 0.4, {"player", "yellow_snow_base"}));
  });
  variant(r, "small_dog_snowman2_1", "small_dog_base", [](ElementEntity &e) { bitesAndFlees(e, 2, true); });
  variant(r, "small_dog_snowman2_2", "small_dog_base", [](ElementEntity &e) { bitesAndFlees(e, 3, false); });
  // Eats its kibble and flees nothing.
  variant(r, "small_dog_dog1_1", "small_dog_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    e.setEatRatio(1000);
    e.setFeedFactor(0.25);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1, MOUTH);
    rule(e, "pet_kibble_base", SMALLER, EAT, 0, MOUTH);
    // Kibble goes through the body and is eaten only at the mouth, so a piece at the dog's flank
    // neither blocks it nor counts as a meal.
    rule(e, "pet_kibble_base", SMALLER, PASS_THROUGH, 0, BODY);
    e.addController(attack(1, 4, 1000, {{"pet_kibble_base", SMALLER}}));
    e.addController(avoidOnly(1, 4, 0.4, {"small_dog_base"}));
  });
  variant(r, "grizzly_bear_house1_6", "grizzly_bear_base", [](ElementEntity &e) { bitesAndFlees(e, 3, true); });
  variant(r, "grizzly_bear_snowman2_2", "grizzly_bear_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1, MOUTH);
    for (const char *meal : {"snowman_hop_base", "beaver_base", "small_dog_base", "painted_turtle_base"})
      rule(e, meal, SMALLER, EAT, 1, MOUTH);
    e.addController(evade(2, 8));
    // Hunts at 1.5, slower than it flees at 2. No avoidance is added here, so there is no
    // exception list to keep in step with the meals.
    e.addController(attack(1.5, 6, 1800));
  });
  variant(r, "grizzly_bear_bear1_1", "grizzly_bear_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    bitesSmallerPlayer(e, 1, MOUTH);
    e.addController(evade(3, 12));
    e.addController(attack(3, 12, 1000));
    e.addController(avoid(3, 12, 0.4, {"player"}));
  });
  variantCountedAs(r, "snowman_snowman2_1", "snowman_hop_base", "snowman_base", [](ElementEntity &e) {
    hoppingSnowman(e);
    e.addController(evade(2, 8));
    e.addController(attack(2, 8, 700));
    // Keeps clear of other hopping snowmen only, and more slowly than it hunts, 1.5 against 2.
    e.addController(avoidOnly(1.5, 6, 0.3, {"snowman_hop_base"}));
  });
  variantCountedAs(r, "snowman_snowman2_2", "snowman_hop_base", "snowman_base", [](ElementEntity &e) {
    hoppingSnowman(e);
    e.addController(evade(3, 12));
    e.addController(avoidOnly(3, 12, 0.3, {"snowman_hop_base"}));
  });
  variantCountedAs(r, "nail_clippers_pointy_default", "nail_clippers_pointy", "nail_clippers_base", sharp);
  variant(r, "axe_pointy_default", "axe_base", sharp);

  // The thrown shots count as no kind, and cost half a bite's points.
  variantCountedAs(r, "snowball_proj_snowballfight1_1", "snowball_proj_base", "", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    e.setDamage(1);
    // Flies through everything but the player, whom it hits before vanishing, and the cover below,
    // on which it breaks.
    anyRule(e, ALL, PASS_THROUGH, BODY);
    rule(e, "player", ALL, HIT_AND_VANISH, 0, BODY);
    for (const char *cover : {"lumberjack_sb_base", "snow_bush_base", "snow_pine_tree_base", "snowman_base"})
      rule(e, cover, ALL, FRAGILE, 0, BODY);
  });
  variantCountedAs(r, "axe_proj_axefight1_1", "axe_proj_base", "", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    e.setInstantMeals(true);
    e.setDamage(1);
    // The reverse of the snowball: it breaks on anything that has no rule of its own, and only the
    // player is named apart.
    anyRule(e, ALL, FRAGILE, BODY);
    rule(e, "player", ALL, HIT_AND_VANISH, 1, BODY);
  });
}

} // namespace house
