/*
 * Splits avoidance into a search and a reaction. considerEntity stores the obstacle, the surface
 * normal and the ray that met it, and times how long the owner has made no headway;
 * currentPriority bids from that, and update steers by it without searching again, so
 * considerEntity has to run first. Being stuck too long starts an escape, which keeps the last
 * obstacle and rests the search until its time is up.
 */
#include "entity/control/ControllerAvoid.h"

#include <cmath>

#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "entity/parts/ContactTimer.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"

namespace {

const double ESCAPE_TIME = 2.0;
const double STUCK_TIME = 2.5;
// Moving less than this many diameters counts as no headway.
const double HEADWAY = 0.16;
// Steering takes a point, not a direction, so a point this far out stands in for the direction.
const double STEER_REACH = 1000.0;

// Without a play screen no time passes, so no escape ever starts.
double playTime() {
  const PlayServices *screen = PlayServices::get();
  return screen ? screen->getPlayTime() : 0.0;
}

// A level restart moves the clock back; a negative or huge gap must not
// count as a long wait.
double elapsedSince(double start) {
  double elapsed = playTime() - start;
  clampDouble(elapsed, 0.0, 100000.0);
  return elapsed;
}

Point2D ahead(const Point2D &from, double degrees) {
  Point2D direction;
  direction.setFromAngle(STEER_REACH, degrees);
  return Point2D(from.x + direction.x, from.y + direction.y);
}

} // namespace

ControllerAvoid::ControllerAvoid() {
  resetPriorities();
  resetRunState();
}

ControllerAvoid::~ControllerAvoid() = default;

void ControllerAvoid::resetRunState() {
  m_side = 0;
  m_stuckCheckOn = false;
  m_stuckCheckTime = 0.0;
  m_escaping = false;
  m_escapeStartTime = 0.0;
  m_escapeAngle = 0.0;
  m_narrowTurn = false;
}

// By default 0.8 ranks avoiding above ControllerEvade at 0.7 and ControllerContinueDirection at
// 0.1.
void ControllerAvoid::resetPriorities() {
  setFirst(false);
  setPriority(0.8);
  setFirstPriority(0.8);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

boost::shared_ptr<EntityController> ControllerAvoid::clone() const {
  boost::shared_ptr<ControllerAvoid> copy(new ControllerAvoid(*this));
  copy->m_avoided.reset();
  copy->m_hitPoint = Point2D();
  copy->m_hitNormal = Point2D();
  copy->m_stuckCheckStart = Point2D();
  // resetRunState clears the narrow-turn setting too, so it is saved before the call and put back
  // after.
  const bool narrow = m_narrowTurn;
  copy->resetRunState();
  copy->m_narrowTurn = narrow;
  return copy;
}

void ControllerAvoid::restartStuckCheck(double now) {
  m_stuckCheckOn = true;
  m_stuckCheckStart = getEntity()->getPosition();
  m_stuckCheckTime = now;
}

void ControllerAvoid::considerEntity(EntityController *driver) {
  ElementEntity *owner = getEntity();
  // Nothing is avoided while the driver may not act (a hunter pausing on
  // its prey).
  if (!owner || !driver || !driver->mayAct()) {
    m_escaping = false;
    m_avoided.reset();
    return;
  }

  // The obstacle stays set throughout an escape because update does nothing without one. On the
  // call that ends the escape no search is made; the next call makes it.
  if (m_escaping) {
    if (elapsedSince(m_escapeStartTime) > ESCAPE_TIME)
      m_escaping = false;
  } else {
    m_avoided.reset();
    Level *level = getWorld();
    if (level && level->getElementEngine())
      EntitySearches::intersecFuture(*level->getElementEngine(), this, getAffectDist(driver), 0.0,
                                     m_avoided, m_hitPoint, m_hitNormal, m_side);
    // With a diagonal of 50, the owner must get more than 8 units from the check's start to
    // restart it; staying within that for over 2.5 s starts the escape. A clear path drops the
    // check, so the next obstacle gets the full time.
    if (!m_avoided) {
      m_stuckCheckOn = false;
    } else if (!m_stuckCheckOn) {
      restartStuckCheck(playTime());
    } else if (pointDistance(owner->getPosition(), m_stuckCheckStart) >
               HEADWAY * owner->getDiagonal()) {
      restartStuckCheck(playTime());
    } else if (elapsedSince(m_stuckCheckTime) > STUCK_TIME) {
      m_escaping = true;
      m_escapeStartTime = playTime();
      m_escapeAngle = owner->getAngle();
    }
  }

  // A hunter does not swerve round members of its own kind while it chases
  // edible prey.
  const ElementEntity *target = driver->getTarget();
  if ((m_avoided || m_escaping) && target && target->isStatic() && m_avoided &&
      m_avoided->getElementType() == Element::TYPE_ENTITY &&
      static_cast<const ElementEntity &>(*m_avoided).getAICategory() == owner->getAICategory()) {
    m_escaping = false;
    m_avoided.reset();
  }
}

double ControllerAvoid::currentPriority() {
  return (m_avoided || m_escaping) ? getPriority() : 0.0;
}

void ControllerAvoid::update() {
  ElementEntity *owner = getEntity();
  if (!owner || !m_avoided)
    return;
  const Point2D here = owner->getPosition();
  const double angle = owner->getAngle();

  if (m_escaping) {
    if (ContactTimer *timer = owner->getContactTimer())
      timer->setForced(true);
    // The angle was fixed when the escape began, so the course holds while the owner turns: facing
    // 30 degrees then means heading for 210 throughout.
    owner->steerTowards(ahead(here, m_escapeAngle + 180.0), getSpeed(), getAccel(), false);
    return;
  }

  // An obstacle under twice the owner's diagonal is judged by where its centre lies, whichever ray
  // met it.
  if (m_avoided->getDiagonal() < 2.0 * owner->getDiagonal()) {
    const Point2D there = m_avoided->getPosition();
    const double bearing = atan2Degrees(-(there.y - here.y), there.x - here.x);
    // Taking off the facing leaves the offset from straight ahead, and wrapping makes a bearing of
    // 10 seen from a facing of 350 count as 20 degrees, not 340.
    const double h = wrapAngleDifference(0.0, bearing - angle);
    // Turn away from the side the obstacle lies on; dead ahead, no turn.
    if (h > 0.0)
      owner->steerTowards(ahead(here, angle + 90.0), getSpeed(), getAccel(), false);
    else if (h < 0.0)
      owner->steerTowards(ahead(here, angle - 90.0), getSpeed(), getAccel(), false);
    return;
  }

  const double turn = m_narrowTurn ? 45.0 : 90.0;
  // Facing 90 degrees, a hit on the left edge steers to 0 and one on the right edge to 180; with
  // the narrow turn these become 45 and 135.
  switch (m_side) {
  case 1:
    // Brought to length 1 first, so that the aim point lies exactly STEER_REACH away.
    m_hitNormal.normalize();
    owner->steerTowards(Point2D(here.x + m_hitNormal.x * STEER_REACH,
                                here.y + m_hitNormal.y * STEER_REACH),
                        getSpeed(), getAccel(), false);
    break;
  case 2:
    owner->steerTowards(ahead(here, angle - turn), getSpeed(), getAccel(), false);
    break;
  case 3:
    owner->steerTowards(ahead(here, angle + turn), getSpeed(), getAccel(), false);
    break;
  default:
    break;
  }
}
