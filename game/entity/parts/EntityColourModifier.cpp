/*
 * Keeps a list of ageing tints and blends them into three colour factors. addTint only appends;
 * update ages the list, drops old tints and rebuilds the factors from white, so a new tint shows
 * after the next update. With no tints left the factors are back at 1.
 */
#include "entity/parts/EntityColourModifier.h"

#include <algorithm>

#include "entity/ElementEntity.h"
#include "shell/Timer.h"

namespace {

const double FADE_IN = 0.15;
const double HOLD_UNTIL = 1.5;
const double GONE_AFTER = 2.5;

// Age 0.075 gives 0.5, and so does age 2.0.
double intensity(double age) {
  double c = 1.0;
  if (age < FADE_IN)
    c = age / FADE_IN;
  else if (age > HOLD_UNTIL)
    c = 1.0 - (age - HOLD_UNTIL);
  return std::min(1.0, std::max(0.0, c));
}

} // namespace

EntityColourModifier::EntityColourModifier() = default;

void EntityColourModifier::addTint(ElementEntity &owner, ElementEntity &eaten) {
  // An owner without area would weigh the meal infinitely.
  const double area = owner.getArea();
  if (!(area > 0.0))
    return;
  const Colour c = eaten.getTintedBodyColour();
  m_tints.push_back(Tint{c.r, c.g, c.b, 3.0 * eaten.getArea() / area, 0.0});
}

void EntityColourModifier::update() {
  const double dt = g_stepTime;
  m_red = m_green = m_blue = 1.0;
  double A = 0.0, R = 0.0, G = 0.0, B = 0.0;
  for (size_t i = 0; i < m_tints.size();) {
    Tint &t = m_tints[i];
    t.age += dt;
    if (t.age > GONE_AFTER) {
      // Erasing moves the next tint into slot i, so i must not advance.
      m_tints.erase(m_tints.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const double c = intensity(t.age);
    A += c * t.weight;
    R += c * t.r * t.weight;
    G += c * t.g * t.weight;
    B += c * t.b * t.weight;
    ++i;
  }
  if (A > 0.0) {
    // One held tint of red 1, green 0 and weight 0.5 gives A = 0.5: red stays 1 and green becomes
    // 0.5.
    const double k = std::min(1.0, A);
    m_red = k * R / A + (1.0 - k);
    m_green = k * G / A + (1.0 - k);
    m_blue = k * B / A + (1.0 - k);
  }
}

void EntityColourModifier::copyFrom(const EntityColourModifier &other) {
  m_tints = other.m_tints;
  m_red = other.m_red;
  m_green = other.m_green;
  m_blue = other.m_blue;
  m_fourth = other.m_fourth;
  m_active = other.m_active;
}
