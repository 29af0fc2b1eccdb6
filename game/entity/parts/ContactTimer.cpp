#include "entity/parts/ContactTimer.h"

ContactTimer::ContactTimer() = default;

void ContactTimer::testImpact(double, double) {}
