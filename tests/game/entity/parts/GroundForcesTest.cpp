/*
 * Puts entities into a physics world and checks three things that act on them: contact with
 * ground, the push between creatures of one kind, and a force that depends on depth in water. The
 * base fixture here adds circle walls and round walkers, and reads the forces put on a body from
 * its tally. The derived fixtures also build a level around the engine, after the base set-up, and
 * drop it before the base tear-down. Ground contact is checked after a step, while the tally is
 * read straight after the forces are applied. Positions have y growing downwards.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/EntityAICategories.h"
#include "entity/parts/EntityOnGround.h"
#include "entity/parts/EntityRepulsor.h"
#include "entity/parts/PointForce.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "world/ElementWater.h"
#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"

namespace {

// A level around the fixture's engine (not owned) whose water, when given,
// fills (-1000, 0) to (1000, 1000): its still line is y 0.
class EngineLevel : public Level {
public:
  EngineLevel(ElementEngine *engine, bool water) {
    m_engine = engine;
    if (water) {
      boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
      w->setPosition(Point2D(0, 500));
      w->setCorner1At(Point2D(-1000, 0));
      w->setCorner2At(Point2D(1000, 1000));
      m_water = new WaterAreaList();
      WaterAreaList::of(this)->addArea(w, this);
      // Each spring is replaced by a default-constructed one, because the depth tests compare
      // against a surface at exactly y 0.
      for (WaterSpring &s : WaterAreaList::of(this)->getArea(0)->getSprings())
        s = WaterSpring();
    }
  }
  // Cleared before the base destructor runs, so that the base finds no engine to act on; the
  // fixture still needs it afterwards.
  ~EngineLevel() { m_engine = nullptr; }
};

// Angles turn counterclockwise on screen while y grows downwards, so along(270, 49.98) is (0,
// 49.98), a point below the origin. Note that setFromAngle takes the length first.
Point2D along(double degrees, double length) {
  Point2D p;
  p.setFromAngle(length, degrees);
  return p;
}

class GroundForcesTest : public EntityWorldFixture {
protected:
  // The categories are a singleton, which would otherwise carry its state from one test into the
  // next.
  void TearDown() override {
    EntityAICategories::deleteInstance();
    EntityWorldFixture::TearDown();
  }
  void addCircleWall(const Point2D &at, double radius) {
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(radius);
    boost::shared_ptr<ElementWall> wall(new ElementWall());
    wall->setWidth(1);
    wall->setHeight(1);
    wall->setPosition(at);
    wall->getShapes()->addShape(circle);
    add(wall);
  }
  // A size of 60 means a radius of 30. With a wall of radius 20 the two just touch at a distance
  // of 50, so the tests place walls at 50 - 0.02: a slight overlap that makes the contact certain.
  boost::shared_ptr<ElementEntity> walker(double x, double y) {
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(x, y, 60);
    e->setAlwaysUpdated(true);
    e->createOnGround();
    add(e);
    return e;
  }
  static BodyOwner::ForceTally tally(const ElementEntity &e) { return BodyOwner::getTally(e.getBody()); }
};

// A wall touching the walker's rim at the given angle; straight down is 270.
TEST_F(GroundForcesTest, GroundIsAContactWithin50DegreesOfStraightDown) {
  // The limit is bracketed on both sides: 318 is 48 degrees from straight down and counts, while
  // 325 and 215 are 55 degrees away and do not.
  struct Case {
    double angle;
    bool ground;
  } cases[] = {{270, true}, {300, true}, {230, true}, {318, true}, {325, false}, {215, false},
               {0, false},  {90, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.angle);
    // The index within the table spaces the cases 1000 apart, since all of them stay in one world.
    // The loop variable must remain a reference for this subtraction to work.
    const double x = 1000.0 * (&c - cases);
    addCircleWall(Point2D(x + along(c.angle, 50.0 - 0.02).x, along(c.angle, 50.0 - 0.02).y), 20.0);
    boost::shared_ptr<ElementEntity> e = walker(x, 0);
    step();
    EntityOnGround *ground = e->getOnGround();
    EXPECT_EQ(ground->isOnGround(), c.ground);
    EXPECT_EQ(ground->wasOnGroundRecently(), c.ground);
    if (c.ground) {
      // The ground vector points from the wall to the walker, opposite to the contact angle. For
      // 270 that is 450, the same as 90, which gives (0, -1), or straight up.
      const Point2D up = along(c.angle + 180.0, 1.0);
      EXPECT_NEAR(ground->getGroundVector().x, up.x, 1e-3);
      EXPECT_NEAR(ground->getGroundVector().y, up.y, 1e-3);
    }
  }
}

TEST_F(GroundForcesTest, GroundIsRememberedFor01Second) {
  addCircleWall(Point2D(0, 50.0 - 0.02), 20.0);
  boost::shared_ptr<ElementEntity> e = walker(0, 0);
  step();
  ASSERT_TRUE(e->getOnGround()->isOnGround());
  // Lifted clear of the wall.
  e->getBody()->SetTransform(b2Vec2(0.0f, -300.0f * 0.03f), 0.0f);
  // Counts the frames in which the lost contact still passes as recent; the loop runs well past
  // the limit to show that it does not come back.
  int recent = 0;
  for (int frame = 0; frame < 20; ++frame) {
    step();
    EXPECT_FALSE(e->getOnGround()->isOnGround());
    recent += e->getOnGround()->wasOnGroundRecently();
  }
  // 0.016 s a frame: 0.096 s is recent, 0.112 s is not.
  EXPECT_EQ(recent, 6);
  // A reset makes the last contact look long past, so that nothing counts as recent afterwards.
  e->getOnGround()->reset();
  EXPECT_EQ(e->getOnGround()->getTimeSinceGround(), 1000.0);
}

// Wall and walker are placed as in the test before, where they do give ground, so only the view
// makes the difference.
TEST_F(GroundForcesTest, TopDownLevelsHaveNoGround) {
  SubLevelGlobals::set(Level::VIEW_TOP_DOWN, 0, -1);
  addCircleWall(Point2D(0, 50.0 - 0.02), 20.0);
  boost::shared_ptr<ElementEntity> e = walker(0, 0);
  step();
  EXPECT_FALSE(e->getOnGround()->isOnGround());
}

// Two fish of radius 20: the push is full at 18.75 and gone at 25.
class RepulsorTest : public GroundForcesTest {
protected:
  // The level is set on each fish directly, as EngineLevel is a bare object beside the fixture's
  // world. The size of 40 is a diameter.
  boost::shared_ptr<ElementEntity> fish(double x, const char *category) {
    boost::shared_ptr<ElementEntity> e = placed(x, 0, 40);
    e->setNameAndCategory(category, category);
    e->setLevel(level.get());
    return e;
  }
  void SetUp() override {
    GroundForcesTest::SetUp();
    level.reset(new EngineLevel(engine, false));
  }
  void TearDown() override {
    level.reset();
    GroundForcesTest::TearDown();
  }
  std::unique_ptr<EngineLevel> level;
};

TEST_F(RepulsorTest, TheOwnerIsPushedAwayFromItsOwnKindByDistance) {
  // Between the two radii the push falls off linearly: at 20 it is (25 - 20) / (25 - 18.75) = 0.8,
  // and at 24 it is 1 / 6.25 = 0.16.
  struct Case {
    double distance;
    double strength; // of 300
  } cases[] = {{10, 1.0}, {18.75, 1.0}, {20, 0.8}, {24, 0.16}, {25.5, 0.0}};
  // Holds the full push, taken from the first row and used to scale the others, so the first row
  // must be one of strength 1.
  double unit = 0.0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.distance);
    const double x = 1000.0 * (&c - cases);
    boost::shared_ptr<ElementEntity> owner = fish(x, "fish");
    boost::shared_ptr<ElementEntity> other = fish(x + c.distance, "fish");
    EntityRepulsor repulsor;
    EXPECT_DOUBLE_EQ(repulsor.outerRadius(*owner), 25.0);
    EXPECT_DOUBLE_EQ(repulsor.innerRadius(*owner), 18.75);
    repulsor.findTargets(*owner);
    EXPECT_EQ(repulsor.getTargetCount(), c.distance < 25 ? 1 : 0);
    repulsor.applyForces(*owner);
    const BodyOwner::ForceTally push = tally(*owner);
    EXPECT_EQ(push.y, 0.0f);
    EXPECT_EQ(tally(*other).x, 0.0f) << "the target is not pushed";
    if (unit == 0.0)
      unit = -push.x;
    EXPECT_NEAR(-push.x, unit * c.strength, 1e-4 * unit);
  }
  // 300 per unit of mass, in physics units.
  EXPECT_NEAR(unit, 300.0 * 0.03 * fish(20000, "fish")->getBody()->GetMass(), 1e-3);
}

TEST_F(RepulsorTest, EqualCentresAndOtherKindsGiveNoPush) {
  boost::shared_ptr<ElementEntity> owner = fish(0, "fish");
  // This fish shares the owner's centre, so there is no direction to push in. It still counts as
  // the one target; the crab and the owner itself do not.
  fish(0, "fish");
  fish(5, "crab");
  EntityRepulsor repulsor;
  repulsor.findTargets(*owner);
  EXPECT_EQ(repulsor.getTargetCount(), 1);
  repulsor.applyForces(*owner);
  EXPECT_EQ(tally(*owner).x, 0.0f);
  EXPECT_EQ(tally(*owner).y, 0.0f);
}

// Targets stay until the next search; past the outer radius they push no
// more.
TEST_F(RepulsorTest, TargetsAreKeptUntilTheNextSearch) {
  boost::shared_ptr<ElementEntity> owner = fish(0, "fish");
  boost::shared_ptr<ElementEntity> other = fish(20, "fish");
  EntityRepulsor repulsor;
  repulsor.findTargets(*owner);
  other->setPosition(Point2D(100, 0));
  repulsor.applyForces(*owner);
  EXPECT_EQ(tally(*owner).x, 0.0f);
  // Back within the outer radius without a new search, the kept target pushes again, towards
  // negative x because it lies to the right.
  other->setPosition(Point2D(19, 0));
  repulsor.applyForces(*owner);
  EXPECT_LT(tally(*owner).x, 0.0f);
  EXPECT_EQ(repulsor.getTargetCount(), 1);
  // A copy takes over the search timer but not the targets, so it has to search for its own.
  EntityRepulsor copy(repulsor);
  EXPECT_EQ(copy.getTargetCount(), 0);
  EXPECT_EQ(copy.getSearchTimer(), repulsor.getSearchTimer());
}

class PointForceTest : public GroundForcesTest {
protected:
  void SetUp() override {
    GroundForcesTest::SetUp();
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    level.reset(new EngineLevel(engine, true));
  }
  void TearDown() override {
    level.reset();
    GroundForcesTest::TearDown();
  }
  std::unique_ptr<EngineLevel> level;
};

// The force along y at a depth, in units of the body's mass; an above-water
// factor x of 1 unless given.
TEST_F(PointForceTest, TheForceBlendsOver10UnitsEachSideOfTheSurface) {
  // Positive force is downwards. At depth 5 air and water share equally: 0.5 * 2000 - 0.5 * 3000 =
  // -500. At -20 the factor of 0.5 halves the air share and buoyancy takes the rest, which gives
  // 1000 - 1500 = -500 again.
  struct Case {
    double depth;
    double air, buoyancy;
    double x;
    double force;
  } cases[] = {
      {5, 2000, 0, 1, 1000},      {10, 2000, 0, 1, 0},       {50, 2000, 0, 1, 0},
      {10, 2000, 3000, 1, -3000}, {5, 2000, 3000, 1, -500},  {-10, 2000, 3000, 1, 2000},
      {-20, 2000, 3000, 0.5, -500}, {-5, 2000, 0, 1, 1000},  {-5, 2000, 0, 0.5, 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.depth);
    // Nine cases, 100 apart, run from -400 to 400 and so stay within the water's width.
    const double x = 100.0 * (&c - cases) - 400.0;
    boost::shared_ptr<ElementEntity> e = placed(x, c.depth, 20);
    e->setLevel(level.get());
    const PointForce force(true, Point2D(), c.air, c.buoyancy);
    EXPECT_NEAR(force.depthOf(*e), c.depth, 1e-4);
    EXPECT_EQ(force.isUnderSurface(*e), c.depth > 0);
    force.apply(*e, c.x);
    const double mass = e->getBody()->GetMass();
    // The factor 0.03 turns game units into physics units, the scale in which the tally is kept.
    EXPECT_NEAR(tally(*e).y, c.force * mass * 0.03, 1e-3 * mass);
    EXPECT_EQ(tally(*e).x, 0.0f);
    EXPECT_EQ(tally(*e).torque, 0.0f);
  }
}

// An offset in entity widths, flipped and turned with the entity, gives a
// torque about the centre; a static body takes no force.
TEST_F(PointForceTest, AnOffsetPointTurnsTheBodyAndStaticBodiesStayPut) {
  boost::shared_ptr<ElementEntity> e = placed(0, 500, 20);
  e->setLevel(level.get());
  const PointForce force(false, Point2D(0.5, 0), 2000, 0);
  // Half of the width of 20 puts the point 10 to the right of the centre.
  const Point2D p = force.worldPoint(*e);
  EXPECT_NEAR(p.x, 10.0, 1e-4);
  EXPECT_NEAR(p.y, 500.0, 1e-4);
  // The body lies 500 deep, yet the full weight acts: the constant form takes no account of the
  // water. Pulling down on the right side gives a positive torque.
  force.applyConstant(*e);
  EXPECT_GT(tally(*e).torque, 0.0f);

  // A quarter turn counterclockwise carries the point from the right of the centre to 10 above it,
  // so y is 490.
  e->setAngle(90);
  EXPECT_NEAR(force.worldPoint(*e).y, 490.0, 1e-4);
  e->setFlipY(true);
  const PointForce low(false, Point2D(0, 0.5), 2000, 0);
  // The angle goes back to 0 so that the flip alone moves the point, from 10 below the centre to
  // 10 above.
  e->setAngle(0);
  EXPECT_NEAR(low.worldPoint(*e).y, 490.0, 1e-4);

  boost::shared_ptr<ElementEntity> wall = placed(300, 500, 20);
  wall->setLevel(level.get());
  wall->getBody()->SetType(b2_staticBody);
  force.applyConstant(*wall);
  EXPECT_EQ(tally(*wall).y, 0.0f);
}

// Weight out of the water and buoyancy under it hold a floater at the
// surface, dropped from above or pushed down below.
TEST_F(PointForceTest, AFloaterStaysNearTheSurface) {
  for (double start : {-60.0, 150.0}) {
    SCOPED_TRACE(start);
    boost::shared_ptr<ElementEntity> e = placed(start < 0 ? -300 : 300, start, 30);
    e->setLevel(level.get());
    e->setAlwaysUpdated(true);
    e->setDeepWaterTest(true);
    e->setWaterLinearDamping(3.0f);
    e->setAirLinearDamping(0.5f);
    e->addPointForce(2000, 4000);
    // As y grows downwards, the lowest place is the largest y. Both start at the far opposite end
    // so that the first sample replaces them.
    double lowest = -1e9, highest = 1e9;
    for (int frame = 0; frame < 600; ++frame) {
      step();
      // The first 400 frames, 6.4 s, are left for the swing to die down; only the last 200 are
      // measured.
      if (frame >= 400) {
        lowest = std::max(lowest, e->getPosition().y);
        highest = std::min(highest, e->getPosition().y);
      }
    }
    EXPECT_LT(lowest, 15.0);
    EXPECT_GT(highest, -15.0);
    EXPECT_LT(lowest - highest, 5.0) << "it has settled";
  }
}

} // namespace
