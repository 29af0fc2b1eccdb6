#pragma once

#include "maths/Point2D.h"

// One player's view of the level: a centre in level units and a scale in
// level units per screen pixel. So far only what the element engine and
// the view set-up read; movement and zoom easing join it with the play
// screen.
class Camera {
public:
  Camera() = default;

  Point2D getPosition() const { return m_position; }
  void setPosition(const Point2D &position) { m_position = position; }
  // Level units per screen pixel; larger shows more of the level.
  double getScale() const { return m_scale; }
  void setScale(double scale) { m_scale = scale; }
  // Draw factor of the view; passes skip a view at or below 0.0001.
  double getVisibility() const { return m_visibility; }
  void setVisibility(double visibility) { m_visibility = visibility; }
  bool isEditorView() const { return m_editorView; }

private:
  Point2D m_position;
  double m_scale = 1.0;
  double m_visibility = 1.0;
  bool m_editorView = false;
};
