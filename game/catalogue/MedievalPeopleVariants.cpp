/*
 * Registers the peasants and knights, on foot and mounted, as copies of base definitions with
 * rules, settings and controllers added. Peasants that differ only in numbers are rows of a table
 * which definePeasant turns into variants, while the rest are written out one by one. A typical
 * person flees with evade and steers with avoid; armed ones add attack, and scripted ones goTo.
 */
#include "catalogue/MedievalVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "entity/control/ControllerStationary.h"

// The peasants and the knights of the medieval levels.
namespace medieval {

using catalogue::ALL;
using catalogue::SMALLER;

namespace {

// Local to this file, as is the constant of the same name in the beast variants, so the two do not
// clash when linked.
const char *const kBolt = "crossbow_bolt_proj_base";

// A peasant that flees a larger player. A "stat" one starts held by its
// stationary controller and walks on the way it went once freed; its
// avoider sleeps while the stationary controller drives.
struct Peasant {
  // The name to register and the base to copy. The pointers are not owned; the table fills them
  // with string literals.
  const char *name, *copies;
  double turnRate, turnAccel;
  double eatRatio; // 0: the base's
  bool stopsBolts;
  // Speeds only: definePeasant derives the second controller argument as four times each of them.
  double evadeSpeed, evadeGap, avoidSpeed;
  double keepGoingSpeed; // 0: none
  bool keepGoingLow;     // its continue-direction controller reports 0.6
  double holdSpeed;      // 0: no stationary controller
};

// Rows are filled by position, so a new field in Peasant must be added to each row in the same
// place. Traced for female_peasant_market1_0: evade(2.5, 10, 400), avoid(2.5, 10), keepGoing(2.5,
// 10) lowered to 0.6, and no stationary controller as holdSpeed is 0.
const Peasant kPeasants[] = {
    {"female_peasant_dragon1_5", "female_peasant_base", 400, 2000, 1.8, true, 2, 400, 2, 0, false, 0},
    {"female_peasant_dragon1_6stat", "female_peasant_base", 400, 2000, 1.8, false, 2, 400, 2, 2, false, 2},
    {"female_peasant_dragon1_6", "female_peasant_base", 400, 2000, 1.8, false, 3, 400, 2, 0, false, 0},
    {"female_peasant_market1_0stat", "female_peasant_base", 400, 2000, 1.8, false, 2.5, 400, 2.5, 2.5, false, 2.5},
    {"female_peasant_market1_0", "female_peasant_base", 400, 2000, 1.8, false, 2.5, 400, 2.5, 2.5, true, 0},
    {"female_peasant_jousting1_1stat", "female_peasant_base", 600, 3000, 0, false, 4, 350, 4, 3, false, 4},
    {"female_peasant_jousting1_1", "female_peasant_base", 600, 3000, 0, false, 4, 350, 2, 0, false, 0},
    {"male_peasant_dragon1_5", "male_peasant_base", 400, 2000, 1.8, true, 2, 400, 2, 0, false, 0},
    {"male_peasant_dragon1_6stat", "male_peasant_base", 400, 2000, 1.8, false, 2, 400, 2, 2, false, 2},
    {"male_peasant_dragon1_6", "male_peasant_base", 400, 2000, 0, false, 3, 400, 2, 0, false, 0},
    {"male_peasant_market1_0stat", "male_peasant_base", 400, 2000, 1.8, false, 2.5, 400, 2.5, 2.5, false, 2.5},
    {"male_peasant_market1_0", "male_peasant_base", 400, 2000, 1.8, false, 2.5, 400, 2.5, 2.5, true, 0},
    {"male_peasant_jousting1_1stat", "male_peasant_base", 600, 3000, 0, false, 4, 350, 4, 3, false, 4},
    {"male_peasant_jousting1_1", "male_peasant_base", 600, 3000, 0, false, 4, 350, 2, 0, false, 0},
};

// Returns its argument so that the avoider can be built, changed and added in one expression.
ControllerAvoid *sleepsFirst(ControllerAvoid *controller) {
  controller->setFirstPriority(0);
  return controller;
}

void definePeasant(ElementEntityDefs &registry, const Peasant &p) {
  // Capturing the row by reference is fine for kPeasants, which lasts as long as the program; a
  // Peasant built on the stack would have to outlive the use of the lambda.
  variant(registry, p.name, p.copies, [&p](ElementEntity &e) {
    turning(e, p.turnRate, p.turnAccel);
    // Zero means no call at all rather than a ratio of 0. male_peasant_dragon1_6 relies on this,
    // while its female counterpart sets 1.8.
    if (p.eatRatio > 0)
      e.setEatRatio(p.eatRatio);
    e.setDamage(1);
    // Set for the two dragon1_5 rows, the level in which crossbow_man_dragon1_5 shoots.
    if (p.stopsBolts)
      rule(e, kBolt, ALL, 5, 0, 0);
    e.addController(evade(p.evadeSpeed, 4 * p.evadeSpeed, p.evadeGap));
    // Applied to each row, including those without a stationary controller. The player is left out
    // because the evader deals with it.
    e.addController(sleepsFirst(avoid(p.avoidSpeed, 4 * p.avoidSpeed, 0.4, {kAll, no("player")})));
    if (p.keepGoingSpeed > 0) {
      ControllerContinueDirection *going = keepGoing(p.keepGoingSpeed, 4 * p.keepGoingSpeed);
      // Otherwise the priority that keepGoing gave stays. The two rows that lower it have no
      // stationary controller.
      if (p.keepGoingLow)
        going->setPriority(0.6);
      e.addController(going);
    }
    // The held rows differ here: female_peasant_jousting1_1stat gets standStill(4, 16) but walks
    // on with keepGoing(3, 12).
    if (p.holdSpeed > 0)
      e.addController(standStill(p.holdSpeed, 4 * p.holdSpeed));
  });
}

} // namespace

void buildPeopleVariants(ElementEntityDefs &registry) {
  // The one peasant whose bites keep the base's unset damage; it alone
  // leaves bread and squirrels alone.
  variant(registry, "female_peasant_dragon1_4", "female_peasant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    rule(e, kBolt, ALL, 5, 0, 0);
    e.addController(evade(1.5, 6, 400));
    e.addController(avoid(1.5, 6, 0.4, {kAll, no("player"), no("bread_base"), no("squirrel_base")}));
  });
  for (const Peasant &p : kPeasants)
    definePeasant(registry, p);
  // Stands still where the level puts it.
  variant(registry, "male_peasant_farmer1_1stat", "male_peasant_base", [](ElementEntity &e) {
    e.setStatic(true);
    e.setDamage(1);
  });
  variant(registry, "male_peasant_farmer1_2", "male_peasant_base", [](ElementEntity &e) {
    turning(e, 600, 3000);
    e.setInstantMeals(true);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 0);
    e.addController(evade(2, 8, 350));
    // Steers round its own kind only, unlike the table's peasants, so nothing else turns it aside
    // on its way to the player.
    e.addController(sleepsFirst(avoid(2, 8, 0.4, {only("male_peasant_base")})));
    e.addController(attack(2, 8, 700));
  });

  // Knights.
  variant(registry, "knight_dancing1_1", "knight_base", [](ElementEntity &e) {
    turning(e, 600, 3000);
    e.setDamage(1);
    // Added at the priority goTo gives it, whereas the herded sheep's is put at 0.
    // knight_dancing2_1 has no such controller.
    e.addController(goTo(2, 8));
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "knight_dancing2_1", "knight_base", [](ElementEntity &e) {
    turning(e, 600, 3000);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    e.addController(evade(2, 8, 400));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "knight_dragon1_5", "knight_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setInstantMeals(true);
    e.setEatRatio(1.8);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 0);
    e.addController(evade(2, 8, 300));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  variant(registry, "knight_dragon1_6", "knight_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // Flees at 3 but steers at 2, so the two controllers have separate speeds here.
    e.addController(evade(3, 12, 300));
    e.addController(avoid(2, 8, 0.4, {kAll}));
  });
  // Flees the player whatever its size, once its script lets it go.
  variant(registry, "knight_swordinstone1_1", "knight_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setInstantMeals(true);
    e.setGoThroughEdge(false);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 0);
    // Kept in a variable because the finished distance is set on the controller itself and is not
    // an argument of goTo.
    ControllerScriptableGoTo *sent = goTo(2, 8);
    sent->setFinishedDistance(30);
    e.addController(sent);
    // ALL affects fleeing only: the rule above still needs a smaller player before this knight can
    // bite it.
    e.addController(evade(3, 12, 300, ALL));
    e.addController(avoid(3, 12, 0.3, {kAll}));
  });
  variant(registry, "knight_sword_knight1_1", "knight_sword_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setInstantMeals(true);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    // Goes into list 1 beside the player's rule, while the rules for bolts and lances below go
    // into list 0.
    anyRule(e, ALL, 0, 1);
    rule(e, kBolt, ALL, 5, 0, 0);
    rule(e, "jousting_knight_lance_base", ALL, 5, 0, 0);
    e.addController(evade(1.5, 6, 300));
    e.addController(avoid(1.5, 6, 0.4, {kAll, no("player")}));
    e.addController(attack(1.5, 6, 600));
  });
  // Keeps the base's turning; goes for the player whatever its size.
  variant(registry, "knight_sword_castle1_1", "knight_sword_base", [](ElementEntity &e) {
    e.setInstantMeals(true);
    e.setEatRatio(1.8);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 0);
    e.addController(evade(1, 4, 300));
    // Here ALL widens the attack, but the biting rule stays limited to a smaller player. The
    // attack's 800 also exceeds the evader's 300.
    e.addController(attack(1, 4, 800, ALL));
    e.addController(avoid(1, 4, 0.4, {kAll, no("player")}));
  });

  // Knights on horseback.
  variant(registry, "jousting_knight_dragon1_6", "jousting_knight_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    e.addController(evade(2, 8, 300));
    // Steers at half the speed at which it flees.
    e.addController(avoid(1, 4, 0.4, {kAll}));
  });
  variant(registry, "jousting_knight_dragon1_7", "jousting_knight_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setFeedFactor(4);
    e.setDamage(1);
    e.addController(evade(2, 8, 300));
    e.addController(avoid(1, 4, 0.4, {kAll}));
  });
  variant(registry, "jousting_knight_lance_dragon1_6", "jousting_knight_lance_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    // The fifth argument is 0 and instant meals are left alone, unlike the lance for jousting1_1,
    // which has 1 and turns them on.
    rule(e, "player", SMALLER, 4, 0, 1);
    e.addController(attack(2, 8, 600));
    e.addController(evade(2, 8, 300));
    e.addController(avoid(1, 4, 0.4, {kAll, no("player")}));
  });
  variant(registry, "jousting_knight_lance_knight1_1", "jousting_knight_lance_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    rule(e, kBolt, ALL, 5, 0, 0);
    // Not a repeat of the line above: the same bolt gets code 5 in list 0 and code 0 in list 1, so
    // both are needed.
    rule(e, kBolt, ALL, 0, 0, 1);
    e.addController(attack(1, 4, 600));
    e.addController(evade(1, 4, 300));
    // Crossbow men and sword knights are excepted along with the player, so it does not turn away
    // from any of them.
    e.addController(avoid(1, 4, 0.4, {kAll, no("player"), no("crossbow_man_base"), no("knight_sword_base")}));
  });
  // Nothing steers it: it charges along its lane and eats what it meets.
  variant(registry, "jousting_knight_lance_jousting1_1", "jousting_knight_lance_base", [](ElementEntity &e) {
    turning(e, 300, 1600);
    e.setFeedFactor(2);
    e.setInstantMeals(true);
    e.setDamage(1);
    rule(e, "player", SMALLER, 4, 1, 1);
    // Each of these kinds gets code 3 at any size, in the same list as the bite. Its own base is
    // among them, so two lances that meet can eat each other.
    for (const char *kind : {"jousting_knight_lance_base", "female_peasant_base", "male_peasant_base"})
      rule(e, kind, ALL, 3, 0, 1);
  });
}

} // namespace medieval
