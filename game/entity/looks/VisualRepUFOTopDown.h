#pragma once

#include "entity/looks/VisualRep.h"

// The flying saucer's look seen from above.
class VisualRepUFOTopDown : public VisualRep {
public:
  VisualRepUFOTopDown();
  ~VisualRepUFOTopDown() override;
  VisualRep *clone() const override;
  bool isUfoTopDown() const override { return true; }

protected:
  VisualRepUFOTopDown(const VisualRepUFOTopDown &) = default;
};
