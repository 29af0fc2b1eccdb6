/*
 * Checks the Box2D side of ElementEntity: how a body is made, rebuilt and destroyed, and how
 * steering, braking, turning, bumps and the stuck-mass booster act on it. An entity gets its body
 * when it is added to the world; steering calls then set a turn rate or tally a force, and step()
 * turns that into motion. Entity units become Box2D units by a factor of 0.03, and angles change
 * sign as well as unit. Table rows that step a shared world destroy their entity's body at the
 * end, so that it cannot disturb the next row.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <cmath>
#include <memory>

#include <box2d/box2d.h>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/StuckMassBooster.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

namespace {

// The expected speeds and angles multiply rates by this value, so it has to equal the time that
// one step() simulates.
const double DT = 0.016;

// In the collision and mouth lists, centre and radius are fractions of the entity's size, not
// world units: radius 0.3 at size 39 becomes 0.3 x 39 x 0.03 = 0.351 in Box2D.
boost::shared_ptr<ShapeDefCircle> circle(double x, double y, double radius) {
  boost::shared_ptr<ShapeDefCircle> shape = boost::make_shared<ShapeDefCircle>();
  shape->setCentre(Point2D(x, y));
  shape->setRadius(radius);
  return shape;
}

boost::shared_ptr<ShapeDefConPoly> square(double half) {
  boost::shared_ptr<ShapeDefConPoly> poly = boost::make_shared<ShapeDefConPoly>();
  for (const Point2D &p : {Point2D(-half, -half), Point2D(half, -half), Point2D(half, half),
                           Point2D(-half, half)})
    poly->addPoint(p, true);
  return poly;
}

class EntityBodyTest : public EntityWorldFixture {
protected:
  // The entity has no body until add() puts it into the world, so a test can change shapes and
  // settings first. placed() is used where a body is needed at once.
  static boost::shared_ptr<ElementEntity> entity(double x, double y, double width) {
    return makeRoundEntity(x, y, width);
  }
  // The entity's angle as the update reads it from the body.
  static double bodyAngle(const ElementEntity &e) {
    // Converts radians to degrees and reverses the sign: a body angle of -0.5236 is an entity
    // angle of 30.
    return -e.getBody()->GetAngle() * 57.29577951308232;
  }
  static int fixtureCount(const b2Body *body, bool sensors) {
    int n = 0;
    for (const b2Fixture *f = body->GetFixtureList(); f; f = f->GetNext())
      n += f->IsSensor() == sensors ? 1 : 0;
    return n;
  }
  static bool finite(const Point2D &p) { return std::isfinite(p.x) && std::isfinite(p.y); }
};

// Below 40 the small shape of each list stands in for the whole list; from 40 on the lists
// themselves are used and the small shape is ignored. The round entity brings one collision shape
// of its own, so two solid fixtures appear at 40.
TEST_F(EntityBodyTest, BelowADiagonalOf40OnlyTheSmallShapesBecomeFixtures) {
  struct Case {
    double diagonal;
    int solid, sensors;
    double firstRadius; // of the last fixture made, which Box2D lists first
  } cases[] = {
      {39.0, 1, 1, 0.3 * 39.0 * 0.03},
      {40.0, 2, 2, 0.25 * 40.0 * 0.03},
      {120.0, 2, 2, 0.25 * 120.0 * 0.03},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.diagonal);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, c.diagonal);
    e->getCollisionShapes()->addShape(circle(0.2, 0, 0.25));
    e->getCollisionShapes()->setSmallShape(circle(0, 0, 0.3));
    e->getMouthShapes()->addShape(circle(0.3, 0, 0.1));
    e->getMouthShapes()->addShape(circle(-0.3, 0, 0.1));
    e->getMouthShapes()->setSmallShape(circle(0.3, 0, 0.2));
    add(e);
    ASSERT_NE(e->getBody(), nullptr);
    EXPECT_EQ(fixtureCount(e->getBody(), false), c.solid);
    EXPECT_EQ(fixtureCount(e->getBody(), true), c.sensors);
    const b2Fixture *solid = e->getBody()->GetFixtureList();
    while (solid->IsSensor())
      solid = solid->GetNext();
    EXPECT_NEAR(solid->GetShape()->m_radius, c.firstRadius, 1e-5);
  }
}

TEST_F(EntityBodyTest, AnEmitterNeverGetsABody) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 50);
  e->setEmitter(boost::make_shared<EntityEmitter>(e.get()));
  add(e);
  EXPECT_EQ(e->getBody(), nullptr);
  EXPECT_EQ(engine->getWorld()->GetBodyCount(), 0);
  e->createBody();
  EXPECT_EQ(engine->getWorld()->GetBodyCount(), 0);
}

TEST_F(EntityBodyTest, TheBodyTakesTheSettingsOfTheEntity) {
  boost::shared_ptr<ElementEntity> e = entity(60, -30, 50);
  e->setAngle(30);
  e->setDensity(2.0f);
  e->setFriction(0.25f);
  e->setRestitution(0.5f);
  e->setWaterLinearDamping(1.5f);
  e->setWaterAngularDamping(3.0f);
  e->setFixedRotation(true);
  add(e);
  const b2Body *body = e->getBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(BodyOwner::lock(body).get(), e.get());
  // 60 x 0.03 = 1.8 and -30 x 0.03 = -0.9. The angle is stored negated, so 30 degrees become
  // -0.5236 radians.
  EXPECT_NEAR(body->GetPosition().x, 1.8f, 1e-6);
  EXPECT_NEAR(body->GetPosition().y, -0.9f, 1e-6);
  EXPECT_NEAR(body->GetAngle(), -30 * 0.017453292519944444, 1e-6);
  EXPECT_EQ(body->GetLinearDamping(), 1.5f);
  EXPECT_EQ(body->GetAngularDamping(), 3.0f);
  EXPECT_TRUE(body->IsFixedRotation());
  EXPECT_EQ(body->GetType(), b2_dynamicBody);
  const b2Fixture *f = body->GetFixtureList();
  EXPECT_EQ(f->GetDensity(), 2.0f);
  EXPECT_EQ(f->GetFriction(), 0.25f);
  EXPECT_EQ(f->GetRestitution(), 0.5f);
  const double radius = 0.75;
  EXPECT_NEAR(body->GetMass(), 2.0 * 3.14159265 * radius * radius, 1e-4);

  boost::shared_ptr<ElementEntity> still = entity(0, 0, 50);
  still->setStatic(true);
  add(still);
  EXPECT_EQ(still->getBody()->GetType(), b2_staticBody);
  e->destroyPhysicsBody();
  EXPECT_EQ(e->getBody(), nullptr);
  EXPECT_EQ(engine->getWorld()->GetBodyCount(), 1);
}

TEST_F(EntityBodyTest, ARebuiltBodyKeepsItsMotionAndItsForce) {
  for (bool throughSize : {false, true}) {
    SCOPED_TRACE(throughSize ? "recalcSize" : "rebuildBody");
    boost::shared_ptr<ElementEntity> e = placed(100, 50, 40);
    b2Body *old = e->getBody();
    // The body is moved away from where the entity was placed (100 x 0.03 = 3.0, 50 x 0.03 = 1.5),
    // so the checks below can tell whether the new body continues from the old body or from the
    // entity's starting values.
    old->SetTransform(b2Vec2(3.3f, 1.2f), 0.7f);
    e->setLinearVelocity(Point2D(30, -20));
    old->SetAngularVelocity(2.0f);
    e->applyImpulseScaled(Point2D(100, 50), 1.0);
    // Copied by value before the rebuild, because the old body is destroyed by it and must not be
    // read afterwards.
    const BodyOwner::ForceTally tally = BodyOwner::getTally(old);
    ASSERT_GT(tally.x, 0.0f);

    e->setWidth(80);
    if (throughSize)
      e->recalcSize();
    else
      e->rebuildBody();
    b2Body *body = e->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(engine->getWorld()->GetBodyCount(), 1);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 3.3f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 1.2f);
    EXPECT_FLOAT_EQ(body->GetAngle(), 0.7f);
    EXPECT_FLOAT_EQ(body->GetLinearVelocity().x, 0.9f);
    EXPECT_FLOAT_EQ(body->GetLinearVelocity().y, -0.6f);
    EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 2.0f);
    EXPECT_NEAR(body->GetFixtureList()->GetShape()->m_radius, 1.2f, 1e-6);
    EXPECT_FLOAT_EQ(BodyOwner::getTally(body).x, tally.x);
    EXPECT_FLOAT_EQ(BodyOwner::getTally(body).y, tally.y);
    EXPECT_FALSE(BodyOwner::isMarkedNoTimeOfImpact(body));

    // The force acts on the new, heavier body in the coming step.
    const float mass = body->GetMass();
    step();
    EXPECT_NEAR(body->GetLinearVelocity().x, 0.9f + tally.x / mass * DT, 1e-5);
    EXPECT_NEAR(body->GetLinearVelocity().y, -0.6f + tally.y / mass * DT, 1e-5);
    // The next pass expects exactly one body in the world, so this one has to go first.
    e->destroyPhysicsBody();
  }
}

// The wall is a circle of radius 50 and the entity one of 25, so they touch below a distance of
// 75; at 74 they overlap by 1. Growing the width to 60 makes the radius 30 and the overlap 6. The
// mark is for a player that was touching when it grew, and it lasts one step.
TEST_F(EntityBodyTest, AGrownPlayerTouchingAWallSkipsTimeOfImpactOnceAndIsPushedOut) {
  struct Case {
    const char *name;
    bool player;
    double x;
    bool marked;
  } cases[] = {
      {"player on the wall", true, 74.0, true},
      {"other entity on the wall", false, 74.0, false},
      {"player away from the wall", true, 200.0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row, since the wall of the previous row would otherwise still stand
    // at the origin.
    TearDown();
    SetUp();
    boost::shared_ptr<ElementWall> wall(new ElementWall());
    wall->setWidth(100);
    wall->setHeight(100);
    wall->getShapes()->addShape(circle(0, 0, 0.5));
    add(wall);
    boost::shared_ptr<ElementEntity> e = placed(c.x, 0, 50);
    e->setPlayerFlag(c.player);
    step();
    EXPECT_EQ(e->isBodyTouching() > 0, c.x < 75.0);

    e->setWidth(60);
    e->rebuildBody();
    EXPECT_EQ(BodyOwner::isMarkedNoTimeOfImpact(e->getBody()), c.marked);
    const double before = e->getBody()->GetPosition().x / 0.03;
    step();
    EXPECT_FALSE(BodyOwner::isMarkedNoTimeOfImpact(e->getBody()));
    if (c.x < 75.0) {
      EXPECT_GT(e->getBody()->GetPosition().x / 0.03, before);
      step(120);
      EXPECT_GT(e->getBody()->GetPosition().x / 0.03, 80.0 - 0.5);
    }
  }
}

// The brake takes the share rate x DT of the speed, at most all of it. At rate 10 that is 0.16, so
// 100 falls to 84; at rate 1000 it would be 16, and without the cap the body would fly backwards.
TEST_F(EntityBodyTest, LimitSpeedBrakesWithoutOvershooting) {
  struct Case {
    double speed, rate;
    double after; // speed after one step
  } cases[] = {
      {10.0, 1000.0, 0.0},          // stops in one step
      {400.0, 1000.0, 0.0},
      {100.0, 10.0, 100.0 * 0.84},  // brakes by rate x dt of its speed
      {0.0, 1000.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " at " << c.rate);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->setLinearVelocity(Point2D(c.speed * 0.6, -c.speed * 0.8));
    e->limitSpeed(c.rate);
    step();
    const Point2D v = e->getLinearVelocity();
    // The row with speed 0 has no direction to brake against; dividing by its length would give
    // NaN here.
    ASSERT_TRUE(finite(v));
    EXPECT_NEAR(v.x, c.after * 0.6, 0.01);
    EXPECT_NEAR(v.y, -c.after * 0.8, 0.01);
    e->destroyPhysicsBody();
  }
}

// Direct turning aims to arrive in one step, within 360 degrees per second: half a degree needs
// 0.5 / 0.016 = 31.25, whereas 90 degrees is held to 360, or 5.76 degrees a step. Headings above
// 180 go the short way, so 359.5 turns by -0.5. Smooth turning starts at 16 degrees per second.
TEST_F(EntityBodyTest, TheTurnRateReachesANearHeadingInOneStep) {
  struct Case {
    bool smooth;
    double heading;
    double rate; // degrees per second, entity sense
  } cases[] = {
      {false, 0.5, 0.5 / DT},   {false, 359.5, -0.5 / DT}, {false, 90.0, 360.0},
      {false, 270.0, -360.0},   {true, 90.0, 1000.0 * DT}, {true, 270.0, -1000.0 * DT},
      {true, 0.1, 0.0}, // within one step: stays
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.smooth ? "smooth " : "direct ") << c.heading);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->setSmoothTurning(c.smooth);
    e->applyMoveForce(c.heading, 1000.0, 360.0);
    // Despite its name this getter gives the turn rate in degrees per second; the angle itself is
    // read from the body after the step.
    EXPECT_NEAR(e->getBodyAngleDegrees(), c.rate, 1e-3);
    step();
    EXPECT_NEAR(bodyAngle(*e), c.rate * DT, 1e-3);
    e->destroyPhysicsBody();
  }
}

TEST_F(EntityBodyTest, ASideFacingFloaterTurnsBackByTheFlipNeverByRotating) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setupFloating();
  ASSERT_TRUE(e->isFloating());
  for (int i = 0; i < 30; ++i) {
    e->applyMoveForceOnce(180.0, 1200.0, 300.0);
    step();
    // The heading jumps at the flip's halfway step; it never turns between.
    EXPECT_NEAR(e->getBodyAngleDegrees(), 0.0, 1e-9);
    // Passes for 0 and for 180 alike. Adding 1 before the remainder keeps tiny errors away from
    // the wrap: 179.99999 gives 0.99999, while without the 1 it would stay 179.99999 and look far
    // from 0.
    EXPECT_NEAR(std::fmod(std::fabs(bodyAngle(*e)) + 1.0, 180.0), 1.0, 1e-4);
  }
  EXPECT_NEAR(std::fabs(bodyAngle(*e)), 180.0, 1e-4);
  const EntityFlipAnim &turn = e->getFlipAnim(0);
  EXPECT_FALSE(turn.running);
  EXPECT_TRUE(turn.halfDone);
  EXPECT_EQ(turn.startAngle, 0.0);
  EXPECT_EQ(turn.targetAngle, 180.0);
  EXPECT_EQ(turn.duration, 0.2);

  // A heading within the tilt is turned to by rotating.
  boost::shared_ptr<ElementEntity> tilting = placed(200, 0, 40);
  tilting->setupFloating();
  tilting->setSideFacing(true, 30.0);
  tilting->applyMoveForceOnce(20.0, 1200.0, 300.0);
  EXPECT_GT(tilting->getBodyAngleDegrees(), 0.0);
  EXPECT_FALSE(tilting->getFlipAnim(0).running);
}

TEST_F(EntityBodyTest, TurningByFlippingTurnsTheBodyRoundAndMirrorsTheEntity) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setFlipByTurning(true);
  // The flip happens within the call, before any step. Turning the body to 180 alone would leave
  // the entity upside down; mirroring y as well sets it upright again.
  e->applyMoveForce(170.0, 1000.0, 360.0);
  EXPECT_TRUE(e->getFlipY());
  EXPECT_NEAR(e->getAngle(), 180.0, 1e-9);
  EXPECT_NEAR(std::fabs(bodyAngle(*e)), 180.0, 1e-4);

  boost::shared_ptr<ElementEntity> plain = placed(200, 0, 40);
  plain->setFlipByTurning(true);
  // Heading 100 also points backwards but is not far enough round to flip. The body's angle is
  // still 0 since no step has run.
  plain->applyMoveForce(100.0, 1000.0, 360.0);
  EXPECT_FALSE(plain->getFlipY());
  EXPECT_NEAR(bodyAngle(*plain), 0.0, 1e-9);
}

TEST_F(EntityBodyTest, ABumpNeverSpinsAnEntityPastOneAndAHalfItsBumpSpin) {
  const float spin = 2.0f;
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setPushStrength(spin);
  boost::shared_ptr<ElementEntity> player = placed(300, 0, 40);
  player->setPlayerFlag(true);
  boost::shared_ptr<ElementEntity> other = placed(-300, 0, 40);
  seedRandomNumbers(7);
  bool changed = false;
  for (int i = 0; i < 400; ++i) {
    const float before = static_cast<float>(randomRange(-1.5 * spin, 1.5 * spin));
    e->getBody()->SetAngularVelocity(before);
    e->reactToBump(other.get());
    EXPECT_EQ(e->getBody()->GetAngularVelocity(), before);
    e->reactToBump(player.get());
    const float after = e->getBody()->GetAngularVelocity();
    EXPECT_LE(std::fabs(after), 1.5f * spin);
    // From half the bump spin upwards, here 1, a bump adds nothing. That helps to keep the total
    // within the limit of 3.
    if (std::fabs(before) >= 0.5f * spin) {
      EXPECT_EQ(after, before);
    }
    changed = changed || after != before;
  }
  EXPECT_TRUE(changed);
}

// The target equals the entity's position, so the direction has length zero. Each way of steering
// must treat that as no push and no turn; a division by the length would spread NaN into the
// body's velocity.
TEST_F(EntityBodyTest, SteeringAtItsOwnPositionGivesNoForce) {
  struct Case {
    const char *name;
    bool grip, rolling, storedHeading;
  } cases[] = {
      {"direct", false, false, false},
      {"stored heading", false, false, true},
      {"turn and thrust", true, false, false},
      {"rolling", true, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = placed(40, 30, 40);
    e->setGripEnabled(c.grip);
    e->setSteerFlag(c.rolling);
    e->setUseStoredHeading(c.storedHeading);
    e->steerTowards(Point2D(40, 30), 1.0, 1.0, false);
    const BodyOwner::ForceTally tally = BodyOwner::getTally(e->getBody());
    EXPECT_EQ(tally.x, 0.0f);
    EXPECT_EQ(tally.y, 0.0f);
    EXPECT_TRUE(std::isfinite(e->getSteerHeading()));
    step();
    EXPECT_TRUE(finite(e->getLinearVelocity()));
    EXPECT_EQ(e->getLinearVelocity().x, 0.0);
    EXPECT_EQ(e->getBodyAngleDegrees(), 0.0);

    // A target to the right pushes it right.
    e->steerTowards(Point2D(400, 30), 1.0, 1.0, false);
    EXPECT_GT(BodyOwner::getTally(e->getBody()).x, 0.0f);
    EXPECT_EQ(e->getCommandedMoveRatio(), 1.0);
    e->destroyPhysicsBody();
  }
}

TEST_F(EntityBodyTest, SteeringPushesUpToTheSpeedItIsGiven) {
  // Width 40, speed factor 2: at most 80 units per second.
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  // 300 steps are 4.8 s, in which 80 units per second cover at most 384 units. The target at 10000
  // therefore stays far off, and arriving cannot affect the result.
  for (int i = 0; i < 300; ++i) {
    e->steerTowards(Point2D(10000, 0), 2.0, 50.0, false);
    step();
  }
  EXPECT_NEAR(e->getLinearVelocity().x, 80.0, 0.5);
  EXPECT_NEAR(e->getLinearVelocity().y, 0.0, 1e-6);
}

// At grip 5 the loss is 40 x 5 x 0.016 = 3.2, leaving 6.8. At grip 5000 it would be 3200, so it is
// capped at the speed there is; otherwise the entity would shoot off to the other side.
TEST_F(EntityBodyTest, TheKeelForceTakesAwaySidewaysSpeedOnly) {
  struct Case {
    int viewType;
    double grip;
    double after; // sideways speed after one step, from 10
  } cases[] = {
      {0, 5.0, 10.0 - 40 * 5.0 * DT}, // width x grip per second
      {0, 5000.0, 0.0},                // never past zero
      {1, 5.0, 10.0},                  // out of water in an underwater level
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewType << " " << c.grip);
    SubLevelGlobals::set(c.viewType, 0, -1);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->setGripEnabled(true);
    e->setGripStrength(c.grip);
    e->setLinearVelocity(Point2D(30, 10)); // heading 0: x ahead, y sideways
    e->applyKeelForce();
    step();
    EXPECT_NEAR(e->getLinearVelocity().x, 30.0, 1e-4);
    EXPECT_NEAR(e->getLinearVelocity().y, c.after, 1e-3);
    e->destroyPhysicsBody();
  }
}

TEST_F(EntityBodyTest, StuckMassBoosterRampsUpWhilePressedAndFallsBackAfter) {
  // The booster's entity between a partner that watches it and another
  // entity that presses it.
  boost::shared_ptr<ElementEntity> partner = entity(-15, 0, 20);
  partner->setStatic(true);
  partner->setMonitorFlag(true);
  boost::shared_ptr<ElementEntity> presser = entity(15, 0, 20);
  presser->setStatic(true);
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20);
  e->createStuckMassBooster();
  add(partner);
  add(presser);
  add(e);
  StuckMassBooster *booster = e->getStuckMassBooster();
  const double base = e->getBody()->GetMass();
  const float inertia = e->getBody()->GetInertia();
  ASSERT_NEAR(booster->baseMass, base, 1e-9);

  // The entity's update runs the booster once a frame.
  auto frame = [&] { step(); };
  // Pressed for 0.2 s: still the own mass.
  for (int i = 0; i < 12; ++i)
    frame();
  // 12 frames are 0.192 s, just short of the 0.2 s after which the mass starts to rise; frame 13
  // is the first to raise it.
  EXPECT_EQ(booster->multiplier, 1.0);
  EXPECT_FLOAT_EQ(e->getBody()->GetMass(), static_cast<float>(base));
  // Then the mass rises by twice the base per second.
  for (int i = 0; i < 20; ++i)
    frame();
  EXPECT_NEAR(booster->multiplier, 1.0 + 2.0 * DT * 20, 1e-9);
  EXPECT_FLOAT_EQ(e->getBody()->GetMass(), static_cast<float>(base * booster->multiplier));
  EXPECT_FLOAT_EQ(e->getBody()->GetInertia(), inertia);

  // Released: one frame goes on the last contact, then it falls back at 4 per second.
  presser->getBody()->SetTransform(b2Vec2(100.0f, 100.0f), 0.0f);
  frame();
  double last = booster->multiplier;
  int frames = 0;
  while (booster->multiplier > 1.0 && frames < 100) {
    frame();
    ++frames;
    EXPECT_NEAR(booster->multiplier, std::max(1.0, last - 4.0 * DT), 1e-9);
    EXPECT_FLOAT_EQ(e->getBody()->GetMass(), static_cast<float>(base * booster->multiplier));
    last = booster->multiplier;
  }
  EXPECT_EQ(booster->multiplier, 1.0);
  // 21 raising frames, the 20 above and the one after the release, bring the multiplier to 1.672.
  // Falling by 0.064 a frame takes 0.672 / 0.064 = 10.5, so 11 frames, with the last one clamped
  // to 1.
  EXPECT_EQ(frames, static_cast<int>(std::ceil((1.0 + 2.0 * DT * 21 - 1.0) / (4.0 * DT))));
}

TEST_F(EntityBodyTest, StayingInACanGetStuckAreaRaisesTheMassWithoutAnyContact) {
  struct Case {
    const char *name;
    bool playScreen;
    double x;
    int firstRise; // frame of the first rise; 0: never
  } cases[] = {
      // In the area from frame 1; stuck from 0.1 s there (frame 8), pressed
      // past 0.2 s after that.
      {"inside the area", true, 0.0, 20},
      {"outside the area", true, 500.0, 0},
      {"no play screen", false, 0.0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The window is not handed to the entity, so the booster has to find it by itself and the
    // object must live through the whole loop.
    std::unique_ptr<GameWindow> play(c.playScreen ? new GameWindow() : nullptr);
    if (play)
      play->addCanGetStuckArea(-100, -100, 100, 100, 0.1);
    boost::shared_ptr<ElementEntity> e = entity(c.x, 0, 20);
    e->createStuckMassBooster();
    add(e);
    int firstRise = 0;
    for (int frame = 1; frame <= 40 && !firstRise; ++frame) {
      step(); // the entity's update runs the booster
      if (e->getStuckMassBooster()->multiplier > 1.0)
        firstRise = frame;
    }
    // 7 frames of 0.016 s are 0.112, past the area's 0.1, so frame 8 counts as stuck. Thirteen
    // pressed frames, 8 to 20, are 0.208 s, past 0.2, which makes frame 20 the first rise.
    EXPECT_EQ(firstRise, c.firstRise);
    EXPECT_EQ(e->getStuckMassBooster()->areaIndex, c.playScreen && c.x == 0.0 ? 0 : -1);
    e->destroyPhysicsBody();
  }
}

TEST_F(EntityBodyTest, AnOffCentreBodyKeepsATurnableInertiaUnderTheBooster) {
  // Box2D aborts when a new mass would leave a negative inertia about the
  // centre of mass.
  // All its mass lies in a small circle 10 units right of the body origin.
  boost::shared_ptr<ElementEntity> partner = entity(6.5, 0, 4);
  partner->setStatic(true);
  partner->setMonitorFlag(true);
  boost::shared_ptr<ElementEntity> presser = entity(13.5, 0, 4);
  presser->setStatic(true);
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 20);
  e->clearShapeLists();
  e->getCollisionShapes()->addShape(circle(0.5, 0, 0.1));
  e->createStuckMassBooster();
  add(partner);
  add(presser);
  add(e);
  for (int i = 0; i < 60; ++i) {
    step();
    e->updateStuckMassBooster();
  }
  EXPECT_GT(e->getStuckMassBooster()->multiplier, 1.5);
  b2MassData data;
  e->getBody()->GetMassData(&data);
  // GetMassData gives the inertia about the body origin, so mass times squared distance is taken
  // off to get the one about the centre. With distance 0.3 and radius 0.06 the origin inertia is
  // 0.0918 times the plain mass, while the part taken off at 1.5 times the mass is 0.135. The
  // inertia therefore has to grow along with the mass.
  EXPECT_GT(data.I - data.mass * b2Dot(data.center, data.center), 0.0f);
}

TEST_F(EntityBodyTest, AnEmptyShapeSetTransformsToNothing) {
  boost::shared_ptr<ElementEntity> e = entity(10, 20, 100);
  ShapeDefs empty;
  ShapeDefs circles;
  circles.addShape(circle(0, 0, 0.5));
  ShapeDefs flat; // a polygon that refused all but its first two points: still an outline
  boost::shared_ptr<ShapeDefConPoly> point = boost::make_shared<ShapeDefConPoly>();
  point->addPoint(Point2D(0.1, 0.1), true);
  flat.addShape(point);
  ShapeDefs squares;
  squares.addShape(square(0.5));
  struct Case {
    const char *name;
    const ShapeDefs *list;
    int count;
  } cases[] = {
      {"no shapes", &empty, 8},      {"circles only", &circles, 8}, {"one point", &flat, 8},
      {"no points asked", &squares, 0}, {"negative count", &squares, -3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Point2D> points, normals;
    e->transformShapeSet(*c.list, c.count, points, normals);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(normals.empty());
  }
}

// Points start at the first corner and follow the edge in equal strides. The square's perimeter is
// 400, so 4 points are the corners and 8 add the middles of the edges, 50 apart. At 90 degrees the
// offset (-50, -50) turns to (-50, 50), which from (10, 20) gives (-40, 70).
TEST_F(EntityBodyTest, AShapeSetBecomesEvenlySpacedWorldPointsWithOutwardNormals) {
  struct Case {
    double angle;
    bool flip;
    int count;
    std::vector<Point2D> points; // entity at (10, 20), width 100 = natural width
  } cases[] = {
      {0.0, false, 4, {{-40, -30}, {60, -30}, {60, 70}, {-40, 70}}},
      {0.0, false, 8, {{-40, -30}, {10, -30}, {60, -30}, {60, 20}, {60, 70}, {10, 70}, {-40, 70},
                       {-40, 20}}},
      {90.0, false, 4, {{-40, 70}, {-40, -30}, {60, -30}, {60, 70}}},
      {0.0, true, 4, {{-40, 70}, {60, 70}, {60, -30}, {-40, -30}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << (c.flip ? " flipped " : " ") << c.count);
    boost::shared_ptr<ElementEntity> e = entity(10, 20, 100);
    e->setAngle(c.angle);
    e->setFlipY(c.flip);
    ShapeDefs list;
    list.addShape(square(0.5));
    std::vector<Point2D> points, normals;
    e->transformShapeSet(list, c.count, points, normals);
    ASSERT_EQ(points.size(), c.points.size());
    ASSERT_EQ(normals.size(), c.points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-9) << i;
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-9) << i;
      // The expected normals point from the centre through the point, corners included: at (-40,
      // -30) that is about (-0.707, -0.707). They point outward in the flipped row too, although
      // flipping reverses the winding.
      const double dx = c.points[i].x - 10, dy = c.points[i].y - 20;
      const double len = std::sqrt(dx * dx + dy * dy);
      EXPECT_NEAR(normals[i].x, dx / len, 1e-9) << i;
      EXPECT_NEAR(normals[i].y, dy / len, 1e-9) << i;
    }
  }
}

TEST_F(EntityBodyTest, TheHelperArrowOutlineCutsEveryCornerAtAFifthOfTheEdge) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 100);
  e->getHelperArrowShapes()->addShape(square(5.0));
  e->getHelperArrowShapes()->addShape(circle(0, 0, 3));
  e->buildShapes();
  const ShapeDefs &outline = *e->getHelperArrowOutline();
  // The circle has no edges to cut and must not appear, which leaves one shape; that it is the
  // polygon is what makes the cast below valid.
  ASSERT_EQ(outline.getShapes().size(), 1u);
  const ShapeDefConPoly &cut = static_cast<const ShapeDefConPoly &>(*outline.getShapes()[0]);
  EXPECT_EQ(cut.getPointCount(), 8);
  // A 10 by 10 square less four corner triangles of 2 by 2.
  EXPECT_NEAR(cut.getArea(), 100.0 - 4 * 2.0, 1e-9);
  for (int i = 0; i < cut.getPointCount(); ++i) {
    const Point2D p = cut.getPoint(i);
    // A cut of 2 on an edge of 10 turns the corner (5, 5) into the points (3, 5) and (5, 3), so
    // one coordinate is 5 and the other 3 in size.
    EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 5.0, 1e-9);
    EXPECT_NEAR(std::min(std::fabs(p.x), std::fabs(p.y)), 3.0, 1e-9);
  }
}

TEST_F(EntityBodyTest, CopiedShapesAreDeepAndBringTheShadowAndRetainedSettings) {
  boost::shared_ptr<ElementEntity> from = entity(0, 0, 100);
  from->setName("copy_from", false);
  from->getMouthShapes()->addShape(circle(0.4, 0, 0.1));
  from->setShadowType(2);
  from->setShadowOpacity(0.7);
  from->setOverrideRetained(true);
  from->setRetainedAspect(1.5);
  from->setGripStrength(9.0);
  boost::shared_ptr<ElementEntity> to = boost::make_shared<ElementEntity>();
  to->setName("copy_to", false);
  to->copyShapesFrom(*from);
  EXPECT_EQ(to->getCollisionShapes()->getShapes().size(), 1u);
  EXPECT_EQ(to->getMouthShapes()->getShapes().size(), 1u);
  EXPECT_NE(to->getCollisionShapes(), from->getCollisionShapes());
  // The lists hold shared pointers, so separate lists are not enough: the shapes in them must be
  // new objects too, or editing one entity's shape would alter the other's.
  EXPECT_NE(to->getCollisionShapes()->getShapes()[0], from->getCollisionShapes()->getShapes()[0]);
  EXPECT_EQ(to->getShadowType(), 2);
  EXPECT_EQ(to->getShadowOpacity(), 0.7);
  EXPECT_TRUE(to->getOverrideRetained());
  EXPECT_EQ(to->getRetainedAspect(), 1.5);
  EXPECT_NE(to->getRefVars(), from->getRefVars());
}

TEST_F(EntityBodyTest, WithoutWaterAreasNothingIsUnderWater) {
  struct Case {
    int viewType;
    bool layerActive;
  } cases[] = {{0, true}, {1, false}, {2, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.viewType);
    SubLevelGlobals::set(c.viewType, 0, -1);
    boost::shared_ptr<ElementEntity> e = entity(0, 0, 40);
    e->addPointForces(10, 5, 10);
    EXPECT_EQ(e->getDepthBelowWater(), -1000.0);
    EXPECT_EQ(e->isLayerActive(), c.layerActive);
    e->updateFloating();
    EXPECT_FALSE(e->isUnderWater());
    EXPECT_EQ(e->getMediumAge(), 0.0);
  }
}

} // namespace

// The cross product changes sign with the winding, so its absolute value is needed. For (0, 0),
// (4, 0), (0, 3) it is 12, and -12 with the last two swapped; both give 6. Points on one line give
// 0.
TEST(ElementEntityTriangleTest, HalfCrossProductIsTheTriangleAreaWhateverTheWinding) {
  struct Case {
    Point2D a, b, c;
    double area;
  } cases[] = {
      {Point2D(0, 0), Point2D(4, 0), Point2D(0, 3), 6.0},
      {Point2D(0, 0), Point2D(0, 3), Point2D(4, 0), 6.0},
      {Point2D(1, 1), Point2D(2, 2), Point2D(3, 3), 0.0},
      {Point2D(-2, 5), Point2D(2, 5), Point2D(0, 1), 8.0},
  };
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(ElementEntity::getHalfCrossProduct(c.a, c.b, c.c), c.area);
}
