/*
 * Sets the priorities of a controller that does no steering, and copies it.
 */
#include "entity/control/ControllerStationary.h"

ControllerStationary::ControllerStationary() { resetPriorities(); }

ControllerStationary::~ControllerStationary() = default;

void ControllerStationary::resetPriorities() {
  setPriority(0.0);
  setFirstPriority(0.55);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
  // Being first lets it think during the first phase whatever its first priority is.
  setFirst(true);
}

boost::shared_ptr<EntityController> ControllerStationary::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerStationary(*this));
}
