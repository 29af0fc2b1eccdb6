#include "entity/looks/VisualRepClayGoo.h"

#include "entity/ElementEntity.h"
#include "entity/parts/EntityColourModifier.h"
#include "maths/Colour.h"

VisualRep *VisualRepClayGoo::clone() const {
  VisualRepClayGoo *copy = new VisualRepClayGoo();
  copy->copyBaseFields(*this);
  return copy;
}

void VisualRepClayGoo::updateTint(ElementEntity &entity, int) {
  const EntityColourModifier *modifier = entity.getColourModifier();
  if (!modifier)
    return;
  // Colour clamps each factor into 0..1.
  const Colour c(static_cast<float>(modifier->getRed()), static_cast<float>(modifier->getGreen()),
                 static_cast<float>(modifier->getBlue()), 1.0f);
  entity.setCellColours(0, c);
}
