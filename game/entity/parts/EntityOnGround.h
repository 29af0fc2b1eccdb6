#pragma once

// Keeps a walking entity on the ground.
class ElementEntity;

class EntityOnGround {
public:
  EntityOnGround();
  // The frame's step; ground contact joins with the water and ground parts.
  void update(ElementEntity &) {}
};
