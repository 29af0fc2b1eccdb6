/*
 * Finds, on each update, the contact nearest to straight below the entity's centre and keeps the
 * direction from it to the centre. Finding one zeroes a clock that otherwise grows by the step, so
 * wasOnGroundRecently can bridge short gaps in contact. In a top-down view or without a body
 * nothing counts as ground.
 */
#include "entity/parts/EntityOnGround.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/parts/ContactPoint.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "world/SubLevelGlobals.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/Level.h"

EntityOnGround::EntityOnGround() = default;

bool EntityOnGround::wasOnGroundRecently() const { return m_timeSinceGround <= RECENT_TIME; }

void EntityOnGround::reset() {
  m_onGround = false;
  m_timeSinceGround = 1000.0;
}

void EntityOnGround::update(ElementEntity &entity) {
  m_timeSinceGround += g_stepTime;
  m_onGround = false;
  b2Body *body = entity.getBody();
  if (SubLevelGlobals::getViewType() == Level::VIEW_TOP_DOWN || !body)
    return;

  const Point2D centre = entity.getPosition();
  // Starting at the limit lets one comparison enforce both the 50 degrees and the closest match.
  double best = GROUND_LIMIT;
  Point2D ground;
  for (b2ContactEdge *edge = body->GetContactList(); edge; edge = edge->next) {
    Point2D point;
    if (!edge->contact || !contactPointOf(*edge->contact, point))
      continue;
    // With y down, a contact 10 right of and 10 below the centre gives -45 degrees, which is 45
    // away from 270 and still counts.
    const double a = atan2Degrees(-(point.y - centre.y), point.x - centre.x);
    const double off = std::fabs(wrapAngleDifference(270.0, a));
    if (off < best) {
      best = off;
      ground = point;
      m_onGround = true;
    }
  }
  if (!m_onGround)
    return;
  m_timeSinceGround = 0.0;
  m_groundVector.set(centre.x - ground.x, centre.y - ground.y);
  m_groundVector.normalize();

  if (Cheats::getInstance()->debugDraw) {
    Shapes *shapes = Shapes::getInstance();
    shapes->addDelayedFilledCircle(true, ground.x, ground.y, 5.0, 0.0, 1.0, 0.0, 0.3);
    shapes->addDelayedLine(true, ground.x, ground.y, ground.x + m_groundVector.x * 20.0,
                           ground.y + m_groundVector.y * 20.0, 0.0, 1.0, 0.0, 0.3);
  }
}
