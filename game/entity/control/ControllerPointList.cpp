/*
 * Drives an entity through a list of points, with m_pointIndex naming the current target. Each
 * update asks whether the target is reached, then either pauses or picks the next one, and
 * otherwise steers at it. The timers and the last distance belong to the current target, so
 * changing target has to reset what the reached test relies on. Reaching the last point with an
 * end action sets m_finished, after which no more steering is done, though the priority stays.
 */
#include "entity/control/ControllerPointList.h"

#include <cmath>
#include <vector>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/ElementPointList.h"

namespace {

const double NO_DISTANCE = 100000000.0;

} // namespace

ControllerPointList::ControllerPointList() {
  resetRunState();
  resetPriorities();
}

ControllerPointList::~ControllerPointList() = default;

boost::shared_ptr<EntityController> ControllerPointList::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerPointList(*this));
}

// The point list and m_doAtEnd are not touched and keep what was set.
void ControllerPointList::resetRunState() {
  m_mode = MODE_IN_ORDER;
  m_stopTime = 0.0;
  m_closerPreference = 0.0;
  m_sequentialStartingPoint = 0;
  m_stuckTime = 1.0;
  m_pointIndex = -1;
  m_headingTime = 0.0;
  m_stuckTimer = 0.0;
  m_stopped = false;
  // Only a placeholder: update draws the real pause whenever it sets m_stopped.
  m_stopRemaining = 100000.0;
  m_finished = false;
  m_lastDistance = NO_DISTANCE;
}

void ControllerPointList::resetPriorities() {
  setFirst(false);
  setPriority(0.0);
  setFirstPriority(0.55);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

int ControllerPointList::pointCount() const {
  return m_pointList ? static_cast<int>(m_pointList->getPoints().size()) : 0;
}

// Does not check the index; callers must keep it within 0 to pointCount() - 1 and have a list.
const Point2D &ControllerPointList::point(int index) const {
  return m_pointList->getPoints()[index];
}

// Needs an entity and at least one point, as point 0 is the first candidate. On equal distances
// the lower index wins.
int ControllerPointList::nearestPoint(int count) const {
  const Point2D position = getEntity()->getPosition();
  int best = 0;
  double bestDistance = pointDistance(position, point(0));
  for (int i = 1; i < count; ++i) {
    const double d = pointDistance(position, point(i));
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void ControllerPointList::initialise(bool flag) {
  EntityController::initialise(flag);
  if (flag)
    return;
  const int n = pointCount();
  // An empty list has nothing to visit; update stays idle.
  if (n == 0 || !getEntity())
    return;
  if (m_mode == MODE_IN_ORDER) {
    // A start outside the list would index past it; such a start, like -1,
    // takes the nearest point. With an end action the last point is never
    // the start, unless it is the only one. The nearest is always found, so
    // a point far away or a bad position cannot leave the index at -1.
    if (m_sequentialStartingPoint >= 0 && m_sequentialStartingPoint < n) {
      m_pointIndex = m_sequentialStartingPoint;
    } else {
      const int candidates = m_doAtEnd != END_GO_ON && n > 1 ? n - 1 : n;
      m_pointIndex = nearestPoint(candidates);
    }
  } else if (m_doAtEnd == END_STOP || m_doAtEnd == END_REMOVE) {
    m_pointIndex = randomIntRange(0, n - 1);
  } else {
    // No index equals -1, so every point may be drawn.
    m_pointIndex = pickRandomPoint(-1, m_closerPreference);
  }
  m_headingTime = 0.0;
  m_stuckTimer = 0.0;
}

bool ControllerPointList::isPointReached() {
  ElementEntity *owner = getEntity();
  const double d = pointDistance(owner->getPosition(), point(m_pointIndex));
  const Point2D velocity = owner->getBodyVelocity();
  const double v = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
  const double width = owner->getWidth();
  bool result = false;
  // The first half second of driving never counts as reaching, which gives the entity time to get
  // up to speed before it could be taken for stuck.
  if (m_headingTime > 0.5) {
    if (d < 50.0) {
      const bool mayOvershoot = m_doAtEnd == END_GO_ON || !atLastPoint();
      // Compares the braking distance, v squared over twice the deceleration, with the distance
      // left. At v 100, width 50 and acceleration 2 it is 10000 / 2 / 100 = 50, so a point 40 away
      // can no longer be stopped at. With an end action the last point gets no such allowance and
      // must be approached closely or passed.
      const bool cannotStop = v * 0.5 * v / (width * getAccel()) > d;
      if ((mayOvershoot && cannotStop) || d > m_lastDistance || d < 5.0)
        result = true;
    }
    // Crawling means less than a fifth of full speed: below 40 for width 50 and speed 4. The timer
    // adds up slow steps and is not cleared when the entity speeds up in between. The last point
    // before a removal is left out, so an entity stuck on its way there is not removed early.
    if (v < width * getSpeed() * 0.2 && !(m_doAtEnd == END_REMOVE && atLastPoint())) {
      m_stuckTimer += g_stepTime;
      if (m_stuckTimer > m_stuckTime) {
        m_stuckTimer = 0.0;
        result = true;
      }
    }
  }
  // Stored on every call, so the next one can tell from a growing distance that the point has been
  // passed.
  m_lastDistance = d;
  return result;
}

void ControllerPointList::onReachedEnd() {
  m_finished = true;
  if (m_doAtEnd == END_REMOVE && getEntity())
    getEntity()->removeFromLevel();
}

int ControllerPointList::pickOtherPoint(int exclude) {
  const int n = pointCount();
  // With fewer than two points no other point exists and the draw would
  // never end.
  if (n < 2)
    return 0;
  int index;
  do
    index = randomIntRange(0, n);
  while (index == exclude);
  return index;
}

int ControllerPointList::pickPointPreferCloser(int exclude, double preference) {
  const int n = pointCount();
  const Point2D position = getEntity()->getPosition();
  double far = -100000.0;
  for (int i = 0; i < n; ++i)
    far = std::max(far, pointDistance(position, point(i)));
  std::vector<double> weights(n, 0.0);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    if (i == exclude)
      continue;
    // The nearer the point, the larger its weight; the farthest gets 0. A higher preference raises
    // the exponent and sharpens the difference.
    weights[i] = std::pow(1.0 - pointDistance(position, point(i)) / far, 3.0 * preference);
    sum += weights[i];
  }
  // All weights 0 (or no distance to measure by): no preference to follow.
  if (!(sum > 0.0))
    return pickOtherPoint(exclude);
  double r = randomUnit();
  for (int i = 0; i < n; ++i) {
    // Walks through the weights until the draw is used up. Distances 10, 20 and 40 with an
    // exponent of 1 weigh 0.75, 0.5 and 0, in shares 0.6, 0.4 and 0. A draw of 0.7 falls to 0.1,
    // then to -0.3, and picks index 1. The excluded point takes nothing off and so is passed over.
    r -= weights[i] / sum;
    if (r < 0.0)
      return i;
  }
  // Reached when rounding leaves a tiny rest of the draw after the last point.
  return pickOtherPoint(exclude);
}

int ControllerPointList::pickRandomPoint(int exclude, double preference) {
  // This also catches negative preferences, whose negative exponent would give the farthest point
  // an infinite weight.
  if (preference < 0.01)
    return pickOtherPoint(exclude);
  return pickPointPreferCloser(exclude, preference);
}

void ControllerPointList::nextPoint() {
  const int n = pointCount();
  if (m_mode == MODE_IN_ORDER) {
    if (m_doAtEnd == END_GO_ON) {
      // The heading time runs on from point to point here and restarts only when the list wraps,
      // so the half-second wait in isPointReached does not apply at each point.
      ++m_pointIndex;
      if (m_pointIndex >= n) {
        m_pointIndex = 0;
        m_headingTime = 0.0;
        m_stuckTimer = 0.0;
      }
    } else if (!atLastPoint()) {
      ++m_pointIndex;
      m_headingTime = 0.0;
      m_stuckTimer = 0.0;
    }
  } else {
    m_pointIndex = pickRandomPoint(m_pointIndex, m_closerPreference);
    m_headingTime = 0.0;
    m_stuckTimer = 0.0;
  }
  // A huge last distance keeps the first look at the new target from seeming to move away from it.
  m_lastDistance = NO_DISTANCE;
}

double ControllerPointList::drawStopTime() { return m_stopTime * randomRange(0.71, 1.4); }

void ControllerPointList::update() {
  ElementEntity *owner = getEntity();
  const int n = pointCount();
  if (!owner || n == 0)
    return;
  // Not initialised yet (or a list changed under it): the index must name a point.
  if (m_pointIndex < 0 || m_pointIndex >= n)
    m_pointIndex = nearestPoint(n);

  if (!m_finished && !m_stopped) {
    if (isPointReached()) {
      // Tested before nextPoint can move the index off the last point.
      if ((m_doAtEnd == END_STOP || m_doAtEnd == END_REMOVE) && atLastPoint())
        onReachedEnd();
      if (m_stopTime > 0.001) {
        m_stopped = true;
        m_stopRemaining = drawStopTime();
      } else {
        nextPoint();
      }
    }
    if (!m_stopped) {
      m_headingTime += g_stepTime;
      owner->steerTowards(point(m_pointIndex), getSpeed(), getAccel(), true);
    }
  }
  // Not an else branch, so a pause begun above already counts this step.
  if (m_stopped) {
    m_stopRemaining -= g_stepTime;
    if (m_stopRemaining <= 0.0) {
      m_stopped = false;
      nextPoint();
    }
    owner->limitSpeed(2.0 * getAccel());
  }
  // onReachedEnd may have removed the entity earlier in this update, in which case no line is
  // drawn.
  if (Cheats::getInstance()->debugDrawPaths && !owner->hasLeftPlay()) {
    const Point2D from = owner->getPosition();
    const Point2D &to = point(m_pointIndex);
    Shapes::getInstance()->addDelayedLine(true, from.x, from.y, to.x, to.y, 0.0, 0.5, 0.0, 1.0);
  }
}
