#include "entity/looks/GroundPrints.h"

void GroundPrints::draw(const ViewTransform *) {}
