#include "entity/looks/VisualRep.h"

VisualRep::VisualRep() = default;
VisualRep::~VisualRep() = default;
VisualRep *VisualRep::clone() const { return new VisualRep(*this); }

bool VisualRep::getBounds(int &, int &, int &, int &) const { return false; }

void VisualRep::setActiveSpeedRange(double minimum, double maximum) {
  m_speedMin = minimum;
  m_speedMax = maximum;
}

void VisualRep::setScaleMapping(bool on, double divisor, double minimum, double maximum) {
  m_mappingOn = on;
  m_mappingDivisor = divisor;
  m_mappingMin = minimum;
  m_mappingMax = maximum;
}

void VisualRep::mapScale(double speed) {
  if (!m_mappingOn)
    return;
  double w = speed / m_mappingDivisor;
  // The lower bound wins when the bounds cross.
  if (w > m_mappingMax)
    w = m_mappingMax;
  if (w < m_mappingMin)
    w = m_mappingMin;
  applyScale(w);
}
