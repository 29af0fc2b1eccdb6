/*
 * Keeps an entity wandering by steering it at a random point of an area and drawing another when
 * it comes near or takes too long. Both cases go through pickTarget, which also restarts the clock
 * that update advances.
 */
#include "entity/control/ControllerRandomArea.h"

#include "entity/ElementEntity.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/ElementDefinedArea.h"
#include "world/MultiLevel.h"

namespace {

// A target not reached in this much driving time is given up.
const double TARGET_TIME_LIMIT = 60.0;

} // namespace

ControllerRandomArea::ControllerRandomArea() {
  resetRunState();
  resetPriorities();
}

ControllerRandomArea::~ControllerRandomArea() = default;

boost::shared_ptr<EntityController> ControllerRandomArea::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerRandomArea(*this));
}

void ControllerRandomArea::resetRunState() {
  m_targetTime = 0.0;
  m_reachFactor = 1.0;
}

// Clears the target and its clock as well as the priorities, so a call during a run loses the
// current target. The area is kept.
void ControllerRandomArea::resetPriorities() {
  m_targetPoint = Point2D();
  m_targetTime = 0.0;
  setFirst(false);
  setPriority(0.5);
  setFirstPriority(0.5);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

void ControllerRandomArea::pickTarget() {
  // Without an area the old target stays and only the clock restarts.
  if (m_area)
    m_targetPoint = m_area->getRandomPoint();
  m_targetTime = 0.0;
}

void ControllerRandomArea::initialise(bool flag) {
  EntityController::initialise(flag);
  if (flag)
    return;
  pickTarget();
}

void ControllerRandomArea::convertLevelPositions(MultiLevel *multiLevel) {
  if (multiLevel)
    m_targetPoint = multiLevel->convertPointFromPreviousLevel(m_targetPoint);
}

void ControllerRandomArea::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  m_targetTime += g_stepTime;
  const Point2D position = owner->getPosition();
  const double d = pointDistance(position, m_targetPoint);
  // Near is measured by the entity's longer side: a side of 40 and a factor of 1.5 give 60, so a
  // target 55 away is replaced.
  if (owner->getBoundsMaxSide() * m_reachFactor > d)
    pickTarget();
  // A target drawn just above has set the clock to 0, so the two tests never draw twice in one
  // update.
  if (m_targetTime > TARGET_TIME_LIMIT)
    pickTarget();
  owner->steerTowards(m_targetPoint, getSpeed(), getAccel(), true);
  if (Cheats::getInstance()->debugDraw)
    Shapes::getInstance()->addDelayedLine(true, position.x, position.y, m_targetPoint.x,
                                          m_targetPoint.y, 1.0, 0.0, 0.0, 1.0);
}
