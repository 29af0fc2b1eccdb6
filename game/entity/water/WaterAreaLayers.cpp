/*
 * Maps the screen midpoint back through the inverse view matrix and hands the resulting world
 * point to whichever layers exist.
 */
#include "entity/water/WaterArea.h"

#include "core/Options.h"
#include "entity/water/DriftLayer.h"
#include "entity/water/LightRays.h"

// The drift motes and light shafts step around the world point under the
// screen centre.

void WaterArea::updateLayers(const Matrix &view, double lineY, bool initial) {
  double width = Options::getDesignWidth(), height = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    // Both sides must be positive before either is taken, so an active size of 0 by 600 leaves the
    // whole design size in use.
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      width = options->getActiveWidth();
      height = options->getActiveHeight();
    }
  }
  const Point2D centre = view.inverse().transformPoint(Point2D(width / 2.0, height / 2.0));
  // Only this layer follows the caller's lineY; the others use the area's own m_stillLine.
  if (m_driftLayerA)
    m_driftLayerA->update(centre, lineY, initial);
  if (m_driftLayerB)
    m_driftLayerB->update(centre, m_stillLine, initial);
  if (m_driftLayerC)
    m_driftLayerC->update(centre, m_stillLine, initial);
  if (m_backLightRays)
    m_backLightRays->update(centre, m_stillLine, initial);
  if (m_frontLightRays)
    m_frontLightRays->update(centre, m_stillLine, initial);
}
