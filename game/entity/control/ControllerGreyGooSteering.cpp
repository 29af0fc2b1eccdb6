/*
 * Turns a player's directions or touches into a velocity change and hands it to the physics body
 * as a force. Steering first looks for a meal ahead, then takes either the touch path or the
 * device path; both get force and top speed from the same thrust calculation, weaken them above
 * the water surface and end in the same force step. World y grows downwards while angles are
 * measured with y flipped, so a negative y means up throughout. Touch state stays in the members
 * between calls, which lets a released touch go on steering for a while. The splash trail at the
 * end is separate and reads only the body's motion, size and kind.
 */
#include "entity/control/ControllerGreyGoo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Options.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityTrail.h"
#include "graphics/ViewTransform.h"
#include "input/Input.h"
#include "maths/Geometry.h"
#include "world/Camera.h"
#include "entity/PlayServices.h"
#include "world/SubLevelGlobals.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "entity/water/SplashParticles.h"
#include "entity/water/WaterAreaList.h"
#include "data/RandomNumbers.h"
#include "shell/Manager.h"

#include <box2d/box2d.h>

namespace {

// Factor from the velocities used here to those of the physics body; it enters only where the
// force is built.
const double PHYSICS_SCALE = 0.03;
const double TURN_STRENGTH = 4000.0;
const double TURN_DAMPING = 2000.0;
const int VIEW_SIDE_WATER = 1;
const int VIEW_TOP_DOWN = 2;
// A smaller velocity change than this (squared) counts as resting.
const double REST_CHANGE = 0.01;
// Seconds without a notable velocity change before the entity is flagged as resting.
const double RESTING_AFTER = 0.5;

double lengthOf(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

double clampUnit(double v) { return std::min(1.0, std::max(0.0, v)); }
// The y is negated because world y points down: (0, -1) gives 90 degrees, so positive angles turn
// upwards on screen.
double angleOf(const Point2D &p) { return atan2Degrees(-p.y, p.x); }
double clamp01(double x) { return std::min(std::max(x, 0.0), 1.0); }

Point2D scaled(const Point2D &p, double f) { return Point2D(p.x * f, p.y * f); }

// Shortens the vector to the limit and keeps its direction; shorter ones pass unchanged. The
// second test avoids dividing by zero if the limit were negative.
Point2D capped(Point2D p, double limit) {
  const double length = lengthOf(p);
  if (length > limit && length > 0.0)
    p = scaled(p, limit / length);
  return p;
}

Point2D unit(Point2D p) {
  p.normalize();
  return p;
}

// The ramp after a sub-level change: (T, B) by the scale ratio between the
// two sub-levels, gentler on the remembered sub-level of a resumed run.
void rampTable(double ratio, bool remembered, double &duration, double &base) {
  struct Row {
    double above;
    double t, b, rt, rb;
  } const rows[] = {{8.0, 1.0, 0.15, 0.5, 0.5}, {6.0, 0.7, 0.25, 0.3, 0.6}, {4.0, 0.5, 0.4, 0.2, 0.7}};
  // The first match wins, so the rows must stay sorted from the largest ratio down. The test is
  // strict: a ratio of exactly 8 takes the 6.0 row, and one of 4 or less falls through to the
  // defaults below.
  for (const Row &row : rows)
    if (ratio > row.above) {
      duration = remembered ? row.rt : row.t;
      base = remembered ? row.rb : row.b;
      return;
    }
  duration = remembered ? 0.1 : 0.3;
  base = remembered ? 0.8 : 0.6;
}

} // namespace

// The controller's own world comes first, then the level of its entity, and the global value only
// when neither exists.
int ControllerGreyGoo::viewType() const {
  const ElementEntity *owner = getEntity();
  const Level *level = getWorld() ? getWorld() : (owner ? owner->getLevel() : nullptr);
  return level ? level->getViewType() : SubLevelGlobals::getViewType();
}

bool ControllerGreyGoo::airControlAllowed() const {
  const PlayServices *screen = PlayServices::get();
  return screen && screen->isAirControlAllowed();
}

// Without an owner the size is 0, which yields the lowest force and speed rather than an error.
void ControllerGreyGoo::computeThrust(double &force, double &speed) const {
  const ElementEntity *owner = getEntity();
  double r = owner ? std::sqrt(owner->getArea()) : 0.0;
  const PlayServices *screen = PlayServices::get();
  // Two players share the smaller one's pace, so neither leaves the other's
  // view behind.
  if (screen && screen->getPlayerEntityCount() > 1) {
    for (int i = 0; i < screen->getPlayerEntityCount(); ++i) {
      const boost::shared_ptr<ElementEntity> player = screen->getPlayer(i);
      if (player && !player->hasLeftPlay())
        r = std::min(r, std::sqrt(player->getArea()));
    }
  }
  // Linear between sizes 20 and 97. An area of 3422.25 has a root of 58.5, so k is 0.5, the force
  // 12500 and the speed 625.
  const double k = clamp01((r - 20.0) / 77.0);
  force = 10000.0 + 5000.0 * k;
  speed = 500.0 + 250.0 * k;

  MultiLevel *multiLevel = screen ? screen->getMultiLevel() : nullptr;
  const Level *current = multiLevel ? multiLevel->getCurrentLevel() : nullptr;
  const Level *previous = multiLevel ? multiLevel->getPreviousLevel() : nullptr;
  // The ramp needs both sub-levels; before any change there is no previous one and the full thrust
  // stands.
  if (current && previous) {
    double duration = 0.3, base = 0.6;
    rampTable(current->getScale() / previous->getScale(),
              multiLevel->getCurrentLevelIndex() == multiLevel->getRememberedLevelIndex(),
              duration, base);
    const double t = multiLevel->getTransitionTime();
    // Starts at base and reaches 1 after duration. For a ratio of 7 on a sub-level that is not the
    // remembered one, duration is 0.7 and base 0.25, so at t = 0.35 the ramp is 0.5 * 0.75 + 0.25
    // = 0.625.
    const double ramp = clamp01(t / duration * (1.0 - base) + base);
    force *= ramp;
    speed *= ramp;
  }
}

void ControllerGreyGoo::steer() {
  trackEntityAhead();
  if (Options::getInstance()->getEffectiveControlMethod() == CONTROL_TOUCH) {
    PGUI::Input *in = PGUI::Input::getInstance();
    const PlayServices *screen = PlayServices::get();
    const bool pauseHeld = screen && screen->isPauseButtonHeld();
    // Holding the pause button counts as no press, so that touch sets no new destination, yet the
    // touch steering still runs and carries on an earlier one.
    const bool pressed = (in->isLeftButtonDown() || in->isMiddleButtonDown()) && !pauseHeld;
    steerByTouch(pressed, in->getMouseX(), in->getMouseY());
  } else {
    steerByInput();
  }
}

void ControllerGreyGoo::trackEntityAhead() {
  ElementEntity *owner = getEntity();
  Level *level = owner ? owner->getLevel() : nullptr;
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  if (!engine)
    return;
  // What the mouth meets in the next 0.2 s.
  boost::shared_ptr<ElementEntity> meal;
  EntitySearches::intersecFutureLargestEdible(*engine, this, 0.2, 1.0, meal);
  // The old list goes even when nothing was found, otherwise the entity would keep tracking a meal
  // it has already passed.
  owner->clearTrackedList();
  if (meal)
    owner->addTracked(meal);
}

void ControllerGreyGoo::limitUpwardInput(Point2D &want) {
  const ElementEntity *owner = getEntity();
  if (owner && owner->isLayerActive() && owner->getWaterTime() < 0.1 && want.y < 0.0)
    want.y = 0.0;
}

void ControllerGreyGoo::applySurfaceLimits(double &xFactor, double &yFactor, double &speed) {
  const ElementEntity *owner = getEntity();
  if (!owner || viewType() != VIEW_SIDE_WATER || owner->isLayerActive())
    return;
  // With air control only the vertical push is removed; the sideways push and the top speed stay
  // whole.
  if (airControlAllowed()) {
    yFactor = 0.0;
    return;
  }
  // Height above the surface, positive in the air. At or below the surface nothing is limited.
  double h = -owner->getDepthBelowWater();
  if (h <= 0.0)
    return;
  h = std::min(h, 100000.0);
  const double d = 0.2 * std::sqrt(owner->getArea());
  // Fades from 1 at the surface to 0.1 at height d, which is a fifth of the body size. For an area
  // of 10000, d is 20, and at height 10 the factor is 0.5 * 0.9 + 0.1 = 0.55.
  const double g = clamp01(1.0 - h / d) * 0.9 + 0.1;
  xFactor *= g;
  yFactor *= g;
  speed *= g;
  // Positive y velocity means falling: up to height d such a body gets no vertical push.
  if (owner->getBodyVelocity().y > 0.0)
    yFactor = 0.0;
  // Continues from the 0.1 reached at d and fades to 0 at 2d. With d = 20, a height of 30 leaves
  // 0.05.
  if (h > d)
    yFactor = clamp01(1.0 - (h - d) / d) * 0.1;
}

Point2D ControllerGreyGoo::applyDrag(const Point2D &velocity, double targetSpeed) {
  const ElementEntity *owner = getEntity();
  const int view = viewType();
  // Side-view water levels have no drag from here unless the level forces it, and then only while
  // the owner's layer is active.
  if (view == VIEW_SIDE_WATER) {
    const Level *level = owner ? owner->getLevel() : nullptr;
    const bool forced = level && level->getForceWaterLevelDrag();
    if (!(forced && owner->isLayerActive()))
      return velocity;
  }
  if (lengthOf(velocity) <= targetSpeed)
    return velocity;
  // Share of the body's velocity removed per second. With k = 4 and a step of 0.01, a speed of 500
  // drops to 480. The result isn't held at the target speed, so one step may go slightly below it.
  double k = view == VIEW_TOP_DOWN ? 4.0 : 3.0;
  // A flick glides: the drag starts light and returns over the flick.
  if (m_flickActive)
    k = (k - 0.1) * clamp01(m_flickTime / m_flickDuration) + 0.1;
  const Point2D body = owner ? owner->getBodyVelocity() : velocity;
  return Point2D(velocity.x - k * g_stepTime * body.x, velocity.y - k * g_stepTime * body.y);
}

Point2D ControllerGreyGoo::turnPush(const Point2D &push, const Point2D &base) const {
  const double a = angleOf(push);
  const double d = wrapAngleDifference(pushAngleAwayFrom(a, angleOf(base)), a);
  Point2D turned = push;
  // Only a quarter of the difference is applied: if the pushed-away angle lies 40 degrees off, the
  // push turns by 10.
  turned.setAngle(a + 0.25 * d);
  return turned;
}

void ControllerGreyGoo::applyVelocityChange(const Point2D &velocity, const Point2D &newVelocity) {
  ElementEntity *owner = getEntity();
  const Point2D dv(newVelocity.x - velocity.x, newVelocity.y - velocity.y);
  // The threshold is compared with the squared length, so changes up to 0.1 in length are dropped
  // and no force is sent for them.
  if (dv.x * dv.x + dv.y * dv.y > REST_CHANGE) {
    m_restTime = 0.0;
    b2Body *body = owner ? owner->getBody() : nullptr;
    // Through the force tally, so a body rebuilt before the step keeps it;
    // only a dynamic body takes it.
    if (body && body->GetType() == b2_dynamicBody && g_stepTime > 0.0) {
      // Force = mass * change / step, so that the next step of the same length produces just this
      // change. With mass 2, step 0.01 and a change of 100, the force is 600, which gives the body
      // 600 * 0.01 / 2 = 3, that is 100 * 0.03.
      const double f = body->GetMass() / g_stepTime * PHYSICS_SCALE;
      BodyOwner::applyForceToCenter(
          body, b2Vec2(static_cast<float>(dv.x * f), static_cast<float>(dv.y * f)), true);
    }
  } else {
    m_restTime += Timer::getInstance()->getClampedDeltaT();
  }
  // Runs in both cases, so one notable change clears the flag at once while setting it takes the
  // whole waiting time.
  if (owner)
    owner->setSwimInWaterFlag(m_restTime > RESTING_AFTER);
}

// The caller must ensure an owner, a velocity above zero and a positive speed, since all of them
// are used or divided by unchecked.
Point2D ControllerGreyGoo::pullTowardsEdible(const Point2D &want, double speed) const {
  const ElementEntity *owner = getEntity();
  Level *level = owner->getLevel();
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  const Point2D velocity = owner->getBodyVelocity();
  const double v = lengthOf(velocity);
  if (!engine)
    return want;

  const double heading = angleOf(velocity);
  // Unit vectors along and across the motion, with the sine negated for the downward y. Candidates
  // are judged in this frame.
  const Point2D along(std::cos(heading * 0.017453292519943295),
                      -std::sin(heading * 0.017453292519943295));
  const Point2D across(-along.y, along.x);
  const Point2D here = owner->getSteeringPosition();
  const double area = owner->getArea();
  const double scaleAttraction = level->getScaleAttraction();

  std::vector<ElementEntity *> candidates;
  EntitySearches::collectEntitiesNear(*engine, here, std::sqrt(area) + 100.0, area, candidates);
  bool found = false;
  double bestScore = 0.0;
  Point2D pull;
  for (ElementEntity *c : candidates) {
    if (c == owner || c->getEmitter() || !canAffect(*c))
      continue;
    const Point2D offset(c->getPosition().x - here.x, c->getPosition().y - here.y);
    const double lx = offset.x * along.x + offset.y * along.y;
    const double ly = offset.x * across.x + offset.y * across.y;
    // Seconds until the player draws level with the candidate at its present speed; zero or less
    // means beside or behind it, which rules it out.
    const double w = lx / v;
    if (w <= 0.0)
      continue;
    const double s1 = clamp01(1.0 - w);
    const double s2 = clamp01(1.0 - std::fabs(ly) / (0.666 * v));
    // Relative size: 0 at 2% of the player's area and 1 at equal area. The check below then drops
    // candidates under about 4%.
    const double s3 = clamp01((c->getArea() / area - 0.02) / 0.98);
    if (s3 <= 0.02)
      continue;
    // Weighted mean within 0 to 1, where size counts double and sideways distance half. With all
    // three at 0.5 the score is (0.25 + 0.5 + 1) / 3.5 = 0.5.
    const double score = (0.5 * s2 + s1 + 2.0 * s3) / 3.5;
    if (score <= bestScore || c->getPointMult() <= 0.0 ||
        std::fabs(wrapAngleDifference(angleOf(offset), heading)) > 30.0)
      continue;
    found = true;
    bestScore = score;
    const double sign = ly < 0.0 ? -1.0 : 1.0;
    double l = sign * 0.666 * lengthOf(want) * speed * g_stepTime * 2.0;
    // The sideways shift may not exceed the candidate's own sideways distance, so the pull doesn't
    // carry the player across its line. When this limit isn't hit, p comes to about half the input
    // length times the level's attraction.
    l = std::min(std::max(l, -std::fabs(ly)), std::fabs(ly));
    const double p = l / (2.0 * g_stepTime) / speed * 0.75 * scaleAttraction;
    pull = Point2D(0.0, p);
    pull.rotate(heading);
    // A candidate whose layer is inactive attracts sideways only.
    if (!c->isLayerActive())
      pull.y = 0.0;
  }
  if (!found || lengthOf(want) <= 0.01)
    return want;
  // Dividing by the pull's length plus 1 keeps the blend from growing with the pull: an input of
  // (1, 0) and a pull of (0, 0.5) give about (0.67, 0.33).
  const double n = lengthOf(pull) + 1.0;
  return capped(Point2D((pull.x + want.x) / n, (pull.y + want.y) / n), m_maxInputLength);
}

void ControllerGreyGoo::steerByInput() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  double force = 0.0, speed = 0.0;
  computeThrust(force, speed);
  const Point2D input = readInput();
  const PlayServices *screen = PlayServices::get();

  // Comparing with the previous boost state plays the sound once at the start of a boost, not on
  // each update while it lasts.
  if (m_boosting && !m_wasBoosting && owner->isInWater() && lengthOf(input) > 0.5 && screen &&
      !screen->isWaterButNowInSpace()) {
    if (SoundEffect *sound = SoundEffectSystem::getInstance()->findSound("waterspeed"))
      sound->play(0.37f, 0.0f);
  }

  // The raw input is kept beside the adjusted copy, because turning below follows the raw
  // direction: the pull towards food bends the push but not the facing.
  Point2D want = input;
  // Mouse input can already reach the maximum length by itself; the other devices stop at 1 and
  // need the boost to go beyond.
  if (m_boosting && !m_mouseWon)
    want = scaled(input, m_maxInputLength);
  // Must come before the upward limit, so that a strong push upwards counts even when that limit
  // then cancels it.
  if (lengthOf(want) > 1.01)
    m_timeSinceStrongInput = 0.0;
  limitUpwardInput(want);

  const Point2D velocity = owner->getBodyVelocity();
  if (Options::getInstance()->getAllowAttractToEdible()) {
    const int method = Options::getInstance()->getEffectiveControlMethod();
    double limit = 8000.0;
    if (method == CONTROL_MOUSEKEYBOARD && (m_mouseWon || m_padWon))
      limit = 1000.0;
    else if (method == CONTROL_PHYSICALJOYSTICK)
      limit = 2500.0;
    // The velocity test also protects the pull, which divides by the speed.
    if (owner->getArea() < limit && lengthOf(want) > 0.01 && lengthOf(velocity) > 0.001)
      want = pullTowardsEdible(want, speed);
  }

  // Turning.
  const double wantLength = lengthOf(want);
  const double speedNow = lengthOf(velocity);
  // Under mouse control a turn past the flip threshold needs an input of at least 0.9, so a slight
  // mouse offset to the other side doesn't turn the creature round. When refused, it faces along
  // its motion instead.
  bool mayTurn = true;
  if (m_mouseWon && wantLength > 0.00001 &&
      std::fabs(wrapAngleDifference(angleOf(want), owner->getAngle())) > owner->getFlipThreshold())
    mayTurn = wantLength >= 0.9;
  if (owner->isLayerActive() || airControlAllowed()) {
    if (mayTurn && wantLength > 0.1)
      owner->turnTowardsAngle(angleOf(input), TURN_STRENGTH, TURN_DAMPING);
    else if (speedNow > 0.1)
      owner->turnTowardsAngle(angleOf(velocity), TURN_STRENGTH, TURN_DAMPING);
  } else if (speedNow > 0.1) {
    // In the air without air control the facing follows the flight. Only with input and below half
    // a body size above the surface does it take the middle between input and flight direction.
    const double height = -owner->getDepthBelowWater();
    if (wantLength <= 0.1 || height >= 0.5 * std::sqrt(owner->getArea())) {
      owner->turnTowardsAngle(angleOf(velocity), TURN_STRENGTH, TURN_DAMPING);
    } else {
      const Point2D a = unit(input), b = unit(velocity);
      owner->turnTowardsAngle(angleOf(Point2D(a.x + b.x, a.y + b.y)), TURN_STRENGTH,
                              TURN_DAMPING);
    }
  }

  // The push.
  double xFactor = 1.0, yFactor = 1.0;
  // Must run before the target speed is worked out, because it lowers the top speed as well as the
  // push factors.
  applySurfaceLimits(xFactor, yFactor, speed);
  Point2D out = scaled(want, force);
  out.x *= xFactor;
  out.y *= yFactor;

  Point2D newVelocity;
  if (lengthOf(out) > 1.0) {
    // The mouse's target speed grows slower than its input.
    const double u = (m_mouseWon ? 2.0 * std::sqrt(wantLength / 2.0) : wantLength) * speed;
    // The cap is never below the present speed, so a body faster than its target loses speed
    // through drag and not through a sudden cut.
    const double cap = std::max(u, speedNow);
    const Point2D base = applyDrag(velocity, u);
    if (owner->isLayerActive())
      out = turnPush(out, base);
    newVelocity = capped(Point2D(base.x + out.x * g_stepTime, base.y + out.y * g_stepTime), cap);
  } else {
    // Without a useful push the target speed is 0, so any motion is subject to drag where the view
    // allows it.
    newVelocity = applyDrag(velocity, 0.0);
  }
  applyVelocityChange(velocity, newVelocity);
}

// ---- Touch control ----

void ControllerGreyGoo::steerByTouch(bool pressed, int pointerX, int pointerY) {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  // Counts the time since the last pressed update; a press sets it back to 0 below, and both touch
  // modes give up by it.
  m_timeSinceTouch += Timer::getInstance()->getClampedDeltaT();
  PlayServices *screen = PlayServices::get();
  const bool sideWater = viewType() == VIEW_SIDE_WATER;
  const double depth = owner->getDepthBelowWater();
  const Point2D here = owner->getSteeringPosition();

  // The view of this player's camera maps the pointer into the level.
  ViewTransform view;
  bool haveView = false;
  if (screen && screen->getCameraCount() > 0) {
    // An owner not in the player list gives a negative index and uses the first camera.
    const int index = std::max(screen->getPlayerIndex(owner), 0);
    if (const Camera *camera = screen->getCamera(index)) {
      Options *options = Options::getInstance();
      setFromCamera(view, *camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                    options->getActiveHeight(), false, ViewParams());
      haveView = true;
    }
  }

  if (pressed) {
    m_touchPoint = haveView ? Point2D(view.screenToWorldX(pointerX), view.screenToWorldY(pointerY))
                            : Point2D(pointerX, pointerY);
    boost::shared_ptr<ElementEntity> chased;
    if (Level *level = owner->getLevel()) {
      if (ElementEngine *engine = level->getElementEngine()) {
        // The second search runs only when the first finds nothing. An edible entity near the
        // touch starts a chase; otherwise, or with air control, the touched point itself becomes
        // the destination.
        chased = EntitySearches::findNearestEdibleEntity(*engine, this, m_touchPoint, 60.0, 20.0);
        if (!chased)
          chased = EntitySearches::findNearestEdibleEntity(*engine, this, m_touchPoint, 30.0, 80.0);
      }
    }
    if (!chased || airControlAllowed()) {
      m_touchMode = 0;
      m_goToActive = true;
      m_touchStart = here;
    } else {
      m_touchMode = 1;
      m_hasTouchTarget = true;
      m_touchTarget = chased;
    }
    // The two flags record one leap: first in the water, then out of it. They restart on each
    // pressed update and advance only after release.
    m_touchInWater = owner->isLayerActive();
    m_touchLeftWater = false;
    m_timeSinceTouch = 0.0;
    // A press made while rising through the air, or more than 100 above the surface, counts as a
    // leap already under way, so the conditions for falling back into the water apply at once.
    if (sideWater && depth <= 0.0 && (owner->getBodyVelocity().y < 0.0 || -depth > 100.0)) {
      m_touchInWater = true;
      m_touchLeftWater = true;
    }
  } else {
    if (owner->isLayerActive())
      m_touchInWater = true;
    if (m_touchInWater && !owner->isLayerActive())
      m_touchLeftWater = true;
  }

  if (m_touchMode == 1) {
    // The shared pointer keeps the target alive, but it may have left play or be in another's
    // mouth, so its state is tested each time.
    bool follow = m_hasTouchTarget && m_touchTarget && !m_touchTarget->hasLeftPlay() &&
                  !m_touchTarget->isBeingEaten();
    if (follow && haveView) {
      const Point2D p = m_touchTarget->getPosition();
      const double margin = 1.5 * std::max(m_touchTarget->getRadius(), owner->getRadius());
      if (p.x < view.getLeft() - margin || p.x > view.getRight() + margin ||
          p.y < view.getTop() - margin || p.y > view.getBottom() + margin)
        follow = false;
    }
    // A target out of the water is given up once the player has leapt and is back in, and any
    // target 1.5 seconds after the last press.
    follow = follow && (m_touchTarget->isLayerActive() || !m_touchLeftWater ||
                        !owner->isLayerActive()) &&
             m_timeSinceTouch <= 1.5;
    if (follow) {
      steerTowardsPoint(m_touchTarget->getPosition(), m_touchTarget->getBodyVelocity(), true);
    } else {
      // The mode stays 1 with no target, so later updates only brake until a new press.
      m_touchTarget.reset();
      m_hasTouchTarget = false;
      steerTowardsPoint(m_touchPoint, Point2D(), false);
    }
    return;
  }

  if (m_goToActive) {
    // The touched point's depth below the surface over the player.
    const double pointDepth = m_touchPoint.y - (here.y - depth);
    const bool pointAbove = sideWater && pointDepth < 0.0;
    const Point2D fromStart(m_touchPoint.x - m_touchStart.x, m_touchPoint.y - m_touchStart.y);
    const Point2D fromHere(m_touchPoint.x - here.x, m_touchPoint.y - here.y);
    const double lineLength = lengthOf(fromStart);
    const Point2D moved(here.x - m_touchStart.x, here.y - m_touchStart.y);
    // Distance covered along the line from start to touched point. From (0, 0) to (100, 0), a
    // player at (110, 30) has progress 110, which is past the end and stops the trip although the
    // point was missed.
    const double progress =
        lineLength > 0.0 ? (moved.x * fromStart.x + moved.y * fromStart.y) / lineLength : 0.0;
    // Each of these ends the trip for good; only a new press sets the flag again.
    if (m_timeSinceTouch > 1.2)
      m_goToActive = false;
    else if (sideWater && pointDepth <= -50.0 && m_touchLeftWater && owner->isInWater())
      m_goToActive = false;
    else if (lineLength <= 2.0 || lengthOf(fromHere) <= 2.0)
      m_goToActive = false;
    else if (pointAbove && fromStart.x * fromHere.x < 0.0)
      m_goToActive = false;
    else if (progress > lineLength)
      m_goToActive = false;
  }
  steerTowardsPoint(m_touchPoint, Point2D(), m_goToActive);
}

void ControllerGreyGoo::steerTowardsPoint(const Point2D &target, const Point2D &targetVelocity,
                                          bool go) {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  const Point2D velocity = owner->getBodyVelocity();
  Point2D newVelocity = velocity;
  // Stays 0 when not going, which makes the braking below aim at a standstill.
  double speed = 0.0;
  bool turned = false;
  if (go) {
    const Point2D here = owner->getSteeringPosition();
    Point2D dir(target.x - here.x, target.y - here.y);
    const double e = dir.normalize();
    double force = 0.0;
    computeThrust(force, speed);
    bool slowDown = true;
    // A target fleeing along the line at more than a quarter of the top speed is chased without
    // slowing down for the approach.
    if (lengthOf(targetVelocity) > 1.0 &&
        targetVelocity.x * dir.x + targetVelocity.y * dir.y > 0.25 * speed)
      slowDown = false;
    const Level *level = owner->getLevel();
    const bool special = level && level->getName() == "bohr1_1";
    const double nearFactor = clamp01((e - 100.0) / 250.0);
    // Height of the target above the water surface. Outside side-view water the large negative
    // value keeps the height factor at its minimum of 0.5.
    double m = -10000.0;
    if (viewType() == VIEW_SIDE_WATER)
      m = -(owner->getDepthBelowWater() + (target.y - here.y));
    const double heightFactor = clamp01((m - 20.0) / 130.0) * 0.5 + 0.5;
    // The larger factor wins, so a target high above the water is approached fast even from
    // nearby, which a leap needs. At a distance of 225 the near part gives 0.75; from a height of
    // 150 the pace is 1.
    const double pace = std::max(slowDown && !special ? 0.5 * nearFactor + 0.5 : 1.0, heightFactor);
    // Fades the push out over the last 60 units. At a distance of 35, with pace 0.5 and a maximum
    // input of 2, o is 0.5005; within 10 units almost nothing is left.
    const double o =
        (special ? 1.0 : 0.999 * clamp01((e - 10.0) / 50.0) + 0.001) * pace * m_maxInputLength;
    speed *= o;
    double xFactor = 1.0, yFactor = 1.0;
    applySurfaceLimits(xFactor, yFactor, speed);
    Point2D out = scaled(dir, o * force);
    out.x *= xFactor;
    out.y *= yFactor;
    if (owner->getTrail())
      owner->getTrail()->setSteering(dir);
    const PlayServices *screen = PlayServices::get();
    MultiLevel *multiLevel = screen ? screen->getMultiLevel() : nullptr;
    // During a sub-level transition the push grows with its progress, on top of the ramp already
    // in the thrust.
    if (multiLevel && multiLevel->isInTransition())
      out = scaled(out, multiLevel->getTransitionProgress());
    const double cap = std::max(speed, lengthOf(velocity));
    if (owner->isLayerActive())
      out = turnPush(out, velocity);
    newVelocity =
        capped(Point2D(velocity.x + out.x * g_stepTime, velocity.y + out.y * g_stepTime), cap);
    if (lengthOf(out) > 0.1 && owner->isLayerActive()) {
      owner->turnTowardsAngle(angleOf(out), TURN_STRENGTH, TURN_DAMPING);
      turned = true;
    }
  }
  // Used when there was no turn towards the push: when only braking, with hardly any push, or with
  // the layer inactive.
  if (!turned && lengthOf(velocity) > 0.1)
    owner->turnTowardsAngle(angleOf(velocity), TURN_STRENGTH, TURN_DAMPING);

  // Braking above the pace.
  const double newSpeed = lengthOf(newVelocity);
  Point2D brake;
  bool braking = false;
  if (newSpeed > speed && owner->isLayerActive()) {
    brake = scaled(newVelocity, -6.0);
    braking = true;
  } else if (!go && airControlAllowed()) {
    // In the air only sideways motion is braked, so rising and falling go on undisturbed.
    brake = Point2D(-15.0 * newVelocity.x, 0.0);
    braking = newSpeed > speed;
  }
  if (braking) {
    // The brake never takes more than the excess. With a target of 200 and a step of 0.01, a speed
    // of 300 loses 18, while 205 loses 5 instead of 12.3.
    const double most = std::max(newSpeed - speed, 0.0);
    Point2D perStep = scaled(brake, g_stepTime);
    perStep = capped(perStep, most);
    newVelocity.x += perStep.x;
    newVelocity.y += perStep.y;
  }
  applyVelocityChange(velocity, newVelocity);
}

// ---- Splash trail ----

void ControllerGreyGoo::emitSwimParticles() {
  const PlayServices *screen = PlayServices::get();
  ElementEntity *owner = getEntity();
  if (!screen || !owner || screen->isWaterButNowInSpace())
    return;
  const Level *level = owner->getLevel();
  const WaterAreaList *water = WaterAreaList::of(level);
  SplashParticles *engine = water ? water->particleEngineAt(owner->getPosition()) : nullptr;
  if (!engine)
    return;

  // The trail's look and reach by the player's kind.
  int imageSet = SplashParticles::IMAGES_GLOW;
  double r0 = 50.0, r1 = 100.0, sizeLow = 8.0, sizeHigh = 15.0, spreadAlong = 0.2,
         spreadAcross = 0.5;
  const std::string name = owner->getDefinitionName();
  if (name == "cetus") {
    imageSet = SplashParticles::IMAGES_SPARKLE;
    r0 = 100.0;
    r1 = 220.0;
    sizeLow = 5.6;
    sizeHigh = 10.5;
    spreadAlong = 0.3;
    spreadAcross = 0.22;
  } else if (name == "clay_goo") {
    imageSet = SplashParticles::IMAGES_CLAY;
    r1 = 150.0;
    spreadAlong = 0.5;
    spreadAcross = 0.8;
  }
  const double radius = owner->getRadius();
  // Size between the kind's two radii: with the default values a radius of 75 gives k = 0.5 and
  // particles of 11.5 before scaling.
  const double k = clampUnit((radius - r0) / (r1 - r0));
  const double particleSize = sizeLow + (sizeHigh - sizeLow) * k;
  // Opacity by speed: 0 up to 500, 0.1 at 750 and 0.2 from 1000 on. Slower swimmers leave no trail
  // and take no particles.
  const double D = 0.2 * clampUnit((lengthOf(owner->getBodyVelocity()) - 500.0) / 500.0);
  if (!(D > 0.0))
    return;
  const double angle = owner->getAngle();
  for (int i = 0; i < 2; ++i) {
    // Null means the engine has none to give, which ends the trail for this call.
    SplashParticle *p = engine->takeParticle();
    if (!p)
      return;
    p->setImageSet(imageSet);
    // Offset and velocity are set up in the body's own frame, where x points forwards, and then
    // rotated by its angle; the -100 thus sends particles backwards whichever way the creature
    // faces.
    Point2D offset(randomRange(-1.0, 1.0) * radius * spreadAlong,
                   randomRange(-1.0, 1.0) * radius * spreadAcross);
    offset.rotate(angle);
    p->position.set(owner->getPosition().x + offset.x, owner->getPosition().y + offset.y);
    p->velocity.set(-100.0, randomRange(-50.0, 50.0));
    p->velocity.rotate(angle);
    p->angle = randomRangeF(0.0f, 360.0f);
    p->red = p->green = p->blue = p->alpha = 1.0f;
    p->size = (float)(randomRange(0.9, 1.1) * particleSize * Manager::getUiScale());
    p->life = randomRangeF(0.3f, 0.5f);
    p->alphaScale = (float)randomRange(0.9 * D, 1.1 * D);
    // Handed over last, once its fields are filled in.
    engine->addParticle(p);
  }
}
