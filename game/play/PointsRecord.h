#pragma once

// The score of the level being played. So far only its five counters, which
// an interrupted multi-level stores and restores, are here; the pop-ups and
// the scoring rules join it with the play screen.
class PointsRecord {
public:
  PointsRecord();

  // Every counter back to its start value.
  void reset();
  // Reset, then the five counters of a saved run.
  void restore(int points, int eatingBalance, int pointsGained, int pointsLost, int damageTotal);

  int getPoints() const { return m_points; }
  // Net points of meals and of script additions and removals, damage not included.
  int getEatingBalance() const { return m_eatingBalance; }
  int getPointsGained() const { return m_pointsGained; }
  int getPointsLost() const { return m_pointsLost; }
  // Rounded damage before the damage factor.
  int getDamageTotal() const { return m_damageTotal; }

private:
  int m_points = 0;
  int m_eatingBalance = 0;
  int m_pointsGained = 0;
  int m_pointsLost = 0;
  int m_damageTotal = 0;
};
