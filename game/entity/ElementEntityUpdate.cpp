#include "entity/ElementEntity.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <box2d/box2d.h>

#include "animation/Sprite.h"
#include "core/audio/LoopSound.h"
#include "data/RandomNumbers.h"
#include "entity/control/EntityController.h"
#include "entity/water/AirBubbleEmitter.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityOnGround.h"
#include "entity/parts/EntityRepulsor.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/YumYumCounter.h"
#include "entity/water/WaterAreaList.h"
#include "entity/PlayServices.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"

namespace {

const double PHYSICS_SCALE = 0.03;
const double RAD_TO_DEG = 57.29577951308232;
const double DEG_TO_RAD = 0.017453292519943295;
const double PI = 3.14159265359;
// A creature spun faster than this (radians per second) would blur; the
// player is left free.
const float MAX_SPIN = 15.725153f;
// Seconds outside the level's edges before a creature leaves play.
const double OUTSIDE_LIMIT = 5.0;
// After a meal the displayed size waits this long before it grows.
const double DISPLAY_HOLD = 1.15;
// The eaten fraction past which a meal bursts into particles.
const double BURST_FRACTION = 0.3;

enum { VIEW_AIR = 0, VIEW_UNDER_WATER = 1 };

// Out of play the update no longer renews the loop voices, so they are given
// back here or they would sound on with no one to stop them.
void leavePlay(ElementEntity &entity) {
  entity.stopLoopSounds();
  entity.setRemoved(true);
  entity.destroyPhysicsBody();
  entity.markOutOfPlay();
}

double clampValue(double x, double low, double high) { return std::max(low, std::min(x, high)); }

// Asks for every cache line of the bytes at p; nothing for null.
void prefetchLines(const void *p, size_t bytes) {
  if (!p)
    return;
  const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~uintptr_t(63);
  const uintptr_t end = reinterpret_cast<uintptr_t>(p) + bytes;
  for (uintptr_t line = first; line < end; line += 64)
    __builtin_prefetch(reinterpret_cast<const void *>(line));
}

// Into [-180, 180].
double wrap180(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180.0)
    degrees -= 360.0;
  else if (degrees < -180.0)
    degrees += 360.0;
  return degrees;
}

} // namespace

void ElementEntity::prefetchForUpdate(int stage) const {
  if (stage >= 1) {
    prefetchLines(this, sizeof(*this));
    return;
  }
  // Each creature's parts live apart on the heap and are read one after the
  // other by its update; a part seldom starts on a line of its own, so every
  // line it spans is asked for.
  prefetchLines(m_animationPlayer.get(), sizeof(AnimationBlendPlayer));
  // A driver's own kind adds a little to what every controller holds.
  if (const EntityController *driver = m_drivingController.get())
    prefetchLines(driver, sizeof(EntityController) + 64);
  prefetchLines(m_refVars, sizeof(ElementEntityRefVars));
  prefetchLines(m_live.body, sizeof(b2Body));
  prefetchLines(m_controllers.data(), m_controllers.size() * sizeof(m_controllers[0]));
  prefetchLines(m_pose.get(), sizeof(SkeletonPose));
  prefetchLines(m_cellColours.get(), sizeof(IndexedCellColours));
  prefetchLines(m_live.quadTreeNode, sizeof(QuadTreeNode));
}

void ElementEntity::update() {
  const double dt = g_stepTime;

  // Outside the engine's loop nothing was asked for ahead; asking for the
  // whole entity and its parts together overlaps their trips to memory.
  // Where it was asked, these cost next to nothing.
  prefetchForUpdate(1);

  // A spawner does nothing else.
  if (m_emitter) {
    m_emitter->update();
    return;
  }

  prefetchForUpdate(0);
  // The pose object was asked for a creature ago; its nodes, which the
  // posing further down waits on, can come while the update gets there.
  if (m_pose)
    m_pose->prefetchBlock();

  updateFloating();
  // The body has come by now: its owner record, which the body read-back
  // takes the force tally from, is one more trip.
  if (m_live.body)
    __builtin_prefetch(BodyOwner::get(m_live.body));
  // The refresh keeps its answer and age in the floating record; the rest
  // of the entity asks isInWater and getWaterTime.
  m_motion.inWater = m_motion.underWater;
  m_motion.mediumAge += dt;
  m_motion.waterTime = m_motion.mediumAge;

  if (m_motion.swimStyle)
    updateSwimStyle();
  else if (m_motion.flyStyle)
    updateFlyStyle();
  else if (m_motion.walkStyle)
    updateWalkStyle();
  else if (m_motion.runStyle)
    updateRunStyle();
  else if (m_motion.floatStyle)
    updateFloatStyle();

  if (m_airBubbles)
    m_airBubbles->update(*this);
  if (m_blink)
    m_blink->update();
  // The hat record has no spin of its own to advance.

  if (m_pose) {
    updateSwimAnimation();
    updateAttackAnim();
    updateParticleEmit();
    if (m_bloodyMouth)
      m_bloodyMouth->update(*this);
  }

  m_flags.age += dt;
  if (m_flags.hasLifetime && m_flags.age > m_flags.lifetime)
    leavePlay(*this);

  updateAnimation(false);

  if (m_live.body)
    updateBodySteps();

  if (m_colourModifier) {
    m_colourModifier->update();
    if (m_colourModifier->isActive()) {
      Colour c = getColour();
      c.r = m_colourModifier->getRed();
      c.g = m_colourModifier->getGreen();
      c.b = m_colourModifier->getBlue();
      setColour(c);
    }
  }

  updateEatenList();

  chooseController();
  clearCommandedMoveRatio();
  // Held here: a driver's update may change the controller list.
  if (const boost::shared_ptr<EntityController> driver = m_drivingController)
    driver->update();

  updateOutsideTime();
  m_eat.timeSinceDamage += dt;
  updateDisplayArea();

  if (m_eat.beingEaten)
    updateBeingEaten();

  updateMedium();
  applyKeelForce();
  updateVisualRep();
  updateLoopSound();
  updatePictureSprite();
  reportDeadlyEntity();

  // Last, so the tentacles follow this frame's pose and position.
  updateTentacles();

  m_control.started = false;
  m_motion.wasUnderWater = m_motion.underWater;
}

void ElementEntity::updateBodySteps() {
  b2Body *body = m_live.body;
  // Box2D 2.4 cannot clear a body's force: the tally of what the game put
  // on it is taken off again.
  BodyOwner::ForceTally tally = BodyOwner::getTally(body);
  if (tally.x != 0.0f || tally.y != 0.0f || tally.torque != 0.0f) {
    tally.x = -tally.x;
    tally.y = -tally.y;
    tally.torque = -tally.torque;
    BodyOwner::applyTally(body, tally, false);
  }

  updateAnimationRecords();

  const b2Vec2 p = body->GetPosition();
  setPosition(Point2D(p.x / PHYSICS_SCALE, p.y / PHYSICS_SCALE));
  const double angle = -body->GetAngle() * RAD_TO_DEG;
  setAngle(angle - 360.0 * std::floor(angle / 360.0));
  if (!m_id.player) {
    const float spin = body->GetAngularVelocity();
    if (spin > MAX_SPIN)
      body->SetAngularVelocity(MAX_SPIN);
    else if (spin < -MAX_SPIN)
      body->SetAngularVelocity(-MAX_SPIN);
  }

  if (m_trail)
    m_trail->update(*this);
  if (m_onGround)
    m_onGround->update(*this);
  if (m_contactTimer)
    m_contactTimer->update(*this);
  if (m_yumYumCounter)
    m_yumYumCounter->update(*this);
  updateStuckMassBooster();

  // All eyes blink and look together, led by the first.
  for (size_t i = 0; i < m_eyes.size(); ++i) {
    EntityEyeball &eye = *m_eyes[i];
    eye.update(*this);
    if (i > 0) {
      const EntityEyeball &first = *m_eyes[0];
      eye.setBlinking(first.isBlinking());
      eye.setLidClosed(first.isLidClosed());
      eye.setLidHalfClosed(first.isLidHalfClosed());
    }
  }

  if (m_repulsor)
    m_repulsor->update(*this);
}

void ElementEntity::updateEatenList() {
  std::vector<boost::shared_ptr<ElementEntity>> &list = m_live.eatenList;
  for (size_t i = 0; i < list.size();) {
    // Held: the meal's update may reach back into this list.
    const boost::shared_ptr<ElementEntity> meal = list[i];
    meal->update();
    if (meal->m_eat.eatenProgress >= meal->m_eat.eatenDuration) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      accumulateGrowth(meal);
    } else {
      ++i;
    }
  }
}

void ElementEntity::updateDisplayArea() {
  const double dt = g_stepTime;
  m_size.displayHold += dt;
  if (m_size.displayHold >= DISPLAY_HOLD)
    m_size.displayTarget = m_size.area;
  const double t = m_size.displayTarget;
  const double d = m_size.displayArea;
  if (t > d) {
    double value = d + (2.0 * (t - d) + 2.0 * d) * dt;
    if (value > t) {
      // Caught up: from now on the display follows the area.
      m_size.displayHold = 1000.0;
      m_size.displayTarget = m_size.area;
    }
    setDisplayArea(clampValue(value, 0.0, t));
  } else if (d > t) {
    const double value = d - (2.0 * (d - t) + 2.0 * d) * dt;
    setDisplayArea(clampValue(value, t, DBL_MAX));
  }
}

void ElementEntity::updateBeingEaten() {
  const boost::shared_ptr<ElementEntity> eater = m_live.eater.lock();
  const bool keepSize = eater && eater->getPaperclipBallRep() && m_eat.keepSize;

  m_eat.eatenProgress += g_stepTime * m_eat.eatenRate;
  const double f = clampValue(m_eat.eatenProgress / m_eat.eatenDuration, 0.0001, 0.9999);
  const double s = 1.0 - f;
  if (!keepSize) {
    setArea(s * m_eat.eatenStartArea);
    setDisplayArea(s * m_eat.eatenStartArea);
  }

  const int holdMode = eater ? eater->getSwallowThroughMouth() : 1;
  if (eater && holdMode == 0) {
    // Caught where it touched: it rides along, shrinking in place.
    const Point2D at = eater->getPosition();
    setPosition(Point2D(at.x + m_eat.caughtOffset.x, at.y + m_eat.caughtOffset.y));
  } else if (eater) {
    const double g = clampValue(2.0 * f, 0.0, 1.0);
    const Point2D stomach = eater->getStomachWorldPoint();
    Point2D axis(eater->getMouthEntry().x - eater->getStomach().x,
                 eater->getMouthEntry().y - eater->getStomach().y);
    if (eater->getFlipY())
      axis.y = -axis.y;
    const double axisAngle = std::atan2(-axis.y, axis.x) * RAD_TO_DEG + eater->getAngle();
    // Angles turn counter-clockwise on a screen whose y grows downwards.
    const double a = axisAngle * DEG_TO_RAD;
    const double ox = m_eat.swallowOffset.x * s;
    const double oy = m_eat.swallowOffset.y * (1.0 - g);
    setPosition(Point2D(stomach.x + ox * std::cos(a) + oy * std::sin(a),
                        stomach.y - ox * std::sin(a) + oy * std::cos(a)));

    const double offset = m_eat.swallowAngleOffset;
    const double aspect = getRetainedAspect();
    double extra = 0.0;
    if (aspect > 1.5)
      extra = g * wrap180((m_eat.eatenOrientation ? 90.0 : 270.0) - offset);
    else if (aspect < 2.0 / 3.0)
      extra = g * wrap180((m_eat.eatenOrientation ? 0.0 : 180.0) - offset);
    if (holdMode == 1)
      setAngle(axisAngle + offset + extra);
  }

  if (f > BURST_FRACTION && !m_eat.particlesEmitted) {
    m_eat.particlesEmitted = true;
    const bool byPlayer = eater && eater->isPlayer();
    const int mode = eater ? eater->getMoveMode() : -1;
    const bool mode1 = mode == 1, mode2 = mode == 2, mode34 = mode == 3 || mode == 4;
    const int kind = getBehaviourClass();
    if (kind == 0 && SubLevelGlobals::getArtType() == Level::ART_CLAY)
      emitSplashParticles(byPlayer, mode1, mode2, mode34, true);
    else if (kind == 0 || kind == 2)
      emitBurstParticles(byPlayer, mode1, mode2, mode34, true);
    else
      emitSpreadParticles(byPlayer, mode1, mode2, mode34, true);
  }
}

double ElementEntity::calcViewDistanceFactor() const {
  const double vy = std::fabs(getBodyVelocity().y);
  return 50.0 * clampValue(vy, 0.0, 1000.0) / 1000.0 * clampValue(getArea(), 10000.0, 30000.0) /
         30000.0;
}

void ElementEntity::updateMedium() {
  b2Body *body = m_live.body;
  const int view = SubLevelGlobals::getViewType();
  if (m_eat.outOfPlay || !body || (view != VIEW_AIR && view != VIEW_UNDER_WATER))
    return;
  const bool active = body->IsAwake() || m_id.player;
  const int art = SubLevelGlobals::getArtType();
  const bool clay = art == Level::ART_CLAY, cell = art == Level::ART_CELL;

  if (view == VIEW_AIR) {
    if (!active)
      return;
    body->SetLinearDamping(m_motion.airLinearDamping);
    body->SetAngularDamping(m_motion.airAngularDamping);
    if (!m_motion.noPointForces)
      for (const PointForce &force : m_pointForces)
        force.applyConstant(*this);
    return;
  }

  WaterAreaList *water = WaterAreaList::of(m_live.level);
  if (active || m_motion.deepWaterTest) {
    PlayServices *window = PlayServices::get();
    const bool splashes =
        m_motion.makesSplashes && !(window && window->isWaterButNowInSpace());
    if (!m_motion.underWater) {
      body->SetLinearDamping(m_motion.airLinearDamping);
      body->SetAngularDamping(m_motion.airAngularDamping);
      if (m_motion.wasUnderWater && splashes && water)
        water->makeSplash(getPosition(), static_cast<float>(-calcViewDistanceFactor()),
                          getBodyVelocity(), this, clay, cell);
    } else {
      // Entering on the first update is being placed there, not a dive.
      if (!m_motion.wasUnderWater && !m_control.started) {
        body->SetLinearVelocity(0.5f * body->GetLinearVelocity());
        if (m_motion.makesSplashes && water)
          water->makeSplash(getPosition(), static_cast<float>(calcViewDistanceFactor()),
                            getBodyVelocity(), this, clay, cell);
      }
      body->SetLinearDamping(m_motion.waterLinearDamping);
      body->SetAngularDamping(m_motion.waterAngularDamping);
    }
    if (!m_motion.noPointForces) {
      double ramp = 1.0;
      if (!m_motion.underWater && m_drivingController) {
        const double rampTime = m_drivingController->sizeFactor();
        ramp = rampTime > 0.0 ? clampValue(m_motion.mediumAge / rampTime, 0.0, 1.0) : 1.0;
      }
      for (const PointForce &force : m_pointForces)
        force.apply(*this, ramp);
    }
  }
  if (water)
    water->updateEntity(this, clay, cell);
}

void ElementEntity::updateVisualRep() {
  if (m_visualReps.empty())
    return;
  if (m_eat.outOfPlay) {
    pushStateToVisualRep(0.0);
    return;
  }
  const Point2D v = getBodyVelocity();
  double speed = std::sqrt(v.x * v.x + v.y * v.y);
  if (m_motion.spinSet) {
    const double rolling =
        std::fabs(getWidth() * m_motion.spinRate * PI * getBodyAngleDegrees() / 360.0);
    speed = std::max(speed, rolling);
  }
  const double ratio = speed / getWidth();
  updateFacing();

  const VisualRep *current = getVisualRep(m_looks.currentVisualRep);
  const bool stays =
      current && (current->getState() != 0 || current->isActiveForSpeed(ratio));
  if (!stays) {
    for (int i = 0; i < getNumVisualReps(); ++i)
      if (m_visualReps[i]->isActiveForSpeed(ratio)) {
        m_looks.currentVisualRep = i;
        break;
      }
  }
  pushStateToVisualRep(ratio);
}

void ElementEntity::pushStateToVisualRep(double ratio) {
  VisualRep *rep = getVisualRep(m_looks.currentVisualRep);
  if (!rep)
    return;
  if (m_control.started)
    rep->onStartedInLevel();
  if (!m_eat.outOfPlay)
    rep->mapScale(ratio);
  feedVisualRep(*rep);
  rep->setDrawWidth(getWidth(), false);
  rep->update(*this);
}

void ElementEntity::feedVisualRep(VisualRep &rep) {
  rep.setPosition(getPosition());
  rep.setAngle(m_place.flipY ? -getAngle() : getAngle());
  rep.setIntParams(0, 0, 0, 0, 0);
  rep.setFlip(false, m_place.flipY);
  rep.setScale(getScale());
}

void ElementEntity::updateFacing() {
  if (!m_motion.autoFacing)
    return;
  const double x = std::fabs(wrap180(getAngle() - (getFlipY() ? 180.0 : 0.0)));
  if (x <= 110.0 || hasVisualRep())
    return;
  setFlipY(!getFlipY());
  recalcSize();
  for (int i = 0; i < getNumVisualReps(); ++i)
    if (m_visualReps[i]->getState() == 2) {
      m_looks.currentVisualRep = i;
      m_visualReps[i]->onSelected();
    }
}

void ElementEntity::updateLoopSound() {
  LoopSound *first = m_sounds.loop;
  if (m_eat.outOfPlay || !first)
    return;
  float volume = 1.0f, pan = 1.0f;
  calcLoopSoundVolumeAndPan(volume, pan);
  int *voices = m_sounds.loopChannel;
  LoopSound *second = m_sounds.loop2;
  if (!second) {
    voices[0] = first->play(volume, pan, voices[0], this);
    return;
  }
  // An attacking driver swaps the loop for the second sound.
  if (m_drivingController && m_drivingController->getType() == EntityController::TYPE_ATTACK) {
    voices[1] = second->play(volume, pan, voices[1], this);
    stopLoopSound();
  } else {
    voices[0] = first->play(volume, pan, voices[0], this);
    stopLoopSound2();
  }
}

void ElementEntity::updatePictureSprite() {
  Sprite *picture = m_picture.get();
  if (!picture)
    return;
  picture->setPosition(getPosition());
  picture->angle = getAngle();
  picture->setCrop(true, m_place.clipLeft, m_place.clipTop, m_place.clipRight,
                   m_place.clipBottom);
  picture->setSize(getWidth());
  picture->updateAnimation();
}

void ElementEntity::reportDeadlyEntity() {
  PlayServices *window = PlayServices::get();
  if (!window)
    return;
  const int cameras = window->getCameraCount();
  if (cameras <= 1) {
    if (canEatPlayer(-1))
      window->noteDeadlyEntity(*this, 0);
    return;
  }
  for (int i = 0; i < cameras; ++i)
    if (canEatPlayer(i))
      window->noteDeadlyEntity(*this, i);
}

float ElementEntity::getSpeedForAnimation() const {
  return randomRangeF(0.0f, getAnimationRate());
}

bool ElementEntity::isInsideLevelBounds() const {
  const Level *level = m_live.level;
  if (!level)
    return true;
  const double r = getRadius();
  const Point2D p = getPosition();
  return p.x + r > level->getEdgeLeft() && p.x - r < level->getEdgeRight() &&
         p.y + r > level->getEdgeTop() && p.y - r < level->getEdgeBottom();
}

void ElementEntity::updateOutsideTime() {
  if (isInsideLevelBounds()) {
    m_control.outsideTime = 0.0;
    return;
  }
  m_control.outsideTime += g_stepTime;
  if (m_control.outsideTime > OUTSIDE_LIMIT && !m_id.player)
    leavePlay(*this);
}
