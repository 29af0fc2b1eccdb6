#pragma once

class ElementEntity;

// Notices an entity that keeps trying to turn while pressed against another
// entity: after more than 2 s of it, the timer opens a one-second window the
// entity's turning code reads.
class ContactTimer {
public:
  ContactTimer();

  // |wanted - current| wrapped, in degrees; above 20 the entity is turning.
  double testTurn(double wanted, double current);
  // The frame's step, while the entity has a body.
  void update(ElementEntity &entity);
  bool isActive() const { return m_forced || m_activeTimer >= 0.0; }
  // For the current frame only.
  void setForced(bool on) { m_forced = on; }
  // Every frame counts as contact.
  void setAlwaysCount(bool on) { m_alwaysCount = on; }
  bool isTurning() const { return m_turning; }
  double getContactTime() const { return m_contactTime; }

private:
  bool m_alwaysCount = false;
  double m_contactTime = 0.0;
  bool m_turning = false;
  // Starts below 0 so that a new record is inactive.
  double m_activeTimer = -1.0;
  bool m_forced = false;
};
