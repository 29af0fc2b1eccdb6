#pragma once

class ElementEntity;

// Chooses an entity's idle, moving and mouth animations. The choosing joins
// it with the skeletal looks.
class MoveBiteAnim {
public:
  MoveBiteAnim();
  // A copy belongs to the entity it is attached to.
  void attach(ElementEntity *owner) { m_owner = owner; }
  ElementEntity *getOwner() const { return m_owner; }

private:
  ElementEntity *m_owner = nullptr;
};
