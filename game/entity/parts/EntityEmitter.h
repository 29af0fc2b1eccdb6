#pragma once

class ElementEntity;

// The spawner part: an entity that owns one is never drawn and never gets a
// body. Its settings and emission join it with the controllers' parts.
class EntityEmitter {
public:
  explicit EntityEmitter(ElementEntity *owner);
  // A copy belongs to the new owner.
  EntityEmitter(const EntityEmitter &other, ElementEntity *owner);
  ElementEntity *getOwner() const { return m_owner; }

private:
  ElementEntity *m_owner;
};
