#include "world/Level.h"

#include "entity/GrowthCurveManager.h"

Level::Level() { setDefaults(); }

void Level::setDefaults() {
  m_name.clear();
  m_paths.clear();
  m_pointLists.clear();
  m_definedAreas.clear();
  m_snowAreas.clear();
  m_gooStarts.clear();
  m_viewType = 2;
  m_dontShrinkPlayerOnDamage = false;
  m_growthCurveDamageRatio = 1.0;
  m_growthCurve = nullptr;
}

GrowthCurve *Level::getGrowthCurve() {
  if (!m_growthCurve)
    m_growthCurve = GrowthCurveManager::getInstance()->find(m_name);
  return m_growthCurve;
}

void Level::drawSkyBackdrop(const ViewTransform & /*view*/, double /*visibility*/,
                            const ViewParams & /*params*/) {
  // The sky gradient and background colour come with the looks.
}
