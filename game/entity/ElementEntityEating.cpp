/*
 * Takes an entity out of play and, when another entity ate it, may make the eater grow. The
 * eater's eat either finishes the prey at once through onEaten or starts a swallow through
 * beginBeingEaten, then keeps the prey in eatenList and handles sound, growth, points and boost.
 * During a swallow the prey records its own place relative to the eater's stomach and mouth. The
 * flag m_eat.outOfPlay is the shared gate: once it is set, eat, onEaten and removeFromLevel return
 * without effect. A hit through applyDamage is the milder path, which shrinks an entity but leaves
 * it in play.
 */
#include "entity/ElementEntity.h"

#include <algorithm>

#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/EntityLink.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/YumYumCounter.h"
#include "input/Input.h"
#include "maths/Geometry.h"
#include "online/PellamSteamworks.h"
#include "shell/ShellAccess.h"
#include "entity/PlayServices.h"
#include "world/SubLevelGlobals.h"
#include "world/Level.h"

namespace {

// Damage needs this long since the last hit.
const double DAMAGE_INTERVAL = 1.5;
// A swallowed meal is held by an eater this many times bigger.
const double KEEP_SIZE_RATIO = 3.5;
// Growth stops this far past the area that ends the sub-level.
const double GROWTH_CAP_FACTOR = 1.25;

// Meals swallowed while the eater is in the first half of a turn go down
// twice as fast; speedUpMeals applies the same rule to meals already inside.
bool isTurningForMeals(const ElementEntity &eater) {
  // Either of the two flip animations is enough. One that is past its half no longer counts, even
  // while it is still running.
  for (int i = 0; i < 2; ++i) {
    const EntityFlipAnim &anim = eater.getFlipAnim(i);
    if (anim.running && !anim.halfDone)
      return true;
  }
  return false;
}

// Accepts a null sound and plays nothing. The product is held in 0 to 1, so volume 1.5 with factor
// 0.9 gives 1.35 and plays at 1.0.
void playClamped(SoundEffect *sound, float volume, float factor, float pan) {
  if (sound)
    sound->play(std::min(std::max(volume * factor, 0.0f), 1.0f), pan);
}

} // namespace

const char *ElementEntity::chooseGulpSound(int behaviourClass, double radius, double depth,
                                           bool waterButNowInSpace, float &factor) {
  // Set before the first return, so the caller gets a usable factor on each path; the fully
  // submerged case alone replaces it.
  factor = 0.7f;
  if (behaviourClass != 1 || waterButNowInSpace)
    return "puff";
  // Compares the prey's radius with its depth. With radius 10, a depth of 12 is wholly under
  // water, -12 is wholly above it, and 4 touches the surface and falls through to the last return.
  if (radius < depth) {
    factor = 0.9f;
    return "shortunderwaterpuff";
  }
  if (depth < -radius)
    return "puff";
  return "shortwaterpuff";
}

void ElementEntity::eat(const boost::shared_ptr<ElementEntity> &prey,
                        const boost::shared_ptr<ElementEntity> &self) {
  if (!prey || prey.get() == this)
    return;
  PlayServices *window = PlayServices::get();
  // Instant meals skip the whole swallow: the prey scores its own points in onEaten, and the eater
  // neither grows nor stores it in eatenList.
  if (getInstantMeals() && !prey->isOutOfPlay() && !isOutOfPlay()) {
    prey->onEaten();
    return;
  }
  if (prey->isOutOfPlay() || isOutOfPlay())
    return;
  if (m_id.player && window && window->isPlayerEatingOverridden())
    return;

  // The prey leaves its group before it is swallowed, and the removal goes through the group held
  // by the link's owner. The owner may be gone or have no group, so both are checked.
  if (const boost::shared_ptr<EntityLink> &link = prey->getLinkGroup()) {
    const boost::shared_ptr<ElementEntity> &owner = link->getOwner();
    if (owner && owner->getLinkGroup())
      owner->getLinkGroup()->removeMember(prey.get());
    prey->notifyLinkGroup();
  }

  // Must come before destroyPhysicsBody, because it records the body centre and display area from
  // which the swallow starts.
  prey->beginBeingEaten(self ? self : getSelf());
  prey->setRemoved(true);
  prey->destroyPhysicsBody();
  prey->markOutOfPlay();

  // The list holds a shared pointer, which keeps the prey alive while it is being swallowed, even
  // if its other holders let go.
  m_live.eatenList.push_back(prey);
  m_size.eatenAreaTotal += prey->getScaledArea();

  if (m_colourModifier)
    m_colourModifier->addTint(*this, *prey);

  // Only a player's meals make this gulp. Volume and pan come from the prey, so the sound is
  // placed where the meal is.
  if (m_id.player && SoundEffectSystem::hasInstance()) {
    float volume = 1.0f, pan = 0.0f;
    prey->calcSoundVolumeAndPan(volume, pan);
    float factor = 0.7f;
    const char *name =
        chooseGulpSound(m_id.behaviourClass, prey->getRadius(), prey->getDepthBelowWater(),
                        window && window->isWaterButNowInSpace(), factor);
    if (SoundEffect *gulp = SoundEffectSystem::getInstance()->findSound(name))
      gulp->play(volume * (prey->m_eat.fullVolumeWhenEaten ? 1.0f : factor), pan);
  }

  if (prey->isPlayer() && window)
    window->flashPlayerInjury(1.0, prey.get());

  if (m_yumYumCounter)
    m_yumYumCounter->add(*this, *prey);

  if (m_eat.growsByEating) {
    double rate = 1.0, plainRate = 1.0;
    if (window) {
      if (m_id.player)
        rate = window->getGrowthRateForPlayers(m_size.area, plainRate);
      else
        rate = plainRate = window->getGrowthRate();
    }
    // The growth and the score can use different rates. A prey of area 40 with feed factor 0.5 is
    // a meal of 20; at rate 2 and plain rate 1 the eater gains 40, while 20 is tracked.
    const double mealArea = prey->getArea() * prey->getFeedFactor();
    const double tracked = mealArea * plainRate;
    double area = m_size.area + mealArea * rate;
    // A sub-level without a trigger area has 0 here; capping against it
    // would shrink every eater to nothing.
    Level *level = m_live.level;
    // With a trigger area of 1000 the limit is 1250, so a computed 1300 becomes 1250. The tracked
    // amount is not reduced by this cap.
    if (level && level->getTriggerArea() > 0.0 &&
        area > GROWTH_CAP_FACTOR * level->getTriggerArea()) {
      DebugLog::getInstance()->write("cap max growth area");
      area = GROWTH_CAP_FACTOR * level->getTriggerArea();
    }
    if (m_id.player && window) {
      window->addPendingGrowth(tracked);
      window->addPointsForEating(window->getPlayerIndex(this), prey.get(), tracked);
    }
    // The new area must be in place first: the swell below is added to it, and the boost at the
    // end divides by it. An eater grown to 125 by a prey of 25 gets 25 / 125 * 0.25 = 0.05 boost.
    setArea(area);
    const double swell = getMoveModeFactor() * prey->getArea();
    // Taking the larger value keeps a higher target left by an earlier meal, so a small bite
    // cannot lower it.
    m_size.displayTarget = std::max(m_size.displayTarget, m_size.area + swell);
  }

  m_size.displayHold = 0.0;

  if (m_id.player && window)
    window->recordEaten(window->getPlayerIndex(this), prey.get());
  // A meal refills the player's boost by its share of the player's size.
  if (m_id.player && !m_controllers.empty() && m_size.area > 0.0 &&
      m_controllers.front()->getType() == EntityController::TYPE_GREY_GOO)
    static_cast<ControllerGreyGoo *>(m_controllers.front().get())
        ->addBoostEnergy(prey->getArea() / m_size.area * 0.25);
}

// Runs on the prey. A null eater is allowed: the state is still set, but no offsets are worked
// out.
void ElementEntity::beginBeingEaten(const boost::shared_ptr<ElementEntity> &eater) {
  m_eat.beingEaten = true;
  m_live.eater = eater;
  m_eat.eatenProgress = 0.0;
  // Needed before placeAgainstEater, which measures its offsets from this point.
  m_eat.eatenStartPosition = getBodyCentre();
  m_eat.particlesEmitted = false;
  m_eat.processedByBall = false;
  m_eat.eatenStartArea = getDisplayArea();
  if (eater)
    placeAgainstEater(*eater);
  m_eat.outOfPlay = true;
  playEatSound();
  stopLoopSounds();
}

void ElementEntity::placeAgainstEater(const ElementEntity &eater) {
  if (eater.getPaperclipBallRep() && m_id.definitionName == "paperclip_base") {
    const double ratio = eater.getArea() / m_size.area;
    DebugLog::getInstance()->write("eaterBiggerRatio: " + doubleToString(ratio) + "(Eater: " +
                                   doubleToString(eater.getArea()) + ", eatee: " +
                                   doubleToString(m_size.area) + ")");
    // An eater of area 400 and prey of 100 give ratio 4 and keep the size; 300 to 100 gives 3 and
    // does not. For other pairs the flag is left as it was.
    m_eat.keepSize = ratio > KEEP_SIZE_RATIO;
  }

  const Point2D stomach = eater.getStomachWorldPoint();
  const Point2D mouth = eater.getMouthEntryWorldPoint();
  const Point2D start = m_eat.eatenStartPosition;
  m_eat.eatenOffset = Point2D(start.x - stomach.x, start.y - stomach.y);

  // The direction to the mouth is turned into the prey's own frame, and the direction from the
  // stomach into the eater's. The signs tested below therefore do not depend on how either is
  // rotated in the world.
  Point2D toMouth(mouth.x - m_place.position.x, mouth.y - m_place.position.y);
  toMouth.rotate(-m_place.angle);
  Point2D fromStomach(m_place.position.x - stomach.x, m_place.position.y - stomach.y);
  fromStomach.rotate(-eater.getAngle());
  if (getRetainedAspect() > 1.0) {
    m_eat.eatenOrientation = toMouth.y <= 0.0;
  } else {
    // For an aspect of 1 or less, two tests combine. With toMouth.x = 5 the result is false, and
    // fromStomach.x = -2 then turns it to true.
    m_eat.eatenOrientation = toMouth.x <= 0.0;
    if (fromStomach.x <= 0.0)
      m_eat.eatenOrientation = !m_eat.eatenOrientation;
  }

  // This axis is in the eater's unrotated frame, so a mirrored eater needs its y reversed before
  // the eater's angle is added.
  Point2D axis(eater.getMouthEntry().x - eater.getStomach().x,
               eater.getMouthEntry().y - eater.getStomach().y);
  if (eater.getFlipY())
    axis.y = -axis.y;
  const double axisAngle = atan2Degrees(-axis.y, axis.x) + eater.getAngle();
  // Offset and angle are stored relative to the axis from stomach to mouth, not to the world. With
  // an axis angle of 30 and a prey at 50, the angle offset is 20.
  m_eat.swallowOffset = m_eat.eatenOffset;
  m_eat.swallowOffset.rotate(-axisAngle);
  double angleOffset = m_place.angle - axisAngle;
  normalizeAngle(angleOffset);
  m_eat.swallowAngleOffset = angleOffset;
  m_eat.caughtOffset = Point2D(m_place.position.x - eater.getPosition().x,
                               m_place.position.y - eater.getPosition().y);

  // Otherwise the rate keeps its present value; nothing here sets it back to normal.
  if (isTurningForMeals(eater))
    m_eat.eatenRate = 2.0;
}

// The guard makes the points, sounds and particles happen once, and never for a prey that is
// already being swallowed.
void ElementEntity::onEaten() {
  if (m_eat.beingEaten || m_eat.outOfPlay)
    return;

  float volume = 1.0f, pan = 0.0f;
  calcSoundVolumeAndPan(volume, pan);
  playClamped(m_sounds.effects[Sounds::EATEN], volume, m_sounds.volumes[Sounds::EATEN], pan);
  playClamped(m_sounds.effects[Sounds::EATEN2], volume, m_sounds.volumes[Sounds::EATEN2], pan);
  stopLoopSounds();

  if (PlayServices *window = PlayServices::get()) {
    // The sign picks the call, and both get a positive amount: -50 removes 50, 50 adds 50, and 0
    // does neither.
    const int points = m_instance.points;
    if (points < 0)
      window->removePoints(-points, getPosition(), false);
    else if (points > 0)
      window->addPoints(points, getPosition(), false);
    if (m_eat.countsAsSpecial)
      window->addSpecialEaten();
  }

  if (m_eat.eatenEffectMode == 1) {
    emitEatenParticlesB();
  } else if (m_eat.eatenEffectMode == 2) {
    const int art = SubLevelGlobals::getArtType();
    if (art == Level::ART_CELL && m_id.behaviourClass >= 0 && m_id.behaviourClass <= 2)
      emitEatenParticlesC();
    else if (art == Level::ART_CLAY)
      emitEatenParticlesA();
  }

  setRemoved(true);
  destroyPhysicsBody();
  markOutOfPlay();
}

void ElementEntity::forwardEaten(ElementEntity *other) {
  if (other)
    other->applyDamage(this);
}

void ElementEntity::applyDamage(ElementEntity *attacker) {
  if (!attacker)
    return;
  // The wait must be strictly longer than the interval: at exactly 1.5 the hit is ignored. Only a
  // counted hit restarts the timer.
  if (m_eat.timeSinceDamage > DAMAGE_INTERVAL) {
    m_eat.timeSinceDamage = 0.0;
    playHurtSound(attacker);

    PlayServices *window = PlayServices::get();
    const double area = m_size.area;
    // The attacker's share of the curve is what one hit takes.
    const double loss = attacker->growTowardsCurve(area);
    if (m_id.player && window)
      window->deductDamagePoints(window->getPlayerIndex(this), attacker);
    // Damage stops at the starting size: area 120 with loss 30 and initial area 100 ends at 100,
    // not 90.
    if (loss > 0.0)
      setArea(std::max(area - loss, m_size.initialArea));
    if (m_id.player && window) {
      if (loss > 0.0)
        window->applyPendingGrowth(*attacker);
      Level *level = attacker->getLevel();
      const double ratio = level ? level->getGrowthCurveDamageRatio() : 1.0;
      // The hurt scale is taken from the area after the loss. An attacker without a level uses
      // ratio 1.
      window->flashPlayerInjury(
          attacker->calcHurtScale(m_size.area) * attacker->getDamage() * ratio, this);
    }
    emitHurtParticles(attacker, loss);
  }
  if (attacker->getHitAchievement())
    if (PGUI::PellamSteamworks *steam = PGUI::getShell()->getSteamworks())
      steam->grantBeaverBite();
}

void ElementEntity::markOutOfPlay() {
  if (m_eat.outOfPlay)
    return;
  // Setting the flag here, behind the check above, limits the rumble to one per player entity.
  m_eat.outOfPlay = true;
  if (m_id.player)
    PGUI::Input::getInstance()->rumble(0, 1.0f, 0.33f);
}

// Ends the entity as onEaten does, but without eating sounds, points or particles.
void ElementEntity::removeFromLevel() {
  if (m_eat.beingEaten || m_eat.outOfPlay)
    return;
  stopLoopSounds();
  setRemoved(true);
  destroyPhysicsBody();
  markOutOfPlay();
}
