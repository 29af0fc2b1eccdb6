#pragma once

// Real entities in the engine's world. A round entity's diameter is its
// width and its collision shape one circle of that diameter; damping is off
// so that a step shows the forces alone.

#include "game/world/WorldTestSupport.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "entity/ElementEntity.h"
#include "world/SubLevelGlobals.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

inline boost::shared_ptr<ElementEntity> makeRoundEntity(double x, double y, double width) {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setNatWidth(100);
  e->setNatDiameter(100);
  e->setWidth(width);
  e->recalcSize();
  e->setPosition(Point2D(x, y));
  boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  e->getCollisionShapes()->addShape(circle);
  e->setWaterLinearDamping(0.0f);
  e->setWaterAngularDamping(0.0f);
  e->setAirLinearDamping(0.0f);
  e->setAirAngularDamping(0.0f);
  return e;
}

// The engine's world with the sub-level's globals fresh for every test.
class EntityWorldFixture : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
  }
  void TearDown() override {
    SubLevelGlobals::reset();
    EngineFixture::TearDown();
  }

  boost::shared_ptr<ElementEntity> placed(double x, double y, double width) {
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(x, y, width);
    add(e);
    return e;
  }
};
