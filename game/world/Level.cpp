#include "world/Level.h"

#include "entity/GrowthCurveManager.h"

Level::Level() { setDefaults(); }

void Level::setDefaults() {
  m_name.clear();
  m_dontShrinkPlayerOnDamage = false;
  m_growthCurveDamageRatio = 1.0;
  m_growthCurve = nullptr;
}

GrowthCurve *Level::getGrowthCurve() {
  if (!m_growthCurve)
    m_growthCurve = GrowthCurveManager::getInstance()->find(m_name);
  return m_growthCurve;
}
