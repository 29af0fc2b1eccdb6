#include "world/ElementContactFilter.h"

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "world/BodyOwner.h"
#include "world/CombineEffect.h"
#include "world/CombineEffects.h"
#include "world/ElementWall.h"

bool ElementContactFilter::ShouldCollide(b2Fixture *fixtureA, b2Fixture *fixtureB) {
  boost::shared_ptr<Element> a = BodyOwner::lock(fixtureA->GetBody());
  boost::shared_ptr<Element> b = BodyOwner::lock(fixtureB->GetBody());
  if (!a || !b)
    return false;

  const int typeA = a->getElementType();
  const int typeB = b->getElementType();
  if (typeA != Element::TYPE_ENTITY || typeB != Element::TYPE_ENTITY) {
    if (typeA == Element::TYPE_ENTITY && typeB == Element::TYPE_WALL)
      return static_cast<ElementWall &>(*b).collidesWithEntity(static_cast<ElementEntity &>(*a));
    if (typeB == Element::TYPE_ENTITY && typeA == Element::TYPE_WALL)
      return static_cast<ElementWall &>(*a).collidesWithEntity(static_cast<ElementEntity &>(*b));
    return true;
  }

  ElementEntity &entityA = static_cast<ElementEntity &>(*a);
  ElementEntity &entityB = static_cast<ElementEntity &>(*b);
  const CombineEffects *table = CombineEffects::getInstance();
  if (!table->get(entityA.getEatRuleResult(&entityB, 0), entityB.getEatRuleResult(&entityA, 0))
           ->isNoEffect())
    return true;
  return !table->get(entityA.getEatRuleResult(&entityB, 1), entityB.getEatRuleResult(&entityA, 1))
              ->isNoEffect();
}
