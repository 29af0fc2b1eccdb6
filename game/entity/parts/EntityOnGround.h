#pragma once

#include "maths/Point2D.h"

class ElementEntity;

// Tells a walking entity whether it stands on something, and which way is
// up from the ground: the contact most nearly straight below it, within 50
// degrees, counts.
class EntityOnGround {
public:
  EntityOnGround();
  virtual ~EntityOnGround() = default;

  virtual void update(ElementEntity &entity);
  virtual bool isOnGround() const { return m_onGround; }
  // Unit vector from the ground contact to the entity's centre.
  virtual Point2D getGroundVector() const { return m_groundVector; }
  // Left the ground no more than 0.1 s ago.
  virtual bool wasOnGroundRecently() const;
  virtual void reset();

  double getTimeSinceGround() const { return m_timeSinceGround; }

  // The widest angle from straight down that still counts as ground.
  static constexpr double GROUND_LIMIT = 50.0;
  static constexpr double RECENT_TIME = 0.1;

private:
  bool m_onGround = false;
  double m_timeSinceGround = 1000.0;
  Point2D m_groundVector;
};
