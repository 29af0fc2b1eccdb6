/*
 * Times an attack with its own clock and drives the entity's blend player from it. start begins
 * the blend and update ends it once the duration has passed, so the attack stops on time even
 * though the animation loops by default. Without an entity or a player the clock and the playing
 * flag still run.
 */
#include "entity/looks/AttackAnim.h"

#include "entity/ElementEntity.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "shell/Timer.h"

namespace {

// The "attack" animation's index.
const int ATTACK_ANIMATION = 10;

} // namespace

AttackAnim::AttackAnim() = default;
AttackAnim::~AttackAnim() = default;

void AttackAnim::setDuration(double seconds) {
  m_duration = seconds;
  // The player's time runs from 0 to 1, so an attack of 0.5 seconds needs speed 2.
  m_speed = 1.0 / seconds;
}

void AttackAnim::setLoop(bool loop) { m_loop = loop; }

void AttackAnim::copyPlayingFrom(const AttackAnim *other) {
  if (other)
    m_playing = other->m_playing;
}

void AttackAnim::setEntity(ElementEntity *entity) { m_entity = entity; }

void AttackAnim::start() {
  m_elapsed = 0.0;
  AnimationBlendPlayer *player = m_entity ? m_entity->getAnimationPlayer() : nullptr;
  if (player) {
    player->playBlend(ATTACK_ANIMATION, static_cast<float>(m_speed), m_loop, 0.05f, m_entity->getSkeletonPose());
    // Fully in already: a new blend-in would make the attack flicker.
    if (player->getBlendState() != AnimationBlendPlayer::kFull)
      player->blendIn(0.2);
  }
  m_playing = true;
}

void AttackAnim::update() {
  if (!m_playing)
    return;
  m_elapsed += g_stepTime;
  if (m_elapsed > m_duration) {
    AnimationBlendPlayer *player = m_entity ? m_entity->getAnimationPlayer() : nullptr;
    // A player with no blend showing has nothing to fade out.
    if (player && player->getBlendState() != AnimationBlendPlayer::kNone)
      player->blendOut(0.3);
    m_playing = false;
  }
}
