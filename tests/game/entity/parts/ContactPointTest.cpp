#include "entity/parts/ContactPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <box2d/box2d.h>

#include "maths/Point2D.h"

namespace {

const double PHYSICS_SCALE = 0.03;

// Two bodies in a world of their own, the first created first; the first
// is dynamic so that the pair touches.
class ContactPointTest : public ::testing::Test {
protected:
  ContactPointTest() : world(b2Vec2(0.0f, 0.0f)) {}

  b2Body *body(float x, float y, const b2Shape &shape, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    b2Body *b = world.CreateBody(&def);
    b->CreateFixture(&shape, 1.0f);
    return b;
  }
  static b2CircleShape circle(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return shape;
  }
  static b2PolygonShape box(float halfWidth, float halfHeight) {
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight);
    return shape;
  }
  // The world's only contact after one step.
  b2Contact &touch() {
    world.Step(0.016f, 8, 3);
    b2Contact *contact = world.GetContactList();
    EXPECT_NE(contact, nullptr);
    EXPECT_EQ(contact->GetNext(), nullptr);
    return *contact;
  }
  static Point2D inLevel(const b2Vec2 &v) {
    return Point2D(v.x / PHYSICS_SCALE, v.y / PHYSICS_SCALE);
  }

  b2World world;
};

TEST_F(ContactPointTest, TwoCirclesMeetInTheMiddleOfTheirOverlap) {
  b2CircleShape a = circle(1.0f), b = circle(0.5f);
  b2Body *first = body(0.0f, 0.0f, a, b2_dynamicBody);
  b2Body *second = body(1.3f, 0.0f, b, b2_staticBody);
  b2Contact &contact = touch();
  ASSERT_EQ(contact.GetManifold()->type, b2Manifold::e_circles);
  const bool firstIsA = contact.GetFixtureA()->GetBody() == first;
  const b2Vec2 cA = (firstIsA ? first : second)->GetPosition();
  const b2Vec2 cB = (firstIsA ? second : first)->GetPosition();
  const double rA = firstIsA ? 1.0 : 0.5, rB = firstIsA ? 0.5 : 1.0;
  const double d = std::hypot(cA.x - cB.x, cA.y - cB.y);
  const double fromB = rB - (rA + rB - d) / 2;
  Point2D point;
  ASSERT_TRUE(contactPointOf(contact, point));
  EXPECT_NEAR(point.x, (cB.x + (cA.x - cB.x) / d * fromB) / PHYSICS_SCALE, 1e-3);
  EXPECT_NEAR(point.y, (cB.y + (cA.y - cB.y) / d * fromB) / PHYSICS_SCALE, 1e-3);
  // Between the two rims, on the line of centres.
  EXPECT_GT(point.x, 0.8 / PHYSICS_SCALE - 0.5);
  EXPECT_LT(point.x, 1.0 / PHYSICS_SCALE + 0.5);
}

TEST_F(ContactPointTest, ACircleOnAFaceTouchesAtItsSurfacePointFacingIt) {
  b2PolygonShape ground = box(2.0f, 1.0f);
  b2CircleShape ball = circle(0.5f);
  body(0.0f, 0.0f, ground, b2_staticBody);
  b2Body *rolling = body(0.3f, -1.45f, ball, b2_dynamicBody);
  b2Contact &contact = touch();
  ASSERT_EQ(contact.GetManifold()->type, b2Manifold::e_faceA);
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  Point2D point;
  ASSERT_TRUE(contactPointOf(contact, point));
  const b2Vec2 c = rolling->GetPosition();
  EXPECT_NEAR(point.x, (c.x - manifold.normal.x * 0.5) / PHYSICS_SCALE, 1e-3);
  EXPECT_NEAR(point.y, (c.y - manifold.normal.y * 0.5) / PHYSICS_SCALE, 1e-3);
  EXPECT_NEAR(point.y, (c.y + 0.5) / PHYSICS_SCALE, 1e-3) << "the ball's lowest point";
}

// Two boxes: a face of the second box gives its first manifold point; a face
// of the first against a box gives none. Which face Box2D takes depends on
// the pair, so both layouts run and both kinds must turn up.
TEST_F(ContactPointTest, BoxesGiveAPointOnlyOnTheSecondShapesFace) {
  // A small box standing on its corner on a big one: the big box's face is
  // the reference, whichever of the two Box2D takes as the first shape.
  std::set<int> seen;
  for (int smallFirst = 0; smallFirst < 2; ++smallFirst) {
    b2World boxes(b2Vec2(0.0f, 0.0f));
    b2PolygonShape small = box(0.3f, 0.3f), big = box(2.0f, 1.0f);
    const float corner = 0.3f * std::sqrt(2.0f);
    auto make = [&](bool isSmall) {
      b2BodyDef def;
      def.type = isSmall ? b2_dynamicBody : b2_staticBody;
      if (isSmall) {
        def.position.Set(0.2f, -1.0f - corner + 0.004f);
        def.angle = 0.785398163f;
      }
      b2Body *b = boxes.CreateBody(&def);
      b->CreateFixture(isSmall ? &small : &big, 1.0f);
    };
    make(smallFirst == 1);
    make(smallFirst == 0);
    boxes.Step(0.016f, 8, 3);
    b2Contact *contact = boxes.GetContactList();
    ASSERT_NE(contact, nullptr);
    const int type = contact->GetManifold()->type;
    seen.insert(type);
    Point2D point;
    if (type == b2Manifold::e_faceB) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      ASSERT_TRUE(contactPointOf(*contact, point));
      EXPECT_NEAR(point.x, manifold.points[0].x / PHYSICS_SCALE, 1e-3);
      EXPECT_NEAR(point.y, manifold.points[0].y / PHYSICS_SCALE, 1e-3);
      EXPECT_NEAR(point.y, -1.0 / PHYSICS_SCALE, 0.5) << "on the big box's top";
    } else {
      EXPECT_EQ(type, b2Manifold::e_faceA);
      EXPECT_FALSE(contactPointOf(*contact, point));
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "both faces were tried";
}

TEST_F(ContactPointTest, AContactWithoutManifoldPointsGivesNone) {
  b2CircleShape a = circle(1.0f), b = circle(1.0f);
  body(0.0f, 0.0f, a, b2_dynamicBody);
  body(2.05f, 0.0f, b, b2_staticBody); // bounding boxes overlap, shapes do not
  b2Contact &contact = touch();
  EXPECT_EQ(contact.GetManifold()->pointCount, 0);
  Point2D point(7, 7);
  EXPECT_FALSE(contactPointOf(contact, point));
  EXPECT_DOUBLE_EQ(point.x, 7.0);
}

} // namespace
