#pragma once

#include <vector>

class ElementEntity;

// Tints an entity for a moment with the colours of what it has just eaten:
// each meal fades in over 0.15 s, holds until 1.5 s and fades out by 2.5 s;
// meals mix by weight, and the total weight (at most 1) decides how far the
// colour moves from white.
class EntityColourModifier {
public:
  struct Tint {
    double r, g, b;
    double weight;
    double age;
  };

  EntityColourModifier();
  virtual ~EntityColourModifier() = default;

  // A meal of eaten's visible colour, weighted 3 x its area over the owner's.
  virtual void addTint(ElementEntity &owner, ElementEntity &eaten);
  // Ages the tints and mixes the factors.
  virtual void update();
  // The other's tints, factors and active flag.
  void copyFrom(const EntityColourModifier &other);

  // While active the entity takes red, green and blue into its colour.
  bool isActive() const { return m_active; }
  void setActive(bool active) { m_active = active; }
  float getRed() const { return static_cast<float>(m_red); }
  float getGreen() const { return static_cast<float>(m_green); }
  float getBlue() const { return static_cast<float>(m_blue); }
  const std::vector<Tint> &getTints() const { return m_tints; }

private:
  double m_red = 1.0;
  double m_green = 1.0;
  double m_blue = 1.0;
  double m_fourth = 1.0; // copied with the record, never changed by it
  std::vector<Tint> m_tints;
  bool m_active = true;
};
