/*
 * Holds the settings common to the looks and turns a speed into a scale, which mapScale passes to
 * the virtual applyScale.
 */
#include "entity/looks/VisualRep.h"

VisualRep::VisualRep() { VisualRep::initialise(); }
VisualRep::~VisualRep() = default;

void VisualRep::initialise() {
  m_state = 0;
  m_speedMin = 0.0;
  m_speedMax = 100000000.0;
  m_mappingOn = false;
  m_mappingDivisor = 1.0;
  m_mappingMin = 0.0001;
  m_mappingMax = 10000.0;
}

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
  // With divisor 10 and bounds 0.5 and 2, speed 30 gives 3 and is cut to 2.
  double w = speed / m_mappingDivisor;
  // The lower bound wins when the bounds cross.
  if (w > m_mappingMax)
    w = m_mappingMax;
  if (w < m_mappingMin)
    w = m_mappingMin;
  applyScale(w);
}
