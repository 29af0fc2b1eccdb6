/*
 * Builds the steps that the medieval variants are put together from: entity settings such as
 * turning and eat rules, and controllers that come back ready configured. An avoiding controller
 * takes a list of Steer values, made by helpers such as no and only, and turns them into affect
 * rules one by one. The other makers that react to something name a single target. Every maker
 * sets speed and acceleration through moving.
 */
#include "catalogue/MedievalVariantSteps.h"

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "entity/control/ControllerStationary.h"

namespace medieval {

using namespace catalogue;

namespace {

// Hands the pointer back in its own type C, so keepGoing and standStill can return it without a
// cast.
template <class C> C *moving(C *controller, double speed, double accel) {
  controller->setSpeed(speed);
  controller->setAccel(accel);
  return controller;
}

} // namespace

// The extern declarations in the header give these two external linkage; a namespace-scope const
// would otherwise be private to this file. Their name is null because their cases in avoid do not
// read it.
const Steer kAll = {Steer::ALL_KINDS, nullptr};
const Steer kNotAll = {Steer::NO_KINDS, nullptr};

// Steer keeps the bare pointer, so the name has to outlive the avoid call that reads it. A string
// literal does.
Steer no(const char *name) { return Steer{Steer::NOT, name}; }
Steer noneSmaller(const char *name) { return Steer{Steer::NOT_IF_SMALLER, name}; }
Steer only(const char *name) { return Steer{Steer::ONLY, name}; }
Steer onlyAnySize(const char *name) { return Steer{Steer::ONLY_ANY_SIZE, name}; }

void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const Settings &settings) {
  addVariantCountedAs(registry, name, copies, copies, settings);
}

void uncounted(ElementEntityDefs &registry, const char *name, const char *copies,
               const Settings &settings) {
  addVariantCountedAs(registry, name, copies, "", settings);
}

void turning(ElementEntity &e, double rate, double acceleration) {
  e.setMaxTurnRate(rate);
  e.setTurnAcceleration(acceleration);
}

void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list) {
  // Any nonzero veryHard becomes true.
  e.addEatRule(target, condition, code, veryHard != 0, list);
}

void anyRule(ElementEntity &e, int condition, int code, int list) {
  e.addEatRuleSimple(condition, code, list);
}

ControllerEvade *evade(double speed, double accel, double gap, int condition) {
  ControllerEvade *controller = new ControllerEvade();
  controller->addAffect("player", condition);
  moving(controller, speed, accel)->setAffectDist(gap);
  return controller;
}

ControllerAvoid *avoid(double speed, double accel, double lookAhead,
                       std::initializer_list<Steer> rules) {
  ControllerAvoid *controller = new ControllerAvoid();
  // Rules reach the controller in list order: {kNotAll, only("x")} calls addDontAffectAll(ALL) and
  // then addAffectName("x").
  for (const Steer &r : rules) {
    switch (r.kind) {
    case Steer::ALL_KINDS:
      controller->addAffectAll(ALL);
      break;
    case Steer::NO_KINDS:
      controller->addDontAffectAll(ALL);
      break;
    case Steer::NOT:
      controller->addDontAffectName(r.name);
      break;
    // This exception carries a size condition, where NOT names the kind without one.
    case Steer::NOT_IF_SMALLER:
      controller->addDontAffect(r.name, SMALLER);
      break;
    case Steer::ONLY:
      controller->addAffectName(r.name);
      break;
    case Steer::ONLY_ANY_SIZE:
      controller->addAffect(r.name, ALL);
      break;
    }
  }
  moving(controller, speed, accel)->setAffectDist(lookAhead);
  return controller;
}

ControllerAttack *attack(double speed, double accel, double gap, int condition,
                         const char *target) {
  ControllerAttack *controller = new ControllerAttack();
  controller->addAffect(target, condition);
  moving(controller, speed, accel)->setAffectDist(gap);
  return controller;
}

ControllerAttack *shooter(double speed, double accel, double gap, const Shot &shot, int condition,
                          const char *target) {
  ControllerAttack *controller = new ControllerAttack();
  controller->addAffect(target, condition);
  moving(controller, speed, accel);
  if (shot.projectile)
    controller->setProjectileName(shot.projectile);
  if (shot.delayed)
    controller->setFireDelay(true, 0.23);
  controller->setProjectileSpeed(shot.launchSpeed);
  controller->setProjectileSizeFactor(shot.widthFactor);
  controller->setMinProjectileSize(shot.minWidth);
  controller->setFireInterval(shot.fireInterval);
  controller->setLaunchOffset(shot.ahead, shot.side);
  controller->setMaxFireAngle(40);
  if (shot.keepsLeftShots)
    controller->setFlipWhenAimingLeft(false);
  // A maxDistance of 0 skips the call, so the controller keeps whatever limit it was made with.
  if (shot.maxDistance > 0)
    controller->setMaxFireDistance(shot.maxDistance);
  controller->setMaxProjectiles(shot.maxProjectiles);
  controller->setAffectDist(gap);
  return controller;
}

ControllerContinueDirection *keepGoing(double speed, double accel) {
  // Neither this nor standStill adds an affect rule or a distance; speed and acceleration are all
  // they are given.
  return moving(new ControllerContinueDirection(), speed, accel);
}

ControllerStationary *standStill(double speed, double accel) {
  return moving(new ControllerStationary(), speed, accel);
}

ControllerScriptableGoTo *goTo(double speed, double accel) {
  ControllerScriptableGoTo *controller = new ControllerScriptableGoTo();
  controller->setFirst(true);
  controller->setFirstPriority(1);
  // The affect distance is fixed here, while evade, avoid, attack and shooter take theirs from the
  // caller.
  moving(controller, speed, accel)->setAffectDist(400);
  return controller;
}

} // namespace medieval
