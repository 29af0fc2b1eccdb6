#include "entity/EntitySearches.h"

#include <cfloat>
#include <cmath>

#include <box2d/b2_world.h>

#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "graphics/Shapes.h"
#include "maths/Geometry.h"
#include "core/Cheats.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"
#include "entity/rays/AcceptedFixtureQueryCallback.h"
#include "entity/rays/IntersecFutureLargestEdibleRayCastCallback.h"
#include "entity/rays/IntersecFutureRayCastCallback.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const double PHYSICS_SCALE = 0.03;
const double MAX_REACH = 1000000.0;
// At or below this the velocity says nothing of where the entity heads.
const double SLOW = 0.2;
const int NUM_RAYS = 3;
// Level units kept round a search box that shrinks to the best gap found.
const double SHRINK_SLACK = 1.0;
// Physics units round the look-ahead rays' box.
const float BOX_MARGIN = 0.001f;

// A search rectangle in level units; nodes by their loose bounds, elements
// by strict overlap.
struct SearchBox {
  double left, top, right, bottom;

  static SearchBox around(const Point2D &centre, double half) {
    return SearchBox{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
  }
};

// The tree's element overlap test (touching edges do not), on an entity's
// own box.
inline bool entityOverlaps(const ElementEntity &e, const SearchBox &box) {
  return !(box.top >= e.getBottom()) && !(e.getTop() >= box.bottom) &&
         !(e.getRight() <= box.left) && !(e.getLeft() >= box.right);
}

// Every entity whose box overlaps the search box, layer by layer, the
// always-updated tree and then the in-view tree, each in pre-order (the
// never-updated tree holds decorations only). Nodes by their loose bounds,
// entities by strict overlap; the box is read afresh at every test, so a
// visit that shrinks it narrows the rest of the walk.
template <typename Visit>
void visitEntities(const ElementEngine &engine, const SearchBox &box, Visit &visit) {
  const EntitySearchIndex &index = engine.getSearchIndex();
  const std::vector<EntitySearchIndex::Node> &nodes = index.getNodes();
  const std::vector<EntitySearchIndex::Entry> &entries = index.getEntries();
  const size_t count = nodes.size();
  for (size_t i = 0; i < count;) {
    const EntitySearchIndex::Node &node = nodes[i];
    if (!(box.top < node.looseBottom && box.bottom > node.looseTop && box.left < node.looseRight &&
          box.right > node.looseLeft)) {
      i = (size_t)node.end;
      continue;
    }
    for (int e = node.first; e < node.last; ++e) {
      const EntitySearchIndex::Entry &entry = entries[(size_t)e];
      ElementEntity &entity = *static_cast<ElementEntity *>(entry.entity);
      if (entityOverlaps(entity, box))
        visit(*entry.element, entity);
    }
    ++i;
  }
}

boost::shared_ptr<ElementEntity> asEntity(const boost::shared_ptr<Element> &element) {
  return boost::static_pointer_cast<ElementEntity>(element);
}

// Eaten, destroyed or removed: waiting for the sweep.
bool hasLeftLevel(const ElementEntity &entity) {
  return entity.isRemoved() || entity.hasLeftPlay();
}

// Strictly inside the level's edges on both axes; without a level there are
// no edges to be outside of.
bool insideEdges(const Level *level, const ElementEntity &entity) {
  if (!level)
    return true;
  const double x = entity.getX();
  const double y = entity.getY();
  return level->getEdgeLeft() < x && x < level->getEdgeRight() && level->getEdgeTop() < y &&
         y < level->getEdgeBottom();
}

// Small and close entities score low.
double scoreOf(const ElementEntity &centre, const ElementEntity &other) {
  return centre.getArea() / other.getArea() * 100.0 + centre.distanceTo(&other);
}

double distanceFrom(const Point2D &point, const ElementEntity &entity) {
  return distanceBetween(point.x, point.y, entity.getX(), entity.getY());
}

double clampValue(double value, double low, double high) {
  if (value < low)
    return low;
  if (value > high)
    return high;
  return value;
}

// Where the three look-ahead rays of a moving entity run: from its centre
// and from its two side-most points, each to the line that lies the
// entity's front extent plus the reach ahead along the heading.
struct LookAhead {
  Point2D centre;
  double heading = 0.0;
  Point2D direction;
  Point2D starts[NUM_RAYS];
  Point2D ends[NUM_RAYS];

  // The mouth probe of a player looks along its own velocity alone.
  LookAhead(const ElementEntity &entity, const EntityController &controller, double factor,
            double minLength, bool playerMouthProbe) {
    centre = entity.getPosition();
    const Point2D v = entity.getLinearVelocity();
    const double speed = std::sqrt(v.x * v.x + v.y * v.y);
    const double drive = controller.getSpeed() * entity.getWidth();
    const double angle = entity.getAngle();
    double reach;
    if (playerMouthProbe && entity.isPlayer()) {
      heading = speed <= SLOW ? angle : atan2Degrees(-v.y, v.x);
      reach = speed * factor;
    } else if (entity.turnsToFace()) {
      heading = angle;
      reach = (speed + drive) * 0.5 * factor;
    } else {
      const double half = (speed + drive) * 0.5;
      heading = half <= SLOW ? angle : atan2Degrees(-v.y, v.x);
      reach = half * factor;
    }
    reach = clampValue(clampValue(reach, minLength, MAX_REACH), 1.0, MAX_REACH);

    direction.setFromAngle(1.0, heading);
    Point2D side1, side2;
    double front = 0.0;
    const ShapeDefs *shapes = entity.getCollisionShapes().get();
    // Without shapes the extents would stay at the largest doubles: the
    // rays would run to infinity. Such an entity looks ahead from its centre.
    if (shapes && !shapes->getShapes().empty()) {
      shapes->getRotatedExtents(heading - angle, entity.getFlipY(), side1, side2, front);
      const double width = entity.getWidth();
      side1.set(side1.x * width, side1.y * width);
      side2.set(side2.x * width, side2.y * width);
      side1.rotate(angle);
      side2.rotate(angle);
      front *= width;
    }
    const double ahead = front + reach;
    const Point2D offsets[NUM_RAYS] = {Point2D(), side1, side2};
    for (int i = 0; i < NUM_RAYS; ++i) {
      starts[i] = Point2D(centre.x + offsets[i].x, centre.y + offsets[i].y);
      const double left = ahead - along(offsets[i]);
      ends[i] = Point2D(starts[i].x + direction.x * left, starts[i].y + direction.y * left);
    }
  }

  // How far ahead of the centre along the heading.
  double along(const Point2D &offset) const {
    return offset.x * direction.x + offset.y * direction.y;
  }

  // Whether some fixture the controller reacts to lies in the box round
  // the three rays. Without one no ray can hit, and the rays, far dearer
  // than one box query, need not be cast. A non-finite end answers yes and
  // leaves the decision to the casts.
  bool mayHit(b2World &world, const EntityController &controller,
              const ElementEntity *centre) const {
    b2AABB box;
    box.lowerBound.Set(FLT_MAX, FLT_MAX);
    box.upperBound.Set(-FLT_MAX, -FLT_MAX);
    for (int i = 0; i < NUM_RAYS; ++i)
      for (const Point2D *p : {&starts[i], &ends[i]}) {
        const b2Vec2 v(static_cast<float>(p->x * PHYSICS_SCALE),
                       static_cast<float>(p->y * PHYSICS_SCALE));
        if (!v.IsValid())
          return true;
        box.lowerBound = b2Min(box.lowerBound, v);
        box.upperBound = b2Max(box.upperBound, v);
      }
    // The casts' own rounding must not reach past the box.
    const b2Vec2 margin(BOX_MARGIN, BOX_MARGIN);
    box.lowerBound -= margin;
    box.upperBound += margin;
    AcceptedFixtureQueryCallback query(controller, centre);
    world.QueryAABB(&query, box);
    return query.hasFound();
  }

  // Box2D asserts on a ray of zero length; nor may a non-finite one reach it.
  void cast(b2World &world, int index, b2RayCastCallback &callback) const {
    const b2Vec2 from(static_cast<float>(starts[index].x * PHYSICS_SCALE),
                      static_cast<float>(starts[index].y * PHYSICS_SCALE));
    const b2Vec2 to(static_cast<float>(ends[index].x * PHYSICS_SCALE),
                    static_cast<float>(ends[index].y * PHYSICS_SCALE));
    const b2Vec2 d = to - from;
    if (!from.IsValid() || !to.IsValid() || !(d.LengthSquared() > 0.0f))
      return;
    world.RayCast(&callback, from, to);
  }

  void drawDebug(int index) const {
    Shapes::getInstance()->addDelayedLine(true, starts[index].x, starts[index].y, ends[index].x,
                                          ends[index].y, 1.0, 1.0, 1.0, 1.0);
  }
};

} // namespace

void EntitySearches::forEachEntityNear(const ElementEngine &engine, EntityController *controller,
                                       double distance, Level *level, double, double maxArea,
                                       bool requirePoints,
                                       std::vector<NearbyCandidate> &candidates) {
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  // The list's last entry is the bar a candidate must beat.
  if (!centre || candidates.empty())
    return;
  const Level *edges = level ? level : engine.getLevel();
  auto visit = [&](const boost::shared_ptr<Element> &element, ElementEntity &c) {
    if (&c == centre || c.getEmitter())
      return;
    if (requirePoints && !(c.getPointMult() > 0.0))
      return;
    if (c.isHiddenFromHelperArrows() || !(c.getArea() < maxArea) || hasLeftLevel(c))
      return;
    if (!(centre->distanceTo(&c) < distance))
      return;
    const double score = scoreOf(*centre, c);
    if (!(score < candidates.back().score))
      return;
    if (!controller->canAffect(c) || !insideEdges(edges, c))
      return;
    // Entries of equal score stay in front of the newcomer.
    size_t at = 0;
    while (!(candidates[at].score > score))
      ++at;
    for (size_t i = candidates.size() - 1; i > at; --i)
      candidates[i] = candidates[i - 1];
    candidates[at].entity = asEntity(element);
    candidates[at].score = score;
  };
  visitEntities(engine, SearchBox::around(centre->getPosition(), centre->getRadius() + distance),
                visit);
}

boost::shared_ptr<ElementEntity> EntitySearches::findNearestEntity(const ElementEngine &engine,
                                                                   EntityController *controller,
                                                                   double distance,
                                                                   bool skipRecent) {
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  if (!centre)
    return boost::shared_ptr<ElementEntity>();
  double best = distance;
  boost::shared_ptr<Element> found;
  const Point2D at = centre->getPosition();
  SearchBox box = SearchBox::around(at, centre->getRadius() + distance);
  // The gap first: most entities in the box are farther than the best so
  // far, and the gap reads only what the box test has just read.
  auto visit = [&](const boost::shared_ptr<Element> &element, ElementEntity &c) {
    if (&c == centre)
      return;
    const double gap = centre->distanceTo(&c);
    if (!(gap < best) || hasLeftLevel(c) || c.getEmitter())
      return;
    if (skipRecent && c.isNewlySpawned())
      return;
    if (!controller->canAffect(c))
      return;
    found = element;
    best = gap;
    // Whatever is nearer still overlaps the box round the new best gap, so
    // the rest of the walk passes over the nodes and entities outside it.
    // The slack keeps rounding from shutting out a nearer one.
    box = SearchBox::around(at, centre->getRadius() + best + SHRINK_SLACK);
  };
  visitEntities(engine, box, visit);
  return asEntity(found);
}

boost::shared_ptr<ElementEntity> EntitySearches::findAttackTarget(const ElementEngine &engine,
                                                                  EntityController *controller,
                                                                  double distance, Level *level,
                                                                  double, double maxArea,
                                                                  bool requirePoints) {
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  if (!centre)
    return boost::shared_ptr<ElementEntity>();
  const Level *edges = level ? level : engine.getLevel();
  double best = DBL_MAX;
  boost::shared_ptr<Element> found;
  auto visit = [&](const boost::shared_ptr<Element> &element, ElementEntity &c) {
    if (&c == centre || c.getEmitter())
      return;
    if (requirePoints && !(c.getPointMult() > 0.0))
      return;
    if (!(c.getArea() < maxArea) || hasLeftLevel(c))
      return;
    const double score = scoreOf(*centre, c);
    if (!(centre->distanceTo(&c) < distance) || !(score < best))
      return;
    if (!controller->canAffect(c) || !insideEdges(edges, c))
      return;
    found = element;
    best = score;
  };
  visitEntities(engine, SearchBox::around(centre->getPosition(), centre->getRadius() + distance),
                visit);
  return asEntity(found);
}

boost::shared_ptr<ElementEntity>
EntitySearches::findNearestEdibleEntity(const ElementEngine &engine, EntityController *controller,
                                        const Point2D &point, double radius, double ratioLimit) {
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  if (!centre)
    return boost::shared_ptr<ElementEntity>();
  double best = DBL_MAX;
  boost::shared_ptr<Element> found;
  auto visit = [&](const boost::shared_ptr<Element> &element, ElementEntity &c) {
    if (&c == centre || !(c.getArea() < centre->getArea()) || hasLeftLevel(c))
      return;
    if (!(c.getPointMult() > 0.0) || c.isBeingEaten() || c.isAreaAbove())
      return;
    const double ratio = centre->getArea() / c.getArea();
    if (!(ratio < ratioLimit))
      return;
    const double gap = distanceFrom(point, c) - c.getRadius();
    if (!(gap < radius))
      return;
    const double value = ratio * 100.0 + gap;
    if (!(value < best) || !controller->canAffect(c) || c.getOutsideTime() > 0.0)
      return;
    found = element;
    best = value;
  };
  visitEntities(engine, SearchBox::around(point, radius), visit);
  return asEntity(found);
}

namespace {

template <typename Append>
void collectNear(const ElementEngine &engine, const Point2D &point, double radius, double maxArea,
                 Append append) {
  auto visit = [&](const boost::shared_ptr<Element> &element, ElementEntity &c) {
    if (!(c.getArea() < maxArea) || c.isBeingEaten() || hasLeftLevel(c))
      return;
    if (distanceFrom(point, c) - c.getRadius() < radius)
      append(element, c);
  };
  visitEntities(engine, SearchBox::around(point, radius), visit);
}

} // namespace

void EntitySearches::collectEntitiesNear(const ElementEngine &engine, const Point2D &point,
                                         double radius, double maxArea,
                                         std::vector<ElementEntity *> &list) {
  collectNear(engine, point, radius, maxArea,
              [&](const boost::shared_ptr<Element> &, ElementEntity &c) { list.push_back(&c); });
}

void EntitySearches::collectEntitiesNearShared(
    const ElementEngine &engine, const Point2D &point, double radius, double maxArea,
    std::vector<boost::shared_ptr<ElementEntity>> &list) {
  collectNear(engine, point, radius, maxArea,
              [&](const boost::shared_ptr<Element> &element, ElementEntity &) {
                list.push_back(asEntity(element));
              });
}

void EntitySearches::intersecFuture(const ElementEngine &engine, EntityController *controller,
                                    double factor, double minLength,
                                    boost::shared_ptr<Element> &element, Point2D &point,
                                    Point2D &normal, int &rayIndex) {
  element.reset();
  rayIndex = 0;
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  if (!centre || !centre->getBody())
    return;
  b2World &world = *engine.getWorld();
  const LookAhead look(*centre, *controller, factor, minLength, false);
  const bool debug = Cheats::getInstance()->debugDraw;
  // The rays are drawn whether they hit or not.
  if (!debug && !look.mayHit(world, *controller, centre))
    return;

  IntersecFutureRayCastCallback rays[NUM_RAYS] = {{*controller, centre},
                                                  {*controller, centre},
                                                  {*controller, centre}};
  double ahead[NUM_RAYS];
  for (int i = 0; i < NUM_RAYS; ++i) {
    look.cast(world, i, rays[i]);
    if (debug)
      look.drawDebug(i);
    ahead[i] = DBL_MAX;
    if (rays[i].hasHit()) {
      const Point2D &p = rays[i].getHit().point;
      ahead[i] = look.along(Point2D(p.x - look.centre.x, p.y - look.centre.y));
    }
  }
  int chosen = 2;
  if (ahead[0] < ahead[1] && ahead[0] < ahead[2])
    chosen = 0;
  else if (ahead[1] < ahead[2])
    chosen = 1;
  if (!rays[chosen].hasHit())
    return;

  const ElementIntersection &hit = rays[chosen].getHit();
  element = hit.element;
  point = hit.point;
  normal = hit.normal;
  rayIndex = chosen + 1;
  if (debug) {
    Shapes *shapes = Shapes::getInstance();
    shapes->addDelayedCircle(true, static_cast<int>(point.x), static_cast<int>(point.y), 2, 1.0,
                             0.0, 0.0, 1.0);
    shapes->addDelayedLine(true, point.x, point.y, point.x + normal.x * 20.0,
                           point.y + normal.y * 20.0, 1.0, 1.0, 1.0, 1.0);
  }
}

void EntitySearches::intersecFutureLargestEdible(const ElementEngine &engine,
                                                 EntityController *controller, double factor,
                                                 double minLength,
                                                 boost::shared_ptr<ElementEntity> &entity) {
  entity.reset();
  ElementEntity *centre = controller ? controller->getEntity() : nullptr;
  if (!centre || !centre->getBody())
    return;
  b2World &world = *engine.getWorld();
  const LookAhead look(*centre, *controller, factor, minLength, true);
  const bool debug = Cheats::getInstance()->debugDraw;
  IntersecFutureLargestEdibleRayCastCallback mouth(centre);
  for (int i = 0; i < NUM_RAYS; ++i) {
    look.cast(world, i, mouth);
    if (debug)
      look.drawDebug(i);
  }
  entity = mouth.getBest();
}
