#pragma once

// A controller for tests: it reports getPriority as its current priority,
// as most controllers do, unless the test fixes a value; it counts the
// calls the entity makes, and while it drives it can steer its entity
// towards a point.

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"

class TestController : public EntityController {
public:
  explicit TestController(double priority = 0.0, int kind = TYPE_STATIONARY) : type(kind) {
    setPriority(priority);
  }

  static boost::shared_ptr<TestController> make(double priority, bool first = false,
                                                double firstPriority = 0.0) {
    boost::shared_ptr<TestController> c = boost::make_shared<TestController>(priority);
    c->setFirst(first);
    c->setFirstPriority(firstPriority);
    return c;
  }
  // Reports this value whatever the phase.
  void fix(double v) {
    fixed = true;
    value = v;
  }

  void onStart() override { ++starts; }
  void considerEntity(EntityController *driver) override {
    ++considered;
    lastDriver = driver;
  }
  double currentPriority() override { return fixed ? value : getPriority(); }
  void update() override {
    ++updates;
    if (steer && getEntity())
      getEntity()->steerTowards(aim, getSpeed(), getAccel(), false);
  }
  bool isTarget(const ElementEntity *entity) const override { return entity && entity == target; }
  int getType() const override { return type; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new TestController(*this));
  }

  bool fixed = false;
  double value = 0.0;
  int type;
  int starts = 0;
  int considered = 0;
  int updates = 0;
  EntityController *lastDriver = nullptr;
  bool steer = false;
  Point2D aim;
  const ElementEntity *target = nullptr;
};
