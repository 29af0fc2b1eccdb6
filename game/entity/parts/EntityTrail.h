#pragma once

#include "maths/Point2D.h"

// The trail an entity leaves. It can also stand in for the entity's size
// when the body is built.
class ElementEntity;

class EntityTrail {
public:
  EntityTrail();
  // The frame's step; the trail itself joins with the player's parts.
  void update(ElementEntity &) {}
  bool hasSizeOverride() const { return m_sizeOverride; }
  double getArea() const { return m_area; }
  void setSizeOverride(bool on, double area) {
    m_sizeOverride = on;
    m_area = area;
  }

  // The direction the player steers toward, set every update by its
  // controller.
  void setSteering(const Point2D &direction) { m_steering = direction; }
  Point2D getSteering() const { return m_steering; }

private:
  Point2D m_steering;
  bool m_sizeOverride = false;
  double m_area = 0.0;
};
