/*
 * Alternates between a random open wait and a closed eye held for 0.07 to 0.1 seconds, with link 0
 * shown just in the closed state.
 */
#include "entity/looks/BoneLinkBlinkOne.h"

#include "data/RandomNumbers.h"

BoneLinkBlinkOne::BoneLinkBlinkOne() : BoneLinkBlink(1) {}

float BoneLinkBlinkOne::nextDuration() const {
  return m_state == 0 ? openDuration() : randomRangeF(0.07f, 0.1f);
}

void BoneLinkBlinkOne::advanceState() { m_state = (m_state + 1) % 2; }

BoneLinkBlink *BoneLinkBlinkOne::clone() const { return new BoneLinkBlinkOne(*this); }

bool BoneLinkBlinkOne::isLinkShown(const BoneCell *cell) const { return m_state == 1 && linkHas(0, cell); }
