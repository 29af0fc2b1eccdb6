/*
 * Declares a look that overrides just clone and isUfoSide and otherwise keeps the base class's
 * default behaviour.
 */
#pragma once

#include "entity/looks/VisualRep.h"

// The side-view flying saucer's look.
class VisualRepUFOSide : public VisualRep {
public:
  VisualRepUFOSide();
  ~VisualRepUFOSide() override;
  VisualRep *clone() const override;
  bool isUfoSide() const override { return true; }

protected:
  VisualRepUFOSide(const VisualRepUFOSide &) = default;
};
