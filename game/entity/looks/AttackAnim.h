#pragma once

class ElementEntity;

// The attack animation of an entity. Playing it joins with the skeletal looks.
class AttackAnim {
public:
  AttackAnim();
  // A copy belongs to the entity it is attached to.
  void attach(ElementEntity *owner) { m_owner = owner; }
  ElementEntity *getOwner() const { return m_owner; }

private:
  ElementEntity *m_owner = nullptr;
};
