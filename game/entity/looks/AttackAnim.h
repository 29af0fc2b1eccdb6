#pragma once

class ElementEntity;

// The attack animation of an entity. Playing it joins with the skeletal looks.
class AttackAnim {
public:
  AttackAnim();
  // A copy belongs to the entity it is attached to.
  void attach(ElementEntity *owner) { m_owner = owner; }
  ElementEntity *getOwner() const { return m_owner; }
  // Plays the attack animation on the owner's animation player.
  void start();
  bool isPlaying() const { return m_playing; }

private:
  ElementEntity *m_owner = nullptr;
  bool m_playing = false;
};
