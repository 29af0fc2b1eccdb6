#include "entity/ElementEntity.h"

#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/RandomColours.h"

// What the looks do for the registry and the eatable kinds.

void ElementEntity::refreshSkeletonPose() { createSkeletonPose(); }

void ElementEntity::restartBlink() {
  if (m_blink)
    m_blink->start();
}

void ElementEntity::randomizeColours(int kind, bool keep) {
  if (!keep)
    randomizeEntityColours(*this, kind);
}
