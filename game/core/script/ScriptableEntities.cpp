#include "core/script/ScriptableEntities.h"

#include "entity/ElementEntity.h"

ScriptableEntities *ScriptableEntities::s_instance = nullptr;

ScriptableEntities *ScriptableEntities::getInstance() {
  if (!s_instance)
    s_instance = new ScriptableEntities();
  return s_instance;
}

void ScriptableEntities::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void ScriptableEntities::addEntity(const boost::shared_ptr<ElementEntity> &entity) {
  if (!entity || entity->getScriptName().empty())
    return;
  m_entities[entity->getScriptName()] = entity;
}

boost::shared_ptr<ElementEntity> ScriptableEntities::findEntity(const std::string &name) const {
  auto found = m_entities.find(name);
  return found != m_entities.end() ? found->second.lock() : boost::shared_ptr<ElementEntity>();
}
