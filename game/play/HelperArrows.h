#pragma once

#include "maths/Point2D.h"

class GameWindow;

// One player's arrows to the best nearby meals, and the point its eyes
// look at. The arrows themselves join with the head-up display.
class HelperArrows {
public:
  explicit HelperArrows(GameWindow *owner);
  virtual ~HelperArrows();
  HelperArrows(const HelperArrows &) = delete;
  HelperArrows &operator=(const HelperArrows &) = delete;

  const Point2D &getLookPoint() const { return m_lookPoint; }

private:
  GameWindow *m_owner; // not owned
  Point2D m_lookPoint;
};
