#pragma once

// Counts a player's recent meals for the yum-yum sound.
class ElementEntity;

class YumYumCounter {
public:
  YumYumCounter();
  // A meal of the owner; the sound joins with the player's parts.
  void add(ElementEntity &, ElementEntity &) {}
  void update(ElementEntity &) {}

  double getAmount() const { return m_amount; }
  double getTimeSinceYumYum() const { return m_timeSinceYumYum; }

private:
  // Area eaten since the last yum-yum.
  double m_amount = 0.0;
  // Seconds; long ago at first, so the first big feed may speak.
  double m_timeSinceYumYum = 1000.0;
};
