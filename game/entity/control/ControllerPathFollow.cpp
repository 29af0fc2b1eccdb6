/*
 * Moves an entity along a path whose position is kept as a progress from 0 at the start to 1 at
 * the end. Initialising finds the starting progress, then each update hands over to one of three
 * modes, which share the tests for the end and for wrapping. Mode 0 advances the progress by time
 * and pulls the body after it. The two steering modes instead measure the progress from where the
 * body is and aim further along. Finishing drops the priority to 0 and can remove the entity.
 */
#include "entity/control/ControllerPathFollow.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "animation/Path.h"
#include "entity/ElementEntity.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/ElementPath.h"

namespace {

// Turns level units into Box2D units: a speed of 200 units per second is handed over as 6.
const double PHYSICS_SCALE = 0.03;
const double DEG_TO_RAD = 0.017453292519944444;
const double RAD_TO_DEG = 57.29577951307855;
// Within this many level units of the end a path counts as done.
const double END_DISTANCE = 40.0;
// Mode 0 turns the body at most this fast, in degrees per second.
const double MAX_TURN_RATE = 400.0;
const int MIN_PARTITIONS = 2;
const int MAX_PARTITIONS = 1000;

// The fraction of a progress, held to [0, 1].
double wrapProgress(double p) {
  // Whole laps are cut off, so 1.25 gives 0.25 and exactly 1 gives 0. A negative fraction is held
  // at 0, not wrapped to the far end.
  return std::max(0.0, std::min(p - std::trunc(p), 1.0));
}

int clampPartitions(int partitions) {
  return std::max(MIN_PARTITIONS, std::min(partitions, MAX_PARTITIONS));
}

} // namespace

ControllerPathFollow::ControllerPathFollow() {
  resetRunState();
  resetPriorities();
}

ControllerPathFollow::~ControllerPathFollow() = default;

boost::shared_ptr<EntityController> ControllerPathFollow::clone() const {
  // The copy constructor is private, so the copy is made here with new; make_shared could not
  // reach it. The copy also takes over the progress and the finished state.
  return boost::shared_ptr<EntityController>(new ControllerPathFollow(*this));
}

// The path is kept. This is also the one place that clears m_finished: initialising again does
// not.
void ControllerPathFollow::resetRunState() {
  m_progress = 0.0;
  m_sideOffset = 0.0;
  m_finished = false;
  m_aimAhead = 1.0;
  m_startingPartitions = 10;
  m_continuePartitions = 10;
  m_loop = false;
  m_deleteAtEnd = false;
  m_mode = MODE_DRIVE_BODY;
}

void ControllerPathFollow::resetPriorities() {
  setFirst(false);
  setPriority(0.0);
  setFirstPriority(0.55);
  setAffectDist(1.0);
  setFirstAffectDist(1.0);
}

void ControllerPathFollow::setStartingPartitions(int partitions) {
  m_startingPartitions = clampPartitions(partitions);
}

void ControllerPathFollow::setContinuePartitions(int partitions) {
  m_continuePartitions = clampPartitions(partitions);
}

double ControllerPathFollow::pathLength() const {
  const PGUI::Path *path = m_path ? m_path->getPath() : nullptr;
  return path ? path->getLength() : 0.0;
}

double ControllerPathFollow::refineProgress(double hint, int partitions) const {
  const PGUI::Path *path = m_path ? m_path->getPath() : nullptr;
  const ElementEntity *owner = getEntity();
  // Returning the hint leaves the caller's progress where it was.
  if (!path || !owner)
    return hint;
  return path->findProgress(owner->getBodyCentre(), m_loop, partitions, hint);
}

void ControllerPathFollow::initialise(bool flag) {
  EntityController::initialise(flag);
  const PGUI::Path *path = m_path ? m_path->getPath() : nullptr;
  const ElementEntity *owner = getEntity();
  if (!path || !owner)
    return;
  const Point2D position = owner->getBodyCentre();
  path->findProgressCoarse(position, m_loop, m_startingPartitions, m_progress);
  if (m_mode == MODE_STEER_OFFSET) {
    const Point2D p = path->getPointAt(m_progress);
    Point2D d(position.x - p.x, position.y - p.y);
    // Turns the gap between body and path into the path's own frame, where x is the sideways part;
    // the part along the path is dropped. For a body at (130, 50), a path point at (100, 50) and a
    // path angle of 90, the rotation is 0 and the offset 30. updateSteerOffset applies the
    // opposite rotation, so both angles must change together.
    d.rotate(90.0 - path->getAngleAt(m_progress));
    m_sideOffset = d.x;
  }
}

double ControllerPathFollow::currentPriority() {
  // A looping path wraps its progress below 1 and so keeps its priority. The second test also
  // covers a progress set to 1 from outside before any update has finished the path.
  return !m_finished && m_progress < 1.0 ? getPriority() : 0.0;
}

bool ControllerPathFollow::nearEnd(double length) const {
  // On a path of 800 units, progress 0.96 leaves 32 units and counts as the end. A path shorter
  // than 40 units is therefore near its end from the start.
  return length * (1.0 - m_progress) < END_DISTANCE;
}

double ControllerPathFollow::aimProgress(double length) const {
  // The distance ahead is turned into a share of the path: width 50, m_aimAhead 1 and length 1000
  // add 0.05. From 0.97 that gives 1.02, which a loop wraps to 0.02 and other paths pass on as it
  // is. Needs an entity and a length above 0, both checked by update.
  double aim = m_progress + getEntity()->getWidth() * m_aimAhead / length;
  if (m_loop && aim >= 1.0)
    aim = wrapProgress(aim);
  return aim;
}

void ControllerPathFollow::update() {
  ElementEntity *owner = getEntity();
  if (!owner)
    return;
  const double length = pathLength();
  // A path without length has nowhere to lead: every mode would divide by
  // it. It moves nothing, and a path that does not loop is done at once.
  if (!(length > 0.0)) {
    if (!m_loop)
      m_finished = true;
  } else {
    switch (m_mode) {
    case MODE_DRIVE_BODY:
      updateDriveBody(length);
      break;
    case MODE_STEER_AHEAD:
      updateSteerAhead(length);
      break;
    case MODE_STEER_OFFSET:
      updateSteerOffset(length);
      break;
    default:
      break;
    }
  }
  // Comes after the mode has run, since the modes still use the entity and may set m_finished in
  // this same update.
  if (m_deleteAtEnd && m_finished)
    owner->removeFromLevel();
}

void ControllerPathFollow::updateDriveBody(double length) {
  ElementEntity *owner = getEntity();
  b2Body *body = owner->getBody();
  // The body is what this mode moves; without one there is nothing to carry.
  if (!body)
    return;
  const PGUI::Path &path = *m_path->getPath();
  const double step = g_stepTime;
  const double v = owner->getWidth() * getSpeed();
  // Speed counts in entity widths per second. Width 50 and speed 4 give 200 units per second, so
  // on a path of 1000 units a step of 0.02 s adds 0.004.
  m_progress += v / length * step;
  if (m_loop) {
    if (m_progress >= 1.0)
      m_progress = wrapProgress(m_progress);
  } else if (nearEnd(length)) {
    m_finished = true;
  }

  const Point2D c = owner->getBodyCentre();
  const Point2D q = path.getPointAt(m_progress);
  // The velocity that would close the whole gap to the path point in one step. The cap of 1.5
  // times the travel speed lets a body that was pushed away catch up gradually instead of leaping
  // back.
  Point2D velocity((q.x - c.x) / step, (q.y - c.y) / step);
  if (velocity.x * velocity.x + velocity.y * velocity.y > 1.5 * v * 1.5 * v)
    velocity.setLength(1.5 * v);

  // Box2D angles are radians and run the opposite way to the path's angles, hence the minus sign
  // here and again when the turn is set below.
  const double bodyAngle = wrapAngle360(-body->GetAngle() * RAD_TO_DEG);
  const double turn =
      std::max(-MAX_TURN_RATE,
               std::min(wrapAngleDifference(path.getAngleAt(m_progress), bodyAngle) / step,
                        MAX_TURN_RATE));
  body->SetAngularVelocity(static_cast<float>(-turn * DEG_TO_RAD));
  body->SetLinearVelocity(b2Vec2(static_cast<float>(velocity.x * PHYSICS_SCALE),
                                 static_cast<float>(velocity.y * PHYSICS_SCALE)));
}

void ControllerPathFollow::updateSteerAhead(double length) {
  ElementEntity *owner = getEntity();
  const PGUI::Path &path = *m_path->getPath();
  // The progress follows the body, so an entity that is held up or pushed along does not lose its
  // place. The old progress serves as the hint for the search.
  m_progress = refineProgress(m_progress, m_continuePartitions);
  if (!m_loop) {
    if (nearEnd(length)) {
      m_progress = refineProgress(m_progress, m_continuePartitions);
      m_finished = true;
    }
  } else if (m_progress >= 1.0) {
    m_progress = wrapProgress(m_progress);
  }
  // The aim is taken only after the progress has been wrapped, so it starts from a value below 1
  // on a loop.
  const Point2D aim = path.getPointAt(aimProgress(length));
  owner->steerTowards(aim, getSpeed(), getAccel(), true);
  drawAimLine(aim);
}

void ControllerPathFollow::updateSteerOffset(double length) {
  ElementEntity *owner = getEntity();
  const PGUI::Path &path = *m_path->getPath();
  m_progress = refineProgress(m_progress, m_continuePartitions);
  if (!m_loop) {
    if (nearEnd(length))
      m_finished = true;
  } else if (m_progress >= 1.0) {
    m_progress = wrapProgress(m_progress);
  }
  const double aim = aimProgress(length);
  Point2D offset(m_sideOffset, 0.0);
  // Turns the stored offset back from the path's frame at the aim point, so the entity keeps to
  // the same side through bends.
  offset.rotate(path.getAngleAt(aim) - 90.0);
  const Point2D onPath = path.getPointAt(aim);
  const Point2D point(onPath.x + offset.x, onPath.y + offset.y);
  owner->steerTowards(point, getSpeed(), getAccel(), true);
  drawAimLine(point);
}

void ControllerPathFollow::drawAimLine(const Point2D &aim) const {
  if (!Cheats::getInstance()->debugDrawPaths)
    return;
  const Point2D from = getEntity()->getBodyCentre();
  Shapes::getInstance()->addDelayedLine(true, from.x, from.y, aim.x, aim.y, 0.0, 0.5, 0.0, 1.0);
}
