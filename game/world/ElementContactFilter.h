#pragma once

#include <box2d/b2_world_callbacks.h>

// Decides which bodies of the main world may touch at all, from the
// elements behind them; Box2D's categories and groups are not consulted.
class ElementContactFilter : public b2ContactFilter {
public:
  // False when either body has no living element. A wall asks the entity;
  // two entities collide unless the table gives "nothing" for their body
  // codes and for their mouth codes.
  bool ShouldCollide(b2Fixture *fixtureA, b2Fixture *fixtureB) override;
};
