#pragma once

// Notices hard impacts while an entity turns. Inactive until a hit or a
// forced start; the tests of a turn join it with the player's parts.
class ElementEntity;

class ContactTimer {
public:
  ContactTimer();
  // The frame's step; the impact tests join with the player's parts.
  void update(ElementEntity &) {}
  // Active while its flag is set or its time is not negative.
  bool isActive() const { return m_flag || m_time >= 0.0; }
  void setForced(bool on) { m_flag = on; }
  // The turn test: (heading, current angle) in degrees.
  void testImpact(double heading, double angle);

private:
  bool m_flag = false;
  double m_time = -1.0;
};
