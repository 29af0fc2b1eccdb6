#pragma once

#include "entity/control/EntityController.h"

// Travels in a set direction, optionally varied at random and drawn anew
// after random periods of driving. It always wants to drive at its
// priority. Angles in degrees, periods in seconds.
class ControllerMoveDirection : public EntityController {
public:
  ControllerMoveDirection();
  ~ControllerMoveDirection() override;

  // Draws the first heading and the first period, unless the flag is set.
  void initialise(bool flag) override;
  double currentPriority() override { return getPriority(); }
  void update() override;
  int getType() const override { return TYPE_MOVE_DIRECTION; }
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();
  virtual void setHeading(double heading) { m_heading = heading; }
  virtual void setDirection(double direction) { m_direction = direction; }
  virtual void setDirectionVariation(double variation) { m_directionVariation = variation; }
  // Negative: the heading is drawn once and never changes.
  virtual void setChangeDirectionMinPeriod(double seconds) { m_changeMinPeriod = seconds; }
  virtual void setChangeDirectionMaxPeriod(double seconds) { m_changeMaxPeriod = seconds; }

  // direction +- variation in [0, 360); one draw even without variation.
  double pickHeading() const;

  double getHeading() const { return m_heading; }
  double getDirection() const { return m_direction; }
  double getDirectionVariation() const { return m_directionVariation; }
  double getChangeDirectionMinPeriod() const { return m_changeMinPeriod; }
  double getChangeDirectionMaxPeriod() const { return m_changeMaxPeriod; }
  double getHeadingTimer() const { return m_headingTimer; }

private:
  ControllerMoveDirection(const ControllerMoveDirection &) = default;

  double m_heading = 0.0;
  double m_direction = 0.0;
  double m_directionVariation = 0.0;
  double m_changeMinPeriod = -1.0;
  double m_changeMaxPeriod = -1.0;
  // Driving time left until the next heading.
  double m_headingTimer = 0.0;
};
