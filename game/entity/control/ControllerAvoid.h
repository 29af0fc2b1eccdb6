#pragma once

#include <boost/shared_ptr.hpp>

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

// Looks ahead along the entity's movement with three rays and steers round
// what it may affect in the way: sideways from small obstacles, along the
// surface normal or off to one side of large ones. Stuck behind something
// for 2.5 s of play time, it turns back and escapes for 2 s. Its affect
// distance is a factor of the look-ahead length, not a distance.
class ControllerAvoid : public EntityController {
public:
  ControllerAvoid();
  ~ControllerAvoid() override;

  void considerEntity(EntityController *driver) override;
  // Up while something is in the way or the escape runs.
  double currentPriority() override;
  void update() override;
  int getType() const override { return TYPE_AVOID; }
  // Only the narrow-turn setting is copied.
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();

  // Turn 45 degrees instead of 90 at the side of a large obstacle.
  void setNarrowTurn(bool on) { m_narrowTurn = on; }
  bool getNarrowTurn() const { return m_narrowTurn; }

  const boost::shared_ptr<Element> &getAvoided() const { return m_avoided; }
  // The ray that found it: 1 centre, 2 left edge, 3 right edge.
  int getSide() const { return m_side; }
  bool isEscaping() const { return m_escaping; }

protected:
  ControllerAvoid(const ControllerAvoid &) = default;

private:
  // Starts or restarts the no-headway check from the owner's place.
  void restartStuckCheck(double playTime);

  boost::shared_ptr<Element> m_avoided;
  Point2D m_hitPoint;
  Point2D m_hitNormal;
  int m_side = 0;
  bool m_stuckCheckOn = false;
  Point2D m_stuckCheckStart;
  double m_stuckCheckTime = 0.0;
  bool m_escaping = false;
  double m_escapeStartTime = 0.0;
  double m_escapeAngle = 0.0;
  bool m_narrowTurn = false;
};
