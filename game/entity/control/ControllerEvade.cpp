/*
 * Finds the nearest threat in considerEntity, bids for control only while there is one, and in
 * update steers to a point on the far side of the owner from it.
 */
#include "entity/control/ControllerEvade.h"

#include "entity/ElementEntity.h"
#include "maths/Geometry.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"

namespace {

const double STEER_REACH = 1000.0;

} // namespace

ControllerEvade::ControllerEvade() {
  setFirst(false);
  setPriority(0.7);
  setFirstPriority(0.7);
  setAffectDist(200.0);
  setFirstAffectDist(200.0);
}

ControllerEvade::~ControllerEvade() = default;

boost::shared_ptr<EntityController> ControllerEvade::clone() const {
  boost::shared_ptr<ControllerEvade> copy(new ControllerEvade(*this));
  copy->m_threat.reset();
  return copy;
}

void ControllerEvade::setHoldWhileYoung(bool on, double seconds) {
  m_holdWhileYoung = on;
  m_holdAge = seconds;
}

void ControllerEvade::considerEntity(EntityController *driver) {
  const ElementEntity *owner = getEntity();
  // Returning before the reset is what keeps the threat; a fresh clone has none, so it stays at
  // priority 0 until it is old enough.
  if (m_holdWhileYoung && owner && owner->isSpawnedWithin(m_holdAge))
    return;
  // Cleared before the level is tested, so an old threat does not linger when there is no level to
  // search.
  m_threat.reset();
  Level *level = getWorld();
  if (level && level->getElementEngine())
    m_threat = EntitySearches::findNearestEntity(*level->getElementEngine(), this,
                                                 getAffectDist(driver), false);
}

double ControllerEvade::currentPriority() { return m_threat ? getPriority() : 0.0; }

void ControllerEvade::update() {
  ElementEntity *owner = getEntity();
  if (!owner || !m_threat)
    return;
  const Point2D here = owner->getPosition();
  const Point2D there = m_threat->getPosition();
  // Starts as the vector to the threat and is then turned round: a threat 30 units to the right
  // gives an aim point 1000 units to the left.
  Point2D away(there.x - here.x, there.y - here.y);
  away.setLength(STEER_REACH);
  away.setAngle(atan2Degrees(-away.y, away.x) + 180.0);
  owner->steerTowards(Point2D(here.x + away.x, here.y + away.y), getSpeed(), getAccel(), true);
}
