/*
 * Maps script names to live entities through weak pointers, so a name can outlast its entity and
 * each lookup has to test for that. addEntity filters out nameless entities and passes the rest to
 * insert; findEntity and peekEntity both go through findEntry. While tracking is on, update copies
 * positions into a second table that getLastPosition reads.
 */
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

void ScriptableEntities::addEntity(boost::shared_ptr<ElementEntity> entity) {
  if (!entity || entity->getScriptName().empty())
    return;
  insert(entity);
}

// Unlike addEntity this accepts an entity with an empty script name, which is then stored under
// the empty key.
void ScriptableEntities::insert(boost::shared_ptr<ElementEntity> entity) {
  if (!entity)
    return;
  // The subscript creates a missing entry or returns the existing one, so a second entity of the
  // same name overwrites the first. Weak pointer and address are set together, since peekEntity
  // checks one and returns the other.
  Entry &entry = m_entities[entity->getScriptName()];
  entry.entity = entity;
  entry.address = entity.get();
}

std::size_t ScriptableEntities::NameHash::operator()(std::string_view name) const {
  // FNV-1a: names are short, and the table mixes the bits further.
  std::size_t hash = 14695981039346656037ull;
  // The cast keeps bytes above 127 from being sign-extended, which would flip the high bits of the
  // hash as well.
  for (char c : name)
    hash = (hash ^ (unsigned char)c) * 1099511628211ull;
  return hash;
}

// Searches with the view itself, so no string is built per lookup. NameHash and NameEqual must
// agree with what the table stores by, or present names would be missed.
const ScriptableEntities::Entry *ScriptableEntities::findEntry(std::string_view name) const {
  auto found = m_entities.find(name, NameHash(), NameEqual());
  return found != m_entities.end() ? &found->second : nullptr;
}

boost::shared_ptr<ElementEntity> ScriptableEntities::findEntity(std::string_view name) const {
  const Entry *entry = findEntry(name);
  return entry ? entry->entity.lock() : boost::shared_ptr<ElementEntity>();
}

// Tests for expiry without taking a share of the entity. The result is good only while someone
// else keeps the entity alive, so use findEntity to hold on to it.
const ElementEntity *ScriptableEntities::peekEntity(std::string_view name) const {
  const Entry *entry = findEntry(name);
  return entry && !entry->entity.expired() ? entry->address : nullptr;
}

void ScriptableEntities::removeEntitiesOfLevel(Level *level) {
  // Without this check a null level would match entities that have no level.
  if (!level)
    return;
  for (auto it = m_entities.begin(); it != m_entities.end();) {
    boost::shared_ptr<ElementEntity> entity = it->second.entity.lock();
    // erase returns the next entry, so the iterator advances in just one of the two branches.
    // Entries whose entity is already gone stay.
    if (entity && entity->getLevel() == level)
      it = m_entities.erase(it);
    else
      ++it;
  }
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
  for (const auto &entry : m_entities) {
    boost::shared_ptr<ElementEntity> entity = entry.second.entity.lock();
    // Positions are overwritten, not removed, so a name still has its last position after its
    // entity is gone.
    if (entity)
      m_lastPositions[entry.first] = entity->getPosition();
  }
}

// Leaves position untouched when it returns false.
bool ScriptableEntities::getLastPosition(std::string_view name, Point2D &position) const {
  auto found = m_lastPositions.find(name, NameHash(), NameEqual());
  if (found == m_lastPositions.end())
    return false;
  position = found->second;
  return true;
}
