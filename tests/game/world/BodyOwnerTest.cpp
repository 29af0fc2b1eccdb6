/*
 * Checks the records that BodyOwner ties to Box2D bodies, and the marks set on bodies. The first
 * two tests drive BodyOwner directly on bare worlds: they attach records, let an owner die, set
 * and clear marks, and destroy the bodies. The last one runs the engine with an entity that writes
 * down the continuous physics setting from inside the world's step, so the effect of a mark can be
 * followed step by step.
 */
#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "WorldTestSupport.h"

namespace {

TEST(BodyOwnerTest, TheRecordObservesItsOwnerAndIsFreedWithTheBody) {
  b2World world(b2Vec2(0, 0));
  b2BodyDef def;
  b2Body *body = world.CreateBody(&def);
  EXPECT_EQ(BodyOwner::get(body), nullptr);
  EXPECT_FALSE(BodyOwner::lock(body));
  EXPECT_FALSE(BodyOwner::lock(nullptr));

  // The count covers records beyond this test's own, so it is compared with its starting value:
  // one more after both attaches, the same again once the body is destroyed.
  const int before = BodyOwner::getLiveCount();
  auto owner = boost::make_shared<ElementEntity>();
  BodyOwner::attach(body, owner);
  EXPECT_EQ(BodyOwner::lock(body), owner);
  EXPECT_EQ(BodyOwner::get(body)->living(), owner.get());
  EXPECT_EQ(BodyOwner::get(body)->elementType(), Element::TYPE_ENTITY);
  EXPECT_EQ(owner.use_count(), 1) << "the body must not keep its owner alive";
  BodyOwner::attach(body, owner); // a second attach frees the first record
  EXPECT_EQ(BodyOwner::getLiveCount(), before + 1);

  // Only the owner goes here. The record stays with the body until destroyBody(), so get() still
  // finds it while lock() and living() come back empty.
  owner.reset();
  EXPECT_NE(BodyOwner::get(body), nullptr);
  EXPECT_FALSE(BodyOwner::lock(body));
  EXPECT_EQ(BodyOwner::get(body)->living(), nullptr) << "a gone owner is never named";

  BodyOwner::destroyBody(world, body);
  EXPECT_EQ(world.GetBodyCount(), 0);
  EXPECT_EQ(BodyOwner::getLiveCount(), before);
}

TEST(BodyOwnerTest, AMarkStaysUntilItsOwnWorldClearsIt) {
  b2World world(b2Vec2(0, 0)), other(b2Vec2(0, 0));
  b2BodyDef def;
  b2Body *first = world.CreateBody(&def);
  b2Body *second = world.CreateBody(&def);
  b2Body *third = world.CreateBody(&def);
  b2Body *elsewhere = other.CreateBody(&def);
  // Marks need no living entity, so records with an empty owner will do.
  for (b2Body *body : {first, second, third, elsewhere})
    BodyOwner::attach(body, boost::shared_ptr<Element>());
  EXPECT_FALSE(BodyOwner::anyMarked(world));

  BodyOwner::markNoTimeOfImpact(first);
  BodyOwner::markNoTimeOfImpact(first); // twice is one mark
  BodyOwner::markNoTimeOfImpact(second);
  BodyOwner::markNoTimeOfImpact(elsewhere);
  EXPECT_TRUE(BodyOwner::anyMarked(world));
  // Bodies that go, marked or not, and the other world's clear, take no
  // mark but their own.
  BodyOwner::destroyBody(world, second);
  BodyOwner::destroyBody(world, third);
  // Of the three marked bodies, second is already destroyed and elsewhere belongs to the other
  // world, so first is the only one left for this clear.
  BodyOwner::clearMarks(world);
  EXPECT_FALSE(BodyOwner::anyMarked(world));
  EXPECT_FALSE(BodyOwner::isMarkedNoTimeOfImpact(first));
  EXPECT_TRUE(BodyOwner::anyMarked(other));
  EXPECT_TRUE(BodyOwner::isMarkedNoTimeOfImpact(elsewhere));
  BodyOwner::clearMarks(other);
  EXPECT_FALSE(BodyOwner::anyMarked(other));

  BodyOwner::markNoTimeOfImpact(first);
  EXPECT_TRUE(BodyOwner::anyMarked(world));
  BodyOwner::destroyBody(world, first);
  BodyOwner::destroyBody(other, elsewhere);
}

// Notes whether its world runs continuous physics whenever a contact asks
// for its codes inside the step (the processing after it asks too).
class ToiWitness : public StandInEntity {
public:
  using StandInEntity::StandInEntity;
  int getEatRuleResult(ElementEntity *other, int list) override {
    if (getPhysicsWorld()->IsLocked())
      seen.push_back(getPhysicsWorld()->GetContinuousPhysics());
    return StandInEntity::getEatRuleResult(other, list);
  }
  std::vector<bool> seen;
};

using TimeOfImpactTest = EngineFixture;

TEST_F(TimeOfImpactTest, AMarkedBodyStepsWithoutContinuousPhysicsOnlyOnce) {
  // Two overlapping bodies that push each other, so that every step asks.
  auto witness = boost::make_shared<ToiWitness>("w", 10.0, &log);
  auto other = place("o", 5, 0);
  add(witness);
  add(other);
  step();
  // An empty list has to stop the test: back() on an empty vector is undefined, and the loops
  // further down would pass without checking anything.
  ASSERT_FALSE(witness->seen.empty());
  EXPECT_TRUE(witness->seen.back());

  BodyOwner::markNoTimeOfImpact(other->getBody());
  EXPECT_TRUE(BodyOwner::anyMarked(*engine->getWorld()));
  // The notes of the step before hold true and would fail the loop below.
  witness->seen.clear();
  step();
  ASSERT_FALSE(witness->seen.empty());
  for (bool continuous : witness->seen)
    EXPECT_FALSE(continuous);
  EXPECT_TRUE(engine->getWorld()->GetContinuousPhysics());
  EXPECT_FALSE(BodyOwner::isMarkedNoTimeOfImpact(other->getBody()));

  witness->seen.clear();
  step();
  ASSERT_FALSE(witness->seen.empty());
  for (bool continuous : witness->seen)
    EXPECT_TRUE(continuous);
}

} // namespace
