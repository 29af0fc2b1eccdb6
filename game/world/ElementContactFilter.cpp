/*
 * Locks the elements behind both bodies and lets their types pick the rule: the wall answers for
 * an entity against a wall, the touch table for two entities, and every other living pair
 * collides. Without a table, all living pairs collide.
 */
#include "world/ElementContactFilter.h"

#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/Element.h"
#include "world/ElementWall.h"
#include "world/EntityTouches.h"

bool ElementContactFilter::ShouldCollide(b2Fixture *fixtureA, b2Fixture *fixtureB) {
  // Both locks last until the answer is returned, so the references handed on stay valid.
  boost::shared_ptr<Element> a = BodyOwner::lock(fixtureA->GetBody());
  boost::shared_ptr<Element> b = BodyOwner::lock(fixtureB->GetBody());
  if (!a || !b)
    return false;

  const EntityTouches *touches = EntityTouches::get();
  const int typeA = a->getElementType();
  const int typeB = b->getElementType();
  if (typeA != Element::TYPE_ENTITY || typeB != Element::TYPE_ENTITY) {
    if (!touches)
      return true;
    if (typeA == Element::TYPE_ENTITY && typeB == Element::TYPE_WALL)
      return touches->wallStops(static_cast<ElementWall &>(*b), *a);
    if (typeB == Element::TYPE_ENTITY && typeA == Element::TYPE_WALL)
      return touches->wallStops(static_cast<ElementWall &>(*a), *b);
    return true;
  }
  return !touches || touches->shouldCollide(*a, *b);
}
