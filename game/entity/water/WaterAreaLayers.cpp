#include "entity/water/WaterArea.h"

// The drift motes and light shafts step around the screen centre here once
// they exist.

void WaterArea::updateLayers(const Matrix &, double, bool) {}
