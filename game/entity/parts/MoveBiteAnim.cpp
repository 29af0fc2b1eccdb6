/*
 * Turns the owner's movement and biting into calls on its AnimationBlendPlayer. playMove and
 * playIdle pick the base animation, while startBite blends a mouth animation in over it and
 * endBite blends it out. m_biting outlasts the request to end: it falls only on an endBite call
 * that finds the blend gone, so endBite has to be called again until then. Without an owner or
 * player nothing is animated, but the biting flag is still kept.
 */
#include "entity/parts/MoveBiteAnim.h"

#include "entity/ElementEntity.h"
#include "entity/looks/AnimationBlendPlayer.h"

namespace {

// Animation indices.
const int IDLE = 0, WALK = 1, SWIM = 3, FLY = 4;
const int MOUTH_SUPER_WIDE = 5, MOUTH_WIDE = 6, MOUTH_MED_WIDE = 7, MOUTH_NORMAL = 8, MOUTH_SMALL = 9;
// The behaviour class of walkers.
const int WALKER = 2;

} // namespace

MoveBiteAnim::MoveBiteAnim() = default;
MoveBiteAnim::~MoveBiteAnim() = default;

void MoveBiteAnim::setTimes(float moveFade, float idleFade, float biteBlendIn, float biteFade, float biteBlendOut) {
  m_moveFade = moveFade;
  m_idleFade = idleFade;
  m_biteBlendIn = biteBlendIn;
  m_biteFade = biteFade;
  m_biteBlendOut = biteBlendOut;
}

void MoveBiteAnim::copyPlayingFrom(const MoveBiteAnim &other) { m_biting = other.m_biting; }

void MoveBiteAnim::setEntity(ElementEntity *owner) { m_owner = owner; }

void MoveBiteAnim::playMove(float speed) {
  AnimationBlendPlayer *player = m_owner ? m_owner->getAnimationPlayer() : nullptr;
  if (!player)
    return;
  int index;
  if (m_owner->getSwimStyle())
    index = SWIM;
  else if (m_owner->getFlyStyle())
    index = FLY;
  else if (m_owner->getBehaviourClass() == WALKER)
    index = WALK;
  else
    return;
  player->play(index, speed, true, m_moveFade, m_owner->getSkeletonPose());
}

void MoveBiteAnim::playIdle(float speed) {
  AnimationBlendPlayer *player = m_owner ? m_owner->getAnimationPlayer() : nullptr;
  if (player)
    player->play(IDLE, speed, true, m_idleFade, m_owner->getSkeletonPose());
}

// The owner must be set. With the choice flag off, a talking animation and a threshold of 0.5,
// openness 0.6 gives MOUTH_WIDE, or MOUTH_SUPER_WIDE if wide; exactly 0.5 gives MOUTH_NORMAL or
// MOUTH_MED_WIDE; below 0 wide no longer matters.
int MoveBiteAnim::chooseMouth(double openness, bool wide) const {
  if (m_owner->getBiteChoiceFlag())
    return MOUTH_SUPER_WIDE;
  const double w = m_owner->getBiteThreshold();
  if (!m_owner->hasTalkingAnim())
    return wide || openness > w ? MOUTH_WIDE : MOUTH_NORMAL;
  if (openness > w)
    return wide ? MOUTH_SUPER_WIDE : MOUTH_WIDE;
  if (openness >= 0.0)
    return wide ? MOUTH_MED_WIDE : MOUTH_NORMAL;
  return MOUTH_SMALL;
}

void MoveBiteAnim::startBite(double openness, bool wide) {
  AnimationBlendPlayer *player = m_owner ? m_owner->getAnimationPlayer() : nullptr;
  if (player) {
    // A blend that is already full is not started again; a repeated bite then only chooses the
    // mouth anew.
    if (player->getBlendState() != AnimationBlendPlayer::kFull)
      player->blendIn(m_biteBlendIn);
    player->playBlend(chooseMouth(openness, wide), 1.0f, true, m_biteFade, m_owner->getSkeletonPose());
  }
  m_biting = true;
}

void MoveBiteAnim::endBite() {
  AnimationBlendPlayer *player = m_owner ? m_owner->getAnimationPlayer() : nullptr;
  if (player && player->getBlendState() != AnimationBlendPlayer::kNone) {
    player->blendOut(m_biteBlendOut);
    return;
  }
  if (m_biting) {
    // Cleared before the owner is told, so an endBite made from onBiteEnded does not report the
    // end twice.
    m_biting = false;
    if (m_owner)
      m_owner->onBiteEnded();
  }
}
