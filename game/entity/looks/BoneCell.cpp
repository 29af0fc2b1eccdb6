#include "entity/looks/BoneCell.h"

#include "entity/looks/IndexedCellColours.h"

BoneCell::BoneCell() = default;

Colour BoneCell::getBaseColour(const IndexedCellColours *colours) const {
  // An index the table lacks (or a damaged negative one) has no entry to
  // tint with: the cell keeps its own colour rather than taking white.
  if (!colours || colourIndex < 0 || colourIndex >= colours->getCount())
    return colour;
  return colour.multiply(colours->getColour(colourIndex));
}
