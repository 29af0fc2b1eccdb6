/*
 * Lets a creature pressed between walls slip through a narrow gap by shrinking its body for a
 * while. Each update records the track, gathers the pressing contacts, picks a direction from them
 * and checks that the recent track leads straight into the gap. Only then does a squeeze start or
 * renew. The squeeze ends when the creature turns away or has gone far enough, and each change of
 * state is followed by a recalcSize.
 */
#include "entity/parts/EntityTrail.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/parts/ContactPoint.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "world/BodyOwner.h"
#include "entity/CombineEffect.h"
#include "entity/CombineEffects.h"
#include "world/ElementContactFilter.h"

namespace {

// Box2D units per world unit: multiply on the way into the physics and divide on the way out, so
// 100 world units are 3 there.
const double PHYSICS_SCALE = 0.03;
// A new sample once the creature is this far from the last one.
const double SAMPLE_SPACING = 4.0;
// The squeezed body's share of the creature's width.
const double SQUEEZE_WIDTH = 0.8;
// A squeeze ends this far from its start, in creature radii.
const double SQUEEZE_REACH = 0.65;

double lengthOf(const Point2D &v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double distance(const Point2D &a, const Point2D &b) { return lengthOf(Point2D(a.x - b.x, a.y - b.y)); }

// The y is negated, so (0, -1) is at 90 degrees; the zones' turn relies on this.
double angleOf(const Point2D &v) { return atan2Degrees(-v.y, v.x); }

// Both angles are brought into 0..360 first, so one wrap is enough.
double angleBetween(double a, double b) {
  return wrapAngleDifference(wrapAngle360(a), wrapAngle360(b));
}

bool isDebugDrawOn() { return Cheats::getInstance()->debugDraw; }

// A convex quadrilateral, corners in order, with its bounding circle.
class Zone {
public:
  // Corners in the trail's frame, turned by turn degrees and moved to origin.
  Zone(const Point2D (&corners)[4], double turn, const Point2D &origin) {
    Point2D sum;
    for (int i = 0; i < 4; ++i) {
      Point2D p = corners[i];
      p.rotate(turn);
      m_corners[i].set(p.x + origin.x, p.y + origin.y);
      sum.set(sum.x + m_corners[i].x, sum.y + m_corners[i].y);
    }
    m_centre.set(sum.x * 0.25, sum.y * 0.25);
    for (const Point2D &corner : m_corners) {
      const double dx = corner.x - m_centre.x, dy = corner.y - m_centre.y;
      // The farthest corner sets the circle, so it encloses the whole quadrilateral and can reject
      // distant points cheaply.
      m_radiusSquared = std::fmax(m_radiusSquared, dx * dx + dy * dy);
    }
  }

  bool contains(const Point2D &p) const {
    const double dx = p.x - m_centre.x, dy = p.y - m_centre.y;
    if (dx * dx + dy * dy > m_radiusSquared)
      return false;
    for (int i = 0; i < 4; ++i) {
      const Point2D &a = m_corners[i];
      const Point2D &b = m_corners[(i + 1) % 4];
      // The point must lie strictly on the positive side of all four edges, so the corners have to
      // be listed in the direction that makes the inside positive. A point on an edge is outside,
      // and two equal corners make a zone that contains nothing.
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0)
        return false;
    }
    return true;
  }

  void draw(double r, double g, double b, double a) const {
    for (int i = 0; i < 4; ++i) {
      const Point2D &from = m_corners[i];
      const Point2D &to = m_corners[(i + 1) % 4];
      Shapes::getInstance()->addDelayedLine(true, from.x, from.y, to.x, to.y, r, g, b, a);
    }
  }

private:
  Point2D m_corners[4];
  Point2D m_centre;
  double m_radiusSquared = 0.0;
};

// Contacts between two entities whose meeting eats, destroys or does
// nothing are no walls to squeeze between.
bool isIgnoredEntityPair(const b2Fixture &a, const b2Fixture &b) {
  boost::shared_ptr<Element> first = BodyOwner::lock(a.GetBody());
  boost::shared_ptr<Element> second = BodyOwner::lock(b.GetBody());
  // A body without a live owner, or one whose owner is not an entity, is not ignored and can count
  // as a wall. The type check also makes the casts below valid.
  if (!first || !second || first->getElementType() != Element::TYPE_ENTITY ||
      second->getElementType() != Element::TYPE_ENTITY)
    return false;
  ElementEntity &entityA = static_cast<ElementEntity &>(*first);
  ElementEntity &entityB = static_cast<ElementEntity &>(*second);
  const int code = CombineEffects::getInstance()
                       ->get(entityA.getEatRuleResult(&entityB, 0),
                             entityB.getEatRuleResult(&entityA, 0))
                       ->getCode();
  return (code >= 0 && code <= 3) || (code >= 8 && code <= 12);
}

} // namespace

EntityTrail::EntityTrail() = default;

void EntityTrail::addSample(const Point2D &position, double width) {
  // The head steps backwards, so index 0 is the newest sample; adding MAX_SAMPLES - 1 avoids a
  // negative remainder. Once the ring is full, the oldest sample is overwritten.
  m_head = (m_head + MAX_SAMPLES - 1) % MAX_SAMPLES;
  m_samples[m_head].position = position;
  m_samples[m_head].width = width;
  if (m_count < MAX_SAMPLES)
    ++m_count;
}

void EntityTrail::update(ElementEntity &entity) {
  const Point2D position = entity.getPosition();
  if (m_count == 0 || distance(position, getSample(0).position) >= SAMPLE_SPACING)
    addSample(position, entity.getWidth());
  if (!entity.getBody())
    return;

  Point2D points[2];
  const int c = collectPressingContacts(entity, points);
  double h = 0.0;
  // The order matters: h is set only when chooseDirection succeeds, and matchesApproach needs it.
  if (chooseDirection(position, points, c, h) &&
      matchesApproach(position, h, firstCircleRadius(entity), entity.getWidth())) {
    const double area = entity.calcAreaFromWidth(SQUEEZE_WIDTH * entity.getWidth());
    // Found again while squeezing at the same size: the body is already
    // the squeezed one.
    const bool rebuild = !m_squeezing || area != m_squeezeArea;
    m_squeezing = true;
    m_squeezeArea = area;
    // Start and angle are renewed on every detection, so the reach is measured from the last place
    // where the gap was recognised.
    m_squeezeStart = position;
    m_squeezeAngle = h;
    if (rebuild)
      entity.recalcSize();
  }
  if (m_squeezing)
    updateSqueeze(entity);
}

int EntityTrail::collectPressingContacts(ElementEntity &entity, Point2D points[2]) const {
  // The level's filter keeps no state of its own.
  static ElementContactFilter filter;
  int c = 0;
  for (b2ContactEdge *edge = entity.getBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact *contact = edge->contact;
    // Box2D also lists contacts whose bounding boxes merely overlap; those have no manifold
    // points.
    if (contact->GetManifold()->pointCount < 1)
      continue;
    b2Fixture *a = contact->GetFixtureA();
    b2Fixture *b = contact->GetFixtureB();
    if (!filter.ShouldCollide(a, b))
      continue;
    // One side must be static: two moving bodies don't form a wall.
    if (a->GetBody()->GetType() != b2_staticBody && b->GetBody()->GetType() != b2_staticBody)
      continue;
    if (isIgnoredEntityPair(*a, *b))
      continue;
    Point2D point;
    if (!contactPointOf(*contact, point))
      continue;
    // Only two points are kept but all are counted, as chooseDirection ignores the points from
    // three contacts on.
    if (c < 2)
      points[c] = point;
    ++c;
    if (isDebugDrawOn())
      Shapes::getInstance()->addDelayedFilledCircle(true, point.x, point.y, 5.0, 1.0, 1.0, 1.0,
                                                    1.0);
  }
  return c;
}

bool EntityTrail::chooseDirection(const Point2D &position, const Point2D points[2], int c,
                                  double &h) {
  if (c >= 3) {
    // With three or more contacts no single gap follows from the points, so the steering decides,
    // if it is strong enough to have a direction.
    if (lengthOf(m_steering) <= 0.1)
      return false;
    h = angleOf(m_steering);
    return true;
  }
  if (c < 2)
    return false;
  const double o = angleOf(Point2D(points[0].x - position.x, points[0].y - position.y));
  const double t = angleOf(Point2D(points[1].x - position.x, points[1].y - position.y));
  const double u = std::fabs(angleBetween(o, t));
  // Contacts less than 90 degrees apart, seen from the centre, press from one side only. At 30 and
  // 150 degrees u is 120 and the middle angle is used; at 80 and 280 it is 160 and
  // findSqueezeDirection decides.
  if (u < 90.0)
    return false;
  const double between = midAngle(wrapAngle360(o), wrapAngle360(t));
  // Pressed from nearly opposite sides, the way between the two contacts
  // is either way along the gap.
  h = u > 155.0 ? angleOf(findSqueezeDirection(position, between)) : between;
  return true;
}

void EntityTrail::updateSqueeze(ElementEntity &entity) {
  bool ended = false;
  const Point2D velocity = entity.getBodyVelocity();
  // Ends the squeeze when the body moves more than 60 degrees off its direction; a nearly still
  // body has no reliable angle and is not judged.
  if (lengthOf(velocity) > 0.1 && std::fabs(angleBetween(angleOf(velocity), m_squeezeAngle)) > 60.0)
    ended = true;

  const Point2D position = entity.getPosition();
  const Point2D moved(position.x - m_squeezeStart.x, position.y - m_squeezeStart.y);
  // A creature pushed back behind the start is returned to it, in the physics body and the entity
  // alike so that the two agree. The tiny minimum keeps a zero move from being given an angle.
  if (moved.x * moved.x + moved.y * moved.y > 1e-8 &&
      std::fabs(angleBetween(angleOf(moved), m_squeezeAngle)) > 90.0) {
    b2Body *body = entity.getBody();
    body->SetTransform(b2Vec2(static_cast<float>(m_squeezeStart.x * PHYSICS_SCALE),
                              static_cast<float>(m_squeezeStart.y * PHYSICS_SCALE)),
                       body->GetAngle());
    entity.setPosition(m_squeezeStart);
  }

  // Measured after a possible return to the start, where the distance is zero. With radius 40 the
  // squeeze ends beyond 26 units.
  if (distance(entity.getPosition(), m_squeezeStart) > SQUEEZE_REACH * entity.getRadius())
    ended = true;
  if (ended) {
    // Cleared before recalcSize, so a size calculation that asks about the squeeze finds it over.
    m_squeezing = false;
    entity.recalcSize();
  }
}

Point2D EntityTrail::findSqueezeDirection(const Point2D &position, double x) {
  if (lengthOf(m_steering) > 0.04) {
    double a = x;
    // Of the two ways along the gap, takes the one within 90 degrees of the steering: for x = 90
    // and steering at 250 it is 270.
    if (std::fabs(angleBetween(x, angleOf(m_steering))) > 90.0)
      a = wrapAngle360(x + 180.0);
    m_lastDirection.setFromAngle(1.0, a);
    return m_lastDirection;
  }
  // Without steering, the way from the newest sample more than 15 units off to here stands for the
  // direction of travel. If there is none, the previous direction is kept. The result may not be
  // of unit length; the caller uses only its angle.
  for (int i = 0; i < m_count; ++i) {
    const Point2D &sample = getSample(i).position;
    if (distance(sample, position) > 15.0) {
      m_lastDirection.set(position.x - sample.x, position.y - sample.y);
      break;
    }
  }
  return m_lastDirection;
}

// Walks back in time and wants the track to go from zone 1, ahead of the creature, through zone 2
// just behind it, into zone 3 farther back. With halfWidth 20, angle 0 and the creature at x =
// 100, zone 2 spans x 69 to 99 and zone 3 29 to 69. Samples on its line at 96, 92 and so on to 72
// pass zone 2, and 68 completes the match.
bool EntityTrail::matchesApproach(const Point2D &position, double angle, double halfWidth,
                                  double width) const {
  const double b = halfWidth;
  // The zones' far side (negative y) lies back along the way the creature
  // came, so the turn takes the frame's -y to the angle opposite the squeeze.
  const double turn = angle + 90.0;
  // Zone 1 begins one unit behind the centre, so the current position itself lies inside it.
  const Point2D corners1[4] = {Point2D(-b, -1), Point2D(b, -1), Point2D(b + 30, 29),
                               Point2D(-(b + 30), 29)};
  const Point2D corners2[4] = {Point2D(-(b + 30), -31), Point2D(b + 30, -31), Point2D(b, -1),
                               Point2D(-b, -1)};
  const Point2D corners3[4] = {Point2D(-(b + 70), -71), Point2D(b + 70, -71),
                               Point2D(b + 30, -31), Point2D(-(b + 30), -31)};
  const Zone zone1(corners1, turn, position);
  const Zone zone2(corners2, turn, position);
  const Zone zone3(corners3, turn, position);
  const bool debug = isDebugDrawOn();
  if (debug) {
    zone1.draw(1.0, 1.0, 0.0, 1.0);
    zone2.draw(1.0, 0.0, 0.0, 1.0);
    zone3.draw(0.0, 0.0, 1.0, 0.5);
  }

  bool inZone1 = false;
  bool passedToZone2 = false;
  // -1 stands for the current position, then the samples newest first.
  for (int i = -1; i < m_count; ++i) {
    Point2D p = position;
    if (i >= 0) {
      const Sample &sample = getSample(i);
      // A sample from when the creature was less than half as wide ends the search: a track made
      // at that size says nothing about the present one.
      if (sample.width < width * 0.5)
        return false;
      p = sample.position;
    }
    if (inZone1) {
      if (!zone1.contains(p)) {
        inZone1 = false;
        if (zone2.contains(p))
          passedToZone2 = true;
      }
    } else if (!passedToZone2) {
      if (zone1.contains(p))
        inZone1 = true;
    } else if (!zone2.contains(p)) {
      if (zone3.contains(p)) {
        if (debug) {
          // Forward in time from here to the first sample back in zone 1.
          for (int j = i; j > 0; --j) {
            const Point2D &from = getSample(j).position;
            const Point2D &to = getSample(j - 1).position;
            Shapes::getInstance()->addDelayedLine(true, from.x, from.y, to.x, to.y, 0.0, 1.0, 0.0,
                                                  1.0);
            if (zone1.contains(to))
              break;
          }
        }
        return true;
      }
      // The track left zone 2 elsewhere, so the search starts over and older samples must first
      // reach zone 1 again.
      passedToZone2 = false;
    }
  }
  return false;
}

// Gives the radius in world units, 20 for a Box2D radius of 0.6. Without a solid circle the 0
// makes two corners of zone 1 coincide, so matchesApproach finds no match.
double firstCircleRadius(const ElementEntity &entity) {
  const b2Body *body = entity.getBody();
  if (!body)
    return 0.0;
  for (const b2Fixture *f = body->GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor() && f->GetShape()->GetType() == b2Shape::e_circle)
      return f->GetShape()->m_radius / PHYSICS_SCALE;
  return 0.0;
}

// Positive on one side of the line through a and b, negative on the other, zero on it: for a = (0,
// 0) and b = (10, 0), p = (3, 5) gives 50 and (3, -5) gives -50. The sign agrees with the edge
// test in Zone::contains.
double sideOfLine(const Point2D &a, const Point2D &b, const Point2D &p) {
  return (p.y - a.y) * (b.x - a.x) - (b.y - a.y) * (p.x - a.x);
}
