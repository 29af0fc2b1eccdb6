#pragma once

#include "entity/control/EntityController.h"

// Keeps the heading the entity had when the controller last became the
// driver; usually a low-priority fallback so that an entity drifts on when
// nothing else wants to drive.
class ControllerContinueDirection : public EntityController {
public:
  ControllerContinueDirection();
  ~ControllerContinueDirection() override;

  // Takes the heading: the facing of an entity that turns to face its
  // movement, else the direction of its body velocity (0 when still).
  void onStart() override;
  double currentPriority() override { return getPriority(); }
  void update() override;
  int getType() const override { return TYPE_CONTINUE_DIRECTION; }
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState() { m_heading = 0.0; }
  virtual void resetPriorities();

  double getHeading() const { return m_heading; }

private:
  ControllerContinueDirection(const ControllerContinueDirection &) = default;

  double m_heading = 0.0;
};
