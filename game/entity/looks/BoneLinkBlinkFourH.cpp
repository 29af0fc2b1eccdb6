/*
 * Steps through eight states, with random waits while open and while closed and 0.01 seconds for
 * each lid position between.
 */
#include "entity/looks/BoneLinkBlinkFourH.h"

#include "data/RandomNumbers.h"

BoneLinkBlinkFourH::BoneLinkBlinkFourH() : BoneLinkBlink(8) {}

float BoneLinkBlinkFourH::nextDuration() const {
  switch (m_state) {
  case 0:
    return openDuration();
  case 4:
    return randomRangeF(0.07f, 0.1f);
  default:
    return 0.01f;
  }
}

void BoneLinkBlinkFourH::advanceState() { m_state = (m_state + 1) % 8; }

BoneLinkBlink *BoneLinkBlinkFourH::clone() const { return new BoneLinkBlinkFourH(*this); }

bool BoneLinkBlinkFourH::isLinkShown(const BoneCell *cell) const {
  if (m_state == 0)
    return false;
  // The lid closes over states 1 to 4 and opens back the same way.
  const int pair = m_state <= 4 ? m_state - 1 : 7 - m_state;
  // State 3 gives pair 2, links 4 and 5; state 5 gives 7 - 5 = 2, the same pair.
  return linkHas(2 * pair, cell) || linkHas(2 * pair + 1, cell);
}
