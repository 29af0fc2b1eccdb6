#pragma once

#include <box2d/b2_world_callbacks.h>

class ElementEntity;
class EntityController;

// Whether a box holds any fixture whose element the controller reacts to
// (an entity it affects, a wall that blocks its entity), never the entity
// itself. A ray can only meet a fixture whose box overlaps the ray's own, so
// a box round the look-ahead rays that holds none lets them go uncast.
class AcceptedFixtureQueryCallback : public b2QueryCallback {
public:
  AcceptedFixtureQueryCallback(const EntityController &controller, const ElementEntity *centre);

  bool ReportFixture(b2Fixture *fixture) override;

  bool hasFound() const { return m_found; }

private:
  const EntityController &m_controller;
  const ElementEntity *m_centre;
  bool m_found = false;
};
