#include "entity/looks/IndexedCellColours.h"

IndexedCellColours::IndexedCellColours() = default;

void IndexedCellColours::setColour(int index, const Colour &colour) {
  if (index < 0)
    return;
  if (index >= getCount())
    m_colours.resize(index + 1);
  m_colours[index] = colour;
}

Colour IndexedCellColours::getColour(int index) const {
  if (index < 0 || index >= getCount())
    return Colour();
  return m_colours[index];
}
