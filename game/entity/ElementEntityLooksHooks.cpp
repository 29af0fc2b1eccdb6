#include "entity/ElementEntity.h"

#include "entity/looks/BoneLinkBlink.h"

// What the looks do for the registry and the eatable kinds. The colour
// palettes come with the looks themselves.

void ElementEntity::refreshSkeletonPose() { createSkeletonPose(); }

void ElementEntity::restartBlink() {
  if (m_blink)
    m_blink->start();
}

void ElementEntity::randomizeColours(int, bool) {}
