/*
 * Steers an entity along a heading by aiming, on each update, at a point a fixed distance ahead of
 * where it is now. Initialising draws the heading from the set direction and variation. Update
 * then runs a timer down and draws again whenever it expires, as long as the minimum period is not
 * negative.
 */
#include "entity/control/ControllerMoveDirection.h"

#include <cmath>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "shell/Timer.h"

namespace {

// The aim lies this far ahead, so the entity never arrives and keeps its speed.
const double AIM_DISTANCE = 100.0;

} // namespace

ControllerMoveDirection::ControllerMoveDirection() {
  // Inside a constructor these virtual calls run this class's own versions, even while a derived
  // object is being built.
  resetRunState();
  resetPriorities();
}

ControllerMoveDirection::~ControllerMoveDirection() = default;

boost::shared_ptr<EntityController> ControllerMoveDirection::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerMoveDirection(*this));
}

void ControllerMoveDirection::resetRunState() {
  m_heading = 0.0;
  m_direction = 0.0;
  m_directionVariation = 0.0;
  m_changeMinPeriod = -1.0;
  m_changeMaxPeriod = -1.0;
  m_headingTimer = 0.0;
}

void ControllerMoveDirection::resetPriorities() {
  setFirst(false);
  setPriority(0.5);
  setFirstPriority(0.5);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

double ControllerMoveDirection::pickHeading() const {
  const double h = m_direction + randomRange(-m_directionVariation, m_directionVariation);
  // Subtracting whole turns by floor also handles negative angles: 365 becomes 5, and -10 becomes
  // -10 + 360 = 350.
  return h - std::floor(h / 360.0) * 360.0;
}

void ControllerMoveDirection::initialise(bool flag) {
  EntityController::initialise(flag);
  // With the flag set, heading and timer stay as they are. A timer still at 0 then makes the first
  // update draw a heading at once, if changes are enabled.
  if (flag)
    return;
  m_heading = pickHeading();
  if (m_changeMinPeriod >= 0.0)
    m_headingTimer = randomRange(m_changeMinPeriod, m_changeMaxPeriod);
}

void ControllerMoveDirection::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  if (m_changeMinPeriod >= 0.0) {
    m_headingTimer -= g_stepTime;
    if (m_headingTimer <= 0.0) {
      m_heading = pickHeading();
      // The timer is set afresh, not added to, so time run past zero is dropped and one update
      // draws at most one heading.
      m_headingTimer = randomRange(m_changeMinPeriod, m_changeMaxPeriod);
    }
  }
  Point2D ahead;
  ahead.setFromAngle(AIM_DISTANCE, m_heading);
  const Point2D position = owner->getPosition();
  owner->steerTowards(Point2D(position.x + ahead.x, position.y + ahead.y), getSpeed(), getAccel(),
                      true);
}
