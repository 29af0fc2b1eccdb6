#include "autoplay/ScriptedPlayer.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "world/ElementWall.h"
#include "world/Level.h"

namespace {

// The share of a full stick the player steers with.
const double kHand = 0.75;

// Whether a wall stands on the straight line between two bodies; other
// entities are pushed aside or eaten, so they do not count.
class WallOnTheWay : public b2RayCastCallback {
public:
  bool blocked = false;
  float ReportFixture(b2Fixture *fixture, const b2Vec2 &, const b2Vec2 &, float) override {
    if (fixture->IsSensor() || !dynamic_cast<ElementWall *>(BodyOwner::lock(fixture->GetBody()).get()))
      return -1.0f;
    blocked = true;
    return 0.0f;
  }
};

bool inSight(b2World *world, ElementEntity &me, ElementEntity &other) {
  if (!world || !me.getBody() || !other.getBody())
    return true;
  const b2Vec2 from = me.getBody()->GetPosition(), to = other.getBody()->GetPosition();
  if (!((to - from).LengthSquared() > 0.0f))
    return true;
  WallOnTheWay ray;
  world->RayCast(&ray, from, to);
  return !ray.blocked;
}

} // namespace

bool ScriptedPlayer::eats(ElementEntity &eater, ElementEntity &prey) {
  for (int list = 0; list < 2; ++list) {
    const int code = eater.getEatRuleResult(&prey, list);
    if (code == 3 || code == 7)
      return true;
  }
  return false;
}

Steer ScriptedPlayer::steer() {
  const boost::shared_ptr<ElementEntity> me = m_screen.getPlayer(0);
  if (!me)
    return Steer();
  const Point2D at = me->getPosition();
  if (m_frames++ % 10 == 0)
    look(*me);
  // A meal chased this long in all cannot be had: leave it be. The time
  // adds up over turns, as two meals close by take turns as the nearest.
  if (m_target && ++m_chased[m_target.get()] > 300) {
    m_given.insert(m_target.get());
    look(*me);
  }
  double vx = 0.0, vy = 0.0;
  if (m_target) {
    vx = m_target->getPosition().x - at.x;
    vy = m_target->getPosition().y - at.y;
    const double d = std::hypot(vx, vy);
    if (d > 0.0) {
      // Toward the meal less the speed already had across the way to it:
      // steering straight at it only circles it.
      const Point2D v = me->getLinearVelocity();
      const double ux = vx / d, uy = vy / d;
      const double across = v.x * -uy + v.y * ux;
      vx = ux + uy * across / 300.0;
      vy = uy - ux * across / 300.0;
      const double n = std::hypot(vx, vy);
      vx /= n;
      vy /= n;
    }
  }
  for (const boost::shared_ptr<ElementEntity> &e : m_threats) {
    const double ax = at.x - e->getPosition().x, ay = at.y - e->getPosition().y;
    const double d = std::hypot(ax, ay);
    // A threat that comes fast is seen coming from further off.
    const Point2D ev = e->getLinearVelocity();
    const double reach = (e->getWidth() + me->getWidth()) * 1.5 + std::hypot(ev.x, ev.y) * 0.8;
    if (d > 0.0 && d < reach) {
      vx += ax / d * 2.0 * (reach - d) / reach;
      vy += ay / d * 2.0 * (reach - d) / reach;
    }
  }
  // Stuck against a wall: a while off at an angle.
  if (m_frames % 60 == 0) {
    if (std::hypot(at.x - m_lastX, at.y - m_lastY) < 20.0) {
      m_detour = 30;
      m_detourAngle += 2.0;
    }
    m_lastX = at.x;
    m_lastY = at.y;
  }
  if (m_detour > 0) {
    --m_detour;
    vx = std::cos(m_detourAngle);
    vy = std::sin(m_detourAngle);
  }
  Steer out;
  out.x = vx * kHand;
  out.y = vy * kHand;
  return out;
}

void ScriptedPlayer::look(ElementEntity &me) {
  std::vector<boost::shared_ptr<ElementEntity>> &all = m_all;
  all.clear();
  m_threats.clear();
  m_target.reset();
  Level *level = m_screen.getCurrentLevel();
  if (!level || !level->getElementEngine())
    return;
  level->getElementEngine()->collectEntities(all);
  b2World *world = level->getElementEngine()->getWorld().get();
  // A meal behind a wall only when none is in sight.
  double best = 1e300, bestHidden = 1e300;
  boost::shared_ptr<ElementEntity> hidden;
  for (const boost::shared_ptr<ElementEntity> &e : all) {
    // Meals already had stay listed a while.
    if (!e || e->isPlayer() || e->isRemoved() || e->isOutOfPlay() || e->isBeingEaten())
      continue;
    if (e->canEatPlayer(0)) {
      m_threats.push_back(e);
      continue;
    }
    if (!eats(me, *e) || m_given.count(e.get()))
      continue;
    const double d = std::hypot(e->getPosition().x - me.getPosition().x, e->getPosition().y - me.getPosition().y);
    if (d < best && inSight(world, me, *e)) {
      best = d;
      m_target = e;
    } else if (d < bestHidden) {
      bestHidden = d;
      hidden = e;
    }
  }
  if (!m_target)
    m_target = hidden;
}
