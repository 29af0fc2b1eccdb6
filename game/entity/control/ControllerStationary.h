#pragma once

#include <boost/shared_ptr.hpp>

#include "entity/control/EntityController.h"

// Holds its entity still: it belongs to the first phase, so it drives from
// the start of a level and steers nothing; its priority is 0.55 during the
// first phase and 0 afterwards, so any other controller with a positive
// value takes over then.
class ControllerStationary : public EntityController {
public:
  ControllerStationary();
  ~ControllerStationary() override;

  double currentPriority() override { return getPriority(); }
  void update() override {}
  int getType() const override { return TYPE_STATIONARY; }
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetPriorities();

protected:
  ControllerStationary(const ControllerStationary &) = default;
};
