#include "entity/ElementEntity.h"

// The sound rules join with the entity's eating; until then nothing plays.
void ElementEntity::playEatSound() {}

void ElementEntity::calcLoopSoundVolumeAndPan(float &, float &) const {}

void ElementEntity::stopLoopSound() {}

void ElementEntity::stopLoopSound2() {}

void ElementEntity::stopLoopSounds() {}
