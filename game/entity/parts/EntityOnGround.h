#pragma once

// Keeps a walking entity on the ground.
class EntityOnGround {
public:
  EntityOnGround();
};
