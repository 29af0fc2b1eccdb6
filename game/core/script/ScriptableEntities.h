#pragma once

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class ElementEntity;

// The entities scripts know by name. Entries do not keep an entity alive.
class ScriptableEntities {
public:
  static ScriptableEntities *getInstance();
  static void deleteInstance();

  // Registers the entity under its script name; an empty name is ignored.
  // A later entity of the same name takes the name over.
  void addEntity(const boost::shared_ptr<ElementEntity> &entity);
  // Empty when no entity has the name or it is gone.
  boost::shared_ptr<ElementEntity> findEntity(const std::string &name) const;
  void clear() { m_entities.clear(); }

private:
  ScriptableEntities() = default;
  ScriptableEntities(const ScriptableEntities &) = delete;
  ScriptableEntities &operator=(const ScriptableEntities &) = delete;

  static ScriptableEntities *s_instance;
  std::map<std::string, boost::weak_ptr<ElementEntity>> m_entities;
};
