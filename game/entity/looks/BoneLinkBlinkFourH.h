#pragma once

#include "entity/looks/BoneLinkBlink.h"

// Two eyes of four cells each, closing through three lid positions (links 0
// and 1, 2 and 3, 4 and 5) to closed (links 6 and 7) and opening back.
class BoneLinkBlinkFourH : public BoneLinkBlink {
public:
  BoneLinkBlinkFourH();
  float nextDuration() const override;
  void advanceState() override;
  BoneLinkBlink *clone() const override;
  bool isLinkShown(const BoneCell *cell) const override;
};
