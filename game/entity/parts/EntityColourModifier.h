#pragma once

// Tints an entity with the colours of what it recently ate.
class ElementEntity;

class EntityColourModifier {
public:
  EntityColourModifier();
  // The frame's fade and a meal's tint; they join with the player's parts.
  void update(ElementEntity &) {}
  void addTint(ElementEntity &, ElementEntity &) {}
  // Takes another modifier's settings, not its running tints.
  void takeValues(const EntityColourModifier &other);
  bool isActive() const { return m_active; }
  float getRed() const { return m_red; }
  float getGreen() const { return m_green; }
  float getBlue() const { return m_blue; }

private:
  bool m_active = false;
  float m_red = 1.0f;
  float m_green = 1.0f;
  float m_blue = 1.0f;
};
