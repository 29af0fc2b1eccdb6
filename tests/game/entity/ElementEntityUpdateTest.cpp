/*
 * Checks what an entity's update does in a real physics world: which controller drives, how the
 * body's position, angle and spin are read back, and when an entity leaves play. Some tests let
 * the engine step, which also moves the bodies; others call update directly, so that just the
 * entity's own work shows. Entities that were not added to the engine have no body and stay where
 * setPosition puts them, which the tests on level edges rely on.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/control/TestController.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"

namespace {

// Entities in the engine's world, updated by the engine or directly.
class ElementEntityUpdateTest : public EntityWorldFixture {
protected:
  static boost::shared_ptr<ElementEntity> entity(double x, double y, double width) {
    return makeRoundEntity(x, y, width);
  }
  static boost::shared_ptr<TestController> steering(ElementEntity &e, double priority,
                                                    const Point2D &aim) {
    boost::shared_ptr<TestController> c = TestController::make(priority);
    c->steer = true;
    c->aim = aim;
    e.addController(c);
    return c;
  }
};

TEST_F(ElementEntityUpdateTest, TheEngineMovesAnEntityWhereItsDriverSteers) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  boost::shared_ptr<TestController> right = steering(*e, 2.0, Point2D(1000, 0));
  boost::shared_ptr<TestController> left = steering(*e, 1.0, Point2D(-1000, 0));
  step(60);
  EXPECT_EQ(e->getDrivingController(), right);
  EXPECT_EQ(left->updates, 0);
  EXPECT_GT(right->updates, 50);
  // At most 2 widths a second for about a second.
  EXPECT_GT(e->getPosition().x, 20.0);
  // The limit is 2 * 40 = 80 units a second. Starting from rest, the entity covers less than that
  // limit would allow, while its speed at the end has reached it.
  EXPECT_LT(e->getPosition().x, 85.0);
  EXPECT_NEAR(e->getPosition().y, 0.0, 1e-3);
  EXPECT_NEAR(e->getBodyVelocity().x, 80.0, 1.0);
}

TEST_F(ElementEntityUpdateTest, PositionAndAngleAreReadBackFromTheBody) {
  // The body's angle is negated, turned into degrees and wrapped into one turn: 0.5235988 is 30
  // degrees and gives 330, while 7 is 401.0704 degrees and needs two turns added, 720 - 401.0704 =
  // 318.9296.
  struct Case {
    float bodyAngle; // radians
    double angle;    // degrees, entity sense
  } cases[] = {
      {0.0f, 0.0},
      {0.5235988f, 330.0},
      {-0.5235988f, 30.0},
      {-7.0f, 401.0704 - 360.0},
      {7.0f, 720.0 - 401.0704},
      {-6.2831853f, 0.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.bodyAngle);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->getBody()->SetTransform(b2Vec2(3.0f, -1.5f), k.bodyAngle);
    e->update();
    // One body unit is 1 / 0.03 level units, so 3 gives 100 and -1.5 gives -50, with the sign of y
    // kept.
    EXPECT_NEAR(e->getPosition().x, 100.0, 1e-4);
    EXPECT_NEAR(e->getPosition().y, -50.0, 1e-4);
    EXPECT_GE(e->getAngle(), 0.0);
    EXPECT_LT(e->getAngle(), 360.0);
    // Compared round the circle, since a whole turn may come back as just under 360: 359.9999
    // against 0 is off by 0.0001.
    const double off = std::fabs(e->getAngle() - k.angle);
    EXPECT_LT(std::min(off, 360.0 - off), 1e-3) << e->getAngle();
  }
}

TEST_F(ElementEntityUpdateTest, OnlyThePlayerMaySpinFasterThanTheLimit) {
  struct Case {
    bool player;
    float spin, after;
  } cases[] = {
      {false, 20.0f, 15.725153f}, {false, -20.0f, -15.725153f}, {false, 10.0f, 10.0f},
      {false, -15.0f, -15.0f},    {true, 20.0f, 20.0f},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.player << " " << k.spin);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->setPlayerFlag(k.player);
    // The cap applies to the size of the spin and keeps its sign; slower spins pass unchanged.
    e->getBody()->SetAngularVelocity(k.spin);
    e->update();
    EXPECT_FLOAT_EQ(e->getBody()->GetAngularVelocity(), k.after);
  }
}

TEST_F(ElementEntityUpdateTest, AnEntityLeavesPlayOnTheUpdateAfterItsLifetime) {
  g_stepTime = 0.25;
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setLifetime(0.5);
  e->addController(TestController::make(1.0));
  // Two steps of 0.25 bring the age exactly to the lifetime, which still counts as in play. The
  // third update takes the entity out, along with its body and its driver.
  e->update();
  e->update();
  EXPECT_EQ(e->getAge(), 0.5);
  EXPECT_FALSE(e->isRemoved());
  EXPECT_FALSE(e->hasLeftPlay());
  EXPECT_NE(e->getBody(), nullptr);
  EXPECT_TRUE(e->getDrivingController());

  e->update();
  EXPECT_TRUE(e->isRemoved());
  EXPECT_TRUE(e->hasLeftPlay());
  EXPECT_EQ(e->getBody(), nullptr);
  EXPECT_EQ(engine->getWorld()->GetBodyCount(), 0);
  EXPECT_FALSE(e->getDrivingController());
}

TEST_F(ElementEntityUpdateTest, MoreThanFiveSecondsOutsideTheLevelRemovesAllButThePlayer) {
  g_stepTime = 0.25;
  Level level; // edges at -2000 and 2000
  for (bool player : {false, true}) {
    SCOPED_TRACE(player);
    boost::shared_ptr<ElementEntity> e = entity(2100, 0, 40);
    e->setLevel(&level);
    e->setPlayerFlag(player);
    // 20 * 0.25 is exactly 5 seconds, and the limit has to be passed, not just reached, so it is
    // the 21st update that removes the entity.
    for (int i = 0; i < 20; ++i)
      e->update();
    EXPECT_EQ(e->getOutsideTime(), 5.0);
    EXPECT_FALSE(e->isRemoved());
    e->update();
    EXPECT_EQ(e->isRemoved(), !player);
    EXPECT_EQ(e->hasLeftPlay(), !player);
  }

  boost::shared_ptr<ElementEntity> back = entity(2100, 0, 40);
  back->setLevel(&level);
  // 19 updates make 4.75 seconds outside. A single update inside must clear that time; if it were
  // kept, the 20 further updates would bring it to 9.75 and remove the entity.
  for (int i = 0; i < 19; ++i)
    back->update();
  back->setPosition(Point2D(1900, 0));
  back->update();
  EXPECT_EQ(back->getOutsideTime(), 0.0);
  back->setPosition(Point2D(2100, 0));
  for (int i = 0; i < 20; ++i)
    back->update();
  EXPECT_FALSE(back->isRemoved());
}

TEST_F(ElementEntityUpdateTest, TheLevelBoundsCountAnEntityInsideWhileItsSquareOverlapsThem) {
  Level level;
  // Half the width is 20. At 2019 the near side lies at 1999, inside the edge at 2000; at 2020 it
  // just touches the edge, which counts as outside.
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {
      {0, 0, true},       {2019, 0, true},   {2020, 0, false},    {-2019, 0, true},
      {-2020, 0, false},  {0, 2019, true},   {0, 2020, false},    {0, -2019, true},
      {0, -2020, false},  {2019, -2019, true}, {2030, 2030, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
    boost::shared_ptr<ElementEntity> e = entity(k.x, k.y, 40);
    EXPECT_TRUE(e->isInsideLevelBounds()); // no level yet
    e->setLevel(&level);
    EXPECT_EQ(e->isInsideLevelBounds(), k.inside);
  }
}

TEST_F(ElementEntityUpdateTest, ASpawnerOnlyRunsItsEmitter) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 40);
  e->setEmitter(boost::make_shared<EntityEmitter>(e.get()));
  e->setLifetime(0.01);
  boost::shared_ptr<TestController> c = TestController::make(1.0);
  e->addController(c);
  add(e);
  step(10);
  // Ten steps last far longer than the lifetime of 0.01, so an age still at 0 shows that the
  // emitter takes the place of ageing and steering.
  EXPECT_EQ(e->getAge(), 0.0);
  EXPECT_FALSE(e->isRemoved());
  EXPECT_FALSE(e->getDrivingController());
  EXPECT_EQ(c->updates, 0);
}

TEST_F(ElementEntityUpdateTest, ControllersSteerFromTheMouthOfTheSaucers) {
  boost::shared_ptr<ElementEntity> e = entity(100, 50, 40);
  e->setMouthEntry(Point2D(0.4, 0.0));
  const Point2D mouth = e->getMouthEntryWorldPoint();
  // The mouth has to lie clearly off the centre, or the two kinds of movement mode would give the
  // same x below.
  ASSERT_GT(std::fabs(mouth.x - 100.0), 1.0);
  for (int mode = 0; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    e->setMoveMode(mode);
    const bool saucer = mode == 2 || mode == 4;
    const Point2D p = e->getSteeringPosition();
    EXPECT_EQ(p.x, saucer ? mouth.x : 100.0);
    EXPECT_EQ(p.y, saucer ? mouth.y : 50.0);
  }
}

TEST_F(ElementEntityUpdateTest, TheBodyVelocityIsInLevelUnits) {
  boost::shared_ptr<ElementEntity> e = entity(0, 0, 40);
  EXPECT_EQ(e->getBodyVelocity().x, 0.0);
  EXPECT_EQ(e->getBodyVelocity().y, 0.0);
  add(e);
  e->getBody()->SetLinearVelocity(b2Vec2(0.9f, -0.3f));
  EXPECT_NEAR(e->getBodyVelocity().x, 30.0, 1e-4);
  EXPECT_NEAR(e->getBodyVelocity().y, -10.0, 1e-4);
}

} // namespace
