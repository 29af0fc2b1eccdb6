/*
 * Borrows the foam, bubble and splash engines of an area from the shared WavePoolEngines, and
 * builds, frees and draws the layers the area owns itself. start() fills the engine pointers and
 * stop() clears them; a null pointer means absent, and the update and draw helpers skip it. The
 * drift layers and light rays have their own pair, buildLayers() and deleteLayers().
 */
#include "entity/water/WaterArea.h"

#include "entity/water/AirBubbleParticles.h"
#include "entity/water/DriftLayer.h"
#include "entity/water/FoamParticles.h"
#include "entity/water/LightRays.h"
#include "entity/water/SplashParticles.h"
#include "entity/water/WavePoolEngines.h"
#include "graphics/ViewTransform.h"
#include "entity/PlayServices.h"

// The borrowed particle engines, the drift layers and the light shafts of an
// area.

void WaterArea::start() {
  if (m_started)
    return;
  WavePoolEngines *pool = WavePoolEngines::getInstance();
  m_foamEngine = pool->takeFoamEngine(this);
  m_bubbleEngine = pool->takeBubbleEngine(this);
  m_splashEngine = pool->takeSplashEngine(this);
  m_started = true;
}

void WaterArea::stop() {
  // At shutdown the pool may be gone before the last level; it owned the
  // engines and took them along.
  if (WavePoolEngines::exists()) {
    WavePoolEngines *pool = WavePoolEngines::getInstance();
    pool->releaseFoamEngine(m_foamEngine);
    pool->releaseBubbleEngine(m_bubbleEngine);
    pool->releaseSplashEngine(m_splashEngine);
  }
  // Cleared even when the pool is gone, because updateEngines() and drawEngines() test just these
  // pointers and would otherwise follow them into freed engines.
  m_foamEngine = nullptr;
  m_bubbleEngine = nullptr;
  m_splashEngine = nullptr;
}

void WaterArea::buildLayers() {
  // The first set flag wins, so one call builds at most one drift layer. The size scales with the
  // choice: an m_driftSize of 40 gives 30 for A, 40 for B and 80 for C.
  if (m_driftFlags[0])
    m_driftLayerA = new DriftLayer(m_gameWindow, this, 150.0, 0.5, 0.5, 0.15f,
                                   (float)(m_driftSize * 0.75), 0.0, 100.0);
  else if (m_driftFlags[1])
    m_driftLayerB =
        new DriftLayer(m_gameWindow, this, 200.0, 1.0, 1.0, 0.25f, (float)m_driftSize, 20.0, 100.0);
  else if (m_driftFlags[2])
    m_driftLayerC = new DriftLayer(m_gameWindow, this, 300.0, 2.0, 2.0, 0.15f,
                                   (float)(m_driftSize * 2.0), 20.0, 100.0);
  if (m_backRaysFlag)
    m_backLightRays = new LightRays(m_gameWindow, this, 30.0, 0.5, 1.0, 0.025, 1.0, 5.0, 100.0);
  if (m_frontRaysFlag)
    m_frontLightRays = new LightRays(m_gameWindow, this, 150.0, 1.0, 1.5, 0.035, 1.0, 5.0, 100.0);
}

void WaterArea::deleteLayers() {
  delete m_driftLayerA;
  delete m_driftLayerB;
  delete m_driftLayerC;
  delete m_backLightRays;
  delete m_frontLightRays;
  // Deleting null does nothing, so clearing the pointers makes a repeated call harmless.
  m_driftLayerA = m_driftLayerB = m_driftLayerC = nullptr;
  m_backLightRays = m_frontLightRays = nullptr;
}

void WaterArea::updateEngines() {
  if (m_foamEngine)
    m_foamEngine->update();
  if (m_bubbleEngine)
    m_bubbleEngine->update();
  if (m_splashEngine)
    m_splashEngine->update();
}

void WaterArea::drawEngines(const ViewTransform &view, float c) {
  const Matrix m = view.getMatrix();
  const PlayServices *window = PlayServices::get();
  // Without a PlayServices instance the bubbles are still drawn; only a positive answer from it
  // hides them.
  if (m_bubbleEngine && !(window && window->isWaterButNowInSpace()))
    m_bubbleEngine->draw(m, c);
  if (m_foamEngine)
    m_foamEngine->draw(m, c);
  if (m_splashEngine)
    m_splashEngine->draw(&view, c);
}

void WaterArea::drawDriftLayer(DriftLayer *layer, const Matrix &view, float c) {
  if (layer)
    layer->draw(view, c);
}

void WaterArea::drawLightRays(LightRays *rays, const Matrix &view, float c) {
  if (rays)
    rays->draw(view, c);
}
