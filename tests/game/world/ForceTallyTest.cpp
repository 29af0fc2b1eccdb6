/*
 * Checks the running sum of force and torque that BodyOwner keeps beside a Box2D body. Forces go
 * in through applyForce, applyForceToCenter or applyTally, and getTally reads back what has added
 * up since the last clear. The first three tests run on bare worlds, where a test that needs the
 * sums cleared calls clearTallies itself and bodies go back through destroyBody. The last runs on
 * the engine fixture, whose own step does the clearing.
 */
#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "WorldTestSupport.h"

namespace {

// A body in a bare world, with an owner record and a unit circle at its origin.
b2Body *makeBody(b2World &world, b2BodyType type, bool awake) {
  b2BodyDef def;
  def.type = type;
  // The body stands off the world origin, so that a torque taken about the wrong point would show:
  // a force (3, 4) at (2, 2) turns by 1 * 4 - 0 * 3 = 4 about the centre (1, 2), but by 2 * 4 - 2
  // * 3 = 2 about the origin.
  def.position.Set(1.0f, 2.0f);
  def.awake = awake;
  b2Body *body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 1.0f;
  // Without a density a dynamic body would have no rotational inertia, and a torque would not turn
  // it.
  body->CreateFixture(&circle, 1.0f);
  BodyOwner::attach(body, boost::shared_ptr<Element>());
  return body;
}

TEST(ForceTallyTest, TheTallyHoldsWhatBox2DTookFromEachForce) {
  struct Case {
    const char *name;
    b2BodyType type;
    bool awake, wake;
    // What a force of (3, 4) at one unit right of the centre leaves.
    float x, y, torque;
  } cases[] = {
      {"awake dynamic", b2_dynamicBody, true, false, 3.0f, 4.0f, 4.0f},
      {"sleeping, woken", b2_dynamicBody, false, true, 3.0f, 4.0f, 4.0f},
      {"sleeping, left asleep", b2_dynamicBody, false, false, 0.0f, 0.0f, 0.0f},
      {"static", b2_staticBody, true, true, 0.0f, 0.0f, 0.0f},
      {"kinematic", b2_kinematicBody, true, true, 0.0f, 0.0f, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    b2World world(b2Vec2(0, 0));
    b2Body *body = makeBody(world, c.type, c.awake);
    BodyOwner::applyForce(body, b2Vec2(3.0f, 4.0f), body->GetWorldCenter() + b2Vec2(1.0f, 0.0f),
                          c.wake);
    BodyOwner::ForceTally tally = BodyOwner::getTally(body);
    EXPECT_FLOAT_EQ(tally.x, c.x);
    EXPECT_FLOAT_EQ(tally.y, c.y);
    EXPECT_FLOAT_EQ(tally.torque, c.torque);

    // A force at the centre adds no torque.
    BodyOwner::applyForceToCenter(body, b2Vec2(-1.0f, 0.5f), c.wake);
    tally = BodyOwner::getTally(body);
    // Where the first force was refused, the second must be refused too and the sums stay zero.
    // Otherwise both add up: 3 - 1 = 2 and 4 + 0.5 = 4.5.
    const bool took = c.x != 0.0f;
    EXPECT_FLOAT_EQ(tally.x, took ? 2.0f : 0.0f);
    EXPECT_FLOAT_EQ(tally.y, took ? 4.5f : 0.0f);
    EXPECT_FLOAT_EQ(tally.torque, c.torque);
    BodyOwner::destroyBody(world, body);
  }
}

TEST(ForceTallyTest, ATallyPutOnAnotherBodyMovesItAlike) {
  b2World world(b2Vec2(0, 0));
  b2Body *first = makeBody(world, b2_dynamicBody, true);
  b2Body *second = makeBody(world, b2_dynamicBody, true);
  BodyOwner::applyForce(first, b2Vec2(2.0f, -1.0f), first->GetWorldCenter() + b2Vec2(0.0f, 0.5f),
                        true);
  // The sum is (2, -1) with a torque of 0 * -1 - 0.5 * 2 = -1. Both bodies have the same mass and
  // shape, so the one step below must give them the same velocities.
  BodyOwner::applyTally(second, BodyOwner::getTally(first), true);
  EXPECT_FLOAT_EQ(BodyOwner::getTally(second).x, 2.0f);
  EXPECT_FLOAT_EQ(BodyOwner::getTally(second).torque, BodyOwner::getTally(first).torque);

  world.Step(0.016f, 8, 3);
  EXPECT_FLOAT_EQ(first->GetLinearVelocity().x, second->GetLinearVelocity().x);
  EXPECT_FLOAT_EQ(first->GetLinearVelocity().y, second->GetLinearVelocity().y);
  EXPECT_FLOAT_EQ(first->GetAngularVelocity(), second->GetAngularVelocity());
  // Two bodies at rest would pass the comparisons above; this shows that the torque did act.
  EXPECT_NE(first->GetAngularVelocity(), 0.0f);
  BodyOwner::destroyBody(world, first);
  BodyOwner::destroyBody(world, second);
}

TEST(ForceTallyTest, AClearedWorldStartsItsTalliesAgainAndLeavesOtherWorldsAlone) {
  b2World world(b2Vec2(0, 0)), other(b2Vec2(0, 0));
  b2Body *body = makeBody(world, b2_dynamicBody, true);
  b2Body *elsewhere = makeBody(other, b2_dynamicBody, true);
  BodyOwner::applyForceToCenter(body, b2Vec2(3.0f, 0.0f), true);
  BodyOwner::applyForceToCenter(elsewhere, b2Vec2(0.0f, 7.0f), true);

  BodyOwner::clearTallies(world);
  EXPECT_EQ(BodyOwner::getTally(body).x, 0.0f);
  EXPECT_FLOAT_EQ(BodyOwner::getTally(elsewhere).y, 7.0f) << "another world's step clears nothing here";

  // What comes after the clear counts from zero, not from the old sum.
  BodyOwner::applyForce(body, b2Vec2(1.0f, 0.0f), body->GetWorldCenter() + b2Vec2(0.0f, 1.0f), true);
  EXPECT_FLOAT_EQ(BodyOwner::getTally(body).x, 1.0f);
  // The lever (0, 1) and the force (1, 0) give 0 * 0 - 1 * 1 = -1.
  EXPECT_FLOAT_EQ(BodyOwner::getTally(body).torque, -1.0f);
  BodyOwner::clearTallies(world);
  BodyOwner::applyTally(body, BodyOwner::getTally(elsewhere), true);
  EXPECT_EQ(BodyOwner::getTally(body).x, 0.0f);
  EXPECT_FLOAT_EQ(BodyOwner::getTally(body).y, 7.0f);
  EXPECT_EQ(BodyOwner::getTally(body).torque, 0.0f);

  // A body made after a clear starts at zero.
  BodyOwner::clearTallies(other);
  b2Body *late = makeBody(other, b2_dynamicBody, true);
  EXPECT_EQ(BodyOwner::getTally(late).x, 0.0f);
  EXPECT_EQ(BodyOwner::getTally(elsewhere).y, 0.0f);
  for (b2Body *b : {late, elsewhere})
    BodyOwner::destroyBody(other, b);
  BodyOwner::destroyBody(world, body);
}

using ForceTallyEngineTest = EngineFixture;

TEST_F(ForceTallyEngineTest, TheEngineStepClearsEveryTally) {
  auto a = place("a", 0, 0);
  auto b = place("b", 100, 0);
  add(a);
  add(b);
  BodyOwner::applyForceToCenter(a->getBody(), b2Vec2(5.0f, 0.0f), true);
  BodyOwner::applyForce(b->getBody(), b2Vec2(0.0f, 5.0f), b->getBody()->GetWorldCenter(), true);
  // Without this check, the zeros after the step could come from a force that was not counted at
  // all.
  ASSERT_FLOAT_EQ(BodyOwner::getTally(a->getBody()).x, 5.0f);
  step();
  EXPECT_GT(a->getBody()->GetLinearVelocity().x, 0.0f) << "the force acted in the step";
  for (const StandInEntity *e : {a.get(), b.get()}) {
    const BodyOwner::ForceTally tally = BodyOwner::getTally(e->getBody());
    EXPECT_EQ(tally.x, 0.0f);
    EXPECT_EQ(tally.y, 0.0f);
    EXPECT_EQ(tally.torque, 0.0f);
  }
}

} // namespace
