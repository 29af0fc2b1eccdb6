#pragma once

#include <string>
#include <string_view>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "core/script/NameTable.h"
#include "maths/Point2D.h"

class ElementEntity;
class Level;

// The entities scripts know by name. Entries do not keep an entity alive,
// and a lookup never drops an entry, so a name whose entity is gone keeps
// its last tracked position for the scripts that still ask for it.
class ScriptableEntities {
public:
  static ScriptableEntities *getInstance();
  static void deleteInstance();

  // Registers the entity under its script name; an empty name is ignored.
  // A later entity of the same name takes the name over.
  void addEntity(boost::shared_ptr<ElementEntity> entity);
  // Sets the entry of the entity's script name, whatever the name.
  void insert(boost::shared_ptr<ElementEntity> entity);
  // Empty when no entity has the name or it is gone.
  boost::shared_ptr<ElementEntity> findEntity(std::string_view name) const;
  // The same entity, not held: only for a caller that reads it and lets go
  // before anything else runs. Null when unknown or gone.
  const ElementEntity *peekEntity(std::string_view name) const;
  // Drops the names of the living entities placed in that level; names of
  // gone entities and the stored positions stay.
  void removeEntitiesOfLevel(Level *level);
  // A level start: no names, no positions, naming from cse0 again and no
  // tracking.
  void clear();
  // Stores the position of every living named entity while tracking is on.
  void update();

  // Script-made entities are named the prefix and the count, then the
  // count goes up.
  const std::string &getNamePrefix() const { return m_namePrefix; }
  int getCreatedCount() const { return m_createdCount; }
  void incrementCreatedCount() { m_createdCount++; }

  bool isTrackingPositions() const { return m_trackPositions != 0; }
  void setTrackPositions(bool track) { m_trackPositions = track ? 1 : 0; }
  // The position last stored for the name; false when none was.
  bool getLastPosition(std::string_view name, Point2D &position) const;

  int getEntryCount() const { return (int)m_entities.size(); }

private:
  ScriptableEntities() = default;
  ScriptableEntities(const ScriptableEntities &) = delete;
  ScriptableEntities &operator=(const ScriptableEntities &) = delete;

  static ScriptableEntities *s_instance;
  // The address beside the weak pointer spares a query the atomic count
  // changes of holding the entity; it is read only while the entity lives.
  struct Entry {
    boost::weak_ptr<ElementEntity> entity;
    const ElementEntity *address = nullptr;
  };
  const Entry *findEntry(std::string_view name) const;

  // Level scripts ask for entities by name many times a frame: the names
  // are hashed (nothing walks the entries in an order) and looked up as
  // views of the script's own text.
  NameTable<Entry> m_entities;
  NameTable<Point2D> m_lastPositions;
  std::string m_namePrefix = "cse";
  int m_createdCount = 0;
  int m_trackPositions = 0;
};
