#pragma once

// A tentacle of segments hanging from a bone of its entity.
class EntityTentacle {
public:
  EntityTentacle();
};
