#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "core/audio/LoopVoiceHolder.h"
#include "entity/ElementEntityData.h"
#include "maths/Colour.h"
#include "maths/Matrix.h"
#include "world/Element.h"


// Every creature and object of a level: a level element of type 0. Kinds
// are built once as prototypes by the catalogue and registered by name;
// every entity in play is a copy of one. A copy shares its prototype's
// parameter block, skeleton, hat and shape lists, owns copies of its parts
// and gets no body, world, level or quadtree node.
//
// The definition is spread over files by concern; each section below names
// its file. The state itself, with the accessors that only read or write
// it, is ElementEntityData.
class ElementEntity : public Element, public ElementEntityData, public LoopVoiceHolder {
public:
  // ---- Construction and identity (ElementEntity.cpp) ----
  ElementEntity();
  ElementEntity(const ElementEntity &prototype);
  ~ElementEntity() override;
  ElementEntity &operator=(const ElementEntity &) = delete;

  // A new copy of this entity.
  boost::shared_ptr<ElementEntity> cloneShared() const;
  boost::shared_ptr<Element> clone() const override;

  // Sets the definition name and gives the entity its own parameter block
  // (a copy of the one it had, else a default one). With registerCategory
  // the name becomes a new AI category and the entity's type.
  void setName(const std::string &name, bool registerCategory);
  // As setName, with the type of the named category (added when missing).
  void setNameAndCategory(const std::string &name, const std::string &category);
  void setDisplayNameKey(const std::string &key);
  std::string getDefinitionName() const { return m_id.definitionName; }
  std::string getDisplayName() const { return m_id.displayName; }
  std::string getDebugName() const override { return "Entity " + m_id.definitionName; }
  void setInstanceName(const std::string &name) { m_id.instanceName = name; }
  // The name scripts know the entity by; empty when none.
  std::string getScriptName() const { return m_id.instanceName; }
  int getAICategory() const { return m_id.aiCategory; }
  // The AI category's name; empty without one.
  std::string getTypeName() const;
  void setVariant(bool variant) { m_id.variant = variant; }
  bool isVariant() const { return m_id.variant; }
  void setWorldIndex(int world) { m_id.world = world; }
  int getWorldIndex() const { return m_id.world; }
  void setEatenKindIndex(int index) { m_id.eatenKindIndex = index; }
  int getEatenKindIndex() const { return m_id.eatenKindIndex; }
  void setBehaviourClass(int value) { m_id.behaviourClass = value; }
  int getBehaviourClass() const { return m_id.behaviourClass; }
  void setPlayerFlag(bool value) { m_id.player = value; }
  bool isPlayer() const { return m_id.player; }
  void setFloating(bool value) { m_id.floating = value; }
  bool isFloating() const { return m_id.floating; }
  void setNoTurnToFace(bool value) { m_motion.noTurnToFace = value; }
  bool getNoTurnToFace() const { return m_motion.noTurnToFace; }
  void setTurnBlock(bool value) { m_motion.turnBlock = value; }
  bool getTurnBlock() const { return m_motion.turnBlock; }
  // Step count of both flip animations.
  void setFlipAnimSteps(int steps);
  EntityFlipAnim &getFlipAnim(int index);
  const EntityFlipAnim &getFlipAnim(int index) const;
  // Seconds since the last turn-around began (the turn record's timer); it
  // keeps counting after the turn.
  double getTurnTime() const { return m_flipAnims[0].time; }

  // ---- Element operations (ElementEntity.cpp) ----
  Point2D getPosition() const final { return m_place.position; }
  // Moves the entity into another quadtree node when it no longer fits its
  // own; the body is not moved.
  void setPosition(const Point2D &position) override;
  double getAngle() const override { return m_place.angle; }
  void setAngle(double degrees) override { m_place.angle = degrees; }
  void rotate(double degrees) override { m_place.angle += degrees; }
  double getWidth() const override { return m_size.width; }
  double getHeight() const override { return m_size.height; }
  void scale(double factor) override { setWidth(getWidth() * factor); }
  double getLeft() const final { return m_place.position.x - getRadius(); }
  double getRight() const final { return m_place.position.x + getRadius(); }
  double getTop() const final { return m_place.position.y - getRadius(); }
  double getBottom() const final { return m_place.position.y + getRadius(); }
  double getX() const final { return m_place.position.x; }
  double getY() const final { return m_place.position.y; }
  double getBoundsMaxSide() const override { return m_size.diameter; }
  double getDiagonal() const override { return m_size.diameter; }
  double getRadius() const final { return m_size.diameter * 0.5; }
  double getMaxSide() const override;
  int getElementType() const override { return TYPE_ENTITY; }
  bool isRemoved() const override { return m_eat.removed; }
  void setRemoved(bool removed) { m_eat.removed = removed; }
  void setQuadTreeNode(QuadTreeNode *node) override { m_live.quadTreeNode = node; }
  QuadTreeNode *getQuadTreeNode() const { return m_live.quadTreeNode; }
  // Static entities that are not always updated are updated only in view.
  int getUpdateClass() const override;
  // The per-frame step (ElementEntityUpdate.cpp).
  void update() override;
  // Stage 1 asks for the whole entity, stage 0 for the parts its update
  // reads first.
  void prefetchForUpdate(int stage) const override;
  // What the quadtree calls when it sweeps the entity out: drops the
  // emitter, the eaten list and the controllers and leaves the link group.
  // The body itself goes with destroyPhysicsBody.
  void destroyBody() override;
  Level *getLevel() const { return m_live.level; }
  void setAlwaysUpdated(bool value) { m_flags.alwaysUpdated = value; }
  bool isAlwaysUpdated() const { return m_flags.alwaysUpdated; }

  // ---- Controllers (ElementEntityControl.cpp) ----
  // Attaches the controller and appends it; a controller of the first phase
  // drives at once and the first phase begins. The raw form takes ownership.
  void addController(const boost::shared_ptr<EntityController> &controller);
  void addController(EntityController *controller);
  // Null outside 0..count-1.
  EntityController *getController(int index) const;
  int getNumControllers() const { return static_cast<int>(m_controllers.size()); }
  const std::vector<boost::shared_ptr<EntityController>> &getControllers() const {
    return m_controllers;
  }
  void setDrivingController(const boost::shared_ptr<EntityController> &controller) {
    m_drivingController = controller;
  }
  const boost::shared_ptr<EntityController> &getDrivingController() const {
    return m_drivingController;
  }
  bool isFirstPhase() const { return m_control.firstPhase; }
  // Every controller thinks, and the one with the highest current priority
  // above 0 drives (the first of equals; a lone controller always drives).
  void chooseController();
  // The driver drops its target; nothing without a driver.
  void clearDriverTarget();
  // Every controller maps its level positions into the next sub-level.
  void forEachController(MultiLevel *multiLevel);
  // Stores the level and hands it to every controller.
  void setLevel(Level *level);
  // The first start in a level: each controller initialises with the flag,
  // then the body takes the initial velocity (times the width) and spin.
  void startInLevel(bool flag) override;
  // The level's controller parameter records become controllers, unless
  // skip is set (ElementEntityControllerRecords.cpp).
  void createControllers(bool skip) override;
  // Set when the entity dies or leaves the level: controllers stop. The
  // same flag as markOutOfPlay, which steering and water handling read.
  bool hasLeftPlay() const { return m_eat.outOfPlay; }
  void setLeftPlay(bool value) { m_eat.outOfPlay = value; }
  // Spawned by an emitter or the play screen; such entities count as young
  // for their first seconds.
  void setTimerFlag(bool value) { m_control.spawned = value; }
  bool isNewlySpawned() const { return isSpawnedWithin(3.0); }
  bool isSpawnedWithin(double seconds) const {
    return m_control.spawned && seconds > m_flags.age;
  }

  // ---- Per-frame update (ElementEntityUpdate.cpp) ----
  // Whether the square of side diameter around the position overlaps the
  // level's edges; true without a level.
  bool isInsideLevelBounds() const;
  // Outside the level the time grows; past 5 s a non-player leaves play.
  // Inside it starts again from 0.
  void updateOutsideTime();
  double getOutsideTime() const { return m_control.outsideTime; }
  // True from startInLevel to the end of the first update.
  bool isStarted() const { return m_control.started; }
  // Point forces are neither applied nor drawn.
  void setSkipWaterTest(bool value) { m_motion.noPointForces = value; }
  // The splash strength of entering or leaving the water.
  double calcViewDistanceFactor() const;
  // A random start time in [0, animation rate].
  float getSpeedForAnimation() const;
  // Chooses the visual representation by speed, then pushes the state.
  void updateVisualRep();
  // Feeds the current representation the entity's place and scale; ratio
  // is the speed ratio that maps its scale.
  void pushStateToVisualRep(double ratio);
  // Position, angle, flip and scale, as every frame and a still take them.
  void feedVisualRep(VisualRep &rep);
  // An auto-facing entity turned more than 110 degrees from its facing flips.
  void updateFacing();
  // Steps of the update: the body read-back and the parts that follow it,
  // the meals being swallowed, the displayed area, being swallowed, water
  // and air, the loop sounds, the picture and the deadly warning.
  void updateBodySteps();
  void updateEatenList();
  void updateDisplayArea();
  void updateBeingEaten();
  void updateMedium();
  void updateLoopSound();
  void updatePictureSprite();
  void reportDeadlyEntity();

  // ---- Definition parameter block (ElementEntityBlock.cpp) ----
  ElementEntityRefVars *getRefVars() const { return m_refVars; }
  void setShadowType(int type);
  int getShadowType() const;
  // The picture of that name; none for an empty or unknown name.
  void setShadowImage(const std::string &cellName);
  NamedCell *getShadowImage() const;
  void setShadowSourceOffset(const Point2D &offset);
  Point2D getShadowSourceOffset() const;
  void setShadowOffset(const Point2D &offset);
  Point2D getShadowOffset() const;
  void setShadowWidth(double value);
  double getShadowWidth() const;
  void setShadowHeight(double value);
  double getShadowHeight() const;
  void setShadowOpacity(double value);
  double getShadowOpacity() const;
  void setShadowStretch(bool value);
  bool getShadowStretch() const;
  void setShadowStretchOffset(const Point2D &offset);
  Point2D getShadowStretchOffset() const;
  void setRotateShadowWithEntity(bool value);
  bool getRotateShadowWithEntity() const;
  void setHalfSizeWidth(double value);
  double getHalfSizeWidth() const;
  void setShadowMinWidth(double value);
  double getShadowMinWidth() const;
  void setShadowFallback(bool value);
  bool getShadowFallback() const;
  // The shadow bounce and its scale together.
  void setBlockRange(bool bounce, double scale);
  void setGripEnabled(bool value);
  bool getGripEnabled() const;
  // Turn-and-thrust steering is what makes an entity rotate to face its
  // movement instead of flipping; controllers know the flag by this name.
  void setTurnsToFace(bool value) { setGripEnabled(value); }
  bool turnsToFace() const { return getGripEnabled(); }
  void setSteerFlag(bool value);
  bool getSteerFlag() const;
  void setInstantMeals(bool value);
  bool getInstantMeals() const;
  void setEatenParticleScaleC(double value);
  double getEatenParticleScaleC() const;
  void setEatenParticleScaleAB(double value);
  double getEatenParticleScaleAB() const;
  void setBlockSoundValue(float value);
  float getBlockSoundValue() const;
  // The mip set of that base name; none for an unknown name.
  void setBlockImageA(const std::string &baseName);
  void setBlockImageB(const std::string &baseName);
  void setBlockImageC(const std::string &baseName);
  MipSet *getBlockImageA() const;
  MipSet *getBlockImageB() const;
  MipSet *getBlockImageC() const;
  void setMarkerFlagA(bool value);
  void setMarkerFlagB(bool value);
  void setGalleryFlag(bool value);
  bool getGalleryFlag() const;
  void setGripNeedsFlag(bool value);
  void setGripStrength(double value);
  void setUseStoredHeading(bool value);
  // Limits steering to within angle of horizontal; the flip threshold
  // becomes 180 - 2 angle - 1.
  void setBlockTurn(bool limited, double angle);
  void setMoveForceMode(int mode);
  int getMoveForceMode() const;
  void setRollFactor(double value);
  void setFlipTurnTimeLimit(double seconds);
  void setPrintKind(int kind);
  int getPrintKind() const;
  void setHiddenFromHelperArrows(bool value);
  bool isHiddenFromHelperArrows() const;
  void setMonitorFlag(bool value);
  bool getMonitorFlag() const;
  void setHitAchievement(bool value);
  bool getHitAchievement() const;
  void setGrowthFactor(double value);
  double getGrowthFactor() const;
  void setAreaThreshold(double value);
  // Area above the block's threshold.
  bool isAreaAbove() const;
  // True while the block's half-size width is at least the entity's width.
  bool isBiggerThanHalfSize() const;
  // Grip off, stored heading on, turning limited to 20 degrees.
  void setupBlockDefaults();

  // ---- Size, area, coverage and growth (ElementEntitySize.cpp) ----
  double calcWidthFromArea(double area) const;
  double calcAreaFromWidth(double width) const;
  void setWidth(double width) { m_size.width = width; }
  double getScale() const { return m_size.scale; }
  void applyNaturalWidth();
  // Height, scale and diameter follow the width; a body is rebuilt at the
  // new size, keeping its motion.
  void recalcSize() override;
  void setSizeFromWidth();
  void setNatWidth(int width);
  void setNatHeight(int height);
  int getNatWidth() const { return m_size.naturalWidth; }
  int getNatHeight() const { return m_size.naturalHeight; }
  void setAspectRatio(double ratio) { m_size.aspectRatio = ratio; }
  double getAspectRatio() const { return m_size.aspectRatio; }
  void setNatDiameter(double diameter) { m_size.naturalDiameter = diameter; }
  double getNatDiameter() const { return m_size.naturalDiameter; }
  void setCoverage(double coverage);
  void setCoverageFixed(double coverage);
  double getCoverage() const { return m_size.coverage; }
  void setCoverageAlphaThreshold(int threshold) { m_size.coverageAlphaThreshold = threshold; }
  int getCoverageAlphaThreshold() const { return m_size.coverageAlphaThreshold; }
  void setSkeletonExtentCheck(int value) { m_size.skeletonExtentCheck = value; }
  int getSkeletonExtentCheck() const { return m_size.skeletonExtentCheck; }
  void setArea(double area);
  double getArea() const { return m_size.area; }
  void setDisplayArea(double area);
  double getDisplayArea() const { return m_size.displayArea; }
  void setInitialArea(double area) { m_size.initialArea = area; }
  double getInitialArea() const { return m_size.initialArea; }
  // Digest value × area.
  double getScaledArea() const;
  // The growth a meal of this entity gives: area × feed factor.
  double getGrowthValue() const;
  void resetGrowth();
  // Adds the digest amount of a finished meal (its growth value when it
  // began to be eaten) and lets the blood show it.
  void accumulateGrowth(boost::shared_ptr<ElementEntity> digested);
  double getDigestTotal() const { return m_size.digestTotal; }
  double getEatenAreaTotal() const { return m_size.eatenAreaTotal; }
  void setMealValueFactor(float value) { m_size.digestValue = value; }
  float getMealValueFactor() const { return m_size.digestValue; }
  double getDisplayTarget() const { return m_size.displayTarget; }
  double getDisplayHold() const { return m_size.displayHold; }
  // Asked of an attacker about a victim's area: 1.0 down to 0.7.
  double calcHurtScale(double victimArea) const;
  // The area one hit by this attacker removes from an entity of area x.
  double growTowardsCurve(double area) const;
  void setNoHurtScaling(bool value) { m_eat.noHurtScaling = value; }
  int getPictureDetailLevel() const { return m_size.pictureDetailLevel; }
  int getCellFrameIndex() const { return m_size.cellFrameIndex; }
  int getWavyDetailLevel() const { return m_size.wavyDetailLevel; }
  void setOverrideRetained(bool value);
  bool getOverrideRetained() const;
  void setRetainedRect(double left, double top, double right, double bottom);
  void getRetainedRect(double &left, double &top, double &right, double &bottom) const;
  void setRetainedAspect(double aspect);
  double getRetainedAspect() const;
  void setRetainedLeftPixels(double value);
  void setRetainedTopPixels(double value);
  void setRetainedRightPixels(double value);
  void setRetainedBottomPixels(double value);
  void normaliseRetainedRect();
  void getRetainedRectScaled(double w, double h, double &left, double &top, double &right,
                             double &bottom) const;
  void getRetainedRectWorld(double &left, double &top, double &right, double &bottom) const;
  // Measures the natural size, aspect and coverage from the appearance.
  virtual void calcSizeAndCoverage();
  // Measures and stores the natural diameter, shadow and ground included.
  virtual double calcNaturalDiameter();

  // ---- Physics body, shapes and movement forces (ElementEntityPhysics.cpp) ----
  void setWorld(const boost::shared_ptr<b2World> &world,
                const boost::shared_ptr<Element> &self) override;
  void createBody() override;
  // Frees the body's owner record and destroys the body.
  void destroyPhysicsBody();
  // Builds the body again at the current size, keeping its position, angle,
  // velocities and force tally; nothing without a body.
  void rebuildBody();
  b2Body *getBody() const { return m_live.body; }
  const boost::shared_ptr<b2World> &getPhysicsWorld() const { return m_live.world; }
  boost::shared_ptr<ElementEntity> getSelf() const { return m_live.self.lock(); }
  Point2D getLinearVelocity() const;
  void setLinearVelocity(const Point2D &velocity);
  // The body's velocity in level units per second; (0, 0) without a body.
  Point2D getBodyVelocity() const { return getLinearVelocity(); }
  Point2D getBodyCentre() const;
  // The body's turn rate in degrees per second, entity sense.
  double getBodyAngleDegrees() const;
  int isBodyTouching() const;
  bool getTouchingEntities(const Element *other) const;
  // Whether the body touches other's body.
  bool isTouchingEntity(const Element *other) const { return getTouchingEntities(other); }
  double distanceTo(const Element *other) const;
  // The same gap, read without a virtual call: the searches ask it of every
  // entity near them.
  double distanceTo(const ElementEntity *other) const;
  // The area of the triangle abc.
  static double getHalfCrossProduct(const Point2D &a, const Point2D &b, const Point2D &c);
  void steerTowards(const Point2D &target, double speedFactor, double accelFactor, bool aimFirst);
  void limitSpeed(double rate);
  void applyImpulseScaled(const Point2D &v, double f);
  void applyMoveForceOnce(double heading, double accel, double maxRate);
  void applyMoveForce(double heading, double accel, double maxRate);
  void applyMoveForceFull(double heading, double accel, double maxRate);
  void turnToFace(double angle);
  // Turns the body towards the angle (degrees) with the turn acceleration
  // and top turn rate given; the player turns with 4000 and 2000.
  void turnTowardsAngle(double angle, double strength, double damping) {
    applyMoveForceOnce(angle, strength, damping);
  }
  virtual void reactToBump(ElementEntity *other);
  void setupFloating();
  void updateFloating();
  bool isUnderWater() const { return m_motion.underWater; }
  double getMediumAge() const { return m_motion.mediumAge; }
  void setDampingPairA(double d);
  void setDampingPairB(double d);
  void setWaterLinearDamping(float value) { m_motion.waterLinearDamping = value; }
  void setWaterAngularDamping(float value) { m_motion.waterAngularDamping = value; }
  void setAirLinearDamping(float value) { m_motion.airLinearDamping = value; }
  void setAirAngularDamping(float value) { m_motion.airAngularDamping = value; }
  float getAirLinearDamping() const { return m_motion.airLinearDamping; }
  float getAirAngularDamping() const { return m_motion.airAngularDamping; }
  void setDensity(float value) { m_motion.density = value; }
  void setFriction(float value) { m_motion.friction = value; }
  float getDensity() const { return m_motion.density; }
  float getFriction() const { return m_motion.friction; }
  void setRestitution(float value) { m_motion.restitution = value; }
  void setPushStrength(float value) { m_motion.bumpSpin = value; }
  void setFixedRotation(bool value) { m_motion.fixedRotation = value; }
  bool getFixedRotation() const { return m_motion.fixedRotation; }
  void setStatic(bool value) { m_motion.isStatic = value; }
  bool isStatic() const { return m_motion.isStatic; }
  void setMaxTurnRate(double value) { m_motion.maxTurnRate = value; }
  double getMaxTurnRate() const { return m_motion.maxTurnRate; }
  void setTurnAcceleration(double value) { m_motion.turnAcceleration = value; }
  double getTurnAcceleration() const { return m_motion.turnAcceleration; }
  void setSmoothTurning(bool value) { m_motion.smoothTurning = value; }
  bool isSmoothTurning() const { return m_motion.smoothTurning; }
  void setSideFacing(bool value, double tiltLimit);
  void setFlipThreshold(double degrees) { m_motion.flipThreshold = degrees; }
  double getFlipThreshold() const { return m_motion.flipThreshold; }
  void setFlipByTurning(bool value) { m_motion.flipByTurning = value; }
  void setSpinRate(double value);
  double updateSpin(double rate) const;
  double getSteerHeading() const { return m_motion.steerHeading; }
  double getCommandedMoveRatio() const { return m_motion.commandedMoveRatio; }
  void clearCommandedMoveRatio() { m_motion.commandedMoveRatio = 0.0; }
  void addPointForce(double a, double b);
  void addPointForceAt(const Point2D &offset, double a, double b);
  void addPointForces(double w, double y, double h);
  int getNumPointForces() const { return static_cast<int>(m_pointForces.size()); }
  const PointForce &getPointForce(int index) const;
  // The booster's per-frame step.
  void updateStuckMassBooster();
  // Whether the driving controller has entity as its target; false without
  // a driver.
  virtual bool isDriverTargeting(const ElementEntity *entity) const;
  // The movement-animation styles (swim, fly, walk, run, float).
  void setSwimStyle(bool value) { m_motion.swimStyle = value; }
  bool getSwimStyle() const { return m_motion.swimStyle; }
  void setFlyStyle(bool value) { m_motion.flyStyle = value; }
  bool getFlyStyle() const { return m_motion.flyStyle; }
  void setFloatStyle(bool value) { m_motion.floatStyle = value; }
  bool getFloatStyle() const { return m_motion.floatStyle; }
  // Shape lists (shared with the prototype).
  const boost::shared_ptr<ShapeDefs> &getCollisionShapes() const { return m_shapes.collision; }
  const boost::shared_ptr<ShapeDefs> &getMouthShapes() const { return m_shapes.mouth; }
  const boost::shared_ptr<ShapeDefs> &getGroundShapes() const { return m_shapes.ground; }
  const boost::shared_ptr<ShapeDefs> &getHelperArrowShapes() const { return m_shapes.helperArrow; }
  const boost::shared_ptr<ShapeDefs> &getHelperArrowOutline() const {
    return m_shapes.helperArrowOutline;
  }
  // Four new empty lists (the outline too).
  void clearShapeLists();
  // Rebuilds the helper-arrow outline from the helper-arrow shapes.
  void buildShapes();
  // The outline buildShapes makes of those helper-arrow shapes; touches
  // nothing else, so any thread may make it.
  static boost::shared_ptr<ShapeDefs> outlineOfHelperArrows(const ShapeDefs &arrows);
  void setHelperArrowOutline(const boost::shared_ptr<ShapeDefs> &outline) { m_shapes.helperArrowOutline = outline; }
  void copyShapesFrom(const ElementEntity &other);
  void transformShapeSet(const ShapeDefs &list, int count, std::vector<Point2D> &points,
                         std::vector<Point2D> &normals) const;
  void transformHelperArrowShapes(int count, std::vector<Point2D> &points,
                                  std::vector<Point2D> &normals) const;
  void transformHelperArrowOutline(int count, std::vector<Point2D> &points,
                                   std::vector<Point2D> &normals) const;
  // The animation period: 0 or 0.05 inside a view, 0.1 or 0.2 outside.
  float getAnimationRate() const;
  // Whether a camera of the play screen sees the entity.
  bool isInsideView() const;

  // ---- Eat rules and link groups (ElementEntityRules.cpp) ----
  void addEatRule(const std::string &typeName, int condition, int code, bool deadlyOnVeryHard,
                  int list);
  void addEatRuleForKind(const std::string &typeName, int condition, int code,
                         bool deadlyOnVeryHard, int list);
  void addEatRuleSimple(int condition, int code, int list);
  void resetEatRules();
  EatRuleLists *getEatRules() const { return m_eatRules.get(); }
  // This entity's interaction code 0..7 towards other in list 0 (body) or
  // 1 (mouth).
  virtual int getEatRuleResult(ElementEntity *other, int list);
  // Whether this entity can kill player p (-1: any player).
  bool canEatPlayer(int playerIndex);
  bool updateEatRuleFlag();
  bool isHarmlessToPlayer() const { return m_eat.harmlessToPlayer; }
  void setAlwaysEatableByPlayer() { m_eat.alwaysDeadly = true; }
  void setEatRatio(double ratio) { m_eat.eatRatio = ratio; }
  double getEatRatio() const { return m_eat.eatRatio; }
  void setLinkedEntity(ElementEntity *entity) { m_eat.linkedEntity = entity; }
  ElementEntity *getLinkedEntity() const { return m_eat.linkedEntity; }
  // Type names of the eat rules and the controllers' affect rules to type
  // indexes, once every category exists.
  void resolveRuleNames();
  void joinLinkGroup() override;
  void notifyLinkGroup();
  // Leaves the group this entity belongs to and frees its own members.
  void leaveLinkGroup();
  const boost::shared_ptr<EntityLink> &getLinkGroup() const { return m_linkGroup; }
  void setLinkGroup(const boost::shared_ptr<EntityLink> &group) { m_linkGroup = group; }

  // ---- Sounds (ElementEntitySounds.cpp) ----
  // One-shot sounds by name from the sound-effect table; an unknown name
  // leaves none.
  void setEatSound(const std::string &name);
  void setEatSound2(const std::string &name);
  void setEatenSound(const std::string &name);
  void setEatenSound2(const std::string &name);
  void setSpecialSound(const std::string &name);
  void setHurtSound(const std::string &name);
  void setEatSoundVolume(float volume) { m_sounds.volumes[Sounds::EAT] = volume; }
  void setEatSound2Volume(float volume) { m_sounds.volumes[Sounds::EAT2] = volume; }
  void setEatenSoundVolume(float volume) { m_sounds.volumes[Sounds::EATEN] = volume; }
  void setEatenSound2Volume(float volume) { m_sounds.volumes[Sounds::EATEN2] = volume; }
  // Loops by name from the loop table; an empty or unknown name leaves none.
  void setLoopSound(const std::string &name);
  void setLoopSound2(const std::string &name);
  void setLoopSoundVolume(float volume) { m_sounds.volumes[Sounds::LOOP_VOLUME] = volume; }
  SoundEffect *getEatSound() const { return m_sounds.effects[Sounds::EAT]; }
  SoundEffect *getEatSound2() const { return m_sounds.effects[Sounds::EAT2]; }
  SoundEffect *getEatenSound() const { return m_sounds.effects[Sounds::EATEN]; }
  SoundEffect *getEatenSound2() const { return m_sounds.effects[Sounds::EATEN2]; }
  SoundEffect *getEatenSoundSpecial() const { return m_sounds.effects[Sounds::SPECIAL]; }
  SoundEffect *getHurtSound() const { return m_sounds.effects[Sounds::HURT]; }
  LoopSound *getLoopSound() const { return m_sounds.loop; }
  LoopSound *getLoopSound2() const { return m_sounds.loop2; }
  // The voice each loop plays on (index 1 the second loop); -1 for none.
  int getLoopChannel(int index) const { return m_sounds.loopChannel[index == 1 ? 1 : 0]; }
  void setLoopChannel(int index, int voice) { m_sounds.loopChannel[index == 1 ? 1 : 0] = voice; }
  // Volumes in [0, 1] from the square root of the area.
  float calcSoundVolumeNear() const;
  float calcSoundVolumeMid() const;
  float calcLoopSoundVolume() const;
  // Volume x scaled by the distance to the nearest living player and the
  // pan from the offset to it; the three differ in reach and pan width.
  // Without a play screen the volume is x and the pan stays as given.
  void calcPanFromScreenRight(float x, float &volume, float &pan) const;
  void calcPanFromScreen(float x, float &volume, float &pan) const;
  void calcPanFromScreenMid(float x, float &volume, float &pan) const;
  void calcSoundVolumeAndPan(float &volume, float &pan) const;
  void calcSoundVolumeAndPanMid(float &volume, float &pan) const;
  void calcLoopSoundVolumeAndPan(float &volume, float &pan) const;
  void playHurtSound(ElementEntity *attacker);
  void playEatSound();
  void playEatSounds(float volume, float pan);
  void stopLoopSound();
  void stopLoopSound2();
  void stopLoopSounds();
  // The loop system's report that a voice of that loop stopped.
  void clearLoopChannels(LoopSound *loop) override;
  // Marks every sound the entity names as needed; true when a mark changed.
  bool markSoundsUsed() override;

  // ---- Event particles (ElementEntityBursts.cpp) ----
  void emitEatParticles();
  // Sparks on the side facing the attacker, more for a bigger outline.
  void emitHurtParticles(ElementEntity *attacker, double amount);
  // The bursts of being eaten; the flags tell whether the eater is the
  // player and whether its movement mode is 1, 2, or 3 or 4.
  void emitSplashParticles(bool eaterIsPlayer, bool mode1, bool mode2, bool mode34,
                           bool altImages);
  void emitBurstParticles(bool eaterIsPlayer, bool mode1, bool mode2, bool mode34,
                          bool altImages);
  void emitSpreadParticles(bool eaterIsPlayer, bool mode1, bool mode2, bool mode34,
                           bool altImages);
  // The bursts of destruction by contact: clay, plain and cell art.
  void emitEatenParticlesA();
  void emitEatenParticlesB();
  void emitEatenParticlesC();

  // ---- Eating and being eaten (ElementEntityEating.cpp) ----
  // This entity swallows prey (self is this entity's own pointer).
  virtual void eat(const boost::shared_ptr<ElementEntity> &prey,
                   const boost::shared_ptr<ElementEntity> &self);
  // Called on the prey as eater begins to swallow it; without an eater the
  // meal still leaves play, from where it lies.
  void beginBeingEaten(const boost::shared_ptr<ElementEntity> &eater);
  // The start of the swallow against the eater's stomach and mouth.
  void placeAgainstEater(const ElementEntity &eater);
  // Other takes damage from this entity.
  virtual void forwardEaten(ElementEntity *other);
  virtual void applyDamage(ElementEntity *attacker);
  // Destruction by contact or by an eaten group owner.
  virtual void onEaten();
  virtual bool isBeingEaten() const { return m_eat.beingEaten; }
  boost::shared_ptr<ElementEntity> getEater() const { return m_live.eater.lock(); }
  const std::vector<boost::shared_ptr<ElementEntity>> &getEatenList() const {
    return m_live.eatenList;
  }
  bool isEatenByMuchBigger() const { return m_eat.keepSize; }
  bool isProcessedByBall() const { return m_eat.processedByBall; }
  void setProcessedByBall(bool processed) { m_eat.processedByBall = processed; }
  // The length of a picture of that area, aspect and coverage.
  static double calcDiameterFromAreaRatio(double area, double aspect, double coverage);
  Point2D getEatenOffset() const { return m_eat.eatenOffset; }
  double getEatenStartArea() const { return m_eat.eatenStartArea; }
  double getEatenRate() const { return m_eat.eatenRate; }
  Point2D getSwallowOffset() const { return m_eat.swallowOffset; }
  double getSwallowAngleOffset() const { return m_eat.swallowAngleOffset; }
  bool getEatenOrientation() const { return m_eat.eatenOrientation; }
  void setCountsAsSpecial(bool value) { m_eat.countsAsSpecial = value; }
  bool getCountsAsSpecial() const { return m_eat.countsAsSpecial; }
  void setEatenEffectMode0() { m_eat.eatenEffectMode = 0; }
  void setEatenEffectMode1() { m_eat.eatenEffectMode = 1; }
  void setEatenEffectMode2() { m_eat.eatenEffectMode = 2; }
  int getEatenEffectMode() const { return m_eat.eatenEffectMode; }
  double getTimeSinceDamage() const { return m_eat.timeSinceDamage; }
  void setTimeSinceDamage(double seconds) { m_eat.timeSinceDamage = seconds; }
  // The gulp a player hears for an eater of that behaviour class and a
  // meal of that radius at that depth below the water, with its volume
  // factor.
  static const char *chooseGulpSound(int behaviourClass, double radius, double depth,
                                     bool waterButNowInSpace, float &factor);
  void setFeedFactor(double value) { m_eat.feedFactor = value; }
  double getFeedFactor() const { return m_eat.feedFactor; }
  void setDamage(double value) {
    m_eat.damage = value;
    m_eat.doesDamage = true;
  }
  double getDamage() const { return m_eat.damage; }
  bool doesDamage() const { return m_eat.doesDamage; }
  void setGrowsByEating(bool value) { m_eat.growsByEating = value; }
  void setFullVolumeWhenEaten(bool value) { m_eat.fullVolumeWhenEaten = value; }
  void setFullDamage(bool value) { m_eat.fullDamage = value; }
  bool getFullDamage() const { return m_eat.fullDamage; }
  void markOutOfPlay();
  bool isOutOfPlay() const { return m_eat.outOfPlay; }
  // Takes the entity out of its level for good: removed, without a body and
  // out of play. Nothing for an entity being eaten or already out of play.
  void removeFromLevel();
  void clearBiteAmount() { m_eat.eatenAmounts[0] = 0.0; }
  // Run when a bite has blended out.
  void onBiteEnded() { clearBiteAmount(); }

  // ---- Pictures, colours, world points (ElementEntityLooks.cpp) ----
  // An unknown name leaves no picture, with a log line.
  void setPicture(const std::string &cellName);
  void setPictureAnimation(const std::string &animationName);
  void setPictureByName(const VisualSource &source);
  void clearPicture();
  Sprite *getPicture() const { return m_picture.get(); }
  std::string isPictureReady() const;
  void addVisualRep(VisualRep *rep);
  VisualRep *getVisualRep(int index) const;
  int getNumVisualReps() const { return static_cast<int>(m_visualReps.size()); }
  int getCurrentVisualRep() const { return m_looks.currentVisualRep; }
  bool hasVisualRep() const;
  VisualRep *hasVisualRepOfKindA() const { return nullptr; }
  // The first representation of the kind, only in the movement modes that
  // use it: 2 or 4 for the side-view saucer, 3 for the one seen from above,
  // 1 for the paperclip ball.
  VisualRepUFOSide *getUfoSideRep() const;
  VisualRepUFOTopDown *getUfoTopDownRep() const;
  VisualRepPaperclipBall *getPaperclipBallRep() const;
  void selectVisualRep();
  void setColour(const Colour &colour) { m_looks.tint = colour; }
  Colour getColour() const { return m_looks.tint; }
  void setBodyColour(const Colour &colour) { m_looks.bodyColour = colour; }
  Colour getBodyColour() const { return m_looks.bodyColour; }
  void setSecondColour(const Colour &colour);
  bool hasSecondColour() const { return m_looks.hasSecondColour; }
  Colour getSecondColour() const { return m_looks.secondColour; }
  Colour getSecondColourAlt() const { return m_looks.secondColour; }
  Colour getTintedBodyColour() const;
  void getColourModifierValues(float &r, float &g, float &b, float &a) const;
  Colour getModifiedColour() const;
  void setCellColours(int index, const Colour &colour);
  void takeCellColours(const boost::shared_ptr<ElementEntity> &other);
  IndexedCellColours *getCellColours() const { return m_cellColours.get(); }
  void setCellColourIndex(int index);
  void applyCellColourIndex();
  void setColourizeKind(int kind) { m_looks.colourizeKind = kind; }
  int getColourizeKind() const { return m_looks.colourizeKind; }
  void setFlipY(bool flip) { m_place.flipY = flip; }
  bool getFlipY() const { return m_place.flipY; }
  int getClipLeft() const { return m_place.clipLeft; }
  int getClipRight() const { return m_place.clipRight; }
  int getClipTop() const { return m_place.clipTop; }
  int getClipBottom() const { return m_place.clipBottom; }
  void setClips(int left, int right, int top, int bottom);
  void setStomach(const Point2D &point) { m_size.stomach = point; }
  void setMouthEntry(const Point2D &point) { m_size.mouthEntry = point; }
  Point2D getStomach() const { return m_size.stomach; }
  Point2D getMouthEntry() const { return m_size.mouthEntry; }
  Point2D getStomachWorldPoint() const;
  Point2D getMouthEntryWorldPoint() const;
  // Where controllers steer from: the mouth-entry point of the saucers
  // (move modes 2 and 4), else the position.
  Point2D getSteeringPosition() const;
  // Depth below the water surface: positive below it, -1000 without water.
  double getDepthBelowWater() const;
  bool isLayerActive() const;
  bool isInWater() const { return m_motion.inWater; }
  double getWaterTime() const { return m_motion.waterTime; }
  void applyKeelForce();
  void speedUpMeals();
  double chooseValue(bool c, double a, double b) const { return c ? b : a; }
  // Advances the wavy image by the animation step, or by the simulation
  // step when that is not positive.
  void updateWavyImage(double animationStep);
  // How often each picture is used: the skeleton's cells, the block, shadow
  // and wavy images, the picture and the controllers'.
  void collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                             std::map<MipSet *, int> &mipSetUses) override;

  // ---- Looks hooks (ElementEntityLooksHooks.cpp) ----
  // Makes the skeleton pose again from the skeleton.
  void refreshSkeletonPose();
  // A placed copy must not blink in step with its prototype.
  void restartBlink();
  // New random colours for the fixed paperclips of a paperclip-ball look.
  void callSkeletonSlot();
  // A random palette of the colourize kind; nothing when keep is set.
  void randomizeColours(int kind, bool keep);

  // ---- Skeleton posing and drawing (ElementEntitySkeleton.cpp) ----
  // Advances the animation player by step seconds and poses the skeleton,
  // with the entity's cell colours and its ground prints.
  void poseSkeleton(double step);
  // The cells by draw order through matrix (the entity's screen matrix),
  // with the tentacles, swallowed entities, eyes and blood among them;
  // view is the camera's matrix the tentacles and swallowed entities take.
  void drawSkeletonCells(const Matrix &view, const Matrix &matrix, float alpha);
  // Hooks for the parts drawn among the cells; the entity's full drawing
  // fills them.
  void drawEyesAmongCells(const Matrix &matrix, float alpha);
  void drawSwallowedAmongCells(const Matrix &view, float alpha);

  // ---- Drawing (ElementEntityDraw.cpp, ElementEntityShadows.cpp) ----
  // A spawner draws nothing. The others draw their shadow when they cast
  // one, then their appearance; the sorted passes draw the marker and the
  // appearance (drawBody) and the shadow alone (drawShadow).
  void draw(const ViewTransform *view) override;
  void drawAlternate(const ViewTransform *view) override;
  void drawBody(const ViewTransform *view) override;
  void drawShadow(const ViewTransform *view) override;
  // Large enough (or high detail) in a level with shadows, or forced.
  virtual bool castsShadow() const;
  // A point in entity widths in the entity's own frame, in level units.
  Point2D drawAt(const Point2D &widths) const;
  // The world matrix: position, scale, the turn's squash, rotation by
  // -angle, the flip's squash and a mirror when flipped.
  Matrix getWorldMatrix() const;
  // Level units to the view's pixels, centred on its viewport.
  Matrix getViewMatrix(const ViewTransform &view) const;
  Matrix getScreenMatrix(const ViewTransform &view) const;
  // The stretched, silhouette or image shadow, then block image C.
  void drawShadowByType(const ViewTransform &view);
  // Where the silhouette and image shadows sit against the position.
  Point2D calcShadowOffset() const;
  void drawShadowPass(const ViewTransform &view);
  void drawBouncingShadow(const ViewTransform &view);
  void drawOverlayShapes(const ViewTransform &view);
  // The stretched shadow's outline in level units: the first ground shape
  // and its copy moved by the stretch vector. Empty when there is none.
  void calcStretchedShadow(std::vector<Point2D> &points) const;
  // Fills list with the outline as a strip; the number of points used.
  int drawSkeleton(KVertexList *list);
  void drawShadowImage(const ViewTransform &view, KVertexList *list, int count);
  void drawVisualReps(const ViewTransform &view);
  void drawSmallEntityMarker(const ViewTransform &view);
  virtual void drawBloodyMouth(const ViewTransform &view);
  void drawTentaclesPass(const ViewTransform &view);
  void drawHat(float alpha, const Matrix &matrix);
  void drawAppearance(const ViewTransform &view);
  virtual void drawEyeballs(const Matrix &matrix, float alpha);
  // Screen corners of the retained rectangle: top-left, top-right,
  // bottom-right, bottom-left; the edge setters move them to a screen point.
  Point2D drawDebugRectA(const ViewTransform &view) const;
  Point2D drawDebugRectB(const ViewTransform &view) const;
  Point2D drawDebugRectC(const ViewTransform &view) const;
  Point2D drawDebugRectD(const ViewTransform &view) const;
  void drawRetainedEdgeA(const ViewTransform &view, const Point2D &screen);
  void drawRetainedEdgeB(const ViewTransform &view, const Point2D &screen);
  void drawRetainedEdgeC(const ViewTransform &view, const Point2D &screen);
  void drawRetainedEdgeD(const ViewTransform &view, const Point2D &screen);
  void drawEmitter(const ViewTransform &view, float alpha);
  // Outlines of the collision shapes.
  void drawGrowthBar(const ViewTransform &view);
  // The entity fitted into a square box of that side around the screen
  // point; it keeps the fitted width. Alpha fades it with its window.
  void drawEatenList(const Point2D &screen, double angle, double boxSize, double zoom,
                     bool shadowOnly, float alpha = 1.0f);
  // The largest and the smallest drawn size of the pictures of the wavy
  // image, the skeleton and block image A at the entity's scale.
  void drawMouth(std::map<MipSet *, double> &largest, std::map<MipSet *, double> &smallest);

  // ---- Face parts: mouth, eyes, bite and flip (ElementEntityFace.cpp) ----
  MoveBiteAnim *createMoveBiteAnim();
  MoveBiteAnim *getMoveBiteAnim() const { return m_moveBiteAnim.get(); }
  AttackAnim *createAttackAnim();
  AttackAnim *getAttackAnim() const { return m_attackAnim.get(); }
  TalkingAnim *createTalkingAnim();
  TalkingAnim *getTalkingAnim() const { return m_talkingAnim.get(); }
  bool hasTalkingAnim() const { return static_cast<bool>(m_talkingAnim); }
  // Blood drawn with the pictures over the cells of the two mouth bones.
  BloodyMouth *createBloodyMouth(const std::string &boneNameA, const std::string &boneNameB,
                                 const std::string &pictureNameA, const std::string &pictureNameB);
  BloodyMouth *createBloodyMouthEmpty();
  BloodyMouth *getBloodyMouth() const { return m_bloodyMouth.get(); }
  // A meal stains the mouth by the growth it gives.
  void addBlood(const ElementEntity &meal);
  // The blink kinds, linked to the skeleton's cells that show the pictures
  // of those names: every cell of name k becomes link k (the first equal
  // name decides) and is marked as a blink link.
  BoneLinkBlink *createBlinkOne(const std::string &name);
  BoneLinkBlink *createBlinkTwo(const std::string &name1, const std::string &name2);
  BoneLinkBlink *createBlinkTwoH(const std::string &name1, const std::string &name2, const std::string &name3,
                                 const std::string &name4);
  BoneLinkBlink *createBlinkFourH(const std::string (&names)[8]);
  void setBlink(BoneLinkBlink *blink);
  BoneLinkBlink *getBlink() const { return m_blink.get(); }
  // The face's step of the frame: the blink, and with a pose the talking
  // mouth, the attack and the blood. The talking mouth advances here only.
  void updateFaceParts();
  // The bite of the frame: a mouth as wide as the biggest meal in reach
  // (area), held open while talking; closed when there is none.
  void updateBiteAnimation(double mouthFillArea);
  // Both flip records, the turn first.
  void updateAnimationRecords();

  // ---- Movement modes and animation (ElementEntityAnimation.cpp) ----
  // How much a meal swells the displayed size: 0.5 in movement modes 0 and
  // 5, 0 in the others.
  double getMoveModeFactor() const;
  // The mouth-entry point of the saucers (modes 2 and 4), else the position.
  Point2D getMouthPointOrPosition() const;
  void setMoveModePaperclipBall() { m_looks.moveMode = 1; }
  void setMoveModeUfoPlayer() { m_looks.moveMode = 2; }
  bool isMoveModeUfoPlayer() const { return m_looks.moveMode == 2; }
  void setMoveModeUfoTopDown() { m_looks.moveMode = 3; }
  bool isMoveModeUfoTopDown() const { return m_looks.moveMode == 3; }
  void setMoveModeUfo() { m_looks.moveMode = 4; }
  bool isMoveModeUfo() const { return m_looks.moveMode == 4; }
  void setMoveModeClayGoo() { m_looks.moveMode = 5; }
  bool isMoveModeClayGoo() const { return m_looks.moveMode == 5; }
  // Which style picks the animation from the speed each frame; the update
  // runs the first set of swim, fly, walk, run and float.
  void setWalkStyle(bool value) { m_motion.walkStyle = value; }
  void setWalkStyle(bool walk, bool walkInWater);
  bool getWalkStyle() const { return m_motion.walkStyle; }
  void setRunStyle(bool value) { m_motion.runStyle = value; }
  bool getRunStyle() const { return m_motion.runStyle; }
  // With the walk style: the swim animation at rate 1 while under water.
  void setWalkInWater(bool value) { m_motion.walkInWater = value; }
  // Moving rate = clamp(speed ratio x multiplier, minimum, maximum).
  void setAnimationRateRange(double multiplier, double minimum, double maximum);
  // The same for the run stage of the run style.
  void setFastRateRange(double multiplier, double minimum, double maximum);
  void setRunThresholds(double first, double second);
  // The speed ratio below which the run and float styles idle.
  void setStyleIdleThreshold(double value) { m_motion.firstThreshold = value; }
  // The run style at once: on or off, both thresholds, the walk stage's
  // rate range and the run stage's.
  void setWobbleDefaults(bool run, double idleThreshold, double runThreshold, double rate,
                         double minimum, double maximum, double fastRate, double fastMinimum,
                         double fastMaximum);
  void setIdleRate(double rate) { m_motion.idleRate = rate; }
  double getIdleRate() const { return m_motion.idleRate; }
  // The swim hold the player's controller sets: a swimmer idles in water.
  void setSwimInWaterFlag(bool value) { m_motion.swimHold = value; }
  // Takes the pose (owned) and hands it to the animation player.
  void setSkeletonPose(SkeletonPose *pose);
  // Forwarding to the animation player; nothing (or -1, or false) without
  // one. playAnimation answers the first track's stored index,
  // hasNoAnimationPlayer stops it and hasAnimationPlayer advances it a frame.
  int playAnimation() const;
  void hasNoAnimationPlayer();
  void hasAnimationPlayer();
  void setAnimationSpeed(int index, double rate, bool loop);
  void setAnimationBlend(int index, double rate, bool loop, double blendTime);
  void playAnimationBlended(int index, double rate, double startTime, bool loop);
  // True once the animation has finished.
  bool isAnimationPlaying() const;
  bool isAnimationDone() const { return isAnimationPlaying(); }
  int getCurrentAnimation() const;
  int getQueuedAnimation() const;
  // The current animation, else the queued one, else -1.
  int isAnimationChanging() const;
  // Poses the skeleton from the player with the entity's cell colours.
  void updateCellColours();
  // Advances the wavy image by the simulation step.
  void updateWavyImage();
  // The countdown and the period of the animation clock.
  void setAnimTime(float period);
  // The tracks advance every frame; the skeleton is posed when the
  // countdown runs out (or at once with force).
  void updateAnimation(bool force);
  void updatePose();
  // Speed ratio (widths per second) of the body; for behaviour class 0 the
  // forward ratio also counts the steering's commanded ratio.
  double getSpeedRatio() const;
  double getForwardRatio() const;
  double getMovingRate(double ratio) const;
  void updateSwimStyle();
  void updateFlyStyle();
  void updateWalkStyle();
  void updateRunStyle();
  void updateFloatStyle();
  // The move-and-bite step of a MoveBiteAnim.
  void updateSwimAnimation();
  // The mouth-fill area: the biggest tracked meal, or meal less than half
  // swallowed (its start area); 0 when none.
  double updateWalkAnimation() const;
  void updateAttackAnim();
  void updateParticleEmit();
  // The start animation of an entity shown outside play, by world and name.
  void chooseAnimations(bool useIdleRate);

  // ---- Shape perimeters (ElementEntityDraw.cpp) ----
  // The perimeter of every polygon of the set, each closed.
  static double drawShapeSet(const ShapeDefs &shapes);
  // The entity's scale, the flip records' squash around its turn, and its
  // mirror, after what m already holds.
  void appendScaleTurnAndFlip(Matrix &m) const;
  // The cell of a block picture set at a level, through the matrix, in one
  // colour.
  static void drawBlockImageCell(MipSet *set, int level, const Matrix &matrix, const Colour &colour,
                                 float alpha);
  // The perimeters of the helper-arrow shapes and outline; 0 without them.
  double drawHelperArrowShapes() const;
  double drawHelperArrowOutline() const;

  // ---- Owned parts (ElementEntityParts.cpp) ----
  // Each create replaces the part made before.
  EntityParticleEmit *createParticleEmit(int kind);
  EntityParticleEmit *getParticleEmit() const { return m_particleEmit.get(); }
  EntityRepulsor *createRepulsor();
  EntityRepulsor *getRepulsor() const { return m_repulsor.get(); }
  AirBubbleEmitter *createAirBubbleEmitter();
  AirBubbleEmitter *getAirBubbleEmitter() const { return m_airBubbles.get(); }
  // Takes the image; one whose picture the atlases lack is dropped (its
  // lookup logs the name), so it never updates, draws or counts.
  void setWavyImage(std::unique_ptr<WavyImage> image);
  WavyImage *getWavyImage() const { return m_wavyImage.get(); }
  void setHat(PowerHat *hat) { m_hat = hat; }
  PowerHat *getHat() const { return m_hat; }
  // A skeleton shared with the kind; owned only when ownsSkeleton.
  void setSkeleton(Skeleton *skeleton, bool ownsSkeleton);
  Skeleton *getSkeleton() const { return m_skeleton; }
  void createSkeletonPose();
  SkeletonPose *getSkeletonPose() const { return m_pose.get(); }
  AnimationBlendPlayer *getAnimationPlayer() const { return m_animationPlayer.get(); }
  EntityTrail *createTrail();
  EntityTrail *getTrail() const { return m_trail.get(); }
  EntityOnGround *createOnGround();
  EntityOnGround *getOnGround() const { return m_onGround.get(); }
  ContactTimer *createContactTimer();
  ContactTimer *getContactTimer() const { return m_contactTimer.get(); }
  YumYumCounter *createYumYumCounter();
  YumYumCounter *getYumYumCounter() const { return m_yumYumCounter.get(); }
  PlayerSoundSet *createPlayerSounds();
  PlayerSoundSet *getPlayerSounds() const { return m_playerSounds.get(); }
  EntityColourModifier *createColourModifier();
  EntityColourModifier *getColourModifier() const { return m_colourModifier.get(); }
  StuckMassBooster *createStuckMassBooster();
  StuckMassBooster *getStuckMassBooster() const { return m_massBooster.get(); }
  void addEyeball(EntityEyeball *eye);
  // Appends one eye of the player creatures' eye table (kinds 18 to 26);
  // another kind appends an eye left as it was made.
  void setupEyes(int kind);
  EntityEyeball *getEyeball(int index) const;
  int getNumEyeballs() const { return static_cast<int>(m_eyes.size()); }
  EntityTentacle *getTentacle(int index) const;
  int getNumTentacles() const { return static_cast<int>(m_tentacles.size()); }
  // The meals the player's controller sees ahead; the mouth opens for them.
  void addTracked(const boost::shared_ptr<ElementEntity> &meal);
  void clearTrackedList();
  const std::vector<boost::weak_ptr<ElementEntity>> &getTrackedList() const {
    return m_live.trackedMeals;
  }
  // Hands the width to the paperclip-ball look when there is one: it adds
  // its starting paperclips for that size (ElementEntityRepresentations.cpp).
  void applySkeletonWidth();
  void createStartingPaperclips(double size);
  // ---- Tentacles (ElementEntityTentacles.cpp) ----
  // A tentacle on the bone, kept in the list by layer, lowest first.
  EntityTentacle *addTentacle(const std::string &boneName, const std::string &imageName, int layer,
                              int segments, int subdivisionLevels, double maxBend,
                              double baseBendFactor, double tipBendFactor, double stiffLength,
                              double lag, bool reversed);
  // Every tentacle shows the skeleton's picture level and follows the pose.
  void updateTentacles();
  // Brings the parts that draw to the entity's current pose.
  void drawPreview() override;
  // Widens the box (pixels about the centre at scale 1) by every tentacle's reach.
  void widenByTentacles(int &left, int &top, int &right, int &bottom);
  // Lays every tentacle straight at scale 1, as the size measurement draws it.
  void updateTentaclesRigid();
  void setMoveDirectionVars(ContVarMoveDirection *vars);
  const boost::shared_ptr<ContVarMoveDirection> &getMoveDirectionVars() const {
    return m_contVars.moveDirection;
  }
  void setPathFollowVars(ContVarPathFollow *vars);
  const boost::shared_ptr<ContVarPathFollow> &getPathFollowVars() const {
    return m_contVars.pathFollow;
  }
  void setPointListVars(ContVarPointList *vars);
  const boost::shared_ptr<ContVarPointList> &getPointListVars() const {
    return m_contVars.pointList;
  }
  void setRandomAreaVars(ContVarRandomArea *vars);
  const boost::shared_ptr<ContVarRandomArea> &getRandomAreaVars() const {
    return m_contVars.randomArea;
  }
  void setEmitter(const boost::shared_ptr<EntityEmitter> &emitter) { m_emitter = emitter; }
  const boost::shared_ptr<EntityEmitter> &getEmitter() const { return m_emitter; }
  void clearEmitter() { m_emitter.reset(); }
  float getAnimationTimer(int index) const { return m_flags.animationTimer[index == 1 ? 1 : 0]; }

  // ---- Carry-over (ElementEntityCarryOver.cpp) ----
  // The player's new entity takes over what the source, its entity of the
  // sub-level left behind, was doing; s is the ratio of the two sub-levels'
  // scales. Each does nothing for a part either entity lacks.
  void copyAnimationStateFrom(const ElementEntity &source);
  void copyMoveBiteFrom(const ElementEntity &source);
  // The source first digests the meals it is still swallowing, so their
  // blood comes along; returns the first eaten-amount accumulator.
  double copyBloodyMouthFrom(ElementEntity &source, double s);
  // Chewing goes on for what the source was still swallowing.
  void copyPoseFrom(const ElementEntity &source, double s);
  bool isChewingCarriedOver() const { return m_looks.chewCarryOver; }
  double getChewCarryOverTime() const { return m_looks.chewCarryOverTime; }
  double getChewCarryOverScale() const { return m_looks.chewCarryOverScale; }
  // The paperclip-ball state (ElementEntityRepresentations.cpp). The first
  // turns the source's meals that no ball has handled into paperclips of
  // this ball, at the scale ratio s; the others copy the loose paperclips
  // (A), the fixed paperclips' colours (B), the one-eye (C) and three-eye
  // (D) flags, and move the shed colours over (E).
  void copySkeletonState(const ElementEntity &source, double s);
  void copySkeletonValueA(const ElementEntity &source, double s);
  void copySkeletonValueB(const ElementEntity &source);
  void copySkeletonValueC(const ElementEntity &source);
  void copySkeletonValueD(const ElementEntity &source);
  void copySkeletonValueE(const ElementEntity &source, double s);

  // ---- Pictures an entity needs (ElementEntityImages.cpp) ----
  // The detail level in use: the wavy image's, else the pose's, else the
  // picture's when block image A is set; -1 otherwise.
  int getImageFrame() const;
  // The next size change picks the levels again.
  void resetFrameIndices();
  // Marks every picture the entity may draw as needed; with includeEatenKind
  // also those of its eatable kind's entity (not that one's kind).
  virtual void markPartImagesNeeded(bool includeEatenKind);
  void markImagesUsed() override { markPartImagesNeeded(true); }
  void collectImageSizes(std::map<NamedCell *, double> &cellSizes,
                         std::map<MipSet *, double> &mipSetSizes) override;

  // ---- Instance files (ElementEntityFiles.cpp) ----
  // The XML form of the instance settings; nothing for an invalid element.
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;
  // The binary instance record, from the field after the definition name;
  // the position and priority are coded against the running record values.
  // A short read ends the record with a log line. A record whose area is
  // negative or not finite is read to its end but refused (logged), and the
  // entity keeps its own area.
  void readBinary(BinaryFile &file, int version) override;
  bool isRecordRefused() const { return m_instance.recordRefused; }
  // The definition name, then the instance record.
  void writeBinary(BinaryFile &file) override;
  // Whether other is a placed copy of what this spawner emits.
  bool equalsInstanceSettings(const ElementEntity &other) const;
  // Alike when neither holds the record, unlike when one does; otherwise
  // the compared fields decide.
  bool sameMoveDirectionVars(const ElementEntity &other) const;
  bool samePathFollowVars(const ElementEntity &other) const;
  bool samePointListVars(const ElementEntity &other) const;
  bool sameRandomAreaVars(const ElementEntity &other) const;

  // The catalogue's last call on every definition; nothing to close here.
  virtual void finishDefinition() {}

protected:
  // The definition block; a default one is made on the first write of an
  // entity that was never named.
  ElementEntityRefVars &block();
  const ElementEntityRefVars &block() const;

};
