#include "entity/ElementEntity.h"

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/EntityController.h"
#include "entity/looks/AirBubbleEmitter.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityOnGround.h"
#include "entity/parts/EntityParticleEmit.h"
#include "entity/parts/EntityRepulsor.h"
#include "entity/parts/EntityTentacle.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/PlayerSoundSet.h"
#include "entity/parts/StuckMassBooster.h"
#include "entity/parts/YumYumCounter.h"

EntityParticleEmit *ElementEntity::createParticleEmit() {
  m_particleEmit.reset(new EntityParticleEmit());
  m_particleEmit->attach(this);
  return m_particleEmit.get();
}

EntityRepulsor *ElementEntity::createRepulsor() {
  m_repulsor.reset(new EntityRepulsor());
  return m_repulsor.get();
}

AirBubbleEmitter *ElementEntity::createAirBubbleEmitter() {
  m_airBubbles.reset(new AirBubbleEmitter());
  return m_airBubbles.get();
}

void ElementEntity::setWavyImage(WavyImage *image) { m_wavyImage.reset(image); }

void ElementEntity::setSkeleton(Skeleton *skeleton, bool ownsSkeleton) {
  if (m_ownsSkeleton && m_skeleton != skeleton)
    delete m_skeleton;
  m_skeleton = skeleton;
  m_ownsSkeleton = ownsSkeleton && skeleton;
}

void ElementEntity::createSkeletonPose() {
  if (!m_skeleton)
    return;
  m_pose.reset(new SkeletonPose(m_skeleton));
  if (!m_animationPlayer)
    m_animationPlayer.reset(new AnimationBlendPlayer());
  m_animationPlayer->attachSkeleton(m_pose.get());
}

EntityTrail *ElementEntity::createTrail() {
  m_trail.reset(new EntityTrail());
  return m_trail.get();
}

EntityOnGround *ElementEntity::createOnGround() {
  m_onGround.reset(new EntityOnGround());
  return m_onGround.get();
}

ContactTimer *ElementEntity::createContactTimer() {
  m_contactTimer.reset(new ContactTimer());
  return m_contactTimer.get();
}

YumYumCounter *ElementEntity::createYumYumCounter() {
  m_yumYumCounter.reset(new YumYumCounter());
  return m_yumYumCounter.get();
}

PlayerSoundSet *ElementEntity::createPlayerSounds() {
  m_playerSounds.reset(new PlayerSoundSet());
  return m_playerSounds.get();
}

EntityColourModifier *ElementEntity::createColourModifier() {
  m_colourModifier.reset(new EntityColourModifier());
  return m_colourModifier.get();
}

StuckMassBooster *ElementEntity::createStuckMassBooster() {
  m_massBooster.reset(new StuckMassBooster());
  return m_massBooster.get();
}

void ElementEntity::addEyeball(EntityEyeball *eye) { m_eyes.emplace_back(eye); }

EntityEyeball *ElementEntity::getEyeball(int index) const {
  if (index < 0 || index >= getNumEyeballs())
    return nullptr;
  return m_eyes[index].get();
}

EntityTentacle *ElementEntity::getTentacle(int index) const {
  if (index < 0 || index >= getNumTentacles())
    return nullptr;
  return m_tentacles[index].get();
}

void ElementEntity::setMoveDirectionVars(ContVarMoveDirection *vars) {
  m_contVars.moveDirection.reset(vars);
}

void ElementEntity::setPathFollowVars(ContVarPathFollow *vars) { m_contVars.pathFollow.reset(vars); }

void ElementEntity::setPointListVars(ContVarPointList *vars) { m_contVars.pointList.reset(vars); }

void ElementEntity::setRandomAreaVars(ContVarRandomArea *vars) { m_contVars.randomArea.reset(vars); }

void ElementEntity::setSound(int slot, SoundEffect *sound) {
  if (slot >= 0 && slot < Sounds::COUNT)
    m_sounds.effects[slot] = sound;
}

SoundEffect *ElementEntity::getSound(int slot) const {
  return (slot >= 0 && slot < Sounds::COUNT) ? m_sounds.effects[slot] : nullptr;
}
