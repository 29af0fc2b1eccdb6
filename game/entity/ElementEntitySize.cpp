#include "entity/ElementEntity.h"

void ElementEntity::recalcSize() {
  m_size.height = m_size.width * m_size.aspectRatio;
  m_size.scale = m_size.naturalWidth != 0 ? m_size.width / m_size.naturalWidth : 0.0;
  m_size.diameter = m_size.scale * m_size.naturalDiameter;
}

void ElementEntity::setNatWidth(int width) { m_size.naturalWidth = width; }

void ElementEntity::setNatHeight(int height) { m_size.naturalHeight = height; }

void ElementEntity::calcSizeAndCoverage() {}

double ElementEntity::calcNaturalDiameter() { return m_size.naturalDiameter; }
