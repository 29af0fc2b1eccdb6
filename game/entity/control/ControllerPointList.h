#pragma once

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

class ElementPointList;

// Sends the entity from point to point of a named point list of the level,
// in the list's order or at random with an adjustable preference for nearer
// points, optionally pausing at each. A point counts as reached when the
// entity is close, has passed it, cannot stop before it anyway, or has been
// crawling too long. At the last point it starts again, stops for good, or
// removes its entity.
class ControllerPointList : public EntityController {
public:
  enum Mode { MODE_IN_ORDER = 0, MODE_RANDOM = 1 };
  enum EndAction { END_GO_ON = 0, END_STOP = 1, END_REMOVE = 2 };

  ControllerPointList();
  ~ControllerPointList() override;

  // Picks the first point unless the flag is set.
  void initialise(bool flag) override;
  // The priority, also once finished.
  double currentPriority() override { return getPriority(); }
  void update() override;
  int getType() const override { return TYPE_POINT_LIST; }
  // Shares the point list.
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();
  virtual void setStuckTime(double seconds) { m_stuckTime = seconds; }
  virtual bool isPointReached();
  virtual void onReachedEnd();
  // Any point but exclude; the only point of a one-point list.
  virtual int pickOtherPoint(int exclude);
  virtual int pickPointPreferCloser(int exclude, double preference);
  virtual int pickRandomPoint(int exclude, double preference);
  virtual void nextPoint();
  // A pause of stopTime x 0.71 to 1.4.
  virtual double drawStopTime();

  void setPointList(const boost::shared_ptr<ElementPointList> &list) { m_pointList = list; }
  void setMode(int mode) { m_mode = mode; }
  void setDoAtEnd(int action) { m_doAtEnd = action; }
  void setStopTime(double seconds) { m_stopTime = seconds; }
  void setCloserPreference(double preference) { m_closerPreference = preference; }
  // -1 (or any index outside the list) starts at the nearest point.
  void setSequentialStartingPoint(int index) { m_sequentialStartingPoint = index; }

  const boost::shared_ptr<ElementPointList> &getPointList() const { return m_pointList; }
  int getMode() const { return m_mode; }
  int getDoAtEnd() const { return m_doAtEnd; }
  double getStopTime() const { return m_stopTime; }
  double getCloserPreference() const { return m_closerPreference; }
  int getSequentialStartingPoint() const { return m_sequentialStartingPoint; }
  double getStuckTime() const { return m_stuckTime; }
  int getPointIndex() const { return m_pointIndex; }
  void setPointIndex(int index) { m_pointIndex = index; }
  double getHeadingTime() const { return m_headingTime; }
  bool isStopped() const { return m_stopped; }
  double getStopRemaining() const { return m_stopRemaining; }
  bool isFinished() const { return m_finished; }

private:
  ControllerPointList(const ControllerPointList &) = default;

  int pointCount() const;
  const Point2D &point(int index) const;
  bool atLastPoint() const { return m_pointIndex == pointCount() - 1; }
  // The nearest of the first count points.
  int nearestPoint(int count) const;

  boost::shared_ptr<ElementPointList> m_pointList;
  int m_mode = MODE_IN_ORDER;
  int m_doAtEnd = END_GO_ON;
  double m_stopTime = 0.0;
  double m_closerPreference = 0.0;
  int m_sequentialStartingPoint = 0;
  double m_stuckTime = 1.0;
  int m_pointIndex = -1;
  double m_headingTime = 0.0;
  double m_stuckTimer = 0.0;
  bool m_stopped = false;
  double m_stopRemaining = 100000.0;
  bool m_finished = false;
  double m_lastDistance = 100000000.0;
};
