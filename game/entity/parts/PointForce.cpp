#include "entity/parts/PointForce.h"

bool PointForce::isUnderSurface(const ElementEntity &) const { return false; }
