#pragma once

class ElementEntity;

// Particles an entity gives off all the time (smoke, sparks).
class EntityParticleEmit {
public:
  EntityParticleEmit();
  // A copy belongs to the entity it is attached to.
  void attach(ElementEntity *owner) { m_owner = owner; }
  ElementEntity *getOwner() const { return m_owner; }
  // The kind the entity sets it up with; 0 (the exhaust) emits.
  void setDisabled(int value) { m_disabled = value; }
  int getDisabled() const { return m_disabled; }
  // The frame's particles; they join with the player's parts.
  void update() {}

private:
  ElementEntity *m_owner = nullptr;
  int m_disabled = 0;
};
