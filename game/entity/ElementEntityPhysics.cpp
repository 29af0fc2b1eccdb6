/*
 * Ties an entity to its Box2D body: builds, rebuilds and removes it, converts units, and steers by
 * turn rates and forces. A steering call runs from steerTowards through applyMoveForceOnce into
 * one of two turn methods, then ends in a force at the body's centre. setWorld must come before
 * createBody, which needs the world and the link to the entity itself. The body can be absent, and
 * a flip can replace it, so pointers to it are tested and read again after such steps. Floating,
 * point forces and helper arrow outlines are handled here as well.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "data/RandomNumbers.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/StuckMassBooster.h"
#include "entity/water/WaterAreaList.h"
#include "maths/Geometry.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

// Bodies live in level units times 0.03. Entity angles are degrees with y
// down, so an entity angle is minus the body angle; velocities keep their
// direction. Block values are read through the const block(), which gives
// an entity that was never named the defaults without making it a block.

namespace {

const double PHYSICS_SCALE = 0.03;
const double DEG_TO_RAD = 0.017453292519944444;
const double RAD_TO_DEG = 57.29577951308232;
// Below this diagonal a body is built from the small shape alone.
const double SMALL_DIAGONAL = 40.0;
// The update's view type of a side view under water.
const int VIEW_UNDER_WATER = 1;

// 100 level units become 3 physics units; fromBox2D divides by the same scale, for points and
// velocities alike.
b2Vec2 toBox2D(const Point2D &p) {
  return b2Vec2(static_cast<float>(p.x * PHYSICS_SCALE), static_cast<float>(p.y * PHYSICS_SCALE));
}

Point2D fromBox2D(const b2Vec2 &v) { return Point2D(v.x / PHYSICS_SCALE, v.y / PHYSICS_SCALE); }

double length(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// A contact that really touches; with needPoints, one that also has a
// manifold point (sensors never do).
bool touches(const b2Contact *contact, bool needPoints) {
  if (!contact->IsTouching())
    return false;
  return !needPoints || contact->GetManifold()->pointCount > 0;
}

double clampValue(double x, double low, double high) { return std::max(low, std::min(x, high)); }

} // namespace

void ElementEntity::setWorld(const boost::shared_ptr<b2World> &world,
                             const boost::shared_ptr<Element> &self) {
  m_live.world = world;
  // The cast gives null for an element of another type, and createBody then has no owner to pass
  // on.
  m_live.self = boost::dynamic_pointer_cast<ElementEntity>(self);
}

void ElementEntity::createBody() {
  // A spawner takes no part in physics.
  if (m_emitter)
    return;
  // A squeezing trail sets the scale from its area instead of the width. Whether the body counts
  // as small is still judged by the diagonal.
  double scale = m_size.width;
  if (m_trail && m_trail->isSqueezing())
    scale = calcWidthFromArea(m_trail->getSqueezeArea());
  const bool small = getDiagonal() < SMALL_DIAGONAL;

  if (m_shapes.collision) {
    m_live.body = ShapeDefs::createBody(m_live.world, m_place.position, m_place.angle,
                                        m_motion.waterLinearDamping,
                                        m_motion.waterAngularDamping, m_live.self.lock(),
                                        m_motion.fixedRotation, m_motion.isStatic);
    m_shapes.collision->createFixtures(m_live.body, m_place.flipY, scale, small, false,
                                       m_motion.density, m_motion.friction,
                                       m_motion.restitution);
    if (m_massBooster && m_live.body)
      m_massBooster->baseMass = m_live.body->GetMass();
  }
  if (m_shapes.mouth && m_live.body) {
    // The mouth goes on the same body as the collision shapes, so it comes after them. It has
    // density 1 and neither friction nor restitution.
    m_shapes.mouth->createFixtures(m_live.body, m_place.flipY, scale, small, true, 1.0, 0.0f,
                                   0.0f);
    // The mouth may have changed the mass, so the booster's base is measured a second time;
    // otherwise it would stay at the mass of the collision shapes alone.
    if (m_massBooster) {
      m_live.body->ResetMassData();
      m_massBooster->baseMass = m_live.body->GetMass();
    }
  }
  if (m_live.body)
    ShapeDefs::resetMassData(m_live.body);
}

// The pointer is cleared whether or not there was a world, so no later call can reach a destroyed
// body through it.
void ElementEntity::destroyPhysicsBody() {
  if (m_live.world && m_live.body)
    BodyOwner::destroyBody(*m_live.world, m_live.body);
  m_live.body = nullptr;
}

// Swaps the body for one built from the entity's present size and shapes and carries the motion
// over. All that must survive is read before destroyPhysicsBody, since old is dangling after it.
// Without a body it does nothing, so it cannot make the first one.
void ElementEntity::rebuildBody() {
  b2Body *old = m_live.body;
  if (!old)
    return;
  const b2Vec2 position = old->GetPosition();
  const float angle = old->GetAngle();
  const b2Vec2 velocity = old->GetLinearVelocity();
  const float spin = old->GetAngularVelocity();
  const BodyOwner::ForceTally tally = BodyOwner::getTally(old);
  // The contacts vanish with the old body, so this has to be asked before it is destroyed.
  const bool touchedStatic = m_id.player && isBodyTouching() > 0;

  destroyPhysicsBody();
  createBody();
  b2Body *body = m_live.body;
  if (!body)
    return;
  // A grown player that now overlaps a wall would be held there by the
  // time-of-impact pass instead of being pushed out.
  if (touchedStatic)
    BodyOwner::markNoTimeOfImpact(body);
  // A static body does not move, so there is no velocity, spin or force to hand over.
  if (body->GetType() == b2_staticBody)
    return;
  body->SetLinearVelocity(velocity);
  body->SetAngularVelocity(spin);
  // createBody placed the body from m_place; the old body's own transform goes on top in case the
  // two differ.
  body->SetTransform(position, angle);
  BodyOwner::applyTally(body, tally, false);
}

// Each list becomes an empty one, not null, because buildShapes, copyShapesFrom and the helper
// arrow walks dereference them without a test. Fixtures already on a body are not touched.
void ElementEntity::clearShapeLists() {
  m_shapes.collision = boost::make_shared<ShapeDefs>();
  m_shapes.mouth = boost::make_shared<ShapeDefs>();
  m_shapes.ground = boost::make_shared<ShapeDefs>();
  m_shapes.helperArrow = boost::make_shared<ShapeDefs>();
  m_shapes.helperArrowOutline = boost::make_shared<ShapeDefs>();
}

Point2D ElementEntity::getLinearVelocity() const {
  return m_live.body ? fromBox2D(m_live.body->GetLinearVelocity()) : Point2D();
}

void ElementEntity::setLinearVelocity(const Point2D &velocity) {
  // Box2D ignores a static body and wakes the body for a velocity that is not zero.
  if (m_live.body)
    m_live.body->SetLinearVelocity(toBox2D(velocity));
}

// This is the centre of mass, which can lie apart from the position when the shapes are not
// balanced round it. Without a body the position is the answer.
Point2D ElementEntity::getBodyCentre() const {
  return m_live.body ? fromBox2D(m_live.body->GetWorldCenter()) : m_place.position;
}

// Gives the turn rate in degrees per second, not an angle, with the sign turned to the entity's
// sense: a body spinning at 1 radian per second gives about -57.3. The turn methods and updateSpin
// rely on it being a rate.
double ElementEntity::getBodyAngleDegrees() const {
  return m_live.body ? -(m_live.body->GetAngularVelocity() * RAD_TO_DEG) : 0.0;
}

// Returns a count of contacts with static bodies, so resting on two wall pieces gives at least 2.
// Contacts without a manifold point, such as those of sensors, are left out.
int ElementEntity::isBodyTouching() const {
  if (!m_live.body)
    return 0;
  int count = 0;
  for (const b2ContactEdge *edge = m_live.body->GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_staticBody && touches(edge->contact, true))
      ++count;
  return count;
}

// Sensor overlaps count here, unlike in isBodyTouching. Owners are compared by address; a body
// whose owner is null cannot match, because other is not null at that point.
bool ElementEntity::getTouchingEntities(const Element *other) const {
  if (!m_live.body || !other)
    return false;
  for (const b2ContactEdge *edge = m_live.body->GetContactList(); edge; edge = edge->next)
    if (touches(edge->contact, false) && BodyOwner::lock(edge->other).get() == other)
      return true;
  return false;
}

// The gap between two circles, negative when they overlap: radii 30 and 50 with centres 100 apart
// give 20, with centres 60 apart -20. The other entity must not be null.
double ElementEntity::distanceTo(const ElementEntity *other) const {
  const double dx = other->m_place.position.x - m_place.position.x;
  const double dy = other->m_place.position.y - m_place.position.y;
  return std::sqrt(dx * dx + dy * dy) - getRadius() - other->getRadius();
}

double ElementEntity::distanceTo(const Element *other) const {
  const Point2D there = other->getPosition();
  const double dx = there.x - m_place.position.x;
  const double dy = there.y - m_place.position.y;
  return std::sqrt(dx * dx + dy * dy) - getRadius() - other->getRadius();
}

// Adds one step of acceleration to the present velocity, caps the result and applies the force
// that makes this change within the step. Both factors are multiplied by the width, so with width
// 100 a speedFactor of 2 allows 200 units per second.
void ElementEntity::steerTowards(const Point2D &target, double speedFactor, double accelFactor,
                                 bool aimFirst) {
  b2Body *body = m_live.body;
  if (m_eat.outOfPlay || !body)
    return;
  // An entity held back here still turns towards the target; only the force is left out. Without
  // water areas the depth reads -1000, which passes the depth test too.
  bool thrust = true;
  if (SubLevelGlobals::getViewType() == VIEW_UNDER_WATER && getDepthBelowWater() < -10.0 &&
      m_motion.noAirThrust)
    thrust = false;

  const Point2D d(target.x - m_place.position.x, target.y - m_place.position.y);
  m_motion.commandedMoveRatio = speedFactor;
  const Point2D v = getLinearVelocity();
  const double speed = length(v);
  // The cap is never below the present speed, so steering does not brake an entity that was
  // thrown: at a speed of 350 with an own limit of 200 the cap is 350.
  const double vMax = std::max(m_size.width * speedFactor, speed);
  const double acc = m_size.width * accelFactor;
  const double distance = length(d);

  Point2D f;
  // At the target there is no way to head: no turn and no force (the
  // direction would be 0 / 0).
  if (distance > 0.0) {
    const ElementEntityRefVars &vars = static_cast<const ElementEntity &>(*this).block();
    // Most creatures need neither the heading nor the facing: they are
    // worked out only where used, as every controlled creature steers in
    // every frame.
    const auto heading = [&] { return atan2Degrees(-d.y, d.x); };
    if (vars.gripEnabled) {
      const double A = wrapAngle360(-body->GetAngle() * RAD_TO_DEG);
      const auto facing = [&] {
        // The sine is negated because y points down: at 90 degrees the push is (0, -acc), which is
        // upwards.
        return Point2D(std::cos(A * DEG_TO_RAD) * acc, -std::sin(A * DEG_TO_RAD) * acc);
      };
      const double toward = heading();
      const double C = wrapAngleDifference(toward, A);
      if (vars.steerFlag) {
        // The turn rate follows the speed as for a rolling wheel, where one turn covers rollFactor
        // * height * 6.28. With factor 0.5, height 100 and speed 314 the rate is 360 degrees per
        // second.
        const double rate = speed * 360.0 / (vars.rollFactor * m_size.height * 6.28);
        applyMoveForceOnce(toward, 1000.0, rate);
        f = facing();
      } else {
        applyMoveForceOnce(toward, m_motion.turnAcceleration, m_motion.maxTurnRate);
        // The push goes along the facing, so with aimFirst it waits until the target is within 25
        // degrees; otherwise the entity would be driven off sideways. Side facing entities do not
        // wait.
        if (m_motion.sideFacing || !aimFirst || std::fabs(C) < 25.0)
          f = facing();
      }
    } else {
      // Kept for applyKeelForce, which measures the sideways slip against this heading.
      if (vars.useStoredHeading)
        m_motion.steerHeading = heading();
      if (vars.turnLimited) {
        double C = heading();
        const double limit = vars.turnAngle;
        // Picks the nearer side, 0 or 180, and holds the heading within the limit of it. With a
        // limit of 30, a heading of 70 becomes 30 and one of 130 becomes 150.
        if (std::fabs(wrapAngleDifference(C, 180.0)) > std::fabs(wrapAngleDifference(C, 0.0))) {
          // Brings the heading into the range round 0 before clamping, so that 350 counts as -10
          // and not as far beyond the limit.
          C = wrapAngle360(C + 180.0) - 180.0;
          C = clampValue(C, -limit, limit);
        } else {
          C = wrapAngle360(C);
          C = clampValue(C, 180.0 - limit, 180.0 + limit);
        }
        applyMoveForceOnce(C, m_motion.turnAcceleration, m_motion.maxTurnRate);
      }
      // Without grip the push goes straight at the target, whatever way the entity faces.
      f = Point2D(acc * d.x / distance, acc * d.y / distance);
    }
    body = m_live.body; // a turn by flipping builds the body anew
  }

  if (!thrust || !body)
    return;
  const double dt = g_stepTime;
  Point2D w(v.x + f.x * dt, v.y + f.y * dt);
  const double wLength = length(w);
  if (wLength > vMax && wLength > 0.0) {
    w.x *= vMax / wLength;
    w.y *= vMax / wLength;
  }
  const Point2D delta(w.x - v.x, w.y - v.y);
  // The comparison is with a square, so a change of up to 0.1 units per second gets no force.
  if (delta.x * delta.x + delta.y * delta.y <= 0.01)
    return;
  const double mass = body->GetMass();
  // Mass times change over time turns v into w in one step for light and heavy bodies alike, apart
  // from damping and other forces.
  BodyOwner::applyForceToCenter(body, toBox2D(Point2D(mass * delta.x / dt, mass * delta.y / dt)),
                                true);
}

// The braking is in proportion to the velocity and so eases off as the entity slows: rate 2 at
// speed 50 asks for a deceleration of 100.
void ElementEntity::limitSpeed(double rate) {
  b2Body *body = m_live.body;
  if (m_eat.outOfPlay || !body)
    return;
  const Point2D v = getLinearVelocity();
  // A brake of more than the whole velocity in one step would send the body
  // back faster than it came (rate 1000 turns 10 units per second into -90).
  const double k = std::min(std::min(rate, length(v) / g_stepTime), 1.0 / g_stepTime);
  const double mass = body->GetMass();
  BodyOwner::applyForceToCenter(body, toBox2D(Point2D(-mass * k * v.x, -mass * k * v.y)), true);
}

// The mass cancels out, so v times f is an acceleration for any body. It acts over the coming step
// and does not change the velocity at once.
void ElementEntity::applyImpulseScaled(const Point2D &v, double f) {
  b2Body *body = m_live.body;
  if (!body)
    return;
  const double mass = body->GetMass();
  BodyOwner::applyForceToCenter(body, toBox2D(Point2D(mass * v.x * f, mass * v.y * f)), true);
}

// Floating entities get the turn with a tilt limit and flip animations, the others the plain turn
// that mirrors at once.
void ElementEntity::applyMoveForceOnce(double heading, double accel, double maxRate) {
  if (m_id.floating)
    applyMoveForceFull(heading, accel, maxRate);
  else
    applyMoveForce(heading, accel, maxRate);
}

namespace {

// The turn rate (degrees per second, entity sense) that brings angle g
// toward heading h from turn rate w, with acceleration b and top rate c.
// The smooth rate brakes so as to stop on the heading.
double smoothTurnRate(double h, double g, double w, double b, double c, double dt) {
  // tau is the time needed to brake from w to rest, and stopAt the angle reached by then. With w =
  // 90 and b = 180 that takes 0.5 seconds and covers 22.5 degrees. The acceleration b must not be
  // 0.
  const double tau = std::fabs(w / b);
  const double bSigned = w > 0.0 ? -b : b;
  const double stopAt = wrapAngle360(g + w * tau + 0.5 * bSigned * tau * tau);
  const double step = b * dt;
  // If braking now would still carry past the heading, the rate goes down by one step, otherwise
  // up, and c bounds it on that side.
  if (wrapAngleDifference(h, stopAt) < 0.0)
    return std::max(-c, w - step);
  return std::min(c, w + step);
}

double directTurnRate(double h, double g, double c, double dt) {
  const double E = wrapAngleDifference(h, g);
  // An angle that fits into one step is covered exactly, which avoids swinging round the heading.
  // With c = 300 and dt = 0.01, 2 degrees left give a rate of 200, 10 degrees the full 300.
  if (std::fabs(E) < c * dt)
    return E / dt;
  return E < 0.0 ? -c : c;
}

} // namespace

void ElementEntity::applyMoveForce(double heading, double accel, double maxRate) {
  b2Body *body = m_live.body;
  if (!body)
    return;
  const double dt = g_stepTime;
  const double g = wrapAngle360(-body->GetAngle() * RAD_TO_DEG);
  if (m_contactTimer)
    m_contactTimer->testTurn(heading, g);

  // A heading more than 120 degrees off is met by mirroring, not by a long turn: facing 10 with a
  // heading of 170, the angle jumps to 190 and flipY changes.
  if (m_motion.flipByTurning && !hasVisualRep() &&
      std::fabs(wrapAngleDifference(heading, g)) > 120.0) {
    const double u = wrapAngle360(g + 180.0);
    body->SetTransform(body->GetPosition(), static_cast<float>(-u * DEG_TO_RAD));
    setAngle(u);
    setFlipY(!getFlipY());
    recalcSize();
    // The calls above can replace the body, so the pointer read at the top must not be used any
    // further.
    body = m_live.body;
    for (size_t i = 0; i < m_visualReps.size(); ++i) {
      // hasVisualRep was false before the flip, so a representation in state 3 takes over without
      // cutting off an active one.
      if (m_visualReps[i]->getState() == 3) {
        m_looks.currentVisualRep = static_cast<int>(i);
        m_visualReps[i]->onSelected();
      }
    }
    if (!body)
      return;
  }

  const double w = getBodyAngleDegrees();
  double t;
  // While the contact timer is active, smooth turning gives way to the direct rate.
  if (m_motion.smoothTurning && !(m_contactTimer && m_contactTimer->isActive())) {
    t = smoothTurnRate(heading, g, w, accel, maxRate, dt);
    // Starting from rest or changing direction within one step of the heading means that the
    // entity has arrived. Without this stop it would tremble by a step to either side.
    const bool newSign = (t > 0.0 && w <= 0.0) || (t < 0.0 && w >= 0.0);
    const double left = std::fabs(wrapAngleDifference(heading, g));
    if (newSign && left < std::fabs(accel * dt) && left < std::fabs(maxRate * dt)) {
      body->SetAngularVelocity(0.0f);
      t = 0.0;
    }
  } else {
    t = directTurnRate(heading, g, maxRate, dt);
  }
  if (body->GetType() != b2_staticBody) {
    body->SetAngularVelocity(static_cast<float>(-t * DEG_TO_RAD));
    // Box2D wakes a body by itself only for a spin other than 0, so it is woken here for a rate of
    // 0 as well.
    body->SetAwake(true);
  }
}

void ElementEntity::applyMoveForceFull(double heading, double accel, double maxRate) {
  b2Body *body = m_live.body;
  if (!body)
    return;
  const double dt = g_stepTime;
  const ElementEntityRefVars &vars = static_cast<const ElementEntity &>(*this).block();
  double h = heading;
  // In these modes the heading passed in is ignored and h becomes a small tilt from the horizontal
  // speed: mode 2 at 550 units per second to the right gives -5 degrees. Speeds beyond 1100 count
  // as 1100.
  if (vars.moveForceMode != 0) {
    const int m = vars.moveForceMode;
    const double gain = m == 1 ? 0.5 : m == 2 ? 10.0 : m == 3 ? 25.0 : 1.0;
    h = -clampValue(getLinearVelocity().x / 1100.0, -1.0, 1.0) * gain;
    accel *= 0.4;
    maxRate *= 0.4;
  }
  const double A = wrapAngle360(-body->GetAngle() * RAD_TO_DEG);
  // This can start m_flipAnims[1], which holds back the flip further down, so it has to run before
  // that test.
  turnToFace(A);

  bool turnNeeded = false;
  if (m_motion.sideFacing) {
    const double tilt = m_motion.tiltLimit;
    const bool facesRight =
        std::fabs(wrapAngleDifference(A, 0.0)) < std::fabs(wrapAngleDifference(A, 180.0));
    // Until the time in m_flipAnims[0] passes the limit the entity keeps to the side it faces,
    // which stops quick changes to and fro. One of the two sides is always allowed.
    const bool mayTurn = m_flipAnims[0].time > vars.flipTurnTimeLimit;
    const bool rightAllowed = mayTurn || facesRight;
    const bool leftAllowed = mayTurn || !facesRight;
    const bool nearerRight =
        std::fabs(wrapAngleDifference(h, 0.0)) < std::fabs(wrapAngleDifference(h, 180.0));
    // The heading is held within the tilt limit of the chosen side: with a limit of 20, a heading
    // of 60 becomes 20 and one of 130 becomes 160.
    if (nearerRight && rightAllowed)
      h = clampValue(wrapAngleDifference(h, 0.0), -tilt, tilt);
    else if (leftAllowed)
      h = 180.0 + clampValue(wrapAngleDifference(h, 180.0), -tilt, tilt);
    else
      h = clampValue(wrapAngleDifference(h, 0.0), -tilt, tilt);
    turnNeeded = nearerRight && !facesRight && mayTurn;
  }

  const double apart = std::fabs(wrapAngleDifference(h, A));
  // Headings tilted on opposite sides can be as close as 180 less twice the tilt limit, so a
  // needed turn to the right gets a threshold 40 below that: 100 degrees for a limit of 20.
  const double threshold =
      turnNeeded ? 180.0 - 2.0 * m_motion.tiltLimit - 40.0 : m_motion.flipThreshold;
  const bool flip = m_id.behaviourClass != 2 && !m_motion.turnBlock && apart > threshold;

  // The running flip has control of the turn, so the body's spin is left alone until it ends.
  if (m_flipAnims[0].running)
    return;
  if (!m_flipAnims[1].running && flip) {
    // The third value is the angle halfway along the shorter way round: from 170 to 10 it is 90.
    m_flipAnims[0].start(A, h, A + wrapAngleDifference(h, A) / 2.0, 0.2);
    speedUpMeals();
    return;
  }

  const double w = getBodyAngleDegrees();
  double t;
  if (m_motion.smoothTurning && !(m_contactTimer && m_contactTimer->isActive())) {
    t = smoothTurnRate(h, A, w, accel, maxRate, dt);
    // Close to the heading and nearly at rest the rate is set to 0, so the entity settles instead
    // of hunting round it.
    if (apart < 1.0 && std::fabs(w * dt) < 1.0)
      t = 0.0;
  } else {
    t = directTurnRate(h, A, maxRate, dt);
  }
  if (body->GetType() != b2_staticBody) {
    body->SetAngularVelocity(static_cast<float>(-t * DEG_TO_RAD));
    body->SetAwake(true);
  }
}

// Compares the angle with the side the mirroring stands for, 180 when flipped and 0 otherwise. The
// threshold of 100 lies beyond the right angle, so an entity pointing straight up does not flip
// back and forth.
void ElementEntity::turnToFace(double angle) {
  if (m_id.behaviourClass == 2 || m_motion.noTurnToFace || m_flipAnims[0].running ||
      m_flipAnims[1].running)
    return;
  if (std::fabs(wrapAngleDifference(angle, m_place.flipY ? 180.0 : 0.0)) <= 100.0)
    return;
  m_flipAnims[1].start(0.0, 0.0, 0.0, 0.2);
  speedUpMeals();
}

// Only the player's bump adds spin, and only while the body turns at less than half of bumpSpin,
// so repeated bumps do not pile up. The values are in radians per second: with a bumpSpin of 4, a
// body at 1 ends between -3 and 5.
void ElementEntity::reactToBump(ElementEntity *other) {
  const float spin = m_motion.bumpSpin;
  if (spin <= 0.0f || !other || !other->isPlayer() || !m_live.body)
    return;
  const float w = m_live.body->GetAngularVelocity();
  if (std::fabs(w) < spin * 0.5f)
    m_live.body->SetAngularVelocity(w + randomRangeF(-spin, spin));
}

// The floating flag makes applyMoveForceOnce choose applyMoveForceFull. Density and damping reach
// the body through createBody, so an existing body needs a rebuild to take them on. With a tilt
// limit of 0 the heading is held level, at 0 or 180.
void ElementEntity::setupFloating() {
  m_id.floating = true;
  setGripEnabled(true);
  setSteerFlag(false);
  setFloatStyle(true);
  setSideFacing(true, 0.0);
  m_motion.density = 0.6f;
  setMakesSplashes(false);
  setDeepWaterTest(true);
  setMaxTurnRate(300.0);
  setTurnAcceleration(1200.0);
  m_motion.waterAngularDamping = 10.0f;
}

void ElementEntity::updateFloating() {
  if (SubLevelGlobals::getViewType() != VIEW_UNDER_WATER)
    return;
  const bool old = m_motion.underWater;
  m_motion.underWater = false;
  // Without point forces the level's water areas answer for the position.
  if (!m_eat.outOfPlay && m_pointForces.empty()) {
    const WaterAreaList *water = WaterAreaList::of(m_live.level);
    m_motion.underWater = water && water->isBelowSurface(m_place.position);
  } else if (!m_eat.outOfPlay) {
    // One point below the surface is enough for the whole entity to count as under water.
    for (const PointForce &force : m_pointForces) {
      if (force.isUnderSurface(*this)) {
        m_motion.underWater = true;
        break;
      }
    }
  }
  // The age starts again only on a change of medium, so it measures the time since the last
  // crossing.
  if (m_motion.underWater != old)
    m_motion.mediumAge = 0.0;
}

// Water and air get the same value; the water one is what createBody passes on.
void ElementEntity::setDampingPairA(double d) {
  m_motion.waterLinearDamping = static_cast<float>(d);
  m_motion.airLinearDamping = static_cast<float>(d);
}

void ElementEntity::setDampingPairB(double d) {
  m_motion.waterAngularDamping = static_cast<float>(d);
  m_motion.airAngularDamping = static_cast<float>(d);
}

void ElementEntity::setSideFacing(bool value, double tiltLimit) {
  m_motion.sideFacing = value;
  m_motion.tiltLimit = tiltLimit;
}

// The flag tells a rate that was set, even to 0, from one that never was, and updateSpin depends
// on it.
void ElementEntity::setSpinRate(double value) {
  m_motion.spinRate = value;
  m_motion.spinSet = true;
}

double ElementEntity::updateSpin(double rate) const {
  if (!m_motion.spinSet)
    return rate;
  const double pi = 3.14159265359;
  // The result is at least the rate passed in: a spinRate of 100 at 360 degrees per second gives
  // about 314, unless rate is larger.
  return std::max(rate, std::fabs(m_motion.spinRate * pi * (getBodyAngleDegrees() / 360.0)));
}

void ElementEntity::addPointForce(double a, double b) {
  m_pointForces.push_back(PointForce(true, Point2D(), a, b));
}

void ElementEntity::addPointForceAt(const Point2D &offset, double a, double b) {
  m_pointForces.push_back(PointForce(false, offset, a, b));
}

// The two forces at -w and w have equal values, so neither side is favoured.
void ElementEntity::addPointForces(double w, double y, double h) {
  addPointForceAt(Point2D(0.0, h), 0.0, -2000.0);
  addPointForceAt(Point2D(-w, y), 0.0, 4000.0);
  addPointForceAt(Point2D(w, y), 0.0, 4000.0);
  addPointForce(3500.0, 0.0);
}

// The index is not checked, so it must lie within the list, unlike those of getEyeball and
// getTentacle.
const PointForce &ElementEntity::getPointForce(int index) const { return m_pointForces[index]; }

void ElementEntity::updateStuckMassBooster() {
  if (m_massBooster)
    m_massBooster->update(*this, g_stepTime);
}

// The outline is worked out from the arrows once, so this has to run again after they change.
void ElementEntity::buildShapes() { m_shapes.helperArrowOutline = outlineOfHelperArrows(*m_shapes.helperArrow); }

// Cuts off the corners by taking points at 20 and 80 percent of each edge, so n points become 2n:
// the edge from (0, 0) to (10, 0) gives (2, 0) and (8, 0). Shapes that are not polygons are left
// out.
boost::shared_ptr<ShapeDefs> ElementEntity::outlineOfHelperArrows(const ShapeDefs &arrows) {
  boost::shared_ptr<ShapeDefs> outline = boost::make_shared<ShapeDefs>();
  for (const boost::shared_ptr<ShapeDef> &shape : arrows.getShapes()) {
    if (shape->getShapeType() != ShapeDef::TYPE_POLY)
      continue;
    const ShapeDefConPoly &poly = static_cast<const ShapeDefConPoly &>(*shape);
    boost::shared_ptr<ShapeDefConPoly> cut = boost::make_shared<ShapeDefConPoly>();
    const int n = poly.getPointCount();
    for (int j = 0; j < n; ++j) {
      const Point2D p = poly.getPoint(j);
      const Point2D q = poly.getPoint((j + 1) % n);
      const Point2D d(q.x - p.x, q.y - p.y);
      cut->addPoint(Point2D(p.x + 0.2 * d.x, p.y + 0.2 * d.y), false);
      cut->addPoint(Point2D(p.x + 0.8 * d.x, p.y + 0.8 * d.y), false);
    }
    outline->addShape(cut);
  }
  return outline;
}

// All five lists of the other entity must exist. This entity gets new list objects, and its body
// is not rebuilt here.
void ElementEntity::copyShapesFrom(const ElementEntity &other) {
  m_shapes.collision = boost::make_shared<ShapeDefs>(*other.m_shapes.collision);
  m_shapes.mouth = boost::make_shared<ShapeDefs>(*other.m_shapes.mouth);
  m_shapes.ground = boost::make_shared<ShapeDefs>(*other.m_shapes.ground);
  m_shapes.helperArrow = boost::make_shared<ShapeDefs>(*other.m_shapes.helperArrow);
  m_shapes.helperArrowOutline = boost::make_shared<ShapeDefs>(*other.m_shapes.helperArrowOutline);

  const ElementEntityRefVars &from = other.block();
  ElementEntityRefVars &to = block();
  // Both references can be the same block, and then there is nothing to copy.
  if (&from == &to)
    return;
  to.shadowType = from.shadowType;
  to.shadowImage = from.shadowImage;
  to.shadowSourceOffset = from.shadowSourceOffset;
  to.shadowOffset = from.shadowOffset;
  to.shadowWidth = from.shadowWidth;
  to.shadowHeight = from.shadowHeight;
  to.shadowOpacity = from.shadowOpacity;
  to.shadowStretch = from.shadowStretch;
  to.shadowStretchOffset = from.shadowStretchOffset;
  to.rotateShadowWithEntity = from.rotateShadowWithEntity;
  to.halfSizeWidth = from.halfSizeWidth;
  to.shadowMinWidth = from.shadowMinWidth;
  to.shadowFallback = from.shadowFallback;
  to.shadowBounce = from.shadowBounce;
  to.shadowBounceScale = from.shadowBounceScale;
  to.overrideRetained = from.overrideRetained;
  to.retainedLeft = from.retainedLeft;
  to.retainedTop = from.retainedTop;
  to.retainedRight = from.retainedRight;
  to.retainedBottom = from.retainedBottom;
  to.retainedAspect = from.retainedAspect;
}

// Spreads count points evenly along the outlines of all polygons together and appends them in
// world coordinates. Each point gets one normal at the same index, so the two vectors must come in
// with equal lengths.
void ElementEntity::transformShapeSet(const ShapeDefs &list, int count,
                                      std::vector<Point2D> &points,
                                      std::vector<Point2D> &normals) const {
  std::vector<const ShapeDefConPoly *> polygons;
  double total = 0.0;
  for (const boost::shared_ptr<ShapeDef> &shape : list.getShapes()) {
    if (shape->getShapeType() != ShapeDef::TYPE_POLY)
      continue;
    const ShapeDefConPoly *poly = static_cast<const ShapeDefConPoly *>(shape.get());
    const int n = poly->getPointCount();
    for (int j = 0; j < n; ++j) {
      const Point2D p = poly->getPoint(j);
      const Point2D q = poly->getPoint((j + 1) % n);
      total += length(Point2D(q.x - p.x, q.y - p.y));
    }
    polygons.push_back(poly);
  }
  // With no outline to walk the spacing is 0 and the walk would never end;
  // with nothing walked there is no last point to drop either.
  if (count <= 0 || !(total > 0.0))
    return;

  // Square of side 1, count 8: the spacing is 0.5, the first edge gives three points and the
  // others two each, and dropping the last of the nine leaves 8.
  const double spacing = total / count;
  const double natural = m_size.naturalWidth;
  const Matrix M = getWorldMatrix();
  const size_t first = points.size();
  double offset = 0.0;
  for (const ShapeDefConPoly *poly : polygons) {
    const Point2D c = poly->getCentroid();
    const Point2D centre = M.transformPoint(Point2D(c.x * natural, c.y * natural));
    const int n = poly->getPointCount();
    for (int j = 0; j < n; ++j) {
      const Point2D p = poly->getPoint(j);
      const Point2D q = poly->getPoint((j + 1) % n);
      const Point2D d(q.x - p.x, q.y - p.y);
      const double L = length(d);
      while (offset <= L) {
        // An edge of length 0 takes its start point, as the division would fail.
        const double along = L > 0.0 ? offset / L : 0.0;
        const Point2D local((p.x + along * d.x) * natural, (p.y + along * d.y) * natural);
        const Point2D at = M.transformPoint(local);
        // The normal points away from the polygon's centroid and is not perpendicular to the edge.
        // A point on the centroid itself has no direction and gets the default point.
        const Point2D out(at.x - centre.x, at.y - centre.y);
        const double outLength = length(out);
        points.push_back(at);
        normals.push_back(outLength > 0.0 ? Point2D(out.x / outLength, out.y / outLength)
                                          : Point2D());
        offset += spacing;
      }
      // What is left of the spacing carries over to the next edge, and to the next polygon, so
      // corners do not restart the rhythm.
      offset -= L;
    }
  }
  if (points.size() > first) {
    points.pop_back();
    normals.pop_back();
  }
}

void ElementEntity::transformHelperArrowShapes(int count, std::vector<Point2D> &points,
                                               std::vector<Point2D> &normals) const {
  transformShapeSet(*m_shapes.helperArrow, count, points, normals);
}

void ElementEntity::transformHelperArrowOutline(int count, std::vector<Point2D> &points,
                                                std::vector<Point2D> &normals) const {
  transformShapeSet(*m_shapes.helperArrowOutline, count, points, normals);
}

// ---- The body-related questions and per-frame forces of the record ----

double ElementEntity::getDepthBelowWater() const {
  const WaterAreaList *water = WaterAreaList::of(m_live.level);
  return water ? water->getSurfaceDepth(m_place.position) : -1000.0;
}

bool ElementEntity::isLayerActive() const {
  // Only an entity out of the water in an under water view is inactive; other views do not ask
  // about water.
  return !(SubLevelGlobals::getViewType() == VIEW_UNDER_WATER && !m_motion.inWater);
}

// Pushes against the slip across the heading and leaves the motion along it alone, as a keel does.
void ElementEntity::applyKeelForce() {
  b2Body *body = m_live.body;
  if (m_eat.outOfPlay || !body)
    return;
  const ElementEntityRefVars &vars = static_cast<const ElementEntity &>(*this).block();
  if (!((vars.gripEnabled && vars.gripNeedsFlag) || vars.useStoredHeading))
    return;
  const Point2D v = getLinearVelocity();
  const double heading =
      vars.useStoredHeading ? m_motion.steerHeading : -body->GetAngle() * RAD_TO_DEG;
  const double theta = heading * DEG_TO_RAD;
  const double sn = std::sin(theta);
  const double cs = std::cos(theta);
  // (sn, cs) is the direction across the heading with y down: at heading 0 it is (0, 1), so the
  // slip is v.y.
  const double sideways = sn * v.x + cs * v.y;
  double grip = vars.gripStrength;
  if (SubLevelGlobals::getViewType() == VIEW_UNDER_WATER && !m_motion.inWater)
    grip = 0.0;
  // More force than stops the slip in one step would throw the entity to the other side. Width 100
  // and grip 5 ask for 500, but a slip of 2 with a step of 0.01 allows only 200.
  const double most = std::fabs(sideways) / g_stepTime;
  const double F = clampValue(m_size.width * grip, -most, most);
  const double D = (sideways < 0.0 ? 1.0 : -1.0) * F;
  const double mass = body->GetMass();
  BodyOwner::applyForceToCenter(body, toBox2D(Point2D(sn * D * mass, cs * D * mass)), true);
}

// The rate is set to 2, not doubled, so several flips in a row do not add up.
void ElementEntity::speedUpMeals() {
  for (const boost::shared_ptr<ElementEntity> &meal : m_live.eatenList)
    meal->m_eat.eatenRate = 2.0;
}

// The area of the triangle a, b, c. The order of the points does not matter, and points on one
// line give 0: (0, 0), (4, 0), (0, 3) give 6.
double ElementEntity::getHalfCrossProduct(const Point2D &a, const Point2D &b, const Point2D &c) {
  return std::fabs((b.y - a.y) * (a.x - c.x) - (c.y - a.y) * (a.x - b.x)) / 2.0;
}
