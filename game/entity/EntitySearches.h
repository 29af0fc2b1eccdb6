#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class Element;
class ElementEngine;
class ElementEntity;
class EntityController;
class Level;

// The entity searches over an engine's first two quadtrees of every layer,
// in layer and node order; the best over the whole level wins and, on equal
// values, the first found. Only entities are looked at, never the asking
// controller's own. Score = own area / other area * 100 + gap, where the gap
// is the centre distance less both radii: small and close entities score
// low. A level given as null means the engine's own.
class EntitySearches {
public:
  struct NearbyCandidate {
    boost::shared_ptr<ElementEntity> entity;
    double score;
  };
  // Helper-arrow candidates: the list (sorted by score, its length kept) takes
  // each better one in its place and drops its last entry.
  static void forEachEntityNear(const ElementEngine &engine, EntityController *controller,
                                double distance, Level *level, double unused, double maxArea,
                                bool requirePoints, std::vector<NearbyCandidate> &candidates);
  // The entity with the smallest gap below distance that the controller
  // affects; young spawns left out when skipRecent is set.
  static boost::shared_ptr<ElementEntity> findNearestEntity(const ElementEngine &engine,
                                                            EntityController *controller,
                                                            double distance, bool skipRecent);
  // The lowest score within distance, below the area limit and inside the
  // level's edges.
  static boost::shared_ptr<ElementEntity> findAttackTarget(const ElementEngine &engine,
                                                           EntityController *controller,
                                                           double distance, Level *level,
                                                           double unused, double maxArea,
                                                           bool requirePoints);
  // What the player may eat around a point.
  static boost::shared_ptr<ElementEntity> findNearestEdibleEntity(const ElementEngine &engine,
                                                                  EntityController *controller,
                                                                  const Point2D &point,
                                                                  double radius,
                                                                  double ratioLimit);
  // Every entity below the area limit near the point, in visiting order.
  static void collectEntitiesNear(const ElementEngine &engine, const Point2D &point,
                                  double radius, double maxArea,
                                  std::vector<ElementEntity *> &list);
  static void collectEntitiesNearShared(const ElementEngine &engine, const Point2D &point,
                                        double radius, double maxArea,
                                        std::vector<boost::shared_ptr<ElementEntity>> &list);
  // Three rays ahead of the controller's moving entity; the nearest accepted
  // hit, with its ray (1 centre, 2 and 3 the sides; 0 and an empty element
  // when nothing was hit).
  static void intersecFuture(const ElementEngine &engine, EntityController *controller,
                             double factor, double minLength, boost::shared_ptr<Element> &element,
                             Point2D &point, Point2D &normal, int &rayIndex);
  // The largest entity the controller's entity can eat along the same rays;
  // empty when none.
  static void intersecFutureLargestEdible(const ElementEngine &engine,
                                          EntityController *controller, double factor,
                                          double minLength,
                                          boost::shared_ptr<ElementEntity> &entity);
};
