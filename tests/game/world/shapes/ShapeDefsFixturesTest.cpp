/*
 * Checks how level-unit shapes become Box2D bodies and fixtures, and which inputs are turned away
 * before Box2D sees them. Most tests fill a ShapeDefs list, let the fixture class make a body and
 * attach the list to it, then read the Box2D objects back. Lengths are multiplied by the shape
 * scale and by 0.03, the factor from level units to physics units. Refusals show as a null body or
 * a missing fixture together with a log line, so those tests compare only the log text added since
 * their case began.
 */
#include "game/world/ShapeTestSupport.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefs.h"

namespace {

class ShapeDefsFixturesTest : public ShapeWorldTest {
protected:
  // Makes an ownerless dynamic body at the origin and attaches the list to it. Friction 0.7 and
  // restitution 0.2 are fixed here, and SensorsWeighNothing expects exactly these values.
  b2Body *fixtures(const ShapeDefs &list, bool mirrorY = false, double scale = 1.0,
                   bool useSmallShape = false, bool isSensor = false, double density = 1.0) {
    b2Body *body = ShapeDefs::createBody(world, Point2D(), 0, 0, 0, boost::shared_ptr<Element>(),
                                         false, false);
    list.createFixtures(body, mirrorY, scale, useSmallShape, isSensor, density, 0.7f, 0.2f);
    return body;
  }

  static int fixtureCount(const b2Body *body) {
    int n = 0;
    for (const b2Fixture *f = body->GetFixtureList(); f; f = f->GetNext())
      ++n;
    return n;
  }

  // Box2D builds its own hull and may store the vertices in another order, so they are sorted by
  // x, then y, before comparison. The cast is valid only for polygon fixtures; callers must pick
  // the right one.
  static std::vector<b2Vec2> sortedVertices(const b2Fixture *fixture) {
    const b2PolygonShape *shape = static_cast<const b2PolygonShape *>(fixture->GetShape());
    std::vector<b2Vec2> v(shape->m_vertices, shape->m_vertices + shape->m_count);
    std::sort(v.begin(), v.end(), [](const b2Vec2 &a, const b2Vec2 &b) {
      return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    return v;
  }

};

// Position (100, -200) times 0.03 gives (3, -6). The angle changes sign as well as unit: 90
// degrees becomes -pi/2, because the game counts angles counter-clockwise on a screen whose y runs
// down.
TEST_F(ShapeDefsFixturesTest, BodyPlacementAndOwner) {
  boost::shared_ptr<Element> owner(new ElementWall());
  b2Body *body = ShapeDefs::createBody(world, Point2D(100, -200), 90, 0.5, 0.25, owner, true, false);
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->GetPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(body->GetPosition().y, -6.0f);
  EXPECT_FLOAT_EQ(body->GetAngle(), -1.5707964f);
  EXPECT_EQ(body->GetType(), b2_dynamicBody);
  EXPECT_TRUE(body->IsFixedRotation());
  EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.5f);
  EXPECT_FLOAT_EQ(body->GetAngularDamping(), 0.25f);
  EXPECT_EQ(BodyOwner::lock(body), owner);
  // createBody attaches no shapes; that is left to createFixtures.
  EXPECT_EQ(fixtureCount(body), 0);

  b2Body *fixed = ShapeDefs::createBody(world, Point2D(), 0, 0, 0, owner, false, true);
  EXPECT_EQ(fixed->GetType(), b2_staticBody);
  // Without a world the result is a null body, which callers must be ready for.
  EXPECT_EQ(ShapeDefs::createBody(boost::shared_ptr<b2World>(), Point2D(), 0, 0, 0, owner, false,
                                  false),
            nullptr);
}

// At scale 10 the circle's centre (1, 2) becomes (0.3, 0.6) and its radius 5 becomes 1.5. The
// triangle sorts to (0, 0), (0, 6), (3, 0), which is why indexes 1 and 2 are read.
TEST_F(ShapeDefsFixturesTest, CirclesAndPolygonsInPhysicsUnits) {
  ShapeDefs list;
  list.addShape(makeCircle(1, 2, 5));
  list.addShape(makePoly({{0, 0}, {10, 0}, {0, 20}}));
  b2Body *body = fixtures(list, false, 10.0);
  ASSERT_EQ(fixtureCount(body), 2);
  // Box2D prepends new fixtures.
  const b2Fixture *poly = body->GetFixtureList();
  const b2Fixture *circle = poly->GetNext();
  ASSERT_EQ(circle->GetType(), b2Shape::e_circle);
  const b2CircleShape *c = static_cast<const b2CircleShape *>(circle->GetShape());
  EXPECT_FLOAT_EQ(c->m_p.x, 0.3f);
  EXPECT_FLOAT_EQ(c->m_p.y, 0.6f);
  EXPECT_FLOAT_EQ(c->m_radius, 1.5f);
  std::vector<b2Vec2> v = sortedVertices(poly);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_FLOAT_EQ(v[1].y, 6.0f);
  EXPECT_FLOAT_EQ(v[2].x, 3.0f);
  // The scale must not touch a polygon's m_radius, which is Box2D's own collision skin and not a
  // size of the shape.
  EXPECT_FLOAT_EQ(poly->GetShape()->m_radius, b2_polygonRadius);
}

TEST_F(ShapeDefsFixturesTest, MirroredFixturesNegateY) {
  ShapeDefs list;
  list.addShape(makeCircle(1, 2, 5));
  list.addShape(makePoly({{0, 0}, {10, 0}, {0, 20}}));
  b2Body *body = fixtures(list, true, 10.0);
  ASSERT_EQ(fixtureCount(body), 2);
  const b2Fixture *poly = body->GetFixtureList();
  const b2CircleShape *c = static_cast<const b2CircleShape *>(poly->GetNext()->GetShape());
  EXPECT_FLOAT_EQ(c->m_p.x, 0.3f);
  EXPECT_FLOAT_EQ(c->m_p.y, -0.6f);
  std::vector<b2Vec2> v = sortedVertices(poly);
  ASSERT_EQ(v.size(), 3u);
  // The mirrored corner (0, -6) now sorts first, so the indexes differ from those in the
  // unmirrored test.
  EXPECT_FLOAT_EQ(v[0].y, -6.0f);
  EXPECT_FLOAT_EQ(v[1].y, 0.0f);
  EXPECT_FLOAT_EQ(v[2].x, 3.0f);
  EXPECT_FLOAT_EQ(v[2].y, 0.0f);
}

// The requested density of 5 reaches the solid fixture but is replaced by 0 for the sensor, so a
// sensor adds nothing to its body's mass.
TEST_F(ShapeDefsFixturesTest, SensorsWeighNothing) {
  ShapeDefs list;
  list.addShape(makeCircle(0, 0, 5));
  b2Body *sensor = fixtures(list, false, 1.0, false, true, 5.0);
  EXPECT_TRUE(sensor->GetFixtureList()->IsSensor());
  EXPECT_EQ(sensor->GetFixtureList()->GetDensity(), 0.0f);
  b2Body *solid = fixtures(list, false, 1.0, false, false, 5.0);
  const b2Fixture *f = solid->GetFixtureList();
  EXPECT_FALSE(f->IsSensor());
  EXPECT_EQ(f->GetDensity(), 5.0f);
  EXPECT_FLOAT_EQ(f->GetFriction(), 0.7f);
  EXPECT_FLOAT_EQ(f->GetRestitution(), 0.2f);
  // Filtering is left to the contact filter.
  EXPECT_EQ(f->GetFilterData().categoryBits, 1);
  EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
  EXPECT_EQ(f->GetFilterData().groupIndex, 0);
}

// The small shape replaces the whole list, giving one fixture instead of two. Asking for it when
// none is set falls back to the full list, so the body never ends up without shapes here.
TEST_F(ShapeDefsFixturesTest, SmallShapeOnlyWhenAskedAndPresent) {
  struct Case {
    bool hasSmallShape, useSmallShape;
    int fixtures;
  } cases[] = {{true, true, 1}, {true, false, 2}, {false, true, 2}, {false, false, 2}};
  for (const Case &c : cases) {
    ShapeDefs list;
    list.addShape(makeCircle(0, 0, 5));
    list.addShape(makeCircle(9, 0, 5));
    if (c.hasSmallShape)
      list.setSmallShape(makeCircle(0, 0, 1));
    b2Body *body = fixtures(list, false, 1.0, c.useSmallShape);
    EXPECT_EQ(fixtureCount(body), c.fixtures) << c.hasSmallShape << c.useSmallShape;
    if (c.fixtures == 1) {
      // Radius 1 times 0.03 identifies the small shape; a circle from the list would give 0.15.
      EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 0.03f);
    }
  }
}

// Box2D 2.4 would assert on these or put a 2 by 2 box in their place.
// Box2D stops the program on a body whose place or angle is not a finite
// float once in physics units; a level file can hold any double.
TEST_F(ShapeDefsFixturesTest, PlacesBox2DCannotHoldMakeNoBody) {
  // The limits are those of a float, about 3.4e38. 2e40 is still 6e38 after the factor 0.03 and is
  // refused, while 1e37 becomes 3e35 and fits.
  const double inf = HUGE_VAL, nan = std::nan("");
  struct Case {
    const char *what;
    Point2D at;
    double angle;
  } cases[] = {
      {"x not a number", {nan, 0}, 0},
      {"y infinite", {0, -inf}, 0},
      {"x beyond a float", {1e300, 0}, 0},
      {"y beyond a float once scaled", {0, 2e40}, 0},
      {"angle infinite", {0, 0}, inf},
      {"angle not a number", {0, 0}, nan},
  };
  ShapeDefs list;
  list.addShape(makeCircle(0, 0, 10));
  boost::shared_ptr<Element> owner(new ElementWall());
  for (const Case &c : cases) {
    // The count is compared afterwards so that a body created but not returned would be noticed
    // too.
    const int bodies = world->GetBodyCount();
    size_t logged = logText().size();
    EXPECT_EQ(ShapeDefs::createBody(world, c.at, c.angle, 0, 0, owner, false, true), nullptr)
        << c.what;
    // The combined call has to pass the same refusal on instead of adding fixtures to a null body.
    EXPECT_EQ(list.createBodyWithFixtures(world, c.at, c.angle, false, 4, 4, owner, 1.0, false,
                                          false, true, 1.0f, 1.0f, 0.0f),
              nullptr)
        << c.what;
    EXPECT_EQ(world->GetBodyCount(), bodies) << c.what;
    EXPECT_NE(logText().substr(logged).find("makes no body"), std::string::npos) << c.what;
  }
  // Far out but still a float: placed.
  EXPECT_NE(ShapeDefs::createBody(world, Point2D(1e37, -1e37), 720, 0, 0, owner, false, true),
            nullptr);
}

TEST_F(ShapeDefsFixturesTest, DegeneratePolygonsMakeNoFixture) {
  std::vector<Point2D> nine;
  for (int i = 0; i < 9; ++i) {
    Point2D p;
    p.setFromAngle(100, i * 40.0);
    nine.push_back(p);
  }
  // Dividing by 0.03 cancels the unit conversion, so Box2D would get about 5.34e25. The product of
  // two such coordinates is about 2.9e51, far beyond a float.
  const double big = 5.3386164e25 / 0.03, bigger = 5.33881516e25 / 0.03;
  struct Case {
    const char *what;
    boost::shared_ptr<ShapeDefConPoly> poly;
    double scale;
    int points; // as stored
  } cases[] = {
      {"no points", makePoly({}), 1.0, 0},
      {"two points", makePoly({{0, 0}, {10, 0}}), 1.0, 2},
      {"all but in a line", makePoly({{0, 0}, {10, 0}, {20, 0.00001}}), 1.0, 3},
      {"welds to one point", makePoly({{0, 0}, {0.01, 0}, {0.01, 0.01}, {0, 0.01}}), 1.0, 4},
      {"scaled below the weld", makePoly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0.001, 4},
      {"a corner welds away", makePoly({{0, 0}, {10, 0}, {10, 0.05}}), 1.0, 3},
      {"nine points", makePoly(nine, false), 1.0, 9},
      // Products beyond a float: the area Box2D computes is not a number.
      {"too far out for its area", makePoly({{big, big}, {-big, big}, {-big, -big}, {bigger, -big}}),
       1.0, 4},
  };
  // Box2D welds vertices closer than half its linear slop, 0.0025. A side of 0.01 becomes 0.0003
  // and collapses, and so does a side of 10 at scale 0.001. A height of 0.05 becomes 0.0015, which
  // leaves two distinct points and no polygon.
  for (const Case &c : cases) {
    // Confirms that the polygon itself kept the points, so the missing fixture is the work of
    // createFixtures and not of addPoint.
    ASSERT_EQ(c.poly->getPointCount(), c.points) << c.what;
    ShapeDefs list;
    list.addShape(c.poly);
    size_t logged = logText().size();
    b2Body *body = fixtures(list, false, c.scale);
    EXPECT_EQ(fixtureCount(body), 0) << c.what;
    EXPECT_NE(logText().substr(logged).find("makes no fixture"), std::string::npos) << c.what;
  }
  // The same list with a sound polygon beside them keeps that one.
  ShapeDefs mixed;
  // The degenerate polygon comes first, so this also shows that the loop skips it and goes on
  // instead of stopping.
  mixed.addShape(makePoly({{0, 0}, {10, 0}, {20, 0.00001}}));
  mixed.addShape(makePoly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  b2Body *body = fixtures(mixed);
  ASSERT_EQ(fixtureCount(body), 1);
  EXPECT_EQ(static_cast<const b2PolygonShape *>(body->GetFixtureList()->GetShape())->m_count, 4);
}

// Box2D sums a body's mass and inertia in floats; a shape scaled far out
// overflows them and Box2D's checks stop the program. An entity's scale is
// its width, from the area its level file gives.
TEST_F(ShapeDefsFixturesTest, ShapesBeyondThePhysicsRangeMakeNoFixture) {
  // Multiplying a scale by this cancels the 0.03, so 1e10 * toPhysics turns a length of 1 into
  // 1e10 metres. Such a circle has a mass near 3e20 at density 1; multiplied by a squared distance
  // of 1e20, its inertia passes the float limit.
  const double toPhysics = 1.0 / 0.03;
  struct Case {
    const char *what;
    boost::shared_ptr<ShapeDef> shape;
    double scale;
  } cases[] = {
      {"circle scaled past a float", makeCircle(0, 0, 1), 1.4e82},
      {"circle radius not a number", makeCircle(0, 0, std::nan("")), 1.0},
      {"circle of ten million kilometres off centre", makeCircle(1, 0, 1), 1e10 * toPhysics},
      {"square of a billion kilometres off centre", makePoly({{1, 0}, {2, 0}, {2, 1}, {1, 1}}),
       1e12 * toPhysics},
  };
  for (const Case &c : cases) {
    ShapeDefs list;
    list.addShape(c.shape);
    size_t logged = logText().size();
    b2Body *body = fixtures(list, false, c.scale);
    EXPECT_EQ(fixtureCount(body), 0) << c.what;
    EXPECT_NE(logText().substr(logged).find("makes no fixture"), std::string::npos) << c.what;
  }
  // A thousand kilometres still makes one, with a finite inertia.
  ShapeDefs wide;
  wide.addShape(makeCircle(1, 0, 1));
  wide.addShape(makePoly({{-1, 0}, {0, 0}, {0, 1}, {-1, 1}}));
  // At 1e6 metres the inertia is on the order of 1e24, well inside a float. Both shapes are off
  // centre, so the sum includes their distance from the body's origin.
  b2Body *body = fixtures(wide, false, 1e6 * toPhysics);
  EXPECT_EQ(fixtureCount(body), 2);
  EXPECT_TRUE(std::isfinite(body->GetInertia()));
}

TEST_F(ShapeDefsFixturesTest, BodyWithFixturesHasItsMass) {
  ShapeDefs list;
  list.addShape(makeCircle(0, 0, 10));
  b2Body *body = list.createBodyWithFixtures(world, Point2D(50, 50), 0, false, 4, 4,
                                             boost::shared_ptr<Element>(), 1.0, false, false,
                                             false, 2.0f, 1.0f, 0.0f);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(fixtureCount(body), 1);
  // Radius 10 becomes 0.3, so the mass is 2 * pi * 0.09, about 0.565. It is right as soon as the
  // call returns, without a world step.
  EXPECT_NEAR(body->GetMass(), 2.0 * b2_pi * 0.3 * 0.3, 1e-4);
}

} // namespace
