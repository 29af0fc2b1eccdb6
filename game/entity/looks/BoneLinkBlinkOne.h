#pragma once

#include "entity/looks/BoneLinkBlink.h"

// One eye cell: a closed eye shown for a moment between open waits.
class BoneLinkBlinkOne : public BoneLinkBlink {
public:
  BoneLinkBlinkOne();
  float nextDuration() const override;
  void advanceState() override;
  BoneLinkBlink *clone() const override;
  bool isLinkShown(const BoneCell *cell) const override;
};
