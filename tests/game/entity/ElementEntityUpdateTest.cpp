#include "game/world/WorldTestSupport.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "play/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"

namespace {

// Entities in the engine's world, updated by the engine or directly. An
// entity's diameter is its width; damping is off.
class ElementEntityUpdateTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
  }
  void TearDown() override {
    SubLevelGlobals::reset();
    EngineFixture::TearDown();
  }

  static boost::shared_ptr<ElementEntity> entity(double x, double y, double width) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(width);
    e->recalcSize();
    e->setPosition(Point2D(x, y));
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(0.5);
    e->getCollisionShapes()->addShape(circle);
    e->setWaterLinearDamping(0.0f);
    e->setWaterAngularDamping(0.0f);
    return e;
  }
  boost::shared_ptr<ElementEntity> placed(double x, double y, double width) {
    boost::shared_ptr<ElementEntity> e = entity(x, y, width);
    add(e);
    return e;
  }
};

TEST_F(ElementEntityUpdateTest, MoreThanFiveSecondsOutsideTheLevelRemovesAllButThePlayer) {
  g_stepTime = 0.25;
  Level level; // edges at -2000 and 2000
  for (bool player : {false, true}) {
    SCOPED_TRACE(player);
    boost::shared_ptr<ElementEntity> e = entity(2100, 0, 40);
    e->setLevel(&level);
    e->setPlayerFlag(player);
    for (int i = 0; i < 20; ++i)
      e->updateOutsideTime();
    EXPECT_EQ(e->getOutsideTime(), 5.0);
    EXPECT_FALSE(e->isRemoved());
    e->updateOutsideTime();
    EXPECT_EQ(e->isRemoved(), !player);
    EXPECT_EQ(e->hasLeftPlay(), !player);
  }

  boost::shared_ptr<ElementEntity> back = entity(2100, 0, 40);
  back->setLevel(&level);
  for (int i = 0; i < 19; ++i)
    back->updateOutsideTime();
  back->setPosition(Point2D(1900, 0));
  back->updateOutsideTime();
  EXPECT_EQ(back->getOutsideTime(), 0.0);
  back->setPosition(Point2D(2100, 0));
  for (int i = 0; i < 20; ++i)
    back->updateOutsideTime();
  EXPECT_FALSE(back->isRemoved());
}

TEST_F(ElementEntityUpdateTest, TheLevelBoundsCountAnEntityInsideWhileItsSquareOverlapsThem) {
  Level level;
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

TEST_F(ElementEntityUpdateTest, ControllersSteerFromTheMouthOfTheSaucers) {
  boost::shared_ptr<ElementEntity> e = entity(100, 50, 40);
  e->setMouthEntry(Point2D(0.4, 0.0));
  const Point2D mouth = e->getMouthEntryWorldPoint();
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
