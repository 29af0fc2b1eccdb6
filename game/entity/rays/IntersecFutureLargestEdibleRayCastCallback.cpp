/*
 * Searches whole rays for the largest entity the centre would eat. The best find and its area
 * carry over from ray to ray, so one object cast along several rays gives the best of them all,
 * and a separate search needs a new object.
 */
#include "entity/rays/IntersecFutureLargestEdibleRayCastCallback.h"

#include <box2d/b2_fixture.h>

#include "entity/ElementEntity.h"
#include "world/BodyOwner.h"

namespace {

// The interaction code of the mouth list that means "eats".
const int CODE_EATS = 3;
const int MOUTH_LIST = 1;

} // namespace

IntersecFutureLargestEdibleRayCastCallback::IntersecFutureLargestEdibleRayCastCallback(
    ElementEntity *centre)
    : m_centre(centre) {}

float IntersecFutureLargestEdibleRayCastCallback::ReportFixture(b2Fixture *fixture,
                                                                const b2Vec2 &, const b2Vec2 &,
                                                                float) {
  boost::shared_ptr<Element> element = BodyOwner::lock(fixture->GetBody());
  if (!element || element.get() == m_centre || element->getElementType() != Element::TYPE_ENTITY)
    return 1.0f;
  boost::shared_ptr<ElementEntity> entity = boost::static_pointer_cast<ElementEntity>(element);
  if (m_centre->getEatRuleResult(entity.get(), MOUTH_LIST) == CODE_EATS &&
      entity->getArea() > m_bestArea) {
    m_best = entity;
    m_bestArea = entity->getArea();
  }
  // Returning 1 leaves the ray at full length, so a find does not hide larger entities farther
  // along it.
  return 1.0f;
}
