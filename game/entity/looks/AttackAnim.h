#pragma once

class ElementEntity;

// The attack animation of an entity: "attack" blended in on the second
// track of its animation player for a set time, then blended out.
class AttackAnim {
public:
  AttackAnim();
  // Seconds of one attack; the animation runs once in that time.
  virtual void setDuration(double seconds);
  virtual void setLoop(bool loop);
  // Takes the other's playing flag; nothing without another.
  virtual void copyPlayingFrom(const AttackAnim *other);
  // A copy belongs to the entity it is attached to.
  virtual void setEntity(ElementEntity *entity);
  // Starts, or restarts, the attack.
  virtual void start();
  // One simulation step.
  virtual void update();
  virtual ~AttackAnim();

  ElementEntity *getEntity() const { return m_entity; }
  bool isPlaying() const { return m_playing; }
  double getElapsed() const { return m_elapsed; }
  double getDuration() const { return m_duration; }
  double getSpeed() const { return m_speed; }
  bool getLoop() const { return m_loop; }

private:
  ElementEntity *m_entity = nullptr;
  bool m_playing = false;
  double m_elapsed = 0.0;
  double m_duration = 0.5;
  double m_speed = 2.0;
  bool m_loop = true;
};
