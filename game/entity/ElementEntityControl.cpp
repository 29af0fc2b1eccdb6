#include "entity/ElementEntity.h"

#include "entity/control/EntityController.h"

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

// The choice and the rest come with the controllers.
void ElementEntity::chooseController() {}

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
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->initialise(flag);
}
