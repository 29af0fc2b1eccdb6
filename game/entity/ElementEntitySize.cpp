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

double ElementEntity::calcAreaFromWidth(double) const { return 0; }
void ElementEntity::applyNaturalWidth() {}
void ElementEntity::setSizeFromWidth() {}
void ElementEntity::setCoverage(double) {}
void ElementEntity::setCoverageFixed(double) {}
void ElementEntity::setArea(double) {}
void ElementEntity::setDisplayArea(double) {}
double ElementEntity::getScaledArea() const { return 0; }
double ElementEntity::getGrowthValue() const { return 0; }
void ElementEntity::resetGrowth() {}
void ElementEntity::accumulateGrowth(boost::shared_ptr<ElementEntity>) {}
double ElementEntity::calcHurtScale(double) const { return 0; }
double ElementEntity::growTowardsCurve(double) const { return 0; }
void ElementEntity::setRetainedRect(double, double, double, double) {}
void ElementEntity::getRetainedRect(double &, double &, double &, double &) const {}
void ElementEntity::setRetainedLeftPixels(double) {}
void ElementEntity::setRetainedTopPixels(double) {}
void ElementEntity::setRetainedRightPixels(double) {}
void ElementEntity::setRetainedBottomPixels(double) {}
void ElementEntity::normaliseRetainedRect() {}
void ElementEntity::getRetainedRectScaled(double, double, double &, double &, double &, double &) const {}
void ElementEntity::getRetainedRectWorld(double &, double &, double &, double &) const {}
