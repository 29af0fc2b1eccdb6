/*
 * Answers each spatial query with no result, whatever the inputs. Searches that return a pointer
 * give an empty one, those that fill a list leave it as it was passed, and the intersec pair reset
 * their entity argument. Callers have to test the pointer before using it.
 */
#include "world/ElementEngine.h"

#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"

// The searches come with their controllers; until then they find nothing.

void ElementEngine::forEachEntityNear(EntityController *, double, Level *, double, double, bool,
                                      std::vector<NearbyCandidate> &) {}

boost::shared_ptr<ElementEntity> ElementEngine::findNearestEntity(EntityController *, double,
                                                                  bool) {
  return boost::shared_ptr<ElementEntity>();
}

boost::shared_ptr<ElementEntity> ElementEngine::findAttackTarget(EntityController *, double,
                                                                 Level *, double, double, bool) {
  return boost::shared_ptr<ElementEntity>();
}

boost::shared_ptr<ElementEntity> ElementEngine::findNearestEdibleEntity(EntityController *,
                                                                        const Point2D &, double,
                                                                        double) {
  return boost::shared_ptr<ElementEntity>();
}

// The list is not cleared, so entries the caller already had in it remain.
void ElementEngine::collectEntitiesNear(const Point2D &, double, double,
                                        std::vector<ElementEntity *> &) {}

void ElementEngine::collectEntitiesNearShared(const Point2D &, double, double,
                                              std::vector<boost::shared_ptr<ElementEntity>> &) {}

// Resets the element so that a pointer left from an earlier call can't pass for a hit. The two
// points are not written, so they mean nothing after the call unless the caller set them.
void ElementEngine::intersecFuture(EntityController *, double, double,
                                   boost::shared_ptr<Element> &element, Point2D &, Point2D &,
                                   int &rayIndex) {
  element.reset();
  rayIndex = 0;
}

void ElementEngine::intersecFutureLargestEdible(EntityController *, double, double,
                                                boost::shared_ptr<ElementEntity> &entity) {
  entity.reset();
}
