/*
 * Turns a run of frames in which an entity turns while touching a non-player entity into a short
 * active window. testTurn has to come before update within a frame, because update reads the
 * turning flag and then clears it. One frame that does not count sets the contact time back to
 * zero.
 */
#include "entity/parts/ContactTimer.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "maths/Geometry.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"

namespace {

const double TURN_ANGLE = 20.0;
const double CONTACT_NEEDED = 2.0;
const double ACTIVE_FOR = 1.0;

// Touching another entity that is not a player.
bool pressedAgainstEntity(const b2Body *body) {
  for (const b2ContactEdge *edge = body->GetContactList(); edge; edge = edge->next) {
    // Box2D also lists contacts whose bounding boxes merely overlap.
    if (!edge->contact->IsTouching())
      continue;
    const boost::shared_ptr<Element> other = BodyOwner::lock(edge->other);
    const ElementEntity *entity = dynamic_cast<const ElementEntity *>(other.get());
    if (entity && !entity->isPlayer())
      return true;
  }
  return false;
}

} // namespace

ContactTimer::ContactTimer() = default;

double ContactTimer::testTurn(double wanted, double current) {
  const double difference = std::fabs(wrapAngleDifference(wanted, current));
  if (difference > TURN_ANGLE)
    m_turning = true;
  return difference;
}

void ContactTimer::update(ElementEntity &entity) {
  const double dt = g_stepTime;
  const b2Body *body = entity.getBody();
  const bool counts = m_alwaysCount || (m_turning && body && pressedAgainstEntity(body));
  if (counts) {
    m_contactTime += dt;
    // Renewed on each frame past the limit, so the window outlasts the contact by about a second.
    if (m_contactTime > CONTACT_NEEDED)
      m_activeTimer = ACTIVE_FOR;
  } else {
    m_contactTime = 0.0;
  }
  m_activeTimer -= dt;
  m_turning = false;
  m_forced = false;
}
