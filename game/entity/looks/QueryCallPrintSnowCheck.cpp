/*
 * Tests each fixture a Box2D query reports against the exact point, then sorts its owner into
 * covered or uncovered snow.
 */
#include "entity/looks/QueryCallPrintSnowCheck.h"

#include <boost/shared_ptr.hpp>

#include "world/BodyOwner.h"
#include "world/ElementSnow.h"

bool QueryCallPrintSnowCheck::ReportFixture(b2Fixture *fixture) {
  // The query matches bounding boxes only, so the shape itself must be tested.
  if (!fixture->TestPoint(point))
    return true;
  boost::shared_ptr<Element> owner = BodyOwner::lock(fixture->GetBody());
  const ElementSnow *snow = dynamic_cast<const ElementSnow *>(owner.get());
  if (!snow)
    return true;
  // found may already be set by an earlier fixture, so blocked must take precedence when the
  // result is read.
  if (snow->getSnowType() != ElementSnow::COVERED) {
    blocked = true;
    return false;
  }
  found = true;
  return true;
}
