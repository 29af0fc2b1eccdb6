#include "entity/ElementEntity.h"

#include "shell/Timer.h"
#include "world/Level.h"

namespace {

// Seconds outside the level's edges before a creature leaves play.
const double OUTSIDE_LIMIT = 5.0;

void leavePlay(ElementEntity &entity) {
  entity.setRemoved(true);
  entity.destroyPhysicsBody();
  entity.markOutOfPlay();
}

} // namespace

bool ElementEntity::isInsideLevelBounds() const {
  const Level *level = m_live.level;
  if (!level)
    return true;
  const double r = getRadius();
  const Point2D p = getPosition();
  return p.x + r > level->getEdgeLeft() && p.x - r < level->getEdgeRight() &&
         p.y + r > level->getEdgeTop() && p.y - r < level->getEdgeBottom();
}

void ElementEntity::updateOutsideTime() {
  if (isInsideLevelBounds()) {
    m_control.outsideTime = 0.0;
    return;
  }
  m_control.outsideTime += g_stepTime;
  if (m_control.outsideTime > OUTSIDE_LIMIT && !m_id.player)
    leavePlay(*this);
}
