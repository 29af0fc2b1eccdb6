#pragma once

// Air bubbles that rise from an entity under water.
class AirBubbleEmitter {
public:
  AirBubbleEmitter();
};
