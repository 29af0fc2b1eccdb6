/*
 * Implements the shared steps that the clay variants are composed of. Registration and rule
 * helpers are thin layers over the catalogue and the entity, with through, passes, eats and the
 * bite built on the two rule functions. The three controller factories share one template that
 * applies a Motion and its affect rules.
 */
#include "catalogue/ClayVariantSteps.h"

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

namespace clay {

using namespace catalogue;

namespace {

// Returns the concrete class, so a caller can go on with settings of that class. The object comes
// from new and is the caller's to hand over.
template <class C> C *made(C *controller, const Motion &m, const Affects &affects) {
  for (const auto &affect : affects)
    controller->addAffect(affect.first, affect.second);
  controller->setSpeed(m.speed);
  controller->setAccel(m.accel);
  controller->setAffectDist(m.distance);
  // Guarded because the call also passes true; a Motion of just speed and accel skips it, yet
  // still sends -1 as distance and priority. An altDistance of 0 counts as given.
  if (m.altDistance >= 0.0)
    controller->setAltAffectDist(true, m.altDistance);
  controller->setPriority(m.priority);
  return controller;
}

} // namespace

void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const Settings &settings) {
  addVariantCountedAs(registry, name, copies, copies, settings);
}

void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *copies,
                      const char *countedAs, const Settings &settings) {
  addVariantCountedAs(registry, name, copies, countedAs, settings);
}

void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list) {
  e.addEatRule(target, condition, code, veryHard != 0, list);
}

void anyRule(ElementEntity &e, int condition, int code, int list) {
  e.addEatRuleSimple(condition, code, list);
}

void passes(ElementEntity &e, const char *kind) { rule(e, kind, ALL, PASS_THROUGH, 0, BODY); }

void through(ElementEntity &e, bool makeStatic) {
  // False leaves the static setting as it is; it does not clear it.
  if (makeStatic)
    e.setStatic(true);
  anyRule(e, ALL, PASS_THROUGH, BODY);
}

void bitesSmallerPlayer(ElementEntity &e) { rule(e, "player", SMALLER, DAMAGE, 1, MOUTH); }

void eats(ElementEntity &e, const char *kind) { rule(e, kind, ALL, EAT, 0, MOUTH); }

ControllerEvade *evade(const Motion &motion, const Affects &affects) {
  return made(new ControllerEvade(), motion, affects);
}

ControllerAttack *attack(const Motion &motion, const Affects &affects) {
  return made(new ControllerAttack(), motion, affects);
}

ControllerAvoid *avoid(const Motion &motion, const Affects &affects) {
  return made(new ControllerAvoid(), motion, affects);
}

} // namespace clay
