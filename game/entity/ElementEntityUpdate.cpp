#include "entity/ElementEntity.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/control/EntityController.h"
#include "entity/parts/EntityEmitter.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

const double PHYSICS_SCALE = 0.03;
const double RAD_TO_DEG = 57.29577951308232;
// A creature spun faster than this (radians per second) would blur; the
// player is left free.
const float MAX_SPIN = 15.725153f;
// Seconds outside the level's edges before a creature leaves play.
const double OUTSIDE_LIMIT = 5.0;

void leavePlay(ElementEntity &entity) {
  entity.setRemoved(true);
  entity.destroyPhysicsBody();
  entity.markOutOfPlay();
}

} // namespace

// The steps built so far, in their places in the order of the whole update.
// The water refresh, movement styles, animation, parts, eaten list, display
// area, being eaten, medium handling, looks, sounds and warnings join here
// with the rest of the entity's play.
void ElementEntity::update() {
  const double dt = g_stepTime;

  // A spawner does nothing else.
  if (m_emitter) {
    m_emitter->update();
    return;
  }

  m_flags.age += dt;
  if (m_flags.hasLifetime && m_flags.age > m_flags.lifetime)
    leavePlay(*this);

  if (m_live.body)
    updateAnimationRecords();
  if (b2Body *body = m_live.body) {
    const b2Vec2 p = body->GetPosition();
    setPosition(Point2D(p.x / PHYSICS_SCALE, p.y / PHYSICS_SCALE));
    const double angle = -body->GetAngle() * RAD_TO_DEG;
    setAngle(angle - 360.0 * std::floor(angle / 360.0));
    if (!m_id.player) {
      const float spin = body->GetAngularVelocity();
      if (spin > MAX_SPIN)
        body->SetAngularVelocity(MAX_SPIN);
      else if (spin < -MAX_SPIN)
        body->SetAngularVelocity(-MAX_SPIN);
    }
  }

  // No animation clock throttles the looks yet: they step every frame.
  updateWavyImage(0.0);

  chooseController();
  clearCommandedMoveRatio();
  // Held here: a driver's update may change the controller list.
  if (const boost::shared_ptr<EntityController> driver = m_drivingController)
    driver->update();

  updateOutsideTime();

  // Last, so the tentacles follow this frame's pose and position.
  updateTentacles();
}

bool ElementEntity::isInsideLevelBounds() const {
  const Level *level = m_live.level;
  if (!level)
    return true;
  const double r = getRadius();
  const Point2D p = getPosition();
  return p.x + r > level->getEdgeLeft() && p.x - r < level->getEdgeRight() &&
         p.y + r > level->getEdgeTop() && p.y - r < level->getEdgeBottom();
}

void ElementEntity::updateOutsideTime() {
  if (isInsideLevelBounds()) {
    m_control.outsideTime = 0.0;
    return;
  }
  m_control.outsideTime += g_stepTime;
  if (m_control.outsideTime > OUTSIDE_LIMIT && !m_id.player)
    leavePlay(*this);
}
