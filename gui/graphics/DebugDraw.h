#pragma once

#include <box2d/b2_draw.h>

class ViewTransform;

namespace PGUI {

// Box2D's debug drawing through Shapes: physics coordinates are scaled back
// to level units and drawn through the view the owner sets.
class DebugDraw : public b2Draw {
public:
  // Physics units per level unit.
  static constexpr double PHYSICS_SCALE = 0.03;

  DebugDraw();
  ~DebugDraw() override;

  // The view to draw through; null draws level units as screen pixels. Not owned.
  void setView(const ViewTransform *view) { m_view = view; }
  const ViewTransform *getView() const { return m_view; }

  // Outline, alpha 1.
  void DrawPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color) override;
  // Fill at alpha 0.4, then the outline at alpha 1.
  void DrawSolidPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color) override;
  // Outline, alpha 1.
  void DrawCircle(const b2Vec2 &center, float radius, const b2Color &color) override;
  // Fill at alpha 0.5, then the outline at alpha 1; the axis is not drawn.
  void DrawSolidCircle(const b2Vec2 &center, float radius, const b2Vec2 &axis,
                       const b2Color &color) override;
  // Segments, transforms and points draw nothing.
  void DrawSegment(const b2Vec2 &p1, const b2Vec2 &p2, const b2Color &color) override;
  void DrawTransform(const b2Transform &xf) override;
  void DrawPoint(const b2Vec2 &p, float size, const b2Color &color) override;

private:
  const ViewTransform *m_view = nullptr;
};

} // namespace PGUI
