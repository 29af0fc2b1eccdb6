#include "entity/parts/ContactPoint.h"

#include <cmath>

#include <box2d/box2d.h>

#include "maths/Point2D.h"

namespace {

const double PHYSICS_SCALE = 0.03;

Point2D inLevel(const b2Vec2 &v) { return Point2D(v.x / PHYSICS_SCALE, v.y / PHYSICS_SCALE); }

// A circle's centre in the world and its radius, in level units.
void circleOf(const b2Fixture &fixture, Point2D &centre, double &radius) {
  const b2CircleShape &circle = static_cast<const b2CircleShape &>(*fixture.GetShape());
  centre = inLevel(fixture.GetBody()->GetWorldPoint(circle.m_p));
  radius = circle.m_radius / PHYSICS_SCALE;
}

bool isCircle(const b2Fixture &fixture) {
  return fixture.GetShape()->GetType() == b2Shape::e_circle;
}

} // namespace

bool contactPointOf(const b2Contact &contact, Point2D &point) {
  const b2Manifold &manifold = *contact.GetManifold();
  if (manifold.pointCount < 1)
    return false;
  const b2Fixture &a = *contact.GetFixtureA();
  const b2Fixture &b = *contact.GetFixtureB();

  switch (manifold.type) {
  case b2Manifold::e_circles: {
    if (!isCircle(a) || !isCircle(b))
      return false;
    Point2D cA, cB;
    double rA = 0.0, rB = 0.0;
    circleOf(a, cA, rA);
    circleOf(b, cB, rB);
    Point2D towardA(cA.x - cB.x, cA.y - cB.y);
    const double distance = towardA.normalize();
    // Half the overlap back from B's rim towards A's centre.
    const double fromB = rB - (rA + rB - distance) * 0.5;
    point.set(cB.x + towardA.x * fromB, cB.y + towardA.y * fromB);
    return true;
  }
  case b2Manifold::e_faceA: {
    if (!isCircle(b))
      return false;
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    Point2D cB;
    double rB = 0.0;
    circleOf(b, cB, rB);
    // The normal points from A to B: B touches A on its far side from it.
    point.set(cB.x - world.normal.x * rB, cB.y - world.normal.y * rB);
    return true;
  }
  case b2Manifold::e_faceB: {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    point = inLevel(world.points[0]);
    return true;
  }
  }
  return false;
}
