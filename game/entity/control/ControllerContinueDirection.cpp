/*
 * Turns a heading stored once by onStart into a fresh aim point on each update, so the owner
 * returns to its course after being pushed aside.
 */
#include "entity/control/ControllerContinueDirection.h"

#include "entity/ElementEntity.h"
#include "maths/Geometry.h"

namespace {

const double AIM_DISTANCE = 100.0;

} // namespace

ControllerContinueDirection::ControllerContinueDirection() {
  resetRunState();
  resetPriorities();
}

ControllerContinueDirection::~ControllerContinueDirection() = default;

boost::shared_ptr<EntityController> ControllerContinueDirection::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerContinueDirection(*this));
}

void ControllerContinueDirection::resetPriorities() {
  setFirst(false);
  setPriority(0.1);
  setFirstPriority(0.1);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

void ControllerContinueDirection::onStart() {
  const ElementEntity *owner = getEntity();
  if (!owner)
    return;
  if (owner->turnsToFace()) {
    m_heading = owner->getAngle();
    return;
  }
  const Point2D v = owner->getBodyVelocity();
  // y grows downwards while angles count upwards, hence the minus: a velocity of (0, -3) gives 90
  // degrees.
  m_heading = atan2Degrees(-v.y, v.x);
}

void ControllerContinueDirection::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  // Only the direction matters: a heading of 90 puts the aim point 100 units above the owner, and
  // it moves along with the owner.
  Point2D ahead(AIM_DISTANCE, 0.0);
  ahead.setAngle(m_heading);
  const Point2D position = owner->getPosition();
  owner->steerTowards(Point2D(position.x + ahead.x, position.y + ahead.y), getSpeed(), getAccel(),
                      true);
}
