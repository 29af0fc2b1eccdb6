#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "entity/ElementEntityState.h"
#include "entity/OwnedPart.h"
#include "entity/parts/EntityFlipAnim.h"
#include "entity/parts/PointForce.h"

class AirBubbleEmitter;
class AnimationBlendPlayer;
class AttackAnim;
class BloodyMouth;
class BoneLinkBlink;
class ContactTimer;
class ContVarMoveDirection;
class ContVarPathFollow;
class ContVarPointList;
class ContVarRandomArea;
class EatRuleLists;
class ElementEntityRefVars;
class EntityColourModifier;
class EntityController;
class EntityEmitter;
class EntityEyeball;
class EntityLink;
class EntityOnGround;
class EntityParticleEmit;
class EntityRepulsor;
class EntityTentacle;
class EntityTrail;
class IndexedCellColours;
class KVertexList;
class Level;
class MultiLevel;
class LoopSound;
class MipSet;
class MoveBiteAnim;
class NamedCell;
class PlayerSoundSet;
class PowerHat;
class ShapeDefs;
class Skeleton;
class SkeletonPose;
class SoundEffect;
class Sprite;
class StuckMassBooster;
class TalkingAnim;
class VisualRep;
class VisualRepPaperclipBall;
class VisualRepUFOSide;
class VisualRepUFOTopDown;
class VisualSource;
class WavyImage;
class YumYumCounter;
class b2Body;
class ViewTransform;

// The state an entity carries: its records by concern, its parts and its
// links, and the accessors that only read or write them. A copy takes its
// prototype's records and copies of its parts; controllers, emitter, link
// group, colour modifier and animation player start afresh, and the
// skeleton stays the prototype's.
class ElementEntityData {
public:
  void setTransitionLevels(int levels) { m_instance.transitionLevels = levels; }
  int getTransitionLevels() const { return m_instance.transitionLevels; }
  void setSpecial(int special) { m_instance.special = special; }
  int getSpecial() const { return m_instance.special; }
  void setPoints(int points) { m_instance.points = points; }
  int getPoints() const { return m_instance.points; }
  void setPointMultFixed(bool value) { m_instance.pointMultFixed = value; }
  bool getPointMultFixed() const { return m_instance.pointMultFixed; }
  void setPointMult(double value) { m_instance.pointMult = value; }
  double getPointMult() const { return m_instance.pointMult; }
  void setInitialVelocity(double x) { m_instance.initialVelocity.x = x; }
  void setInitialVelocityY(double y) { m_instance.initialVelocity.y = y; }
  double getInitialVelocityX() const { return m_instance.initialVelocity.x; }
  double getInitialVelocityY() const { return m_instance.initialVelocity.y; }
  void setInitialAngularVelocity(double value) { m_instance.initialAngularVelocity = value; }
  double getInitialAngularVelocity() const { return m_instance.initialAngularVelocity; }
  void setBiteChoiceFlag(bool value) { m_looks.biteChoiceFlag = value; }
  bool getBiteChoiceFlag() const { return m_looks.biteChoiceFlag; }
  void setBiteThreshold(double value) { m_looks.biteThreshold = value; }
  double getBiteThreshold() const { return m_looks.biteThreshold; }
  void setMoveMode(int mode) { m_looks.moveMode = mode; }
  int getMoveMode() const { return m_looks.moveMode; }
  bool isMoveModePaperclipBall() const { return m_looks.moveMode == 1; }
  // The side-view saucer's light flag. A player's successor in the next
  // sub-level takes it over, also when it becomes another kind there.
  void setUfoSideFlag(bool value) { m_looks.ufoSideFlag = value; }
  bool getUfoSideFlag() const { return m_looks.ufoSideFlag; }
  void setParticlesConverted(bool value) { m_live.particlesConverted = value; }
  bool getParticlesConverted() const { return m_live.particlesConverted; }
  void setLifetime(double seconds) {
    m_flags.hasLifetime = true;
    m_flags.lifetime = seconds;
  }
  double getAge() const { return m_flags.age; }
  void setAnimationBaseSpeed(double speed) { m_flags.animationBaseSpeed = speed; }
  void setGoThroughEdge(bool value) { m_motion.goThroughEdge = value; }
  bool getGoThroughEdge() const { return m_motion.goThroughEdge; }
  void setPassesWalls() { m_motion.passesWalls = true; }
  bool getPassesWalls() const { return m_motion.passesWalls; }
  void setDestroyedOnWallContact() { m_motion.destroyedOnWallContact = true; }
  bool isDestroyedOnWallContact() const { return m_motion.destroyedOnWallContact; }
  void setNoAirThrust(bool value) { m_motion.noAirThrust = value; }
  bool getNoAirThrust() const { return m_motion.noAirThrust; }
  void setMakesSplashes(bool value) { m_motion.makesSplashes = value; }
  bool getMakesSplashes() const { return m_motion.makesSplashes; }
  void setDeepWaterTest(bool value) { m_motion.deepWaterTest = value; }
  bool getDeepWaterTest() const { return m_motion.deepWaterTest; }
  void setAutoFacing(bool value) { m_motion.autoFacing = value; }
  // How this entity holds what it eats while swallowing it: 0 the meal keeps
  // its offset from the eater at the catch and moves with it; 1 it is drawn
  // to the mouth and turned with the eater; other values draw it to the
  // mouth and leave its angle.
  void setSwallowThroughMouth(int mode) { m_eat.preyHoldMode = mode; }
  int getSwallowThroughMouth() const { return m_eat.preyHoldMode; }

protected:
  ElementEntityData();
  ElementEntityData(const ElementEntityData &prototype);
  ~ElementEntityData();
  ElementEntityData &operator=(const ElementEntityData &) = delete;

  // The state records, by concern (entity/ElementEntityState.h).
  using Identity = EntityIdentity;
  using Placement = EntityPlacement;
  using Looks = EntityLooks;
  using Size = EntitySize;
  using Motion = EntityMotion;
  using Eating = EntityEating;
  using Instance = EntityInstance;
  using Flags = EntityFlags;
  using Sounds = EntitySounds;
  using Shapes = EntityShapes;
  using ControllerVars = EntityControllerVars;
  using Live = EntityLive;
  using ControlState = EntityControlState;

  Identity m_id;
  Placement m_place;
  Looks m_looks;
  Size m_size;
  Motion m_motion;
  Eating m_eat;
  Instance m_instance;
  Flags m_flags;
  Sounds m_sounds;
  Shapes m_shapes;
  ControllerVars m_contVars;
  Live m_live;

  // Shared with the prototype; owned by the pool.
  ElementEntityRefVars *m_refVars = nullptr;
  // Shared with the kind; deleted here only when ownsSkeleton.
  Skeleton *m_skeleton = nullptr;
  bool m_ownsSkeleton = false;
  PowerHat *m_hat = nullptr;

  DeepCopied<Sprite> m_picture;
  std::vector<Cloned<VisualRep>> m_visualReps;
  DeepCopied<SkeletonPose> m_pose;
  std::unique_ptr<AnimationBlendPlayer> m_animationPlayer;
  DeepCopied<MoveBiteAnim> m_moveBiteAnim;
  DeepCopied<AttackAnim> m_attackAnim;
  DeepCopied<EntityParticleEmit> m_particleEmit;
  DeepCopied<TalkingAnim> m_talkingAnim;
  DeepCopied<BloodyMouth> m_bloodyMouth;
  DeepCopied<EntityRepulsor> m_repulsor;
  DeepCopied<AirBubbleEmitter> m_airBubbles;
  Cloned<BoneLinkBlink> m_blink;
  DeepCopied<WavyImage> m_wavyImage;
  DeepCopied<IndexedCellColours> m_cellColours;
  // The turn record (kind 0) and the flip record (kind 1).
  EntityFlipAnim m_flipAnims[2];
  std::vector<PointForce> m_pointForces;
  DeepCopied<EatRuleLists> m_eatRules;
  FreshOnCopy<EntityTrail> m_trail;
  FreshOnCopy<EntityOnGround> m_onGround;
  FreshOnCopy<ContactTimer> m_contactTimer;
  FreshOnCopy<YumYumCounter> m_yumYumCounter;
  FreshOnCopy<PlayerSoundSet> m_playerSounds;
  FreshOnCopy<StuckMassBooster> m_massBooster;
  std::unique_ptr<EntityColourModifier> m_colourModifier;
  std::vector<DeepCopied<EntityEyeball>> m_eyes;
  std::vector<DeepCopied<EntityTentacle>> m_tentacles;
  boost::shared_ptr<EntityEmitter> m_emitter;
  std::vector<boost::shared_ptr<EntityController>> m_controllers;
  boost::shared_ptr<EntityController> m_drivingController;
  ControlState m_control;
  boost::shared_ptr<EntityLink> m_linkGroup;
  // The view of the drawing under way, for the swallowed entities drawn
  // among the cells; null outside drawAppearance.
  const ViewTransform *m_drawingView = nullptr;
};
