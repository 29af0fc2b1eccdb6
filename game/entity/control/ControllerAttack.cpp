/*
 * Hunts the nearest entity the controller may affect and, when a projectile name is set, shoots at
 * it. considerEntity chooses the target, which currentPriority and update then read; without one
 * the priority is zero and there is no steering. Update steers, runs the cooldown and decides on a
 * shot, which fire launches at once or after a delay. The projectiles launched are remembered so
 * that their number in play can be limited.
 */
#include "entity/control/ControllerAttack.h"

#include <cmath>

#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "entity/SpawnEntityFromCatalogue.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"

namespace {

// A candidate must be this much nearer than the current target to take over,
// so a hunter does not dither between two prey at about the same distance.
const double RETARGET_MARGIN = 50.0;
const double CONTACT_PAUSE = 2.0;
// A shot waits until a turn-around is this old.
const double MIN_TURN_TIME = 0.45;
const double STEER_REACH = 1000.0;

double distance(const Point2D &a, const Point2D &b) { return pointDistance(a, b); }

// Eaten, destroyed or taken out of the level: the searches pass over such an
// entity, and so must the target and the projectile count.
bool hasLeftLevel(const ElementEntity &entity) {
  return entity.isRemoved() || entity.hasLeftPlay();
}

Point2D offsetFrom(const Point2D &from, const Point2D &to) {
  return Point2D(to.x - from.x, to.y - from.y);
}

} // namespace

ControllerAttack::ControllerAttack() {
  resetPriorities();
  resetRunState();
}

ControllerAttack::~ControllerAttack() = default;

void ControllerAttack::resetRunState() { m_state = State(); }

void ControllerAttack::resetPriorities() {
  setFirst(false);
  setPriority(0.6);
  setFirstPriority(0.6);
  setAffectDist(300.0);
  setFirstAffectDist(300.0);
}

// The copy constructor takes over the settings and timers in m_state, but also the target and the
// projectile list. Those two belong to the original's hunt: kept, they would make the copy chase a
// target it never chose and count shots it never fired.
boost::shared_ptr<EntityController> ControllerAttack::clone() const {
  boost::shared_ptr<ControllerAttack> copy(new ControllerAttack(*this));
  copy->m_target.reset();
  copy->m_projectiles.clear();
  return copy;
}

// Drops a delayed shot that was still waiting, for example one copied along by clone; the cooldown
// is left as it stands.
void ControllerAttack::onStart() { m_state.firePending = false; }

bool ControllerAttack::isTarget(const ElementEntity *entity) const {
  return entity && entity == m_target.get();
}

// The projectile's images belong to its own definition, so they are reached through the prototype
// that a shot will later clone. An unknown name is passed over.
void ControllerAttack::markImagesUsed() {
  if (m_state.projectileName.empty())
    return;
  boost::shared_ptr<ElementEntity> prototype =
      ElementEntityDefs::getInstance()->find(m_state.projectileName);
  if (prototype)
    prototype->markImagesUsed();
}

void ControllerAttack::collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                                             std::map<MipSet *, int> &mipUses) {
  if (m_state.projectileName.empty())
    return;
  boost::shared_ptr<ElementEntity> prototype =
      ElementEntityDefs::getInstance()->find(m_state.projectileName);
  if (prototype)
    prototype->collectImageUseCounts(cellUses, mipUses);
}

void ControllerAttack::considerEntity(EntityController *driver) {
  // A target that has left play or may no longer be affected goes first; otherwise the distance
  // comparison below could keep it in favour of a valid candidate.
  if (m_target && (hasLeftLevel(*m_target) || !canAffect(*m_target)))
    m_target.reset();

  boost::shared_ptr<ElementEntity> candidate;
  Level *level = getWorld();
  if (level && level->getElementEngine())
    candidate = EntitySearches::findNearestEntity(*level->getElementEngine(), this,
                                                  getAffectDist(driver), true);

  ElementEntity *owner = getEntity();
  if (m_target && candidate && owner) {
    const Point2D here = owner->getBodyCentre();
    const double current = distance(here, m_target->getBodyCentre());
    // With the current target 200 away, a candidate at 140 takes over and one at 160 does not.
    if (distance(here, candidate->getBodyCentre()) < current - RETARGET_MARGIN)
      m_target = candidate;
    return;
  }
  // Reached when the target, the candidate or the owner is missing. A first candidate is taken at
  // once, and a search that finds nothing also gives up the current target.
  m_target = candidate;
}

double ControllerAttack::currentPriority() { return m_target ? getPriority() : 0.0; }

void ControllerAttack::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  const bool debugDraw = Cheats::getInstance()->debugDrawPaths;
  if (debugDraw) {
    const Point2D launch = getLaunchPoint();
    Shapes::getInstance()->addDelayedCircle(true, static_cast<int>(std::lround(launch.x)),
                                            static_cast<int>(std::lround(launch.y)), 5, 0.0, 0.0,
                                            1.0, 1.0);
  }
  if (m_target)
    chaseAndShoot(debugDraw);

  // A decided shot goes off after its delay, even during the pause or after
  // the target is gone.
  if (m_state.firePending) {
    // This runs after chaseAndShoot, so the step that decides a shot already counts towards its
    // delay.
    m_state.fireDelayTimer += g_stepTime;
    if (m_state.fireDelayTimer > m_state.fireDelay) {
      fire();
      m_state.firePending = false;
    }
  }
}

void ControllerAttack::chaseAndShoot(bool debugDraw) {
  ElementEntity *owner = getEntity();
  if (debugDraw) {
    const Point2D from = owner->getBodyCentre();
    const Point2D to = m_target->getBodyCentre();
    Shapes::getInstance()->addDelayedLine(true, from.x, from.y, to.x, to.y, 1.0, 0.2, 0.2, 1.0);
  }

  if (m_target->isStatic() && owner->isTouchingEntity(m_target.get()) &&
      m_state.pauseOnContact) {
    // Every update still in contact sets the timer back, so the pause begins to run out only when
    // the touching ends. Until then neither steering nor the cooldown goes on.
    m_state.paused = true;
    m_state.pauseTimer = 0.0;
  }
  if (m_state.paused) {
    m_state.pauseTimer += g_stepTime;
    if (m_state.pauseTimer <= CONTACT_PAUSE)
      return;
    m_state.paused = false;
  }

  // Aimed far beyond the target, so the hunter never slows down to arrive.
  const Point2D here = owner->getPosition();
  Point2D direction = offsetFrom(here, m_target->getPosition());
  direction.setLength(STEER_REACH);
  owner->steerTowards(Point2D(here.x + direction.x, here.y + direction.y), getSpeed(), getAccel(),
                      true);

  if (m_state.projectileName.empty())
    return;
  // The cooldown advances only here, so it stands still while there is no target or the hunter is
  // paused.
  m_state.cooldownTimer += g_stepTime;
  if (m_state.cooldownTimer <= m_state.fireInterval)
    return;
  const Point2D d = offsetFrom(here, m_target->getPosition());
  const double targetDistance = std::sqrt(d.x * d.x + d.y * d.y);
  // Positions have y growing downwards and angles are measured with y up, hence the minus: an
  // offset of (0, -10) gives 90 degrees.
  const double targetAngle = atan2Degrees(-d.y, d.x);
  // An owner that does not turn to face its target passes the angle test whatever its angle.
  const bool angleOk = !owner->turnsToFace() ||
                       std::fabs(wrapAngleDifference(owner->getAngle(), targetAngle)) <=
                           m_state.maxFireAngle;
  if (!angleOk || targetDistance > m_state.maxFireDistance || !canFireMore())
    return;
  // A fresh turn-around holds the shot back; the cooldown keeps counting.
  if (owner->getTurnTime() < MIN_TURN_TIME)
    return;
  // The timer is reset only once a shot is decided. A shot held back by angle, distance, count or
  // turning therefore goes off in the first update that allows it, without a new wait.
  m_state.cooldownTimer = 0.0;
  owner->selectVisualRep();
  if (m_state.fireDelayOn) {
    m_state.fireDelayTimer = 0.0;
    m_state.firePending = true;
  } else {
    fire();
  }
}

Point2D ControllerAttack::getLaunchPoint() const {
  const ElementEntity *owner = getEntity();
  if (!owner)
    return Point2D();
  const double width = owner->getWidth();
  // A flipped owner has its launch point mirrored to the other side.
  const double side = owner->getFlipY() ? -m_state.launchSide : m_state.launchSide;
  Point2D offset(width * m_state.launchAhead, width * side);
  // setAngle replaces the offset's direction, so its own angle is added to the owner's. With width
  // 100 and both factors 0.5 the offset is (50, 50), at -45 degrees; an owner at 90 turns it to
  // 45.
  offset.setAngle(owner->getAngle() + atan2Degrees(-offset.y, offset.x));
  const Point2D here = owner->getPosition();
  return Point2D(here.x + offset.x, here.y + offset.y);
}

// Also clears the list of projectiles that are destroyed or out of play, so it does not grow with
// every shot.
bool ControllerAttack::canFireMore() {
  int alive = 0;
  for (auto it = m_projectiles.begin(); it != m_projectiles.end();) {
    boost::shared_ptr<ElementEntity> projectile = it->lock();
    if (projectile && !hasLeftLevel(*projectile)) {
      ++alive;
      ++it;
    } else {
      it = m_projectiles.erase(it);
    }
  }
  return alive < m_state.maxProjectiles;
}

void ControllerAttack::projectileSizeAndSpeed(double shooterWidth, double &size,
                                              double &speed) const {
  size = shooterWidth * m_state.projectileSizeFactor;
  speed = m_state.projectileSpeed;
  // Speed is in projectile widths per second, so raising the size alone would make the shot
  // faster. Size 10 with a minimum of 20 divides the speed by 1.33: a speed of 2 becomes about
  // 1.5, or 30 units per second instead of 20.
  if (m_state.minProjectileSize > size) {
    speed = speed / ((m_state.minProjectileSize / size - 1.0) * 0.33 + 1.0);
    size = m_state.minProjectileSize;
  }
}

// The shooter's special sound joins the shot with the sound effects.
void ControllerAttack::fire() {
  ElementEntity *owner = getEntity();
  Level *level = getWorld();
  if (!owner || !level || !level->getElementEngine())
    return;
  const Point2D launch = getLaunchPoint();
  if (SoundEffect *special = owner->getEatenSoundSpecial()) {
    float volume = 1.0f, pan = 1.0f;
    owner->calcSoundVolumeAndPan(volume, pan);
    special->play(volume * owner->getBlockSoundValue(), 0.0f);
  }
  const int layerIndex = level->getElementEngine()->findLayerOfElement(owner);

  double aim = owner->getAngle();
  // A delayed shot whose target is gone keeps the owner's angle, as does one set to follow the
  // facing.
  if (!(owner->turnsToFace() && m_state.shootAlongFacing) && m_target) {
    const Point2D d = offsetFrom(owner->getPosition(), m_target->getPosition());
    // At almost the same position the offset gives no usable direction, so the owner's angle
    // stands.
    if (std::sqrt(d.x * d.x + d.y * d.y) > 0.01)
      aim = atan2Degrees(-d.y, d.x);
  }
  // The launch angle only turns the projectile's body; it flies along aim. A flipped shooter
  // mirrors the extra turn.
  const double launchAngle =
      owner->getFlipY() ? aim - m_state.launchAngle : aim + m_state.launchAngle;
  double size = 0.0;
  double speed = 0.0;
  projectileSizeAndSpeed(owner->getWidth(), size, speed);
  const int priority = owner->getPriority() + (m_state.launchBehind ? -1 : 1);

  boost::shared_ptr<ElementEntity> projectile;
  spawnEntityFromCatalogue(projectile, owner, m_state.projectileName, level, layerIndex, priority,
                           launch, aim, launchAngle, size, speed, m_state.projectileSpin,
                           m_state.flipWhenAimingLeft);
  // An unknown definition spawns nothing (logged by the spawn); the shot is
  // simply lost.
  if (!projectile)
    return;
  if (projectile->markSoundsUsed())
    SoundEffectSystem::getInstance()->loadNeededSounds();
  // canFireMore counts this entry until the projectile is destroyed or leaves play.
  m_projectiles.push_back(projectile);
}
