#pragma once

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

private:
  bool m_sizeOverride = false;
  double m_area = 0.0;
};
