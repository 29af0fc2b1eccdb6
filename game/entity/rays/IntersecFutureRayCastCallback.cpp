/*
 * Records what one ray meets and ends the ray there. The hit is not cleared, so each ray needs a
 * new object for hasHit to speak of that ray alone.
 */
#include "entity/rays/IntersecFutureRayCastCallback.h"

#include <box2d/b2_fixture.h>

#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "world/BodyOwner.h"

namespace {

const double PHYSICS_SCALE = 0.03;

} // namespace

IntersecFutureRayCastCallback::IntersecFutureRayCastCallback(const EntityController &controller,
                                                             const ElementEntity *centre)
    : m_controller(controller), m_centre(centre) {}

float IntersecFutureRayCastCallback::ReportFixture(b2Fixture *fixture, const b2Vec2 &point,
                                                   const b2Vec2 &normal, float) {
  boost::shared_ptr<Element> element = BodyOwner::lock(fixture->GetBody());
  if (!element || element.get() == m_centre || !m_controller.canAffectElement(*element))
    return 1.0f;
  m_hit.element = element;
  // The point is scaled back to level units, so 3 in Box2D becomes 100; the normal is a direction
  // and is not scaled.
  m_hit.point = Point2D(point.x / PHYSICS_SCALE, point.y / PHYSICS_SCALE);
  m_hit.normal = Point2D(normal.x, normal.y);
  // Returning 0 ends the cast; the 1 above passes over the fixture with the ray uncut.
  return 0.0f;
}
