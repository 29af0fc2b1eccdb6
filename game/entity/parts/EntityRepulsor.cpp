/*
 * Pushes an entity away from crowding neighbours of its own AI category. Each update counts down a
 * timer; when it drops below zero the target list is rebuilt, and then the push is applied from
 * whatever list stands. Distances are measured afresh for each push, but a newcomer goes unnoticed
 * until the next search.
 */
#include "entity/parts/EntityRepulsor.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"

namespace {

// Every entity counts, however large.
const double AREA_LIMIT = 10000000.0;

double distance(const Point2D &a, const Point2D &b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

// The random first delay spreads the searches of entities created together over different steps.
EntityRepulsor::EntityRepulsor() : m_searchTimer(randomRange(0.8, 1.2)) {}

EntityRepulsor::EntityRepulsor(const EntityRepulsor &other) : m_searchTimer(other.m_searchTimer) {}

double EntityRepulsor::outerRadius(const ElementEntity &entity) const {
  return 1.25 * entity.getRadius();
}

double EntityRepulsor::innerRadius(const ElementEntity &entity) const {
  return 0.75 * outerRadius(entity);
}

void EntityRepulsor::update(ElementEntity &entity) {
  m_searchTimer -= g_stepTime;
  if (m_searchTimer < 0.0) {
    findTargets(entity);
    m_searchTimer = randomRange(0.8, 1.2);
  }
  applyForces(entity);
}

void EntityRepulsor::findTargets(ElementEntity &entity) {
  // Cleared before the engine check, so an entity without a level or engine keeps no stale
  // targets.
  m_targets.clear();
  const Level *level = entity.getLevel();
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  if (!engine)
    return;
  const double outer = outerRadius(entity);
  const Point2D here = entity.getPosition();
  std::vector<boost::shared_ptr<ElementEntity>> near;
  EntitySearches::collectEntitiesNearShared(*engine, here, outer, AREA_LIMIT, near);
  for (const boost::shared_ptr<ElementEntity> &other : near) {
    if (!other || other.get() == &entity || other->getAICategory() != entity.getAICategory())
      continue;
    if (distance(other->getPosition(), here) < outer)
      m_targets.push_back(other);
  }
}

void EntityRepulsor::applyForces(ElementEntity &entity) {
  const double inner = innerRadius(entity), outer = outerRadius(entity);
  const Point2D here = entity.getPosition();
  for (const boost::weak_ptr<ElementEntity> &weak : m_targets) {
    const boost::shared_ptr<ElementEntity> target = weak.lock();
    if (!target)
      continue;
    const Point2D there = target->getPosition();
    const double d = distance(here, there);
    const double span = outer - inner;
    // With radius 40 the outer radius is 50 and the inner 37.5: a neighbour at 43.75 gives t =
    // 0.5, so half of STRENGTH, 150. A zero radius leaves no span and takes the second branch.
    const double t = span > 0.0 ? (d - inner) / span : (d < inner ? 0.0 : 1.0);
    const double s = 1.0 - std::min(1.0, std::max(0.0, t));
    // Equal centres give no direction to push along.
    if (!(s > 0.0) || !(d > 0.0))
      continue;
    entity.applyImpulseScaled(Point2D((here.x - there.x) / d, (here.y - there.y) / d), STRENGTH * s);
  }
}
