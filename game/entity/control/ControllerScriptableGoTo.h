#pragma once

#include <boost/shared_ptr.hpp>

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

// Moves its entity to a point a level script sets and reports arrival;
// finished (braking) until the first target. A script can switch it off,
// which takes it out of the choice of driver.
class ControllerScriptableGoTo : public EntityController {
public:
  ControllerScriptableGoTo();
  ~ControllerScriptableGoTo() override;

  // The target follows the entity into the next sub-level.
  void convertLevelPositions(MultiLevel *multiLevel) override;
  // 0 while switched off.
  double currentPriority() override;
  void update() override;
  int getType() const override { return TYPE_SCRIPTABLE_GO_TO; }
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();
  // Within finishedDistance, or within possiblyFinishedDistance and moving
  // away again (an overshoot); never in the first 0.1 s after a new target.
  virtual bool hasArrived();
  virtual void markFinished() { m_finished = true; }
  virtual bool isFinished() const { return m_finished; }
  virtual void setPossiblyFinishedDistance(double distance) {
    m_possiblyFinishedDistance = distance;
  }
  virtual void setFinishedDistance(double distance) { m_finishedDistance = distance; }

  // Starts a new run towards (x, y).
  void setTarget(double x, double y);
  void setSwitchedOff(bool off) { m_switchedOff = off; }
  bool isSwitchedOff() const { return m_switchedOff; }
  Point2D getTargetPoint() const { return m_target; }
  double getRunTime() const { return m_runTime; }

protected:
  ControllerScriptableGoTo(const ControllerScriptableGoTo &) = default;

private:
  double m_runTime = 0.0;
  bool m_finished = true;
  double m_lastDistance = 1e8;
  bool m_switchedOff = false;
  Point2D m_target;
  double m_possiblyFinishedDistance = 50.0;
  double m_finishedDistance = 5.0;
};
