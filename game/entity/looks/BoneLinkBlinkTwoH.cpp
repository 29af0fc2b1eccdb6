/*
 * Cycles through open, half closed, closed and half closed with two cells per position: links 2
 * and 3 for half closed, links 0 and 1 for closed. The closed time is random, the half-closed one
 * fixed.
 */
#include "entity/looks/BoneLinkBlinkTwoH.h"

#include "data/RandomNumbers.h"

BoneLinkBlinkTwoH::BoneLinkBlinkTwoH() : BoneLinkBlink(4) {}

float BoneLinkBlinkTwoH::nextDuration() const {
  switch (m_state) {
  case 0:
    return openDuration();
  case 2:
    return randomRangeF(0.07f, 0.1f);
  default:
    return 0.02f;
  }
}

void BoneLinkBlinkTwoH::advanceState() { m_state = (m_state + 1) % 4; }

BoneLinkBlink *BoneLinkBlinkTwoH::clone() const { return new BoneLinkBlinkTwoH(*this); }

bool BoneLinkBlinkTwoH::isLinkShown(const BoneCell *cell) const {
  switch (m_state) {
  case 1:
  case 3:
    return linkHas(2, cell) || linkHas(3, cell);
  case 2:
    return linkHas(0, cell) || linkHas(1, cell);
  default:
    return false;
  }
}
