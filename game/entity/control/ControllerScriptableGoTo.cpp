/*
 * Steers an entity to a point and brakes it once it is there. setTarget starts a run; update then
 * tests for arrival first and either adds to the run time and steers or limits the speed. The run
 * state and the priorities have separate resets, so one can be restored without touching the
 * other.
 */
#include "entity/control/ControllerScriptableGoTo.h"

#include "entity/ElementEntity.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/MultiLevel.h"

namespace {

// A new run does not count as arrived before it has moved at all.
const double MIN_RUN_TIME = 0.1;

} // namespace

ControllerScriptableGoTo::ControllerScriptableGoTo() {
  resetPriorities();
  resetRunState();
}

ControllerScriptableGoTo::~ControllerScriptableGoTo() = default;

void ControllerScriptableGoTo::resetRunState() {
  m_runTime = 0.0;
  m_finished = true;
  m_lastDistance = 1e8;
  m_switchedOff = false;
  m_target = Point2D();
  m_possiblyFinishedDistance = 50.0;
  m_finishedDistance = 5.0;
}

void ControllerScriptableGoTo::resetPriorities() {
  setPriority(0.0);
  setFirstPriority(0.55);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
  setFirst(false);
}

boost::shared_ptr<EntityController> ControllerScriptableGoTo::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerScriptableGoTo(*this));
}

void ControllerScriptableGoTo::setTarget(double x, double y) {
  m_target = Point2D(x, y);
  m_finished = false;
  m_runTime = 0.0;
}

void ControllerScriptableGoTo::convertLevelPositions(MultiLevel *multiLevel) {
  if (multiLevel)
    m_target = multiLevel->convertPointFromPreviousLevel(m_target);
}

double ControllerScriptableGoTo::currentPriority() {
  return m_switchedOff ? 0.0 : getPriority();
}

bool ControllerScriptableGoTo::hasArrived() {
  if (!getEntity())
    return false;
  const double d = pointDistance(getEntity()->getPosition(), m_target);
  // With the distances 50 and 5, going from 28 to 30 counts as an overshoot and 4 as a hit, while
  // 60 after 55 keeps steering.
  const bool arrived = m_runTime > MIN_RUN_TIME && d < m_possiblyFinishedDistance &&
                       (d > m_lastDistance || d < m_finishedDistance);
  // Stored on every test, even while the run is too young to arrive, so a distance left from an
  // earlier run is replaced before it can look like an overshoot. An extra call between updates
  // moves this baseline too.
  m_lastDistance = d;
  return arrived;
}

void ControllerScriptableGoTo::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  if (!m_finished) {
    if (hasArrived())
      markFinished();
    if (!m_finished) {
      m_runTime += g_stepTime;
      owner->steerTowards(m_target, getSpeed(), getAccel(), true);
    }
  }
  // Tested again instead of using an else, so the update that detects the arrival already brakes.
  if (m_finished)
    owner->limitSpeed(getAccel());

  if (Cheats::getInstance()->debugDrawPaths && !owner->hasLeftPlay()) {
    const Point2D here = owner->getPosition();
    Shapes::getInstance()->addDelayedLine(true, here.x, here.y, m_target.x, m_target.y, 0.0, 0.5,
                                          0.0, 1.0);
  }
}
