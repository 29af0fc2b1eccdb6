#include "entity/ElementEntity.h"

// What the looks do for the registry and the eatable kinds. The paperclip
// ball and the colour palettes come with the looks themselves.

void ElementEntity::refreshSkeletonPose() { createSkeletonPose(); }

void ElementEntity::callSkeletonSlot() {}

void ElementEntity::randomizeColours(int, bool) {}
