/*
 * Supplies the building blocks of the house catalogue: functions that register a variant, add
 * contact rules, and create controllers ready to be handed to an entity. The registering functions
 * take a callback that adjusts the copy, and the other helpers are what such callbacks are made
 * of. Controllers are created with new and returned as raw pointers that nothing here deletes, so
 * a caller must pass each one on, as the catalogue does by giving it to addController at once.
 */
#include "catalogue/HouseVariantSteps.h"

#include <boost/shared_ptr.hpp>

#include "data/DebugLog.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"

namespace house {

using namespace catalogue;

namespace {

// Returns the concrete type, so callers keep it without a cast. The distance is on a different
// scale per controller: avoidance gets fractions such as 0.4, while fleeing and hunting get
// hundreds.
template <class C> C *withMotion(C *controller, double speed, double accel, double distance) {
  controller->setSpeed(speed);
  controller->setAccel(accel);
  controller->setAffectDist(distance);
  return controller;
}

// Each target pairs a kind with a size condition. An empty list adds no target at all.
ControllerAttack *hunting(const Targets &targets) {
  ControllerAttack *controller = new ControllerAttack();
  for (const auto &target : targets)
    controller->addAffect(target.first, target.second);
  return controller;
}

} // namespace

// The copied base is also the kind it counts as, hence the same name twice.
void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const Settings &settings) {
  addVariantCountedAs(registry, name, copies, copies, settings);
}

void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *copies,
                      const char *countedAs, const Settings &settings) {
  addVariantCountedAs(registry, name, copies, countedAs, settings);
}

void variantOwnCategory(ElementEntityDefs &registry, const char *name, const char *copies,
                        const Settings &settings) {
  // The base must be registered first. If it is missing, the miss is logged and nothing is added,
  // so one wrong name costs one variant and not the whole catalogue.
  ElementEntity *base = registry.findPointer(copies);
  if (!base) {
    DebugLog::getInstance()->write(std::string("Catalogue: no base ") + copies +
                                   " for the variant " + name);
    return;
  }
  // A full copy, so the settings change the variant and leave the base as it was.
  boost::shared_ptr<ElementEntity> def(new ElementEntity(*base));
  def->setName(name, true);
  def->setVariant(true);
  settings(*def);
  // Filed under the base's name, although the definition carries its own. For beaver2_beaver1_1
  // that is "beaver_base".
  EatenEntityDefs::getInstance()->addVariant(copies, def);
  // Comes after the settings, so that the definition is finished with its final values before the
  // registry gets it.
  def->finishDefinition();
  registry.add(def);
}

void turning(ElementEntity &e, double rate, double acceleration) {
  e.setMaxTurnRate(rate);
  e.setTurnAcceleration(acceleration);
}

// Callers write veryHard as 0 or 1; any nonzero value counts as true.
void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list) {
  e.addEatRule(target, condition, code, veryHard != 0, list);
}

// Names no target and has no difficulty flag; a rule that needs either goes through rule().
void anyRule(ElementEntity &e, int condition, int code, int list) {
  e.addEatRuleSimple(condition, code, list);
}

// A larger player is fled in every case; `also` adds kinds under the same condition and cannot
// remove the player.
ControllerEvade *evade(double speed, double accel, double gap, const Names &also) {
  ControllerEvade *controller = new ControllerEvade();
  controller->addAffect("player", LARGER);
  for (const std::string &kind : also)
    controller->addAffect(kind, LARGER);
  return withMotion(controller, speed, accel, gap);
}

ControllerAvoid *avoid(double speed, double accel, double lookAhead, const Names &except) {
  ControllerAvoid *controller = new ControllerAvoid();
  // Starts from everything at any size and then takes out the named kinds, so an empty list means
  // nothing is spared.
  controller->addAffectAll(ALL);
  for (const std::string &kind : except)
    controller->addDontAffectName(kind);
  return withMotion(controller, speed, accel, lookAhead);
}

ControllerAvoid *avoidOnly(double speed, double accel, double lookAhead, const Names &kinds) {
  // No catch-all is added, so with an empty list this controller is given nothing to avoid.
  ControllerAvoid *controller = new ControllerAvoid();
  for (const std::string &kind : kinds)
    controller->addAffectName(kind);
  return withMotion(controller, speed, accel, lookAhead);
}

ControllerAvoid *avoidNoneBut(double speed, double accel, double lookAhead, const Names &kinds) {
  ControllerAvoid *controller = new ControllerAvoid();
  // The opposite start from avoid(): everything is ruled out first, then the named kinds are let
  // back in at any size.
  controller->addDontAffectAll(ALL);
  for (const std::string &kind : kinds)
    controller->addAffect(kind, ALL);
  return withMotion(controller, speed, accel, lookAhead);
}

ControllerAttack *attack(double speed, double accel, double distance, const Targets &targets) {
  return withMotion(hunting(targets), speed, accel, distance);
}

ControllerAttack *thrower(double speed, double accel, double distance, const Targets &targets,
                          const Throw &t) {
  ControllerAttack *controller = hunting(targets);
  controller->setSpeed(speed);
  controller->setAccel(accel);
  controller->setProjectileName(t.projectile);
  controller->setFireDelay(true, t.fireDelay);
  controller->setProjectileSpeed(t.launchSpeed);
  controller->setProjectileSizeFactor(t.sizeFactor);
  // Spin and angle are set only when flagged, so for snowballs the controller keeps its own
  // defaults and the numbers in the table are ignored.
  if (t.spins)
    controller->setProjectileSpin(t.spin);
  if (t.angled)
    controller->setLaunchAngle(t.launchAngle);
  controller->setMinProjectileSize(t.minSize);
  controller->setFireInterval(t.fireInterval);
  controller->setLaunchOffset(t.offsetAhead, t.offsetSide);
  controller->setMaxFireAngle(t.maxFireAngle);
  controller->setFlipWhenAimingLeft(false);
  controller->setMaxProjectiles(t.maxProjectiles);
  controller->setAffectDist(distance);
  return controller;
}

// Has no affect distance, so it cannot go through withMotion.
ControllerContinueDirection *keepDirection(double speed, double accel) {
  ControllerContinueDirection *controller = new ControllerContinueDirection();
  controller->setSpeed(speed);
  controller->setAccel(accel);
  return controller;
}

// Takes no arguments, so each scripted walker gets the same values. The distances nest: finished
// at 180, possibly finished at 250, both within the affect distance of 400.
ControllerScriptableGoTo *goTo() {
  ControllerScriptableGoTo *controller = new ControllerScriptableGoTo();
  controller->setFirst(true);
  controller->setFirstPriority(1);
  controller->setSpeed(3);
  controller->setAccel(12);
  controller->setAffectDist(400);
  controller->setFinishedDistance(180);
  controller->setPossiblyFinishedDistance(250);
  return controller;
}

} // namespace house
