/*
 * Cycles through four states in which just the open wait is random: the lid takes 0.03 seconds
 * half closed, 0.12 closed and 0.03 half closed, at least 0.18 in all.
 */
#include "entity/looks/BoneLinkBlinkTwo.h"

BoneLinkBlinkTwo::BoneLinkBlinkTwo() : BoneLinkBlink(2) {}

float BoneLinkBlinkTwo::nextDuration() const {
  switch (m_state) {
  case 0:
    return openDuration();
  case 2:
    return 0.12f;
  default:
    return 0.03f;
  }
}

void BoneLinkBlinkTwo::advanceState() { m_state = (m_state + 1) % 4; }

BoneLinkBlink *BoneLinkBlinkTwo::clone() const { return new BoneLinkBlinkTwo(*this); }

bool BoneLinkBlinkTwo::isLinkShown(const BoneCell *cell) const {
  switch (m_state) {
  case 1:
  case 3:
    return linkHas(1, cell);
  case 2:
    return linkHas(0, cell);
  default:
    return false;
  }
}
