#include "entity/parts/EntityColourModifier.h"

EntityColourModifier::EntityColourModifier() = default;

void EntityColourModifier::takeValues(const EntityColourModifier &other) {
  m_red = other.m_red;
  m_green = other.m_green;
  m_blue = other.m_blue;
}
