/*
 * Creates evade, attack and avoid controllers on the heap and returns raw pointers, all three
 * passing through one template that applies speed, acceleration and an optional affect distance.
 */
#include "catalogue/ControllerTemplates.h"

#include "catalogue/CatalogueSupport.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

namespace catalogue {

namespace {

// Returning the concrete type lets a caller go on with subclass setters without a cast.
template <class C> C *withMotion(C *controller, double speed, double accel, double affectDist) {
  controller->setSpeed(speed);
  controller->setAccel(accel);
  // Zero is a real distance and is set; a negative one, such as the header's default -1.0, skips
  // the call.
  if (affectDist >= 0.0)
    controller->setAffectDist(affectDist);
  return controller;
}

} // namespace

ControllerEvade *evade(double speed, double accel, double affectDist) {
  ControllerEvade *controller = new ControllerEvade();
  controller->addAffect("player", LARGER);
  return withMotion(controller, speed, accel, affectDist);
}

ControllerAttack *attack(double speed, double accel, double affectDist) {
  ControllerAttack *controller = new ControllerAttack();
  controller->addAffect("player", SMALLER);
  return withMotion(controller, speed, accel, affectDist);
}

ControllerAvoid *avoid(double speed, double accel, double lookAhead) {
  return withMotion(new ControllerAvoid(), speed, accel, lookAhead);
}

} // namespace catalogue
