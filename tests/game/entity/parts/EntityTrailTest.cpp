/*
 * Checks the trail of positions an entity leaves behind and the squeeze that uses it to get a
 * round player through a gap too narrow for its body. The plain tests walk an entity without a
 * body through given points and ask the trail directly about approach and direction. The world
 * tests build walls, push or press a player against them and call step, after which the trail may
 * start a squeeze with the body at 0.8 of its size, and later end it. A squeeze needs walls in the
 * right places as well as a recorded path that matches its direction, so the path has to be laid
 * before the contact is made.
 */
#include "entity/parts/EntityTrail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "game/entity/EntityWorldTestSupport.h"

#include "entity/ElementEntity.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

namespace {

// World units to Box2D metres: a radius of 30 is 0.9 in the body, and readings from the body are
// divided by this.
const double PHYSICS_SCALE = 0.03;

// Angles count towards negative y: (0, -1) is 90 degrees, hence the minus sign.
double angleOf(const Point2D &v) { return atan2Degrees(-v.y, v.x); }

// How far apart two angles are, either way round.
double offBy(double a, double b) {
  // Wrapping first keeps the seam at 360 out of the result: 359 and 1 are 2 apart, not 358.
  return std::fabs(wrapAngleDifference(wrapAngle360(a), wrapAngle360(b)));
}

Point2D along(double angle, double length) {
  Point2D p;
  // setFromAngle takes the length first, the reverse of this helper's own order.
  p.setFromAngle(length, angle);
  return p;
}

// Walks a body-less entity's trail through the points, one update each.
void walk(EntityTrail &trail, ElementEntity &entity, const std::vector<Point2D> &points) {
  for (const Point2D &p : points) {
    // The position has to be set before the update, which records where the entity is now.
    entity.setPosition(p);
    trail.update(entity);
  }
}

// Points every step units from 'from' to 'to', both ends included.
std::vector<Point2D> line(const Point2D &from, const Point2D &to, double step) {
  std::vector<Point2D> points;
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // Whole steps only: a length of 12 with a step of 5 gives points at 0, 5 and 10, and the end at
  // 12 is added after the loop. A length of 120 gives 25 points and needs no extra one.
  const int n = (int)std::floor(length / step);
  for (int i = 0; i <= n; ++i) {
    // The test for n avoids 0 / 0 when both ends are the same point; such a line yields that one
    // point.
    const double f = n > 0 ? i * step / length : 0.0;
    points.push_back(Point2D(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
  }
  if (n * step < length)
    points.push_back(to);
  return points;
}

TEST(EntityTrail, SamplesEveryFourUnitsNewestFirst) {
  ElementEntity entity;
  entity.setWidth(60);
  EntityTrail trail;
  EXPECT_EQ(trail.getSampleCount(), 0);
  // The distance is taken from the last sample, not the last position: (3.9, 0) and (0, 3.9) are
  // about 5.5 apart, but both lie within 4 of the sample at the origin. A distance of exactly 4 is
  // enough for a new one.
  walk(trail, entity, {Point2D(0, 0), Point2D(1, 0), Point2D(3.9, 0), Point2D(0, 3.9)});
  EXPECT_EQ(trail.getSampleCount(), 1) << "standing about adds nothing";
  walk(trail, entity, {Point2D(4, 0)});
  ASSERT_EQ(trail.getSampleCount(), 2);
  EXPECT_DOUBLE_EQ(trail.getSample(0).position.x, 4.0);
  EXPECT_DOUBLE_EQ(trail.getSample(1).position.x, 0.0);
  EXPECT_DOUBLE_EQ(trail.getSample(0).width, 60.0);

  // The ring overwrites the oldest once full.
  for (int i = 2; i <= EntityTrail::MAX_SAMPLES; ++i)
    walk(trail, entity, {Point2D(4.0 * i, 0)});
  // The calls above add MAX_SAMPLES + 1 samples in all, one more than fits. The one at 0 is
  // dropped, which leaves 4 as the oldest.
  EXPECT_EQ(trail.getSampleCount(), EntityTrail::MAX_SAMPLES);
  EXPECT_DOUBLE_EQ(trail.getSample(0).position.x, 4.0 * EntityTrail::MAX_SAMPLES);
  EXPECT_DOUBLE_EQ(trail.getSample(EntityTrail::MAX_SAMPLES - 1).position.x, 4.0)
      << "the first sample is gone";
}

// A creature at the origin with half-width 30 squeezing towards angle 0:
// which paths count as coming up the funnel.
TEST(EntityTrail, ApproachMatchesAPathUpTheFunnel) {
  // For a squeeze towards 0 the path should come from the side of 180. A start at 140 is 40
  // degrees off and still counts, one at 90 does not. The width rows set the limit at half the
  // full width of 60: 30 passes and 29 fails.
  struct Case {
    const char *name;
    std::vector<Point2D> path; // oldest first, ending near the origin
    double pathWidth;
    bool matches;
  } cases[] = {
      {"straight up the axis", line(Point2D(-120, 0), Point2D(0, 0), 5), 60, true},
      {"up the axis, squeezing towards 180", line(Point2D(120, 0), Point2D(0, 0), 5), 60, false},
      {"in at 40 degrees off the axis", line(along(140, 120), Point2D(0, 0), 5), 60, true},
      {"along the waist", line(Point2D(0, -120), Point2D(0, 0), 5), 60, false},
      {"from too near only", line(Point2D(-25, 0), Point2D(0, 0), 5), 60, false},
      {"while under half the width", line(Point2D(-120, 0), Point2D(0, 0), 5), 29, false},
      {"while just half the width", line(Point2D(-120, 0), Point2D(0, 0), 5), 30, true},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    // Set before the walk, because each sample keeps the width the entity had when it was taken.
    entity.setWidth(c.pathWidth);
    EntityTrail trail;
    walk(trail, entity, c.path);
    EXPECT_EQ(trail.matchesApproach(Point2D(0, 0), 0.0, 30.0, 60.0), c.matches) << c.name;
  }

  // The same path turned with the squeeze.
  for (double angle : {45.0, 90.0, 200.0, 300.0}) {
    ElementEntity entity;
    entity.setWidth(60);
    EntityTrail trail;
    // A squeeze towards an angle is approached from the opposite side, so the path starts at angle
    // + 180. The same path has to be refused for the opposite squeeze.
    walk(trail, entity, line(along(angle + 180.0, 120), Point2D(0, 0), 5));
    EXPECT_TRUE(trail.matchesApproach(Point2D(0, 0), angle, 30.0, 60.0)) << angle;
    EXPECT_FALSE(trail.matchesApproach(Point2D(0, 0), angle + 180.0, 30.0, 60.0)) << angle;
  }
}

TEST(EntityTrail, DebugDrawingQueuesTheZonesAndTheMatchedPath) {
  ElementEntity entity;
  entity.setWidth(60);
  EntityTrail trail;
  walk(trail, entity, line(Point2D(-120, 0), Point2D(0, 0), 5));
  EXPECT_TRUE(trail.matchesApproach(Point2D(0, 0), 0.0, 30.0, 60.0));
  // The match just made succeeded, so there was something to draw; the empty queue shows that the
  // switch is obeyed.
  EXPECT_EQ(Shapes::getInstance()->getDelayedShapeCount(), 0u)
      << "nothing queued with debug drawing off";

  Cheats::getInstance()->debugDraw = true;
  // A failed match has no path to show, which leaves the outlines of the zones alone: 3 * 4 = 12.
  EXPECT_FALSE(trail.matchesApproach(Point2D(0, 0), 180.0, 30.0, 60.0));
  EXPECT_EQ(Shapes::getInstance()->getDelayedShapeCount(), 12u) << "three zones of four sides";
  // The queue keeps growing until it is cleared, and the next count has to start from zero.
  Shapes::getInstance()->clearDelayedShapes();
  EXPECT_TRUE(trail.matchesApproach(Point2D(0, 0), 0.0, 30.0, 60.0));
  // The path from the first sample in zone 3 (31 or more behind) forward to
  // the first back in zone 1 (at most 1 behind): seven or eight steps of 5.
  const size_t lines = Shapes::getInstance()->getDelayedShapeCount() - 12u;
  EXPECT_GE(lines, 6u);
  EXPECT_LE(lines, 8u);
  // Both singletons outlive the test, so they are deleted here; otherwise debug drawing and the
  // queued shapes would carry over into later tests.
  Cheats::deleteInstance();
  Shapes::deleteInstance();
}

TEST(EntityTrail, SqueezeDirectionFollowsSteeringElseThePath) {
  ElementEntity entity;
  entity.setWidth(60);
  EntityTrail trail;
  EXPECT_NEAR(angleOf(trail.findSqueezeDirection(Point2D(), 90.0)), 0.0, 1e-9)
      << "no steering, no path: the first direction";

  // Going back from the newest, the samples lie 0, 5, 10, 15 and 20 away. 15 is not more than 15,
  // so the one at (0, 20) decides, and from there to the origin is 90 degrees.
  walk(trail, entity, line(Point2D(0, 40), Point2D(0, 0), 5));
  EXPECT_NEAR(wrapAngle360(angleOf(trail.findSqueezeDirection(Point2D(), 0.0))), 90.0, 1e-9)
      << "the way it came, from the first sample more than 15 away";

  // Steering picks between x and the opposite direction. 170 is 10 away from 180 and so turns 0
  // round; 100 is 70 from 170 but 110 from 350. 80 is 90 from both, and x itself stands.
  struct Case {
    double steering, x, expected;
  } cases[] = {{10, 0, 0}, {170, 0, 180}, {80, 350, 350}, {100, 350, 170}, {270, 90, 270}};
  for (const Case &c : cases) {
    trail.setSteering(along(c.steering, 0.05));
    EXPECT_LT(offBy(angleOf(trail.findSqueezeDirection(Point2D(), c.x)), c.expected), 1e-6)
        << c.steering << " " << c.x;
  }
  // Exactly at the limit, so the path decides again, although this steering would point to 0.
  trail.setSteering(along(0, 0.04));
  EXPECT_NEAR(wrapAngle360(angleOf(trail.findSqueezeDirection(Point2D(), 0.0))), 90.0, 1e-9)
      << "a steering of 0.04 or less is none";
}

// Static walls and a pushed round player of width 60 in the engine's world.
class TrailWorldTest : public EntityWorldFixture {
protected:
  void addWall(const boost::shared_ptr<ShapeDef> &shape, const Point2D &at) {
    boost::shared_ptr<ElementWall> wall(new ElementWall());
    wall->setWidth(1);
    wall->setHeight(1);
    wall->setPosition(at);
    wall->getShapes()->addShape(shape);
    add(wall);
  }
  void addCircleWall(const Point2D &at, double radius) {
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(radius);
    addWall(circle, at);
  }
  void addPolygonWall(const std::vector<Point2D> &points) {
    boost::shared_ptr<ShapeDefConPoly> poly = boost::make_shared<ShapeDefConPoly>();
    for (const Point2D &p : points)
      poly->addPoint(p, true);
    // The wall stands at the origin, so the polygon's points are world coordinates.
    addWall(poly, Point2D());
  }
  // A funnel along +x narrowing at 30 degrees each side to a waist of
  // half-width waist at x = 0, and widening the same way after it.
  void addFunnel(double waist) {
    // tan 30 is about 0.577, so with a waist of 27 the mouth at x = -200 is 27 + 115.5 = 142.5 to
    // each side. The two walls mirror each other across the x axis.
    const double t = std::tan(30.0 * 3.14159265358979 / 180.0);
    for (double side : {-1.0, 1.0})
      addPolygonWall({Point2D(-200, side * (waist + 200 * t)), Point2D(0, side * waist),
                      Point2D(200, side * (waist + 200 * t)), Point2D(200, side * 300),
                      Point2D(-200, side * 300)});
  }
  boost::shared_ptr<ElementEntity> addPlayer(double x, double y, bool withTrail) {
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(x, y, 60);
    e->setPlayerFlag(true);
    e->setAlwaysUpdated(true);
    // The trail is optional so that the same player can be tried in the same funnel with and
    // without it.
    if (withTrail)
      e->createTrail();
    add(e);
    return e;
  }
  static void push(ElementEntity &e, double x, double y) {
    // The force goes to the body in Box2D's own units, without the 0.03 scale; the last argument
    // wakes a sleeping body.
    BodyOwner::applyForceToCenter(e.getBody(), b2Vec2((float)x, (float)y), true);
  }
  static double bodyRadius(const ElementEntity &e) {
    // Reads the first fixture without looking at its type, so it suits bodies made of one circle
    // only.
    return e.getBody()->GetFixtureList()->GetShape()->m_radius / PHYSICS_SCALE;
  }
  static Point2D bodyPosition(const ElementEntity &e) {
    const b2Vec2 p = e.getBody()->GetPosition();
    return Point2D(p.x / PHYSICS_SCALE, p.y / PHYSICS_SCALE);
  }
};

TEST_F(TrailWorldTest, APlayerPushedIntoANarrowerFunnelSqueezesThrough) {
  // The waist of 27 lies between the player's radius of 30 and the 24 it has while squeezing: it
  // sticks at full size and fits at 0.8.
  addFunnel(27.0);
  boost::shared_ptr<ElementEntity> player = addPlayer(-150, 0, true);

  bool squeezed = false;
  for (int frame = 0; frame < 400; ++frame) {
    // Pushed again before every step, because Box2D clears the applied forces after a step by
    // default.
    push(*player, 20, 0);
    step();
    if (player->getTrail()->isSqueezing()) {
      // Remembered because the checks in this block would pass unseen if no squeeze ever took
      // place.
      squeezed = true;
      EXPECT_NEAR(bodyRadius(*player), 24.0, 1e-3) << "built at 0.8 of its width";
      EXPECT_LT(offBy(player->getTrail()->getSqueezeAngle(), 0.0), 1e-6);
    }
  }
  EXPECT_TRUE(squeezed);
  EXPECT_FALSE(player->getTrail()->isSqueezing());
  EXPECT_GT(player->getPosition().x, 100.0) << "through the waist";
  EXPECT_NEAR(bodyRadius(*player), 30.0, 1e-3) << "its full size back";
}

TEST_F(TrailWorldTest, WithoutATrailThePlayerStaysInTheFunnel) {
  addFunnel(27.0);
  boost::shared_ptr<ElementEntity> player = addPlayer(-150, 0, false);
  for (int frame = 0; frame < 400; ++frame) {
    push(*player, 20, 0);
    step();
  }
  // At full size the circle touches both slopes where (27 + d * tan 30) * cos 30 = 30, about 13
  // before the waist, so it should rest near x = -13.
  EXPECT_LT(player->getPosition().x, -5.0);
}

TEST_F(TrailWorldTest, PushingBackDuringASqueezeReturnsToItsStart) {
  addFunnel(27.0);
  boost::shared_ptr<ElementEntity> player = addPlayer(-150, 0, true);
  int frame = 0;
  // The frame limit ends the loop if no squeeze comes; the assertion after it then reports that
  // instead of reading a start that was never set.
  while (!player->getTrail()->isSqueezing() && frame++ < 400) {
    push(*player, 20, 0);
    step();
  }
  ASSERT_TRUE(player->getTrail()->isSqueezing());
  // Copied before the next step, in which the squeeze ends.
  const Point2D start = player->getTrail()->getSqueezeStart();

  // One push the opposite way, 180 degrees from the squeeze, has to end it within a single step.
  push(*player, -40, 0);
  step();
  EXPECT_NEAR(bodyPosition(*player).x, start.x, 1e-3);
  EXPECT_NEAR(bodyPosition(*player).y, start.y, 1e-3);
  // The entity's own position has to go back along with the body's, or the two would disagree
  // after the squeeze.
  EXPECT_NEAR(player->getPosition().x, start.x, 1e-3);
  EXPECT_FALSE(player->getTrail()->isSqueezing()) << "turned more than 60 degrees away";
  EXPECT_NEAR(bodyRadius(*player), 30.0, 1e-3);
}

// A player of width 60 at the origin just touching static circles of radius
// 20 at the given angles, after walking in from the side the path names.
class PressedTrailTest : public TrailWorldTest {
protected:
  boost::shared_ptr<ElementEntity> pressed(const std::vector<double> &wallAngles, double pathFrom,
                                           const Point2D &steering) {
    for (double a : wallAngles)
      addCircleWall(along(a, 50.0 - 0.02), 20.0);
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(0, 0, 60);
    e->setPlayerFlag(true);
    e->setAlwaysUpdated(true);
    EntityTrail *trail = e->createTrail();
    // Walked before the entity joins the world: there is no body yet, so the positions can be set
    // freely, ending at the origin between the walls.
    walk(*trail, *e, line(along(pathFrom, 120), Point2D(0, 0), 5));
    trail->setSteering(steering);
    add(e);
    step();
    return e;
  }
};

TEST_F(PressedTrailTest, ContactsApartChooseTheWayBetweenOrAlongTheGap) {
  // The direction chosen and the recorded path have to agree. In the second row the way between
  // the contacts is 0, but the path came from that very side, so nothing happens.
  struct Case {
    double apart;
    double pathFrom;
    Point2D steering;
    bool squeezes;
    double angle;
  } cases[] = {
      // 150 degrees apart: the way between the contacts, whatever the steering.
      {150, 180, along(180, 1), true, 0},
      {150, 0, along(180, 1), false, 0},
      // 160 degrees apart: along the gap as steered...
      {160, 0, along(180, 1), true, 180},
      {160, 180, along(180, 1), false, 0},
      {160, 180, along(20, 1), true, 0},
      // ...or the way the path came.
      {160, 180, Point2D(), true, 0},
      {160, 0, Point2D(), true, 180},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.apart << " apart, from " << c.pathFrom << ", steering "
                                    << c.steering.x);
    // Each case needs a world without the walls of the one before. The entity is local to the loop
    // and gone by then, and the final SetUp is matched by the TearDown the test framework calls
    // itself.
    TearDown();
    SetUp();
    // Half the angle to either side of 0: 150 apart puts the walls at 75 and -75.
    boost::shared_ptr<ElementEntity> e = pressed({c.apart / 2, -c.apart / 2}, c.pathFrom, c.steering);
    EXPECT_EQ(e->getTrail()->isSqueezing(), c.squeezes);
    if (c.squeezes) {
      EXPECT_LT(offBy(e->getTrail()->getSqueezeAngle(), c.angle), 1e-3);
      EXPECT_NEAR(bodyRadius(*e), 24.0, 1e-3);
    }
  }
}

TEST_F(PressedTrailTest, ThreeWallsSqueezeOnlyWhenSteered) {
  boost::shared_ptr<ElementEntity> free = pressed({0, 120, 240}, 180, Point2D());
  EXPECT_FALSE(free->getTrail()->isSqueezing());
  // Let go before TearDown, so the entity does not outlive the world it was added to.
  free.reset();
  TearDown();
  SetUp();
  // Same walls and path as before; only the steering of 0.2 differs, so it alone makes the squeeze
  // possible, even straight towards the wall at 0.
  boost::shared_ptr<ElementEntity> steered = pressed({0, 120, 240}, 180, along(0, 0.2));
  EXPECT_TRUE(steered->getTrail()->isSqueezing());
  EXPECT_LT(offBy(steered->getTrail()->getSqueezeAngle(), 0.0), 1e-6);
}

// Contacts of the body that have a manifold point.
int pressingContacts(const ElementEntity &e) {
  int n = 0;
  // Box2D lists a contact as soon as two bounding boxes overlap; only one with manifold points is
  // really touching.
  for (const b2ContactEdge *edge = e.getBody()->GetContactList(); edge; edge = edge->next)
    n += edge->contact->GetManifold()->pointCount > 0 ? 1 : 0;
  return n;
}

// Pressed at 150 degrees apart by two round entities of width 40 instead of
// walls: they count only when one body of the pair is static and their
// meeting is a push or a hurt, not a meal or nothing.
TEST_F(PressedTrailTest, EntitiesPressOnlyWhenStaticAndSolid) {
  const int SOLID = 2, EAT = 3;
  struct Case {
    const char *name;
    int playerCode, wallCode;
    bool wallsStatic;
    bool squeezes;
  } cases[] = {
      {"static and solid", SOLID, SOLID, true, true},
      {"static, touching to no effect", EAT, EAT, true, false},
      {"solid but moving", SOLID, SOLID, false, false},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    // The angles and the path are those of a case that does squeeze against plain walls, so only
    // the pairing of the entities can prevent it here.
    for (double a : {75.0, -75.0}) {
      const Point2D at = along(a, 50.0 - 0.02);
      boost::shared_ptr<ElementEntity> wall = makeRoundEntity(at.x, at.y, 40);
      wall->setStatic(c.wallsStatic);
      wall->addEatRuleSimple(1, c.wallCode, 0);
      add(wall);
    }
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(0, 0, 60);
    e->setPlayerFlag(true);
    e->setAlwaysUpdated(true);
    e->addEatRuleSimple(1, c.playerCode, 0);
    EntityTrail *trail = e->createTrail();
    walk(*trail, *e, line(along(180, 120), Point2D(0, 0), 5));
    add(e);
    step();
    EXPECT_EQ(e->getTrail()->isSqueezing(), c.squeezes) << c.name;
    if (!c.squeezes) {
      // Shows that both neighbours do touch, so the refusal comes from what they are and not from
      // a missed contact.
      EXPECT_EQ(pressingContacts(*e), 2) << c.name << ": pressed all the same";
    }
  }
}

TEST_F(PressedTrailTest, ContactsAtLessThan90DegreesTryNoSqueeze) {
  // The contacts are 80 degrees apart. Path and steering both favour 0, so the narrow angle is the
  // only thing in the way.
  boost::shared_ptr<ElementEntity> e = pressed({40, -40}, 180, along(0, 1));
  EXPECT_FALSE(e->getTrail()->isSqueezing());
}

TEST_F(TrailWorldTest, FirstCircleRadiusSkipsSensorsAndPolygons) {
  boost::shared_ptr<ElementEntity> none = makeRoundEntity(0, 0, 60);
  EXPECT_DOUBLE_EQ(firstCircleRadius(*none), 0.0) << "no body";
  boost::shared_ptr<ElementEntity> e = addPlayer(0, 0, false);
  EXPECT_NEAR(firstCircleRadius(*e), 30.0, 1e-4);

  b2CircleShape sensorShape;
  // 2 / 0.03 is about 67 units, so a sensor that was not skipped could not be mistaken for the 30
  // expected.
  sensorShape.m_radius = 2.0f;
  b2FixtureDef sensor;
  sensor.shape = &sensorShape;
  sensor.isSensor = true;
  b2PolygonShape boxShape;
  boxShape.SetAsBox(1.0f, 1.0f);
  b2FixtureDef box;
  box.shape = &boxShape;
  // Box2D puts each new fixture first.
  e->getBody()->CreateFixture(&sensor);
  e->getBody()->CreateFixture(&box);
  // The list now starts with the box, then the sensor, and the player's own circle comes last, so
  // both have to be passed over to find it.
  EXPECT_NEAR(firstCircleRadius(*e), 30.0, 1e-4);
}

TEST(EntityTrail, SideOfLineGivesTheSign) {
  EXPECT_GT(sideOfLine(Point2D(0, 0), Point2D(10, 0), Point2D(5, 5)), 0.0);
  EXPECT_LT(sideOfLine(Point2D(0, 0), Point2D(10, 0), Point2D(5, -5)), 0.0);
  // The point lies beyond the second end and still gives zero: the line has no ends.
  EXPECT_DOUBLE_EQ(sideOfLine(Point2D(0, 0), Point2D(10, 0), Point2D(20, 0)), 0.0);
  // The cross product from the first point: its y offset of -1 times the line's x of 3, less the
  // line's y of 4 times its x offset of 2, gives -11.
  EXPECT_DOUBLE_EQ(sideOfLine(Point2D(1, 2), Point2D(4, 6), Point2D(3, 1)), (1 - 2) * 3 - 4 * 2);
}

} // namespace
