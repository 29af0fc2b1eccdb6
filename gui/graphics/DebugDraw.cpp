/*
 * Receives Box2D's drawing callbacks, converts their physics coordinates to level units and hands
 * them to the Shapes singleton together with m_view. Shapes then does the mapping to the screen,
 * so nothing here deals in pixels. Only polygons and circles produce output, and the alpha is
 * fixed per kind of shape instead of being read from the b2Color.
 */
#include "graphics/DebugDraw.h"

#include <vector>

#include "maths/Point2D.h"
#include "graphics/Shapes.h"

namespace PGUI {

namespace {

// The inverse of the physics scale, about 33.33, so 3 physics units become 100 level units.
const double kToLevel = 1.0 / DebugDraw::PHYSICS_SCALE;

// A null array or a count of zero or less gives an empty list, which the polygon methods of Shapes
// ignore.
std::vector<Point2D> toLevel(const b2Vec2 *vertices, int32 count) {
  std::vector<Point2D> points;
  if (!vertices || count <= 0)
    return points;
  points.reserve((size_t)count);
  for (int32 i = 0; i < count; i++)
    points.emplace_back(vertices[i].x * kToLevel, vertices[i].y * kToLevel);
  return points;
}

} // namespace

DebugDraw::DebugDraw() {}

DebugDraw::~DebugDraw() {}

void DebugDraw::DrawPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color) {
  Shapes::getInstance()->drawPolygon(m_view, toLevel(vertices, vertexCount), color.r, color.g,
                                     color.b, 1.0);
}

void DebugDraw::DrawSolidPolygon(const b2Vec2 *vertices, int32 vertexCount,
                                 const b2Color &color) {
  // Converted once and used for both passes; the outline goes second so that the translucent fill
  // does not cover it.
  std::vector<Point2D> points = toLevel(vertices, vertexCount);
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledPolygon(m_view, points, color.r, color.g, color.b, 0.4);
  shapes->drawPolygon(m_view, points, color.r, color.g, color.b, 1.0);
}

void DebugDraw::DrawCircle(const b2Vec2 &center, float radius, const b2Color &color) {
  Shapes::getInstance()->drawCircle(m_view, center.x * kToLevel, center.y * kToLevel,
                                    radius * kToLevel, color.r, color.g, color.b, 1.0);
}

void DebugDraw::DrawSolidCircle(const b2Vec2 &center, float radius, const b2Vec2 &,
                                const b2Color &color) {
  Shapes *shapes = Shapes::getInstance();
  double x = center.x * kToLevel, y = center.y * kToLevel, r = radius * kToLevel;
  shapes->drawFilledCircle(m_view, x, y, r, color.r, color.g, color.b, 0.5);
  shapes->drawCircle(m_view, x, y, r, color.r, color.g, color.b, 1.0);
}

// The empty bodies here and below are needed because b2Draw declares these callbacks pure virtual.
void DebugDraw::DrawSegment(const b2Vec2 &, const b2Vec2 &, const b2Color &) {}

void DebugDraw::DrawTransform(const b2Transform &) {}

void DebugDraw::DrawPoint(const b2Vec2 &, float, const b2Color &) {}

} // namespace PGUI
