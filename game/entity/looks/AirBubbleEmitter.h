#pragma once

// Air bubbles that rise from an entity under water.
class ElementEntity;

class AirBubbleEmitter {
public:
  AirBubbleEmitter();
  // The frame's step; the bubbles join with the water.
  void update(ElementEntity &) {}
};
