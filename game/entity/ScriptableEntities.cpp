/*
 * Maps script names to weakly held entities and keeps, in a second table, the last position stored
 * for each name. Both lookups go through findEntry and check the weak pointer before giving
 * anything out. Because the tables are separate, removing a level's names leaves their positions
 * readable until clear. Positions are copied only by update, and only while tracking is on.
 */
#include "entity/ScriptableEntities.h"

#include "entity/ElementEntity.h"

ScriptableEntities *ScriptableEntities::s_instance = nullptr;

ScriptableEntities *ScriptableEntities::getInstance() {
  if (!s_instance)
    s_instance = new ScriptableEntities();
  return s_instance;
}

void ScriptableEntities::deleteInstance() {
  delete s_instance;
  // Without this the next getInstance would return the deleted object instead of building a new
  // one.
  s_instance = nullptr;
}

void ScriptableEntities::addEntity(boost::shared_ptr<ElementEntity> entity) {
  if (!entity || entity->getScriptName().empty())
    return;
  insert(entity);
}

void ScriptableEntities::insert(boost::shared_ptr<ElementEntity> entity) {
  if (!entity)
    return;
  Entry &entry = m_entities[entity->getScriptName()];
  // Both halves are overwritten together, so the address belongs to the entity the weak pointer
  // watches.
  entry.entity = entity;
  entry.address = entity.get();
}

const ScriptableEntities::Entry *ScriptableEntities::findEntry(std::string_view name) const {
  return m_entities.find(name);
}

boost::shared_ptr<ElementEntity> ScriptableEntities::findEntity(std::string_view name) const {
  const Entry *entry = findEntry(name);
  return entry ? entry->entity.lock() : boost::shared_ptr<ElementEntity>();
}

const ElementEntity *ScriptableEntities::peekEntity(std::string_view name) const {
  const Entry *entry = findEntry(name);
  // The address dangles once the entity is destroyed, so expired has to be asked first.
  return entry && !entry->entity.expired() ? entry->address : nullptr;
}

void ScriptableEntities::removeEntitiesOfLevel(Level *level) {
  if (!level)
    return;
  m_entities.keepIf([level](const std::string &, const Entry &entry) {
    boost::shared_ptr<ElementEntity> entity = entry.entity.lock();
    return !entity || entity->getLevel() != level;
  });
}

void ScriptableEntities::clear() {
  m_entities.clear();
  m_lastPositions.clear();
  m_createdCount = 0;
  m_trackPositions = 0;
}

void ScriptableEntities::update() {
  if (!m_trackPositions)
    return;
  m_entities.forEach([this](const std::string &name, const Entry &entry) {
    boost::shared_ptr<ElementEntity> entity = entry.entity.lock();
    if (entity)
      m_lastPositions[name] = entity->getPosition();
  });
}

bool ScriptableEntities::getLastPosition(std::string_view name, Point2D &position) const {
  const Point2D *found = m_lastPositions.find(name);
  if (!found)
    return false;
  position = *found;
  return true;
}
