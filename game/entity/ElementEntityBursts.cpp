#include "entity/ElementEntity.h"

// The bursts join with the entity's eating; until then none is made.
void ElementEntity::emitSplashParticles(bool, bool, bool, bool, bool) {}

void ElementEntity::emitBurstParticles(bool, bool, bool, bool, bool) {}

void ElementEntity::emitSpreadParticles(bool, bool, bool, bool, bool) {}
