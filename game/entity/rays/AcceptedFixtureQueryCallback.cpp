/*
 * Answers a box query with yes or no, judging each reported fixture by its body's element. Nothing
 * resets the flag, so each query needs a new object.
 */
#include "entity/rays/AcceptedFixtureQueryCallback.h"

#include <box2d/b2_fixture.h>

#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "world/BodyOwner.h"

AcceptedFixtureQueryCallback::AcceptedFixtureQueryCallback(const EntityController &controller,
                                                           const ElementEntity *centre)
    : m_controller(controller), m_centre(centre) {}

bool AcceptedFixtureQueryCallback::ReportFixture(b2Fixture *fixture) {
  // The entity's own body lies in every such box.
  if (m_centre && fixture->GetBody() == m_centre->getBody())
    return true;
  const boost::shared_ptr<Element> element = BodyOwner::lock(fixture->GetBody());
  if (!element || element.get() == m_centre || !m_controller.canAffectElement(*element))
    return true;
  // One accepted fixture settles the answer, and returning false makes Box2D end the query.
  m_found = true;
  return false;
}
