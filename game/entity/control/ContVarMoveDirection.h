#pragma once

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the move-direction controller. Angles in
// degrees, periods in seconds.
class ContVarMoveDirection : public ContVarRecord<ContVarMoveDirection> {
public:
  ContVarMoveDirection();

  double direction = 0.0;
  // The heading is drawn within direction plus or minus this.
  double directionVariation = 0.0;
  // Negative: the heading never changes.
  double changeDirectionMinPeriod = -1.0;
  double changeDirectionMaxPeriod = -1.0;

  template <class Self, class Visit> static void fields(Self &self, Visit &&visit) {
    visit("direction", self.direction);
    visit("directionvariation", self.directionVariation);
    visit("changedirectionminperiod", self.changeDirectionMinPeriod);
    visit("changedirectionmaxperiod", self.changeDirectionMaxPeriod);
  }
};
