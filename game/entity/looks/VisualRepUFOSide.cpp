/*
 * Copies the side-view saucer's look into a new object the caller owns.
 */
#include "entity/looks/VisualRepUFOSide.h"

VisualRepUFOSide::VisualRepUFOSide() = default;
VisualRepUFOSide::~VisualRepUFOSide() = default;
VisualRep *VisualRepUFOSide::clone() const { return new VisualRepUFOSide(*this); }
