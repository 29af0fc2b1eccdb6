#pragma once

// The state records an entity keeps, one per concern. They are members of
// ElementEntity; copies take them whole except the live record.

#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "maths/Colour.h"
#include "maths/Point2D.h"

class ContVarMoveDirection;
class ContVarPathFollow;
class ContVarPointList;
class ContVarRandomArea;
class ElementEntity;
class Level;
class LoopSound;
class QuadTreeNode;
class ShapeDefs;
class SoundEffect;
class b2Body;
class b2World;

// Identity and names.
struct EntityIdentity {
  std::string definitionName;
  std::string instanceName;
  int aiCategory = -1;
  int behaviourClass = -1;
  int world = -1;
  std::string displayName;
  bool variant = false;
  int eatenKindIndex = -1;
  bool player = false;
  bool floating = false;
};
// Placement in the level.
struct EntityPlacement {
  Point2D position;
  double angle = 0.0;
  bool flipY = false;
  int clipLeft = 0;
  int clipRight = 0;
  int clipTop = 0;
  int clipBottom = 0;
};
// Pictures, representations and colours.
struct EntityLooks {
  int currentVisualRep = -1;
  bool biteChoiceFlag = false;
  double biteThreshold = 0.5;
  int moveMode = 0;
  int imageFrame[3] = {-1, -1, -1};
  Colour tint = Colour();
  Colour bodyColour = Colour();
  bool hasSecondColour = false;
  Colour secondColour = Colour();
  int cellColourIndex = -1;
  int colourizeKind = 0;
  // The side-view saucer's light flag.
  bool ufoSideFlag = false;
  // Chewing carried over from the last sub-level.
  bool chewCarryOver = false;
  double chewCarryOverTime = 0.0;
  double chewCarryOverScale = 0.0;
};
// Size, area, coverage and growth.
struct EntitySize {
  double width = 50.0;
  double height = 50.0;
  int naturalWidth = 50;
  int naturalHeight = 50;
  double naturalDiameter = 1.0;
  double scale = 1.0;
  double diameter = 1.0;
  double aspectRatio = 1.0;
  double coverage = 0.6;
  bool coverageFixed = false;
  int coverageAlphaThreshold = 127;
  double area = 10.0;
  double displayArea = 10.0;
  double initialArea = -1.0;
  double displayTarget = 10.0;
  double displayHold = 1000.0;
  double eatenAreaTotal = 0.0;
  double digestTotal = 0.0;
  float digestValue = 0.0f;
  int pictureDetailLevel = -1;
  int cellFrameIndex = -1;
  int wavyDetailLevel = -1;
  int skeletonExtentCheck = 256;
  // Local points in units of the natural width.
  Point2D stomach;
  Point2D mouthEntry;
};
// Physical settings, turning and movement flags.
struct EntityMotion {
  float waterLinearDamping = 1.0f;
  float waterAngularDamping = 4.0f;
  float airLinearDamping = 0.0f;
  float airAngularDamping = 4.0f;
  float density = 1.0f;
  float friction = 0.0f;
  float restitution = 0.0f;
  bool fixedRotation = false;
  bool isStatic = false;
  float bumpSpin = 0.0f;
  bool underWater = false;
  double mediumAge = 0.0;
  double maxTurnRate = 360.0;
  double turnAcceleration = 1000.0;
  bool smoothTurning = true;
  bool sideFacing = false;
  double tiltLimit = 0.0;
  double flipThreshold = 165.0;
  double spinRate = 0.4;
  bool spinSet = false;
  double steerHeading = 0.0;
  double commandedMoveRatio = 0.0;
  bool inWater = false;
  double waterTime = 100.0;
  bool flipByTurning = false;
  bool autoFacing = false;
  bool noTurnToFace = false;
  bool turnBlock = false;
  bool goThroughEdge = true;
  bool passesWalls = false;
  bool destroyedOnWallContact = false;
  bool noAirThrust = false;
  bool makesSplashes = true;
  bool deepWaterTest = false;
  bool swimStyle = false;
  bool flyStyle = false;
  bool floatStyle = false;
  bool walkStyle = false;
  bool runStyle = false;
  bool walkInWater = false;
  double rateMultiplier = 2.0;
  double rateMinimum = 0.25;
  double rateMaximum = 4.0;
  double fastMultiplier = 2.0;
  double fastMinimum = 0.25;
  double fastMaximum = 4.0;
  double firstThreshold = 0.1;
  double secondThreshold = 1.0;
  double idleRate = 1.0;
  bool swimHold = false;
  bool wasUnderWater = false;
  bool noPointForces = false;
};
// Eating and being eaten.
struct EntityEating {
  bool removed = false;
  bool beingEaten = false;
  double eatenAmounts[3] = {0.0, 0.0, 0.0};
  bool outOfPlay = false;
  double eatenProgress = 0.0;
  double eatenDuration = 0.3;
  double eatenRate = 1.0;
  bool particlesEmitted = false;
  bool keepSize = false;
  // A paperclip ball has already turned this prey into paperclips.
  bool processedByBall = false;
  Point2D eatenStartPosition;
  Point2D eatenOffset;
  // Start point against the eater's stomach in the frame of its swallow
  // axis, and the angle to that axis, both fixed when swallowing begins.
  Point2D swallowOffset;
  // The eater's prey-holding mode (setSwallowThroughMouth).
  int preyHoldMode = 1;
  // A meal of an eater of mode 0: its offset from the eater at the catch.
  Point2D caughtOffset;
  double swallowAngleOffset = 0.0;
  bool eatenOrientation = false;
  double eatenStartArea = 10.0;
  double eatRatio = 8.0;
  ElementEntity *linkedEntity = nullptr;
  bool alwaysDeadly = false;
  bool harmlessToPlayer = false;
  bool noHurtScaling = false;
  bool growsByEating = false;
  bool fullVolumeWhenEaten = false;
  bool fullDamage = false;
  double feedFactor = 1.0;
  double timeSinceDamage = 1000.0;
  double damage = 1.0;
  bool doesDamage = false;
  bool countsAsSpecial = false;
  int eatenEffectMode = 1;
};
// What a level's entity record gives a placed copy.
struct EntityInstance {
  int transitionLevels = 1;
  int special = 0;
  int points = 0;
  bool pointsShown = false;
  bool pointMultFixed = false;
  double pointMult = 1.0;
  Point2D initialVelocity;
  double initialAngularVelocity = 0.0;
  // The last binary record read held a value the entity cannot take; the
  // layer leaves such an entity out.
  bool recordRefused = false;
};
// Timers and single flags.
struct EntityFlags {
  bool alwaysUpdated = false;
  bool controllerChoice = true;
  double age = 0.0;
  bool hasLifetime = false;
  double lifetime = 0.0;
  float animationTimer[2] = {0.0f, 0.0f};
  double animationBaseSpeed = 1.0;
};
// The sound references and their loop channels.
struct EntitySounds {
  enum { EAT, EAT2, EATEN, EATEN2, SPECIAL, HURT, COUNT };
  SoundEffect *effects[COUNT] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  LoopSound *loop = nullptr;
  LoopSound *loop2 = nullptr;
  float volumes[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  int loopChannel[2] = {-1, -1};
  // The loop's entry of volumes; the others follow EAT..EATEN2.
  static const int LOOP_VOLUME = 4;
};
// The five shape lists, shared with the prototype.
struct EntityShapes {
  boost::shared_ptr<ShapeDefs> collision;
  boost::shared_ptr<ShapeDefs> mouth;
  boost::shared_ptr<ShapeDefs> ground;
  boost::shared_ptr<ShapeDefs> helperArrow;
  boost::shared_ptr<ShapeDefs> helperArrowOutline;
};
// The controller parameter records; a copy gets copies of them.
struct EntityControllerVars {
  boost::shared_ptr<ContVarMoveDirection> moveDirection;
  boost::shared_ptr<ContVarPathFollow> pathFollow;
  boost::shared_ptr<ContVarPointList> pointList;
  boost::shared_ptr<ContVarRandomArea> randomArea;
};
// What a copy never takes from its prototype: its body and worlds, its
// level and node, its eater and its meals.
struct EntityLive {
  EntityLive() = default;
  EntityLive(const EntityLive &) : EntityLive() {}
  EntityLive &operator=(const EntityLive &) = delete;

  b2Body *body = nullptr;
  boost::shared_ptr<b2World> world;
  boost::weak_ptr<ElementEntity> self;
  boost::weak_ptr<b2World> snowWorld;
  Level *level = nullptr;
  QuadTreeNode *quadTreeNode = nullptr;
  boost::weak_ptr<ElementEntity> eater;
  std::vector<boost::shared_ptr<ElementEntity>> eatenList;
  std::vector<boost::weak_ptr<ElementEntity>> trackedMeals;
  bool particlesConverted = false;
};

// Controller state of one entity.
struct EntityControlState {
  // A new entity starts in its first phase.
  bool firstPhase = true;
  bool spawned = false;
  // Seconds spent without a break outside the level's edges.
  double outsideTime = 0.0;
  bool started = false;
};
