#include "play/PointsRecord.h"

PointsRecord::PointsRecord() { reset(); }

void PointsRecord::reset() {
  m_points = 0;
  m_eatingBalance = 0;
  m_pointsGained = 0;
  m_pointsLost = 0;
  m_damageTotal = 0;
}

void PointsRecord::restore(int points, int eatingBalance, int pointsGained, int pointsLost,
                           int damageTotal) {
  reset();
  m_points = points;
  m_eatingBalance = eatingBalance;
  m_pointsGained = pointsGained;
  m_pointsLost = pointsLost;
  m_damageTotal = damageTotal;
}
