#pragma once

#include "entity/looks/BoneLinkBlink.h"

// Two eye cells: half closed (link 1), closed (link 0), half closed again.
class BoneLinkBlinkTwo : public BoneLinkBlink {
public:
  BoneLinkBlinkTwo();
  float nextDuration() const override;
  void advanceState() override;
  BoneLinkBlink *clone() const override;
  bool isLinkShown(const BoneCell *cell) const override;
};
