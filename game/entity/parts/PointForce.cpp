/*
 * Applies a vertical force to an entity's Box2D body at a chosen point. apply works out the point,
 * its depth and the force for that depth, then passes the result to push, while applyConstant goes
 * straight to push with the air force. Only settings are stored, so each call starts afresh from
 * the entity's present position, angle and width.
 */
#include "entity/parts/PointForce.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/Shapes.h"
#include "core/Cheats.h"
#include "world/BodyOwner.h"
#include "world/Level.h"

namespace {

// Box2D units per level unit: 100 level units are 3 in the physics world.
const double PHYSICS_SCALE = 0.03;
// Depth over which the force blends from one rule to the other.
const double BLEND_DEPTH = 10.0;

double clampUnit(double v) { return std::min(1.0, std::max(0.0, v)); }

void push(ElementEntity &entity, const PointForce &force, double f) {
  b2Body *body = entity.getBody();
  if (!body || body->GetType() != b2_dynamicBody)
    return;
  const Point2D point = force.worldPoint(entity);
  // Multiplying by the mass makes f an acceleration in level units, the same for light and heavy
  // bodies: 2000 gives 60 in Box2D units.
  BodyOwner::applyForce(body, b2Vec2(0.0f, (float)(f * body->GetMass() * PHYSICS_SCALE)),
                        b2Vec2((float)(point.x * PHYSICS_SCALE), (float)(point.y * PHYSICS_SCALE)),
                        true);
  if (Cheats::getInstance()->debugDraw)
    Shapes::getInstance()->addDelayedFilledCircle(true, point.x, point.y, 3.0, 0.0, 0.0, 1.0, 1.0);
}

} // namespace

Point2D PointForce::worldPoint(const ElementEntity &entity) const {
  const b2Body *body = entity.getBody();
  Point2D centre = entity.getPosition();
  if (body) {
    const b2Vec2 c = body->GetWorldCenter();
    centre.set(c.x / PHYSICS_SCALE, c.y / PHYSICS_SCALE);
  }
  if (atCentre)
    return centre;
  // The mirror comes before the rotation, so the offset flips in the entity's own frame. Both axes
  // scale by the width: an offset of (0.5, 0) at angle 0 and width 80 lands 40 units along x from
  // the centre.
  Point2D p(offset.x, entity.getFlipY() ? -offset.y : offset.y);
  p.rotate(entity.getAngle());
  const double w = entity.getWidth();
  return Point2D(centre.x + p.x * w, centre.y + p.y * w);
}

double PointForce::depthOf(const ElementEntity &entity) const {
  const Level *level = entity.getLevel();
  const WaterAreaList *water = WaterAreaList::of(level);
  // -1000 lies far beyond the 10-unit blend, so with x at 1 forceAtDepth gives the plain air
  // force.
  if (!water)
    return -1000.0;
  const Point2D p = worldPoint(entity);
  // Floaters ride the waves; the rest measure against the still line.
  return entity.getDeepWaterTest() ? water->depthAt(p) : water->getSurfaceDepth(p);
}

double PointForce::forceAtDepth(double depth, double x) const {
  if (depth > 0.0) {
    const double s = clampUnit(depth / BLEND_DEPTH);
    return (1.0 - s) * airForce - s * buoyancy;
  }
  const double s = clampUnit(-depth / BLEND_DEPTH) * x;
  return s * airForce - (1.0 - s) * buoyancy;
}

void PointForce::apply(ElementEntity &entity, double x) const {
  push(entity, *this, forceAtDepth(depthOf(entity), x));
}

void PointForce::applyConstant(ElementEntity &entity) const { push(entity, *this, airForce); }

bool PointForce::isUnderSurface(const ElementEntity &entity) const {
  return depthOf(entity) > 0.0;
}
