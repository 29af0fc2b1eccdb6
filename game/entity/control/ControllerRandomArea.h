#pragma once

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

class ElementDefinedArea;

// Lets the entity wander inside a named defined area of the level: it
// steers at a random point of the area and draws a new one once within
// reachFactor of its own diameters of it, or after 60 s of driving.
class ControllerRandomArea : public EntityController {
public:
  ControllerRandomArea();
  ~ControllerRandomArea() override;

  // Draws the first target unless the flag is set.
  void initialise(bool flag) override;
  // The target keeps its place in the next sub-level.
  void convertLevelPositions(MultiLevel *multiLevel) override;
  double currentPriority() override { return getPriority(); }
  void update() override;
  int getType() const override { return TYPE_RANDOM_AREA; }
  // Shares the area.
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();
  virtual void setArea(const boost::shared_ptr<ElementDefinedArea> &area) { m_area = area; }
  virtual void setReachFactor(double factor) { m_reachFactor = factor; }

  const boost::shared_ptr<ElementDefinedArea> &getArea() const { return m_area; }
  double getReachFactor() const { return m_reachFactor; }
  Point2D getTargetPoint() const { return m_targetPoint; }
  double getTargetTime() const { return m_targetTime; }

private:
  ControllerRandomArea(const ControllerRandomArea &) = default;

  // A new target in the area and its clock from 0.
  void pickTarget();

  Point2D m_targetPoint;
  // Driving time since the target was drawn.
  double m_targetTime = 0.0;
  boost::shared_ptr<ElementDefinedArea> m_area;
  double m_reachFactor = 1.0;
};
