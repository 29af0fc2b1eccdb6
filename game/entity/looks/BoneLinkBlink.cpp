/*
 * Runs the timer that the blink kinds share and keeps their lists of cells. The kinds override the
 * state change, the durations and the test for a shown link; this base has no links and stays in
 * state 0.
 */
#include "entity/looks/BoneLinkBlink.h"

#include <algorithm>

#include "data/RandomNumbers.h"
#include "shell/Timer.h"

BoneLinkBlink::BoneLinkBlink() : BoneLinkBlink(0) {}

BoneLinkBlink::BoneLinkBlink(int linkCount) : m_duration(openDuration()), m_links(linkCount) {}

BoneLinkBlink::~BoneLinkBlink() = default;

float BoneLinkBlink::openDuration() { return randomRangeF(2.0f, 6.0f); }

float BoneLinkBlink::nextDuration() const { return openDuration(); }

void BoneLinkBlink::advanceState() {}

void BoneLinkBlink::start() { m_duration = nextDuration(); }

BoneLinkBlink *BoneLinkBlink::clone() const { return new BoneLinkBlink(*this); }

bool BoneLinkBlink::isLinkShown(const BoneCell *) const { return false; }

void BoneLinkBlink::update() {
  m_elapsed += static_cast<float>(g_stepTime);
  if (m_elapsed > m_duration) {
    advanceState();
    // The excess time is dropped, so one update moves on by one state at most and even a very
    // short state lasts until the next update.
    m_elapsed = 0.0f;
    // This has to follow advanceState, because the kinds choose the duration from the new m_state.
    m_duration = nextDuration();
  }
}

void BoneLinkBlink::addLink(int index, const BoneCell *cell) {
  if (index >= 0 && index < getLinkCount() && cell)
    m_links[index].push_back(cell);
}

bool BoneLinkBlink::linkHas(int index, const BoneCell *cell) const {
  if (index < 0 || index >= getLinkCount())
    return false;
  const std::vector<const BoneCell *> &cells = m_links[index];
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
