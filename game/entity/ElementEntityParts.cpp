/*
 * Makes and keeps the optional parts of an entity, such as emitters, timers, eyes, the skeleton
 * with its pose, and the variables of its controllers. A create method replaces the part made
 * before and returns a plain pointer that stays the entity's, so callers must not delete it or use
 * it after the next create call. Eyes are filled by kind from a table written out in code. A
 * skeleton has to be set before a pose can be made from it.
 */
#include "entity/ElementEntity.h"

#include <cmath>
#include <initializer_list>

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/EntityController.h"
#include "entity/water/AirBubbleEmitter.h"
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

EntityParticleEmit *ElementEntity::createParticleEmit(int kind) {
  m_particleEmit.reset(new EntityParticleEmit());
  m_particleEmit->setEntity(this);
  // The kind goes straight to setDisabled, so it decides what is switched off in the new emitter.
  m_particleEmit->setDisabled(kind);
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

// An image without a picture is dropped, so getImageFrame and the tick find no wavy image rather
// than one with nothing to draw. The earlier wavy image goes in that case too.
void ElementEntity::setWavyImage(std::unique_ptr<WavyImage> image) {
  // Its picture lookup has logged the missing name once already.
  if (image && !image->getMipSet())
    image.reset();
  m_wavyImage.reset(image.release());
}

// The old skeleton is deleted only if this entity owns it and another pointer comes in; setting
// the same one again must not free what is about to be stored. The pose is left as it is, and
// createSkeletonPose makes one for the new skeleton.
void ElementEntity::setSkeleton(Skeleton *skeleton, bool ownsSkeleton) {
  if (m_ownsSkeleton && m_skeleton != skeleton)
    delete m_skeleton;
  m_skeleton = skeleton;
  // A null skeleton is never marked as owned, whatever the caller passed.
  m_ownsSkeleton = ownsSkeleton && skeleton;
  if (!m_animationPlayer)
    m_animationPlayer.reset(new AnimationBlendPlayer());
}

// Without a skeleton this does nothing, and a pose made earlier stays.
void ElementEntity::createSkeletonPose() {
  if (!m_skeleton)
    return;
  m_pose.reset(new SkeletonPose(m_skeleton));
  if (!m_animationPlayer)
    m_animationPlayer.reset(new AnimationBlendPlayer());
  // The player is given a plain pointer to the pose, and the reset above has just replaced the
  // pose it knew, so it must be attached again each time.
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

namespace {

// The eight points (r, 0), (d, d), (0, r), ... round the eye.
void addOctagon(EntityEyeball &eye, double r, double d) {
  // Both uses have d close to r divided by the square root of 2, which makes the octagon nearly
  // regular: with 245 and 175 the diagonal corners lie about 247 from the middle.
  const double points[8][2] = {{r, 0}, {d, d}, {0, r}, {-d, d}, {-r, 0}, {-d, -d}, {0, -r}, {d, -d}};
  for (const auto &p : points)
    eye.addLimitPoint(p[0], p[1]);
}

// Twenty points at 18 degree steps from angle 0.
void addEllipse(EntityEyeball &eye, double a, double b) {
  // With a = 30 and b = 80, i = 5 is 90 degrees and gives the point (0, 80).
  for (int i = 0; i < 20; ++i) {
    const double t = i * 18.0 * 3.14159265358979323846 / 180.0;
    eye.addLimitPoint(a * std::cos(t), b * std::sin(t));
  }
}

// A circle of radius 70 with a dent over seven of its twenty points; the
// right eye's dent is the left one turned a quarter turn, (x, y) to (y, -x).
void addHippoOutline(EntityEyeball &eye, bool right) {
  static const double dent[7][2] = {{-66.5, 0},
                                    {-59.9165604, -19.468071},
                                    {-48.1365115, -34.9732228},
                                    {-32.9159744, -45.304952},
                                    {-18.3865115, -56.5878626},
                                    {0, -63},
                                    {20.5496305, -63.2452582}};
  // The dent takes indices 10 to 16 on the left eye and 5 to 11 on the right. At index 10, 180
  // degrees, the left eye gets (-66.5, 0) where the circle has (-70, 0); the same entry turned
  // becomes (0, 66.5) at index 5, which is 90 degrees.
  const int dentStart = right ? 5 : 10;
  for (int i = 0; i < 20; ++i) {
    const int k = i - dentStart;
    if (k >= 0 && k < 7) {
      if (right)
        eye.addLimitPoint(dent[k][1], -dent[k][0]);
      else
        eye.addLimitPoint(dent[k][0], dent[k][1]);
      continue;
    }
    const double t = i * 18.0 * 3.14159265358979323846 / 180.0;
    eye.addLimitPoint(70.0 * std::cos(t), 70.0 * std::sin(t));
  }
}

void addPoints(EntityEyeball &eye, const double (*points)[2], int count) {
  for (int i = 0; i < count; ++i)
    eye.addLimitPoint(points[i][0], points[i][1]);
}

// Radii go to frames 0, 1, 2 and so on in list order, so {40, 50, 60, 70, 80} gives frame 2 a
// radius of 60.
void setFrameRadii(EntityEyeball &eye, std::initializer_list<double> radii) {
  int index = 0;
  for (double r : radii)
    eye.setFrameRadius(r, index++);
}

// The table's pupil and eye offsets of (0, 0) and (1, 1): the pupil picture
// sits on the pupil centre by its origin. The eye has no offset of its own,
// and taking (1, 1) as the pupil's size would draw it a pixel wide.
void setOffsets(EntityEyeball &eye) { eye.setPupilAnchor(0.0, 0.0); }

// Fills the eye from the table; false for a kind outside it. The eye keeps
// no second bone and no layer of its own: the dragon's "dragon_head", the
// hippo nose overlay's "hippo_nose" and the hippo eyes' layer 1 have no
// place in it and are left out.
bool configureEye(EntityEyeball &eye, int kind) {
  // Nine points round each eye, starting on the positive x axis. Several of them differ between
  // the two eyes, so neither table can stand for both.
  static const double dragonLeft[9][2] = {{125, 0},   {85, 95},    {20, 120},   {-85, 131}, {-115, 80},
                                          {-130, 0},  {-80, -100}, {10, -154},  {90, -97}};
  static const double dragonRight[9][2] = {{125, 0},  {85, 95},    {20, 145},   {-75, 110}, {-105, 75},
                                           {-130, 0}, {-95, -130}, {10, -130},  {86, -97}};
  switch (kind) {
  case 18:
  case 19:
    eye.setBoneName(kind == 18 ? "eye_left" : "eye_right");
    eye.setPupilImage(kind == 18 ? "clay_goo_pupil_1" : "clay_goo_pupil_2");
    addOctagon(eye, 245, 175);
    // Each kind calls finishLimitPoints once its last limit point is in; keep that order when
    // adding a kind.
    eye.finishLimitPoints();
    eye.setPupilRadius(66);
    setOffsets(eye);
    return true;
  case 20:
  case 21: {
    const bool left = kind == 20;
    eye.setBoneName(left ? "eyeball_left" : "eyeball_right");
    eye.setClosedLidImage(left ? "dragon_eyeleftclosed" : "dragon_eyerightclosed");
    eye.setHalfLidImage(left ? "dragon_eyelefthalf" : "dragon_eyerighthalf");
    eye.setPupilImage("dragon_pupil");
    addPoints(eye, left ? dragonLeft : dragonRight, 9);
    eye.finishLimitPoints();
    // These kinds have a pupil radius for each of five frames, where kinds 18 and 19 have a single
    // one.
    setFrameRadii(eye, {40, 50, 60, 70, 80});
    setOffsets(eye);
    return true;
  }
  case 22:
  case 23: {
    const bool left = kind == 22;
    eye.setBoneName(left ? "eyeball_left" : "eyeball_right");
    eye.setBackImage(left ? "hippo_left_eye" : "hippo_right_eye");
    eye.setClosedLidImage(left ? "hippo_left_eye_close" : "hippo_right_eye_close");
    eye.setPupilImage(left ? "hippo_left_pupil" : "hippo_right_pupil");
    addHippoOutline(eye, !left);
    eye.finishLimitPoints();
    setFrameRadii(eye, {40, 40, 40, 40, 40});
    return true;
  }
  case 24:
  case 25:
    eye.setBoneName(kind == 24 ? "overlay_1" : "overlay_3");
    eye.setPupilImage(kind == 24 ? "hippo_overlay_1" : "hippo_overlay_3");
    // A point this far off lies in almost the same direction from nearby places, so that direction
    // hardly changes while the entity moves.
    eye.setLookTarget(true, Point2D(-10000, -10000));
    if (kind == 24) {
      addEllipse(eye, 30, 80);
    } else {
      addEllipse(eye, 300, 200);
    }
    eye.finishLimitPoints();
    return true;
  case 26:
    eye.setBoneName("eyeball");
    eye.setFrontImage("");
    eye.setPupilImage("cetus_pupil");
    eye.setClosedLidImage("cetus_eye_blink");
    addOctagon(eye, 49, 35);
    eye.finishLimitPoints();
    setFrameRadii(eye, {15, 25, 30, 35, 40});
    return true;
  default:
    return false;
  }
}

} // namespace

// An eye is added for an unknown kind too, just without settings from the table, so the number of
// eyes grows with each call. The look is reset only for a configured eye, after its limits and
// radii are in place.
void ElementEntity::setupEyes(int kind) {
  EntityEyeball *eye = new EntityEyeball();
  if (configureEye(*eye, kind))
    eye->resetLook();
  addEyeball(eye);
}

// An index out of range gives null, so callers can probe for an eye; they must test the result.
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

// There is no test for duplicates: a meal added twice is in the list twice.
void ElementEntity::addTracked(const boost::shared_ptr<ElementEntity> &meal) {
  m_live.trackedMeals.push_back(meal);
}

void ElementEntity::clearTrackedList() { m_live.trackedMeals.clear(); }

// The new variables replace the earlier ones, and null clears them. The four kinds have a slot
// each, so setting one leaves the other three alone.
void ElementEntity::setMoveDirectionVars(ContVarMoveDirection *vars) {
  m_contVars.moveDirection.reset(vars);
}

void ElementEntity::setPathFollowVars(ContVarPathFollow *vars) { m_contVars.pathFollow.reset(vars); }

void ElementEntity::setPointListVars(ContVarPointList *vars) { m_contVars.pointList.reset(vars); }

void ElementEntity::setRandomAreaVars(ContVarRandomArea *vars) { m_contVars.randomArea.reset(vars); }
