#include "entity/parts/YumYumCounter.h"

#include <algorithm>

#include "entity/ElementEntity.h"
#include "entity/parts/PlayerSoundSet.h"
#include "shell/Timer.h"

namespace {

// A feed this many times the owner's area is big.
const double BIG_FEED = 1.5;
// Share of the owner's area digested each second.
const double DIGEST_RATE = 0.55;
// Seconds between two yum-yums at the least.
const double QUIET_TIME = 10.0;

} // namespace

YumYumCounter::YumYumCounter() = default;

void YumYumCounter::add(ElementEntity &, ElementEntity &eaten) { m_amount += eaten.getArea(); }

void YumYumCounter::update(ElementEntity &owner) {
  const double dt = g_stepTime;
  const double area = owner.getArea();
  m_timeSinceYumYum += dt;
  if (m_amount > BIG_FEED * area && !owner.hasLeftPlay()) {
    if (m_timeSinceYumYum > QUIET_TIME) {
      m_timeSinceYumYum = 0.0;
      m_amount = 0.0;
      if (PlayerSoundSet *sounds = owner.getPlayerSounds())
        sounds->playYumYum(false);
    } else {
      m_amount = BIG_FEED * area;
    }
  }
  m_amount = std::max(0.0, m_amount - DIGEST_RATE * area * dt);
}
