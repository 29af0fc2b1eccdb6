#pragma once

// Pushes nearby entities away from its owner.
class EntityRepulsor {
public:
  EntityRepulsor();
};
