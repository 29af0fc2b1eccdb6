#include "entity/water/WaterArea.h"

// The borrowed particle engines, the drift layers and the light shafts of an
// area. Their classes arrive with the water effects; until then an area
// starts without engines and builds no layers.

void WaterArea::start() {
  if (m_started)
    return;
  m_started = true;
}

void WaterArea::stop() {
  m_foamEngine = nullptr;
  m_bubbleEngine = nullptr;
  m_splashEngine = nullptr;
}

void WaterArea::buildLayers() {}

void WaterArea::deleteLayers() {}

void WaterArea::updateEngines() {}

void WaterArea::drawEngines(const ViewTransform &, float) {}

void WaterArea::drawDriftLayer(DriftLayer *, const Matrix &, float) {}

void WaterArea::drawLightRays(LightRays *, const Matrix &, float) {}
