/*
 * Registers the level versions of the clay sea creatures and sea birds, each tied to a base key
 * and given a lambda that adds behaviour. Behaviour has two separate halves: controllers for
 * attack, evade and avoid decide where a creature moves, while rules such as eats and passes
 * decide what happens when it meets another. A creature that should hunt something therefore needs
 * it in both. The helpers at the top bundle the common pairings, and several variants form a chain
 * in which the hunter of one kind is the prey of the next.
 */
#include "catalogue/ClayVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

using namespace catalogue;

namespace clay {

namespace {

// These strings must match the keys given to addBase letter for letter, as nothing in the language
// checks them. kPlayer stands for the player and not for a clay base.
const char *const kPlayer = "player";
const char *const kDolphin = "clay_dolphin_base";
const char *const kHumpback = "clay_humpback_base";
const char *const kHammerhead = "clay_hammerhead_base";
const char *const kKraken = "clay_kraken_base";
const char *const kManta = "clay_manta_base";
const char *const kTurtle = "clay_turtle_base";
const char *const kAngelfish = "blue_angelfish_base";
const char *const kFish = "clay_fish_base";
const char *const kPrawn = "clay_prawn_base";
const char *const kPelican = "clay_pelican_base";
const char *const kTallShip = "clay_tall_ship_base";
const char *const kBigTallShip = "clay_tall_ship_big_base";

// The damage setting follows the rules: its bites take area.
void bites(ElementEntity &e) { e.setDamage(1); }

// Eats that kind with its mouth while it is smaller; the grow levels' way.
void eatsSmaller(ElementEntity &e, const char *kind) { rule(e, kind, SMALLER, EAT, 0, MOUTH); }

// The hunter of a predator level: chases its prey, then a smaller player,
// flees a larger player (and its own hunter), and steers round its kind
// first of all.
void hunter(ElementEntity &e, double speed, double fleeSpeed, double avoidSpeed,
            const char *prey, const char *self, const char *fleesAlso) {
  // Acceleration follows the speed at four to one: the dolphin's 1.5 gives 6, and its flee speed
  // of 1 gives 4.
  const double accel = 4 * speed;
  e.addController(attack({speed, accel, 300, -1, 0.6}, {{prey, ALL}}));
  // A separate attack from the prey's, so that it can carry a higher last value, 0.65 against 0.6.
  // The values go on rising, to 0.7 for fleeing and 0.8 for keeping clear of its own kind.
  e.addController(attack({speed, accel, 400, -1, 0.65}, {{kPlayer, SMALLER}}));
  Affects flees{{kPlayer, LARGER}};
  if (fleesAlso)
    flees.push_back({fleesAlso, ALL});
  // Uses its own speed, so a hunter may flee slower than it chases, as the dolphin does with 1
  // against 1.5. With no second enemy, as for the kraken, the list holds just the larger player.
  e.addController(evade({fleeSpeed, 4 * fleeSpeed, 300, 400, 0.7}, flees));
  e.addController(avoid({avoidSpeed, 4 * avoidSpeed, 1, -1, 0.8}, {{self, ALL}}));
  // The attacks above only steer. These rules make the contact count, so the prey here must be the
  // same kind as in the first attack.
  eats(e, prey);
  bitesSmallerPlayer(e);
  bites(e);
}

// Flees a larger player, and the kind that hunts it, fast.
void hunted(ElementEntity &e, const char *self, const Motion &motion, const char *hunterKind) {
  Affects flees{{kPlayer, LARGER}};
  if (hunterKind)
    flees.push_back({hunterKind, ALL});
  // The hunter is fled at any size, the player only when larger. In the dolphin's case the prey
  // gets a speed of 4 while the hammerhead that hunts it gets 2. No bite rules are added, so being
  // hunted doesn't make a creature harmful.
  e.addController(evade(motion, flees));
  passes(e, self);
}

// A creature that only lets its own kind, and a neighbour, pass.
void shoal(ElementEntity &e, const char *self, const char *also = nullptr) {
  // Adds pass rules and no controller, so a kind set up by this alone gets no steering from its
  // variant.
  passes(e, self);
  if (also)
    passes(e, also);
}

// For creatures that fear the player alone. Values left out of the motion, as in {3, 12}, fall to
// what Motion itself supplies.
void fleesLargerPlayer(ElementEntity &e, const Motion &motion) {
  e.addController(evade(motion, {{kPlayer, LARGER}}));
}

} // namespace

void addDolphinToHammerheadVariants(ElementEntityDefs &r) {
  // It eats angelfish and fish that it meets but gets no attack controller here, so it isn't sent
  // after them.
  variant(r, "clay_dolphin_goo1_3", kDolphin, [](ElementEntity &e) {
    bitesSmallerPlayer(e);
    eats(e, kAngelfish);
    eats(e, kFish);
    bites(e);
  });
  variant(r, "clay_dolphin_goo1_4", kDolphin, [](ElementEntity &e) {
    // Flees the hammerhead at any size yet still bites a smaller player, so the two roles are held
    // side by side.
    e.addController(evade({2, 8, 200, 350}, {{kPlayer, LARGER}, {kHammerhead, ALL}}));
    bitesSmallerPlayer(e);
    passes(e, kDolphin);
    bites(e);
  });
  variant(r, "clay_dolphin_predator1_2", kDolphin, [](ElementEntity &e) {
    hunter(e, 1.5, 1, 1, kAngelfish, kDolphin, kHammerhead);
  });
  variant(r, "clay_dolphin_predator1_3", kDolphin,
          [](ElementEntity &e) { hunted(e, kDolphin, {4, 16, 300, 400}, kHammerhead); });
  variant(r, "clay_dolphin_trees1_1", kDolphin, [](ElementEntity &e) {
    // The player is fled whatever its size, and no bite or damage follows, so this dolphin is only
    // shy.
    e.addController(evade({2, 8, 300, 400}, {{kPlayer, ALL}}));
    passes(e, kDolphin);
  });
  variant(r, "clay_dolphin_race1_1", kDolphin, [](ElementEntity &e) {
    e.setFeedFactor(6);
    // Just the fish are chased; the smaller player is bitten on contact without being pursued.
    e.addController(attack({3, 12, 400}, {{kFish, ALL}}));
    bitesSmallerPlayer(e);
    eats(e, kFish);
    bites(e);
  });
  variant(r, "clay_dolphin_pools1_1", kDolphin, [](ElementEntity &e) {
    // The two hunts are split for the same reason as in hunter: 0.61 for the player sits just
    // above 0.6 for the fish.
    e.addController(attack({1, 4, 300, -1, 0.61}, {{kPlayer, SMALLER}}));
    e.addController(attack({1, 4, 200, -1, 0.6}, {{kFish, ALL}}));
    bitesSmallerPlayer(e);
    eats(e, kFish);
    bites(e);
  });
  // Each of the six kinds gets its own pass rule, the humpback itself included. The next humpback
  // variant lists three of them and flees a larger player as well.
  variant(r, "clay_humpback_goo1_5", kHumpback, [](ElementEntity &e) {
    for (const char *kind : {kHumpback, kTallShip, kBigTallShip, kHammerhead,
                             "clay_row_boat_pi_base", "clay_raft_pirate_base"})
      passes(e, kind);
  });
  variant(r, "clay_humpback_goo1_6", kHumpback, [](ElementEntity &e) {
    // The acceleration of 8 isn't four times the speed of 2.5, unlike the other motions here, so
    // it can't be derived from the ratio.
    fleesLargerPlayer(e, {2.5, 8, 300});
    for (const char *kind : {kHumpback, kTallShip, kBigTallShip})
      passes(e, kind);
  });
  variant(r, "clay_manta_goo1_4", kManta, [](ElementEntity &e) {
    passes(e, kManta);
    bites(e);
  });
  variant(r, "clay_manta_piratefight2_1", kManta, [](ElementEntity &e) {
    e.setFlipThreshold(140);
    passes(e, kManta);
    bites(e);
  });
  variant(r, "clay_manta_turtle1_2", kManta, [](ElementEntity &e) {
    passes(e, kManta);
    bites(e);
  });
  variant(r, "clay_manta_patch_piratefight2_1", "clay_manta_patch_base", [](ElementEntity &e) {
    // The patched manta lets both the plain and the patched kind pass, as they are separate keys;
    // the patched turtle does the same.
    shoal(e, kManta, "clay_manta_patch_base");
    bites(e);
  });
  variant(r, "clay_turtle_piratefight2_1", kTurtle, [](ElementEntity &e) {
    passes(e, kTurtle);
    bites(e);
  });
  variant(r, "clay_turtle_turtle1_1", kTurtle, [](ElementEntity &e) {
    fleesLargerPlayer(e, {1, 4, 300, 400});
    passes(e, kTurtle);
    bites(e);
  });
  variant(r, "clay_turtle_turtle1_2", kTurtle, [](ElementEntity &e) {
    // Any player is fled here, with nearer limits than the 300 and 400 of the variant above, which
    // flees a larger one only.
    e.addController(evade({1, 4, 200, 250}, {{kPlayer, ALL}}));
    passes(e, kTurtle);
    bites(e);
  });
  variant(r, "clay_turtle_pools1_1", kTurtle, [](ElementEntity &e) {
    bitesSmallerPlayer(e);
    bites(e);
  });
  variant(r, "clay_turtle_grow1_2", kTurtle, [](ElementEntity &e) {
    // The first argument is the fish and not the turtle itself. As shoal merely adds a pass rule
    // for each name, both kinds pass all the same.
    shoal(e, kFish, kTurtle);
    bites(e);
  });
  variant(r, "clay_turtle_patch_piratefight2_1", "clay_turtle_patch_base", [](ElementEntity &e) {
    shoal(e, kTurtle, "clay_turtle_patch_base");
    bites(e);
  });
  variant(r, "clay_hammerhead_goo1_4", kHammerhead, [](ElementEntity &e) {
    bitesSmallerPlayer(e);
    eats(e, kDolphin);
    eats(e, kManta);
    bites(e);
  });
  variant(r, "clay_hammerhead_goo1_5", kHammerhead, [](ElementEntity &e) {
    fleesLargerPlayer(e, {3, 12, 300});
    bitesSmallerPlayer(e);
    bites(e);
  });
  variant(r, "clay_hammerhead_predator1_3", kHammerhead, [](ElementEntity &e) {
    // A link in the chain: it chases the dolphin and flees the kraken, while the variant below
    // turns it into the kraken's prey.
    hunter(e, 2, 2, 1.5, kDolphin, kHammerhead, kKraken);
  });
  variant(r, "clay_hammerhead_predator1_4", kHammerhead,
          [](ElementEntity &e) { hunted(e, kHammerhead, {4, 16, 300, 400}, kKraken); });
  variant(r, "clay_hammerhead_predator2_1", kHammerhead, [](ElementEntity &e) {
    // Only the player is chased, although angelfish are eaten as well. The matching angelfish
    // variant flees this hammerhead.
    e.addController(attack({1.5, 6, 700}, {{kPlayer, SMALLER}}));
    e.addController(evade({1.5, 6}, {{kPlayer, LARGER}}));
    e.addController(avoid({1.5, 6, 0.5}, {{kHammerhead, ALL}}));
    eats(e, kAngelfish);
    bitesSmallerPlayer(e);
    bites(e);
  });
}

void addPelicanToBoxfishVariants(ElementEntityDefs &r) {
  variant(r, "clay_pelican_pelican1_1", kPelican, [](ElementEntity &e) {
    // Replaces the 30 that fly gives the base pelican.
    e.setSideFacing(true, 70);
    bitesSmallerPlayer(e);
    eats(e, kAngelfish);
    eats(e, kFish);
    passes(e, kPelican);
    bites(e);
  });
  variant(r, "clay_pelican_goo1_3", kPelican, [](ElementEntity &e) {
    e.setSideFacing(true, 70);
    bitesSmallerPlayer(e);
    passes(e, "clay_seagull_base");
    passes(e, kPelican);
    bites(e);
  });
  variant(r, "blue_angelfish_pelican1_1", kAngelfish, [](ElementEntity &e) {
    fleesLargerPlayer(e, {3, 12});
    // The angelfish lets the pelican's body pass, while the pelican's variant has a rule to eat
    // the angelfish.
    shoal(e, kAngelfish, kPelican);
  });
  variant(r, "blue_angelfish_goo1_2", kAngelfish, [](ElementEntity &e) {
    fleesLargerPlayer(e, {1, 4});
    passes(e, kAngelfish);
  });
  variant(r, "blue_angelfish_goo1_3", kAngelfish, [](ElementEntity &e) {
    fleesLargerPlayer(e, {2, 8, 250, 350});
    passes(e, kAngelfish);
  });
  variant(r, "blue_angelfish_predator1_1", kAngelfish, [](ElementEntity &e) {
    // One hunt for both its prey and a smaller player, at the class
    // priorities.
    e.addController(attack({1.5, 6, 300}, {{kPrawn, ALL}, {kPlayer, SMALLER}}));
    // The flee list pairs with the dolphin's hunter variant, whose prey is this kind.
    e.addController(evade({1.5, 6, 300, 400}, {{kPlayer, LARGER}, {kDolphin, ALL}}));
    // Its own kind is steered round and not given a pass rule, as in hunter.
    e.addController(avoid({1, 4, 1}, {{kAngelfish, ALL}}));
    eats(e, kPrawn);
    bitesSmallerPlayer(e);
    bites(e);
  });
  variant(r, "blue_angelfish_predator1_2", kAngelfish,
          [](ElementEntity &e) { hunted(e, kAngelfish, {4, 16, 300, 400}, kDolphin); });
  variant(r, "blue_angelfish_predator2_1", kAngelfish,
          [](ElementEntity &e) { hunted(e, kAngelfish, {4, 16, 200, 300}, kHammerhead); });
  variant(r, "clay_fish_pelican1_1", kFish, [](ElementEntity &e) { shoal(e, kFish, kPelican); });
  variant(r, "clay_fish_goo1_2", kFish, [](ElementEntity &e) {
    fleesLargerPlayer(e, {2, 8, 300, 400});
    shoal(e, kFish, kAngelfish);
  });
  variant(r, "clay_fish_turtle1_1", kFish, [](ElementEntity &e) {
    fleesLargerPlayer(e, {3, 12, 200, 300});
    shoal(e, kFish, kTurtle);
  });
  variant(r, "clay_fish_race1_1", kFish, [](ElementEntity &e) { shoal(e, kFish); });
  variant(r, "clay_fish_pools1_1", kFish, [](ElementEntity &e) { shoal(e, kFish); });
  variant(r, "clay_fish_grow1_1", kFish, [](ElementEntity &e) { shoal(e, kFish); });
  variant(r, "yellow_boxfish_boxfish1_1", "yellow_boxfish_base",
          [](ElementEntity &e) { shoal(e, "yellow_boxfish_base"); });
}

void addKrakenVariants(ElementEntityDefs &r) {
  variant(r, "clay_kraken_goo1_6", kKraken, [](ElementEntity &e) {
    bitesSmallerPlayer(e);
    eats(e, kTallShip);
    eats(e, kBigTallShip);
    passes(e, kKraken);
    bites(e);
  });
  variant(r, "clay_kraken_predator1_4", kKraken,
          [](ElementEntity &e) { hunter(e, 1.5, 1.5, 1, kHammerhead, kKraken, nullptr); });
  // The grow levels' krakens grow by every meal and chase, from far, all
  // they may eat; a smaller player is a meal at every difficulty.
  variant(r, "clay_kraken_grow1_1", kKraken, [](ElementEntity &e) {
    e.setGrowsByEating(true);
    // The prawn is chased at any size, the rest only while smaller. Another kraken is among them,
    // so of two krakens the larger hunts the smaller, and equals leave each other alone. The eat
    // rules below name the same five kinds and must be kept in step.
    e.addController(attack({2, 8, 1000}, {{kPrawn, ALL},
                                          {kFish, SMALLER},
                                          {kTurtle, SMALLER},
                                          {kPlayer, SMALLER},
                                          {kKraken, SMALLER}}));
    eatsSmaller(e, kPlayer);
    eats(e, kPrawn);
    for (const char *kind : {kFish, kTurtle, kKraken})
      eatsSmaller(e, kind);
  });
  // Shared by the next two variants, whose lambdas hold it by reference, so it has to exist for as
  // long as they may be called.
  const std::vector<const char *> floor = {"clay_raft_pirate_base", "clay_barrel_shad_base",
                                           "clay_fan_coral_base", "clay_brain_coral1_base",
                                           "clay_tube_sponge1_base"};
  variant(r, "clay_kraken_grow1_2", kKraken, [&floor](ElementEntity &e) {
    e.setGrowsByEating(true);
    Affects chases{{kFish, SMALLER}, {kTurtle, SMALLER}, {kPlayer, SMALLER}};
    for (const char *kind : floor)
      chases.push_back({kind, SMALLER});
    // Added after the floor kinds, so the list comes to nine entries: three at the start, five
    // from the floor, then the kraken.
    chases.push_back({kKraken, SMALLER});
    e.addController(attack({2, 8, 1000}, chases));
    eatsSmaller(e, kPlayer);
    eatsSmaller(e, kFish);
    eatsSmaller(e, kTurtle);
    for (const char *kind : floor)
      eatsSmaller(e, kind);
    eatsSmaller(e, kKraken);
  });
  variant(r, "clay_kraken_grow1_3", kKraken, [&floor](ElementEntity &e) {
    e.setGrowsByEating(true);
    // The fish is left out here, both from the chase and from the eat rules, which gives eight
    // entries where the variant above has nine.
    Affects chases{{kTurtle, SMALLER}, {kPlayer, SMALLER}};
    for (const char *kind : floor)
      chases.push_back({kind, SMALLER});
    chases.push_back({kKraken, SMALLER});
    e.addController(attack({2, 8, 1000}, chases));
    eatsSmaller(e, kPlayer);
    eatsSmaller(e, kTurtle);
    for (const char *kind : floor)
      eatsSmaller(e, kind);
    eatsSmaller(e, kKraken);
  });
}

void addPrawnToSeagullVariants(ElementEntityDefs &r) {
  variant(r, "clay_prawn_goo1_01", kPrawn, [](ElementEntity &e) {
    // Overrides the display key of the prawn base. The other two prawn variants, further down,
    // keep prawn_disp.
    e.setDisplayNameKey("shrimp_disp");
    e.setFeedFactor(2.5);
    passes(e, kPrawn);
  });
  variant(r, "clay_prawn_predator1_1", kPrawn, [](ElementEntity &e) {
    e.setDisplayNameKey("shrimp_disp");
    // The start of the chain: the prawn flees the angelfish, whose own variant attacks and eats
    // prawns.
    hunted(e, kPrawn, {3, 12, 300, 400}, kAngelfish);
  });
  variant(r, "clay_prawn_boxfish1_1", kPrawn,
          [](ElementEntity &e) { shoal(e, kPrawn, "yellow_boxfish_base"); });
  variant(r, "clay_prawn_grow1_1", kPrawn, [](ElementEntity &e) { shoal(e, kPrawn, kFish); });
  // Eats prawns with its mouth while its body lets them pass.
  variant(r, "clay_octopus_goo1_01", "clay_octopus_base", [](ElementEntity &e) {
    bitesSmallerPlayer(e);
    eats(e, kPrawn);
    passes(e, kPrawn);
    bites(e);
  });
  variant(r, "clay_octopus_goo1_02", "clay_octopus_base",
          [](ElementEntity &e) { shoal(e, "clay_octopus_base"); });
  variant(r, "clay_seagull_goo1_02", "clay_seagull_base",
          [](ElementEntity &e) { shoal(e, "clay_seagull_base"); });
  // Equal to the variant above but under its own key, so a change to one doesn't reach the other.
  variant(r, "clay_seagull_predator2_1", "clay_seagull_base",
          [](ElementEntity &e) { shoal(e, "clay_seagull_base"); });
}

} // namespace clay
