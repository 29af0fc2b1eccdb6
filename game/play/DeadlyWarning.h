#pragma once

#include <vector>

class ElementEntity;

// One player's warning of deadly entities near the edge of the view. The
// entities reported this frame are kept; the edge markers and their
// drawing join with the head-up display.
class DeadlyWarning {
public:
  // An entity that could eat the player.
  void noteDeadlyEntity(ElementEntity *entity, int playerIndex);
  // The entities reported since the last clear, in order.
  const std::vector<ElementEntity *> &getNoted() const { return m_noted; }
  void clear() { m_noted.clear(); }

private:
  std::vector<ElementEntity *> m_noted;
};
