#pragma once

#include <box2d/b2_world_callbacks.h>

#include "entity/rays/ElementIntersection.h"

class ElementEntity;
class EntityController;

// One look-ahead ray of a moving entity: stops at the first fixture Box2D
// reports whose element the controller reacts to (an entity it affects, a
// wall that blocks its entity), never the entity itself. That is the first
// reported, which need not be the nearest.
class IntersecFutureRayCastCallback : public b2RayCastCallback {
public:
  IntersecFutureRayCastCallback(const EntityController &controller, const ElementEntity *centre);

  float ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal,
                      float fraction) override;

  bool hasHit() const { return static_cast<bool>(m_hit.element); }
  const ElementIntersection &getHit() const { return m_hit; }

private:
  const EntityController &m_controller;
  const ElementEntity *m_centre;
  ElementIntersection m_hit;
};
