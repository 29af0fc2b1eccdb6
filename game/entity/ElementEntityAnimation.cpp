/*
 * Chooses which animation an entity plays and how fast, and decides when the resulting pose is
 * worked out. The style methods turn a speed, measured in body widths per second, into an index, a
 * rate and a blend time, and pass these to the animation player through thin forwarding methods
 * that do nothing without a player. updatePose ties one frame together: the move-and-bite choice
 * comes first, then updateAnimation steps the player and poses once its countdown has run out. The
 * styles share the settings in m_motion, so changing one range affects each style that reads it.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>

#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityParticleEmit.h"
#include "entity/parts/MoveBiteAnim.h"
#include "shell/Timer.h"

// Animation indices: 0 idle, 1 walk, 2 run, 3 swim, 4 fly, 5 to 9 mouth
// shapes, 10 attack, 11 the clay worm's own.

namespace {

enum { ANIM_IDLE = 0, ANIM_WALK = 1, ANIM_RUN = 2, ANIM_SWIM = 3, ANIM_FLY = 4, ANIM_WORM = 11 };

// Below this speed ratio (widths per second) an entity counts as at rest.
const double MOVING_RATIO = 0.1;

// The lower bound is applied last, so it wins if low is greater than high.
double clampValue(double x, double low, double high) { return std::max(low, std::min(x, high)); }

// Matches anywhere in the name, not just at its start.
bool contains(const std::string &name, const char *text) {
  return name.find(text) != std::string::npos;
}

bool containsAny(const std::string &name, std::initializer_list<const char *> texts) {
  for (const char *text : texts)
    if (contains(name, text))
      return true;
  return false;
}

} // namespace

double ElementEntity::getMoveModeFactor() const {
  const int mode = getMoveMode();
  return mode == 0 || mode == 5 ? 0.5 : 0.0;
}

Point2D ElementEntity::getMouthPointOrPosition() const {
  if (isMoveModeUfoPlayer() || isMoveModeUfo())
    return getMouthEntryWorldPoint();
  return getPosition();
}

// ---- The motion styles' settings ----

void ElementEntity::setWalkStyle(bool walk, bool walkInWater) {
  m_motion.walkStyle = walk;
  m_motion.walkInWater = walkInWater;
}

// A moving animation's rate is the speed ratio times the multiplier, held within the two limits.
// With multiplier 2, minimum 0.5 and maximum 3, a ratio of 0.1 gives 0.5, a ratio of 1 gives 2 and
// a ratio of 5 gives 3.
void ElementEntity::setAnimationRateRange(double multiplier, double minimum, double maximum) {
  m_motion.rateMultiplier = multiplier;
  m_motion.rateMinimum = minimum;
  m_motion.rateMaximum = maximum;
}

// Read by the run animation in updateRunStyle; walking keeps to the ordinary range even in that
// style.
void ElementEntity::setFastRateRange(double multiplier, double minimum, double maximum) {
  m_motion.fastMultiplier = multiplier;
  m_motion.fastMinimum = minimum;
  m_motion.fastMaximum = maximum;
}

// Both are speed ratios in widths per second. If the first is not below the second, updateRunStyle
// has no room for walking and goes straight from idle to run.
void ElementEntity::setRunThresholds(double first, double second) {
  m_motion.firstThreshold = first;
  m_motion.secondThreshold = second;
}

void ElementEntity::setWobbleDefaults(bool run, double idleThreshold, double runThreshold, double rate,
                                      double minimum, double maximum, double fastRate, double fastMinimum,
                                      double fastMaximum) {
  setRunStyle(run);
  setRunThresholds(idleThreshold, runThreshold);
  setAnimationRateRange(rate, minimum, maximum);
  setFastRateRange(fastRate, fastMinimum, fastMaximum);
}

// ---- Forwarding to the animation player ----

void ElementEntity::setSkeletonPose(SkeletonPose *pose) {
  // The entity takes ownership of the pose and lets go of the former one here. The player must be
  // given the new pointer straight away, since one it got earlier may now be dead. A null pose
  // makes updatePose return at once.
  m_pose.reset(pose);
  if (m_animationPlayer)
    m_animationPlayer->attachSkeleton(m_pose.get());
}

// Starts nothing: it reports the player's index, or -1 without a player.
int ElementEntity::playAnimation() const {
  return m_animationPlayer ? m_animationPlayer->getAnimIndex() : -1;
}

void ElementEntity::hasNoAnimationPlayer() {
  if (m_animationPlayer)
    m_animationPlayer->stop();
}

// Passes no blend time and no pose, unlike setAnimationBlend. chooseAnimations uses this form for
// its start animation.
void ElementEntity::setAnimationSpeed(int index, double rate, bool loop) {
  if (m_animationPlayer)
    m_animationPlayer->setAnim(index, static_cast<float>(rate), loop);
}

void ElementEntity::setAnimationBlend(int index, double rate, bool loop, double blendTime) {
  if (m_animationPlayer)
    m_animationPlayer->play(index, static_cast<float>(rate), loop, static_cast<float>(blendTime),
                            m_pose.get());
}

void ElementEntity::playAnimationBlended(int index, double rate, double startTime, bool loop) {
  if (m_animationPlayer)
    m_animationPlayer->initTrack(index, static_cast<float>(rate), static_cast<float>(startTime),
                                 loop);
}

bool ElementEntity::isAnimationPlaying() const {
  return m_animationPlayer && m_animationPlayer->isDone();
}

int ElementEntity::getCurrentAnimation() const {
  return m_animationPlayer ? m_animationPlayer->getCurrentAnim() : -1;
}

int ElementEntity::getQueuedAnimation() const {
  return m_animationPlayer ? m_animationPlayer->getPendingAnim() : -1;
}

// Gives an animation index, not a yes or no: the current one, else the queued one, else -1. Index
// 0 is idle, so compare the result with -1 and do not test it for truth.
int ElementEntity::isAnimationChanging() const {
  const int current = getCurrentAnimation();
  if (current != -1)
    return current;
  return getQueuedAnimation();
}

// Advances the player and reports nothing. updateAnimation calls it before any posing, so a pose
// shows the tracks as they stand after the step.
void ElementEntity::hasAnimationPlayer() {
  if (m_animationPlayer)
    m_animationPlayer->update();
}

// Poses without advancing: the player's clock has moved already, and a
// zero step would forget where the last frame's ground prints fell.
void ElementEntity::updateCellColours() {
  if (m_pose && m_animationPlayer)
    m_animationPlayer->applyToSkeleton(m_cellColours.get(), this);
}

// The forced path in updateAnimation uses this form, which passes zero where the timed path passes
// the period just ended.
void ElementEntity::updateWavyImage() { updateWavyImage(0.0); }

// ---- The animation clock ----

void ElementEntity::setAnimTime(float period) {
  // Element 0 counts down to the next posing, while element 1 keeps the full period for
  // updateAnimation to hand on later. Writing both restarts the countdown.
  m_flags.animationTimer[0] = period;
  m_flags.animationTimer[1] = period;
}

// The tracks advance every frame; posing, the costly part, waits for the
// countdown, which follows the entity's visibility.
void ElementEntity::updateAnimation(bool force) {
  // With a period of 0.1 and steps of 0.04 the countdown goes 0.06, 0.02, -0.02, so the third call
  // poses.
  m_flags.animationTimer[0] -= static_cast<float>(g_stepTime);
  hasAnimationPlayer();
  // A forced call poses at once but does not restart the countdown, so the next timed posing comes
  // no later than it would have.
  if (force) {
    updateCellColours();
    updateWavyImage();
    return;
  }
  // With neither a player nor a wavy image the countdown just goes on falling, so one that is
  // added later is posed on the first update after the period has run out.
  if ((!m_animationPlayer && !m_wavyImage) || m_flags.animationTimer[0] > 0.0f)
    return;
  updateCellColours();
  // The old period must be read before setAnimTime overwrites it with the next one. The new period
  // starts in full; time by which the countdown overshot zero is not carried over.
  updateWavyImage(m_flags.animationTimer[1]);
  setAnimTime(getAnimationRate());
}

// The animation is chosen before the clock moves, so a change of motion already counts in this
// frame's step.
void ElementEntity::updatePose() {
  if (!m_pose)
    return;
  updateSwimAnimation();
  updateAnimation(false);
}

// ---- Speed measures ----

double ElementEntity::getSpeedRatio() const {
  // An entity 50 wide with velocity (30, 40) has speed 50 and so a ratio of 1. The width divides
  // here and must not be zero.
  const Point2D v = getBodyVelocity();
  return std::sqrt(v.x * v.x + v.y * v.y) / getWidth();
}

// For behaviour class 0 only sideways motion counts, with its sign turned by the flip, so moving
// backwards is negative. The commanded ratio takes over when larger: width 40, speed -20 and a
// commanded 0.2 give max(-0.5, 0.2) = 0.2. Other classes use the plain speed in any direction.
double ElementEntity::getForwardRatio() const {
  if (getBehaviourClass() != 0)
    return getSpeedRatio();
  double vx = getBodyVelocity().x;
  if (getFlipY())
    vx = -vx;
  return std::max(vx / getWidth(), getCommandedMoveRatio());
}

double ElementEntity::getMovingRate(double ratio) const {
  return clampValue(ratio * m_motion.rateMultiplier, m_motion.rateMinimum, m_motion.rateMaximum);
}

// ---- The movement-animation styles ----

void ElementEntity::updateSwimStyle() {
  // Entities with a move-and-bite animation get their motion from updateSwimAnimation; choosing
  // here as well would set two animations against each other.
  if (m_moveBiteAnim || !m_animationPlayer)
    return;
  // The value updateSpin returns decides between rest and motion, not the raw ratio. The flying
  // and floating styles skip this step.
  const double r = updateSpin(getSpeedRatio());
  if (r < MOVING_RATIO)
    setAnimationBlend(ANIM_IDLE, m_motion.idleRate, true, 0.2);
  else
    setAnimationBlend(ANIM_SWIM, getMovingRate(r), true, 0.2);
}

void ElementEntity::updateFlyStyle() {
  if (m_moveBiteAnim || !m_animationPlayer)
    return;
  const double r = getSpeedRatio();
  if (r < MOVING_RATIO)
    setAnimationBlend(ANIM_IDLE, m_motion.idleRate, true, 0.3);
  else
    setAnimationBlend(ANIM_FLY, getMovingRate(r), true, 0.3);
}

// Water is tested before speed: with walkInWater set, an entity in water plays the swim animation
// at rate 1.0 even when it is at rest.
void ElementEntity::updateWalkStyle() {
  if (!m_animationPlayer)
    return;
  const double r = updateSpin(getForwardRatio());
  if (m_motion.walkInWater && isInWater())
    setAnimationBlend(ANIM_SWIM, 1.0, true, 0.2);
  else if (r < MOVING_RATIO)
    setAnimationBlend(ANIM_IDLE, m_motion.idleRate, true, 0.2);
  else
    setAnimationBlend(ANIM_WALK, getMovingRate(r), true, 0.2);
}

// With thresholds 0.2 and 1.5, a ratio of 0.1 idles, 0.2 already walks and 1.5 already runs. The
// rate may jump at the second threshold, because running uses its own multiplier and limits.
void ElementEntity::updateRunStyle() {
  if (!m_animationPlayer)
    return;
  const double r = updateSpin(getForwardRatio());
  if (r < m_motion.firstThreshold)
    setAnimationBlend(ANIM_IDLE, m_motion.idleRate, true, 0.2);
  else if (r < m_motion.secondThreshold)
    setAnimationBlend(ANIM_WALK, getMovingRate(r), true, 0.2);
  else
    setAnimationBlend(ANIM_RUN,
                      clampValue(r * m_motion.fastMultiplier, m_motion.fastMinimum,
                                 m_motion.fastMaximum),
                      true, 0.2);
}

// Rest ends at the first threshold here, not at MOVING_RATIO, and the second threshold is not
// used.
void ElementEntity::updateFloatStyle() {
  if (!m_animationPlayer)
    return;
  const double r = getSpeedRatio();
  if (r < m_motion.firstThreshold)
    setAnimationBlend(ANIM_IDLE, m_motion.idleRate, true, 0.3);
  else
    setAnimationBlend(ANIM_SWIM, getMovingRate(r), true, 0.3);
}

// ---- Move and bite ----

void ElementEntity::updateSwimAnimation() {
  // Comes before the return below, so a talking animation also advances in entities without a bite
  // animation.
  if (m_talkingAnim)
    m_talkingAnim->update();
  if (!m_moveBiteAnim)
    return;
  const bool under = isInWater();
  bool idle;
  // Idle is forced on a swimmer out of water, on a swimmer anywhere while swimHold is set, and on
  // a flyer under water. swimStyle is tested first, so flyStyle matters only without it. In the
  // remaining cases a non-zero mode of the bite animation means idle.
  if (m_motion.swimStyle && (!under || m_motion.swimHold))
    idle = true;
  else if (!m_motion.swimStyle && m_motion.flyStyle && under)
    idle = true;
  else
    idle = m_moveBiteAnim->getMode() != 0;
  const double r = updateSpin(getSpeedRatio());
  if (r < MOVING_RATIO || idle)
    m_moveBiteAnim->playIdle(static_cast<float>(m_motion.idleRate));
  else
    m_moveBiteAnim->playMove(static_cast<float>(getMovingRate(r)));
  updateBiteAnimation(updateWalkAnimation());
}

// Changes nothing: it returns the largest area among the current meals, or zero when there are
// none, which updateSwimAnimation passes on to the bite animation.
double ElementEntity::updateWalkAnimation() const {
  double area = 0.0;
  // Tracked meals are held weakly, so one that has been destroyed fails to lock and is skipped.
  for (const boost::weak_ptr<ElementEntity> &tracked : m_live.trackedMeals)
    if (const boost::shared_ptr<ElementEntity> meal = tracked.lock())
      area = std::max(area, meal->getArea());
  // A meal being eaten counts for the first half of its time only: with a duration of 0.4 it drops
  // out at progress 0.2. It counts with its starting area, so a change of size on the way does not
  // matter.
  for (const boost::shared_ptr<ElementEntity> &meal : m_live.eatenList)
    if (meal->m_eat.eatenProgress / meal->m_eat.eatenDuration < 0.5)
      area = std::max(area, meal->m_eat.eatenStartArea);
  return area;
}

void ElementEntity::updateAttackAnim() {
  if (m_attackAnim)
    m_attackAnim->update();
}

void ElementEntity::updateParticleEmit() {
  if (m_particleEmit)
    m_particleEmit->update();
}

// ---- The start animation for display outside play ----

void ElementEntity::chooseAnimations(bool useIdleRate) {
  // Speed plays no part here; the world and the definition name decide. useIdleRate replaces the
  // rate 1.0 of the moving animations, while entries that choose idle use the idle rate either
  // way.
  const double idle = m_motion.idleRate;
  const double R = useIdleRate ? idle : 1.0;
  const std::string &name = m_id.definitionName;
  int index = -1;
  double rate = R;
  // Names are tested in this order; the first match decides.
  switch (m_id.world) {
  case 0:
  case 2:
  case 4:
    index = ANIM_WALK;
    break;
  case 5:
    if (contains(name, "coin_"))
      index = ANIM_IDLE, rate = idle;
    else if (containsAny(name, {"clay_seagull_", "clay_pelican_"}))
      index = ANIM_FLY;
    else if (containsAny(name, {"clay_astronaut_", "clay_space_ship_", "clay_sun_",
                                "clay_star_yellow_", "clay_star_blue_", "clay_star_red_",
                                "clay_solar_flare_", "clay_cannon_", "clay_raft_pirate_"}))
      index = ANIM_IDLE, rate = idle;
    else if (contains(name, "clay_pirate_"))
      index = ANIM_WALK;
    else if (contains(name, "clay_octopus_"))
      index = ANIM_IDLE, rate = idle;
    else
      index = ANIM_SWIM;
    break;
  case 6:
    // The worm's own animation runs at 1.0 whatever useIdleRate says.
    if (contains(name, "clay_worm_"))
      index = ANIM_WORM, rate = 1.0;
    else if (containsAny(name, {"clay_blue_jay_", "clay_swallow_"}))
      index = ANIM_FLY;
    else if (containsAny(name,
                         {"clay_dragonfly_", "clay_dung_face_", "clay_yellow_fly_", "clay_sun_smile_"}))
      index = ANIM_IDLE, rate = idle;
    else
      index = ANIM_WALK;
    break;
  case 3:
    // The jet and glide names must come before the shorter names they contain: a name with
    // "goat_jet" also contains "goat_" and would walk instead of idling if the order were turned
    // round.
    if (containsAny(name, {"cowboy_", "farmer_"}))
      index = ANIM_WALK;
    else if (contains(name, "goat_jet"))
      index = ANIM_IDLE, rate = idle;
    else if (containsAny(name, {"goat_", "grain_mite_", "tractor_"}))
      index = ANIM_WALK;
    else if (containsAny(name, {"uf_chicken_glide_", "uf_chicken_jet"}))
      index = ANIM_IDLE, rate = idle;
    else if (contains(name, "uf_chicken_"))
      index = ANIM_WALK;
    else if (contains(name, "uf_cow_jet"))
      index = ANIM_IDLE, rate = idle;
    else if (contains(name, "uf_cow_"))
      index = ANIM_WALK;
    else if (contains(name, "uf_pig_jet"))
      index = ANIM_IDLE, rate = idle;
    else if (contains(name, "uf_pig_"))
      index = ANIM_WALK;
    else if (containsAny(name, {"crow_", "golden_eagle_"}))
      index = ANIM_FLY;
    else if (contains(name, "weevil_larva_"))
      index = ANIM_WALK;
    else
      index = ANIM_IDLE, rate = idle;
    break;
  case 1:
    if (containsAny(name, {"griffin_", "siren_", "at_airship_"}))
      index = ANIM_FLY;
    else if (contains(name, "centaur_"))
      index = ANIM_WALK;
    else if (containsAny(name, {"flying_fish_", "mech_gull_"}))
      index = ANIM_FLY;
    else if (contains(name, "soldier_"))
      index = ANIM_WALK;
    else
      index = ANIM_SWIM;
    break;
  // Leaving here keeps the index -1 from reaching the player, which goes on with what it had.
  default:
    return;
  }
  setAnimationSpeed(index, rate, true);
}
