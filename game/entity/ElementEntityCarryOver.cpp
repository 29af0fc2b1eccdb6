#include "entity/ElementEntity.h"

#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/parts/MoveBiteAnim.h"

// What the player's entity takes from its entity of the sub-level it left.

void ElementEntity::copyAnimationStateFrom(const ElementEntity &source) {
  if (m_animationPlayer && source.m_animationPlayer)
    m_animationPlayer->copyFrom(*source.m_animationPlayer);
}

void ElementEntity::copyMoveBiteFrom(const ElementEntity &source) {
  if (m_moveBiteAnim && source.m_moveBiteAnim)
    m_moveBiteAnim->copyPlayingFrom(*source.m_moveBiteAnim);
}

double ElementEntity::copyBloodyMouthFrom(ElementEntity &source, double s) {
  // The meals still being swallowed would otherwise never reach the blood.
  // They stay in the source's list for the carry-overs that read it.
  for (const boost::shared_ptr<ElementEntity> &meal : source.m_live.eatenList)
    if (meal)
      source.accumulateGrowth(meal);
  if (source.m_bloodyMouth)
    m_bloodyMouth.reset(new BloodyMouth(*source.m_bloodyMouth));
  else
    m_bloodyMouth.reset();
  // Amounts are areas, so they follow the square of the scale.
  for (int i = 0; i < 3; ++i)
    m_eat.eatenAmounts[i] = source.m_eat.eatenAmounts[i] * s * s;
  return m_eat.eatenAmounts[0];
}

void ElementEntity::copyPoseFrom(const ElementEntity &source, double s) {
  double time = 0.0;
  double scale = 0.0;
  for (const boost::shared_ptr<ElementEntity> &meal : source.m_live.eatenList) {
    if (!meal)
      continue;
    const double left = meal->m_eat.eatenDuration * 0.5 - meal->m_eat.eatenProgress;
    if (left > time) {
      time = left;
      scale = s * s;
    }
  }
  const bool on = time > 0.0 && scale > 0.0;
  m_looks.chewCarryOver = on;
  m_looks.chewCarryOverTime = on ? time : 0.0;
  m_looks.chewCarryOverScale = on ? scale : 0.0;
}
