/*
 * Turns the short steps of variant recipes into calls on the registry, an entity or a controller.
 * The naming steps all end in one registration call and differ only in which kind they pass as the
 * counted one. The rule steps append eat rules to the entity they are given, in call order. The
 * controller steps build a controller on the heap, fill it and hand it to the entity, except that
 * a hunter is built first and handed over later through attach.
 */
#include "catalogue/FarmVariantSteps.h"

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

namespace farm {

using namespace catalogue;

// Passes base twice, first as the kind to copy and then as the kind to count as.
void variant(ElementEntityDefs &registry, const char *name, const char *base,
             const Settings &settings) {
  addVariantCountedAs(registry, name, base, base, settings);
}

void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *base,
                      const char *countedAs, const Settings &settings) {
  addVariantCountedAs(registry, name, base, countedAs, settings);
}

void shot(ElementEntityDefs &registry, const char *name, const char *base,
          const Settings &settings) {
  addVariantCountedAs(registry, name, base, "", settings);
}

void rule(ElementEntity &e, const char *target, int condition, int code, bool veryHard, int list) {
  e.addEatRule(target, condition, code, veryHard, list);
}

void defaultRule(ElementEntity &e) { e.addEatRuleSimple(ALL, PASS_THROUGH, BODY); }

void mouthDefaultRule(ElementEntity &e) { e.addEatRuleSimple(ALL, PASS_THROUGH, MOUTH); }

void smallPlayerBody(ElementEntity &e) { e.addEatRule("player", SMALLER, SOLID, false, BODY); }

// veryHard reaches only the mouth rule; the body rule comes from smallPlayerBody, which passes
// false.
void playerPair(ElementEntity &e, bool veryHard) {
  e.addEatRule("player", SMALLER, DAMAGE, veryHard, MOUTH);
  smallPlayerBody(e);
}

void vanishOnHit(ElementEntity &e, const char *category) {
  e.addEatRule(category, ALL, FRAGILE, false, BODY);
}

void vanishPair(ElementEntity &e, const char *category) {
  vanishOnHit(e, category);
  e.addEatRule(category, ALL, PASS_THROUGH, false, MOUTH);
}

void prey(ElementEntity &e, const char *category) { e.addEatRule(category, SMALLER, EAT, false, MOUTH); }

void bothLists(ElementEntity &e, const char *target, int condition, int code, bool veryHard) {
  e.addEatRule(target, condition, code, veryHard, MOUTH);
  e.addEatRule(target, condition, code, veryHard, BODY);
}

void pull(ElementEntity &e, double force) { e.addPointForce(force, 0); }

void wedge(ElementEntity &e) { e.setMonitorFlag(true); }

namespace {

// Adds the rules in list order, each to the affect or the exclude side by its flag. An empty list,
// which is avoid's default, adds nothing.
void addRules(EntityController &controller, std::initializer_list<Affect> rules) {
  for (const Affect &rule : rules) {
    if (rule.affect)
      controller.addAffect(rule.category, rule.relation);
    else
      controller.addDontAffect(rule.category, rule.relation);
  }
}

} // namespace

ControllerEvade *evade(ElementEntity &e, double speed, double accel, double distance,
                       double variation) {
  ControllerEvade *controller = new ControllerEvade();
  controller->addAffect("player", LARGER);
  controller->setSpeed(speed);
  controller->setAccel(accel);
  controller->setAffectDist(distance);
  // At 0 or below the setter is skipped, so the controller keeps the variation it was constructed
  // with.
  if (variation > 0)
    controller->setSpeedVariation(variation);
  e.addController(controller);
  return controller;
}

ControllerAvoid *avoid(ElementEntity &e, double speed, double accel, double lookAhead, bool narrow,
                       std::initializer_list<Affect> rules) {
  ControllerAvoid *controller = new ControllerAvoid();
  if (narrow)
    controller->setNarrowTurn(true);
  addRules(*controller, rules);
  controller->setSpeed(speed);
  controller->setAccel(accel);
  controller->setAffectDist(lookAhead);
  e.addController(controller);
  return controller;
}

// No entity holds the result until it goes through attach, which also supplies the distance.
ControllerAttack *hunter(std::initializer_list<Affect> targets, double speed, double accel) {
  ControllerAttack *controller = new ControllerAttack();
  addRules(*controller, targets);
  controller->setSpeed(speed);
  controller->setAccel(accel);
  return controller;
}

// Sets the distance before the entity receives the controller, so it replaces any distance the
// caller set earlier.
void attach(ElementEntity &e, ControllerAttack *attack, double distance) {
  attack->setAffectDist(distance);
  e.addController(attack);
}

} // namespace farm
