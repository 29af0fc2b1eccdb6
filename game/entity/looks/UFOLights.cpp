/*
 * Builds the lamp colours, of which only dim depends on the entity.
 */
#include "entity/looks/UFOLights.h"

#include "entity/ElementEntity.h"
#include "entity/parts/EntityColourModifier.h"

namespace ufolights {

Colour off() { return Colour(1.0f, 1.0f, 1.0f, 0.0f); }

Colour lit() { return Colour(1.0f, 1.0f, 1.0f, 1.0f); }

Colour dim(const ElementEntity &entity) {
  // A tinted base gets alpha 0.75, while the grey used without a modifier is fully opaque.
  if (const EntityColourModifier *modifier = entity.getColourModifier())
    return Colour(static_cast<float>(modifier->getRed()), static_cast<float>(modifier->getGreen()),
                  static_cast<float>(modifier->getBlue()), 0.75f);
  return Colour(0.5f, 0.5f, 0.5f, 1.0f);
}

} // namespace ufolights
