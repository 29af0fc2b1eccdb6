#pragma once

#include "entity/looks/BoneLinkBlink.h"

// Two eyes of two cells each: half closed (links 2 and 3), closed (links 0
// and 1), half closed again.
class BoneLinkBlinkTwoH : public BoneLinkBlink {
public:
  BoneLinkBlinkTwoH();
  float nextDuration() const override;
  void advanceState() override;
  BoneLinkBlink *clone() const override;
  bool isLinkShown(const BoneCell *cell) const override;
};
