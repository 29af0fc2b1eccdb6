/*
 * Declares a look that adds only its own clone to the base class.
 */
#pragma once

#include "entity/looks/VisualRep.h"

// The clay goo's look.
class VisualRepClayGoo : public VisualRep {
public:
  VisualRepClayGoo();
  ~VisualRepClayGoo() override;
  VisualRep *clone() const override;

protected:
  VisualRepClayGoo(const VisualRepClayGoo &) = default;
};
