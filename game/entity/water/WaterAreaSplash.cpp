#include "entity/water/WaterArea.h"

// Splashes and wakes make their sounds, waves and foam here once the foam
// engines exist; until then only the wave impulse is given.

void WaterArea::splash(double x, float impulse, const Point2D &, ElementEntity *, bool, bool) {
  disturb(x, impulse);
}

void WaterArea::applyEntityWake(ElementEntity *, bool, bool) {}
