#include "entity/ElementEntity.h"

#include <box2d/box2d.h>

#include "data/RandomNumbers.h"
#include "entity/control/EntityController.h"
#include "entity/looks/AnimationBlendPlayer.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;

} // namespace

void ElementEntity::addController(const boost::shared_ptr<EntityController> &controller) {
  if (!controller)
    return;
  controller->setEntity(this);
  m_controllers.push_back(controller);
  if (controller->getFirst()) {
    m_drivingController = controller;
    controller->onStart();
    m_control.firstPhase = true;
  }
}

void ElementEntity::addController(EntityController *controller) {
  addController(boost::shared_ptr<EntityController>(controller));
}

EntityController *ElementEntity::getController(int index) const {
  if (index < 0 || index >= getNumControllers())
    return nullptr;
  return m_controllers[index].get();
}

void ElementEntity::chooseController() {
  if (hasLeftPlay()) {
    m_drivingController.reset();
    return;
  }
  if (m_controllers.empty())
    return;

  // A lone controller drives whatever its priority.
  if (m_controllers.size() == 1) {
    if (!m_drivingController) {
      m_drivingController = m_controllers.front();
      m_drivingController->onStart();
    }
    m_drivingController->think(m_control.firstPhase, m_drivingController.get());
    m_control.firstPhase = m_drivingController->getFirst();
    return;
  }

  // Every controller thinks against the driver of the last update; only a
  // priority above 0 can win, and a later one must be strictly higher. This
  // runs for every controller in every frame, and a think only searches the
  // level, never changing the list: plain pointers spare a reference count
  // per controller.
  const bool firstPhase = m_control.firstPhase;
  EntityController *const driver = m_drivingController.get();
  const size_t none = m_controllers.size();
  size_t best = none;
  double bestValue = 0.0;
  for (size_t i = 0; i < m_controllers.size(); ++i) {
    EntityController *const controller = m_controllers[i].get();
    controller->think(firstPhase, driver);
    const double value = controller->currentPriority();
    if (value > bestValue) {
      best = i;
      bestValue = value;
    }
  }
  if (best == none) {
    m_drivingController.reset();
  } else if (m_controllers[best] != m_drivingController) {
    m_drivingController = m_controllers[best];
    m_drivingController->onStart();
  }
  m_control.firstPhase = m_drivingController ? m_drivingController->getFirst() : false;
}

bool ElementEntity::isDriverTargeting(const ElementEntity *entity) const {
  return m_drivingController && m_drivingController->isTarget(entity);
}

void ElementEntity::clearDriverTarget() {
  if (m_drivingController)
    m_drivingController->clearTarget();
}

void ElementEntity::forEachController(MultiLevel *multiLevel) {
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->convertLevelPositions(multiLevel);
}

void ElementEntity::setLevel(Level *level) {
  m_live.level = level;
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->setWorld(level);
}

void ElementEntity::startInLevel(bool flag) {
  randomizeColours(m_looks.colourizeKind, flag);
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->initialise(flag);
  // The stored velocity is in widths per second, so a shot or a placed
  // creature keeps its pace at any size. Box2D leaves a static body still.
  if (b2Body *body = m_live.body) {
    body->SetAngularVelocity(static_cast<float>(-m_instance.initialAngularVelocity * DEG_TO_RAD));
    setLinearVelocity(Point2D(m_instance.initialVelocity.x * m_size.width,
                              m_instance.initialVelocity.y * m_size.width));
  }
  // Kinds placed together should not move in step.
  if (m_animationPlayer && m_animationPlayer->isDone())
    playAnimationBlended(0, m_motion.idleRate, randomRange(0.0, 1.0), true);
  updateCellColours();
  m_control.started = true;
}
