#pragma once

// Pushes nearby entities away from its owner.
class ElementEntity;

class EntityRepulsor {
public:
  EntityRepulsor();
  // The frame's push; it joins with the ground and repulsor parts.
  void update(ElementEntity &) {}
};
