#pragma once

#include "maths/Colour.h"

class ElementEntity;

// The three lamp colours both saucer looks write into their entity's cell
// colours: off, the dim base (in the colour modifier's tint when the
// entity has one) and the lit overlay.
namespace ufolights {
Colour off();
Colour lit();
Colour dim(const ElementEntity &entity);
} // namespace ufolights
