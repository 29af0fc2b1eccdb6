#pragma once

#include <string>

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the random-area controller.
class ContVarRandomArea : public ContVarRecord<ContVarRandomArea> {
public:
  ContVarRandomArea();

  // A target counts as reached within this many entity diameters.
  double rpre = 1.0;
  // The level's defined area of that exact name.
  std::string definedAreaName;

  template <class Self, class Visit> static void fields(Self &self, Visit &&visit) {
    visit("rpre", self.rpre);
    visit("definedareaname", self.definedAreaName);
  }
};
