#pragma once

class ElementEntity;

// Smoke and sparks from the bone "smoke_emit" of the owner's skeleton, as
// strong as the bone is long: a bone of 5 units or less gives nothing, a
// longer one smoke, and one longer than 13.3 units sparks as well.
class EntityParticleEmit {
public:
  EntityParticleEmit();
  virtual ~EntityParticleEmit() = default;

  // 0 emits; anything else keeps the part silent.
  virtual void setDisabled(int value) { m_disabled = value; }
  // A copy belongs to the entity it is attached to.
  virtual void setEntity(ElementEntity *owner) { m_owner = owner; }
  // The frame's particles, into the play screen's two pools.
  virtual void update();

  int getDisabled() const { return m_disabled; }
  ElementEntity *getOwner() const { return m_owner; }
  double getSmokeBudget() const { return m_smokeBudget; }
  double getSparkBudget() const { return m_sparkBudget; }

private:
  ElementEntity *m_owner = nullptr; // not owned
  int m_disabled = 0;
  double m_smokeBudget = 0.0;
  double m_sparkBudget = 0.0;
};
