/*
 * Decides what happens when entities touch each other or a wall. For a pair, each side's eat rule
 * result against the other picks one cell of the effects table, and that cell says whether they
 * collide, whether the response is off and what the touch does. The rules hold no state and are
 * reached through the installed EntityTouches pointer.
 */
#include "entity/EntityTouchRules.h"

#include "entity/ElementEntity.h"
#include "entity/CombineEffect.h"
#include "entity/CombineEffects.h"
#include "world/ElementWall.h"
#include "world/EntityTouches.h"

bool wallStopsEntity(const ElementWall &wall, const ElementEntity &entity) {
  // Outranks the wall type: such an entity passes even an EVERYTHING wall.
  if (entity.getPassesWalls())
    return false;
  switch (wall.getWallType()) {
  case ElementWall::EVERYTHING:
    return true;
  case ElementWall::GOO_ONLY:
    return entity.isPlayer();
  case ElementWall::EDGE:
    return !entity.getGoThroughEdge();
  default:
    return false;
  }
}

namespace {

// Unchecked cast, so callers must pass only elements that really are entities.
ElementEntity &asEntity(Element &element) { return static_cast<ElementEntity &>(element); }

// The engine's contacts between entities, and between an entity and a wall,
// through the eat rules and the contact table.
class EntityTouchRules : public EntityTouches {
public:
  bool shouldCollide(Element &a, Element &b) const override {
    ElementEntity &entityA = asEntity(a);
    ElementEntity &entityB = asEntity(b);
    const CombineEffects *table = CombineEffects::getInstance();
    // Flag 0 asks as non-sensor, flag 1 below as sensor; an effect under either is enough to keep
    // the contact.
    if (!table->get(entityA.getEatRuleResult(&entityB, 0), entityB.getEatRuleResult(&entityA, 0))
             ->isNoEffect())
      return true;
    return !table
                ->get(entityA.getEatRuleResult(&entityB, 1), entityB.getEatRuleResult(&entityA, 1))
                ->isNoEffect();
  }

  bool wallStops(const ElementWall &wall, Element &entity) const override {
    return wallStopsEntity(wall, asEntity(entity));
  }

  bool disablesResponse(Element &a, Element &b) const override {
    ElementEntity &entityA = asEntity(a);
    ElementEntity &entityB = asEntity(b);
    return CombineEffects::getInstance()
        ->get(entityA.getEatRuleResult(&entityB, 0), entityB.getEatRuleResult(&entityA, 0))
        ->disablesResponse();
  }

  void touch(const boost::shared_ptr<Element> &first, const boost::shared_ptr<Element> &second,
             int firstIsSensor, int secondIsSensor) const override {
    const boost::shared_ptr<ElementEntity> a = boost::static_pointer_cast<ElementEntity>(first);
    const boost::shared_ptr<ElementEntity> b = boost::static_pointer_cast<ElementEntity>(second);
    // The first entity's result comes first in the lookup, and apply takes the pair in that same
    // order.
    const CombineEffect *cell = CombineEffects::getInstance()->get(
        a->getEatRuleResult(b.get(), firstIsSensor), b->getEatRuleResult(a.get(), secondIsSensor));
    cell->apply(a, b);
  }

  void touchWall(const boost::shared_ptr<Element> &element) const override {
    ElementEntity &entity = asEntity(*element);
    if (entity.isDestroyedOnWallContact())
      entity.onEaten();
  }
};

// Installed before main runs. The controllers' wall test links this file
// into every program that has entities.
struct RulesInstaller {
  // The member is built before this body runs and destroyed after the destructor's, so the
  // installed pointer never outlives the rules.
  RulesInstaller() { EntityTouches::install(&rules); }
  ~RulesInstaller() { EntityTouches::remove(&rules); }
  EntityTouchRules rules;
} s_rulesInstaller;

} // namespace
