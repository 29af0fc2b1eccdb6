#pragma once

// One eye of an entity, drawn at a bone and looking at a target.
class EntityEyeball {
public:
  EntityEyeball();
};
