/*
 * Draws a level through one camera as a series of passes that weave its layers between the water
 * passes. Each pass first tests the camera's visibility, then turns the four water settings into a
 * range of layers, which drawLayers clips to the existing ones and drawLayer draws one by one. The
 * ranges join end to end, so a layer is drawn once per camera as long as the settings do not
 * descend from far-back to back, fade and front. With the defaults 3, 4, 6 and 7, layers 0 to 3
 * precede the far-back water, 4 the back water, 5 and 6 the fade position, 7 the front water, and
 * the rest follow.
 */
#include "world/ElementEngine.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "core/Options.h"
#include "world/LevelWater.h"
#include "graphics/DebugDraw.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/PlayScreenDraws.h"

namespace {

const double MIN_VISIBILITY = 0.0001;

// A camera faded out (or none) draws nothing in any pass.
bool isDrawnAt(const Camera *camera) {
  return camera && camera->getVisibility() > MIN_VISIBILITY;
}

// The water passes see the whole active screen without parallax.
void makeWaterView(ViewTransform &view, const Camera &camera, const ViewParams &params) {
  // The size comes from the options, so the viewport handed to a water pass has no influence on
  // it.
  const Options *options = Options::getInstance();
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                options->getActiveHeight(), false, params);
}

} // namespace

// The fade position divides the layers even when the fade flag is false; the flag decides just
// whether the fade itself is drawn.
ElementEngine::WaterLayers ElementEngine::getWaterLayers() const {
  if (!m_level)
    return WaterLayers{3, 4, 6, 7, false};
  return WaterLayers{m_level->getDrawFarBackWaterAfterLayer(),
                     m_level->getDrawBackWaterAfterLayer(),
                     m_level->getDrawFrontWaterFadeAfterLayer(),
                     m_level->getDrawFrontWaterAfterLayer(),
                     m_level->hasDrawFrontWaterFadeAfterLayer()};
}

// Asked by the back water, the fade and the front water; the sky pass and the far-back water do
// not consult it.
bool ElementEngine::shouldDrawWater(const Camera *) const { return true; }

// Does not test visibility itself; the passes do that before calling.
void ElementEngine::drawLayer(int index, Camera *camera, int viewportX, int viewportY,
                              int viewportWidth, int viewportHeight, const ViewParams &params) {
  Layer *layer = getLayer(index);
  if (!layer || !camera)
    return;
  layer->draw(*camera, viewportX, viewportY, viewportWidth, viewportHeight, params);
  const Cheats *cheats = Cheats::getInstance();
  if (cheats->debugDrawQuadTrees)
    layer->drawDebug(*camera, viewportX, viewportY, viewportWidth, viewportHeight);
  // The worlds belong to no layer, so their shapes are drawn again after each layer and end up on
  // top of the last one. The drawer's flags are set in the engine's update, so switching the cheat
  // on shows nothing until the next update.
  if (cheats->debugDraw) {
    ViewTransform view;
    setFromCamera(view, *camera, 1.0, 1.0, viewportX, viewportY, viewportWidth, viewportHeight,
                  false, params);
    m_debugDraw->setView(&view);
    m_world->DebugDraw();
    m_snowWorld->DebugDraw();
    // The drawer holds a pointer to the local view, which must be cleared before that view goes
    // out of scope.
    m_debugDraw->setView(nullptr);
  }
}

void ElementEngine::drawLayers(long long first, long long last, Camera *camera, int viewportX, int viewportY,
                               int viewportWidth, int viewportHeight, const ViewParams &params) {
  // The settings may name layers the level does not have.
  if (first < 0)
    first = 0;
  // Clipped while still wide, so the cast to int below is exact: 5 to 2000000000 in a level of 8
  // layers becomes 5 to 7. A range whose first exceeds its last, such as 7 to 6, draws nothing,
  // and several passes count on that.
  if (last > getNumLayers() - 1)
    last = getNumLayers() - 1;
  for (long long i = first; i <= last; ++i)
    drawLayer(static_cast<int>(i), camera, viewportX, viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawBackdrop(Camera *camera, int, int, int, int, const ViewParams &params) {
  if (!isDrawnAt(camera) || !m_level)
    return;
  ViewTransform view;
  makeWaterView(view, *camera, params);
  // The sky goes first so that the water behind everything is drawn over it.
  m_level->drawSkyBackdrop(view, view.visibility, params);
  LevelWater *water = m_level->getWater();
  if (water && water->hasAreas())
    water->drawSkyPass(view, view.getVisibility(), params);
}

void ElementEngine::drawFarBackLayer0(Camera *camera, int viewportX, int viewportY,
                                      int viewportWidth, int viewportHeight,
                                      const ViewParams &params) {
  // With a far-back setting of -1 this layer is not skipped: the range before the back water then
  // starts at 0 and draws it.
  if (isDrawnAt(camera) && getWaterLayers().farBack >= 0)
    drawLayer(0, camera, viewportX, viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawFarBackLayer1(Camera *camera, int viewportX, int viewportY,
                                      int viewportWidth, int viewportHeight,
                                      const ViewParams &params) {
  if (isDrawnAt(camera) && getWaterLayers().farBack > 0)
    drawLayer(1, camera, viewportX, viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawFarBackLayer2(Camera *camera, int viewportX, int viewportY,
                                      int viewportWidth, int viewportHeight,
                                      const ViewParams &params) {
  // The same as asking whether layer 2 lies at or before the setting. At 1 it does not, and the
  // range before the back water, starting at 2, takes it.
  if (isDrawnAt(camera) && getWaterLayers().farBack > 1)
    drawLayer(2, camera, viewportX, viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawFarBackLayersRest(Camera *camera, int viewportX, int viewportY,
                                          int viewportWidth, int viewportHeight,
                                          const ViewParams &params) {
  // Starts at 3 because layers 0 to 2 have passes of their own. A setting of 5 draws 3, 4 and 5; a
  // setting of 1 gives 3 to 1, which is empty.
  if (isDrawnAt(camera))
    drawLayers(3, getWaterLayers().farBack, camera, viewportX, viewportY, viewportWidth,
               viewportHeight, params);
}

void ElementEngine::drawFarBackWaterPass(Camera *camera, int, int, int, int,
                                         const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  ViewTransform view;
  makeWaterView(view, *camera, params);
  LevelWater *water = m_level ? m_level->getWater() : nullptr;
  if (water)
    water->drawFrontPass(view, view.getVisibility(), params);
  // The ground prints lie over the far-back water and are drawn even when the level has no water.
  if (PlayScreenDraws *screen = PlayScreenDraws::get())
    screen->drawGroundPrints(view);
}

void ElementEngine::drawLayersBeforeBackWater(Camera *camera, int viewportX, int viewportY,
                                              int viewportWidth, int viewportHeight,
                                              const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  const WaterLayers layers = getWaterLayers();
  // Picks up right after the far-back layers; when both settings are equal there is nothing
  // between the two waters.
  drawLayers(layers.farBack + 1, layers.back, camera, viewportX, viewportY, viewportWidth,
             viewportHeight, params);
}

void ElementEngine::drawBackWater(Camera *camera, int, int, int, int, const ViewParams &params) {
  if (!isDrawnAt(camera) || !shouldDrawWater(camera))
    return;
  LevelWater *water = m_level ? m_level->getWater() : nullptr;
  if (!water)
    return;
  ViewTransform view;
  makeWaterView(view, *camera, params);
  water->drawBackPass(view, view.getVisibility(), params);
}

void ElementEngine::drawLayerAfterBackWater1(Camera *camera, int viewportX, int viewportY,
                                             int viewportWidth, int viewportHeight,
                                             const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  // One layer, when it comes no later than the front-water fade.
  const WaterLayers layers = getWaterLayers();
  // The minimum empties the range when the fade comes first. With back water after 4 and the fade
  // after 6 this is 5 to 5; with the fade after 4 it is 5 to 4, and layer 5 is left to the pass
  // before the front water.
  drawLayers(layers.back + 1, std::min(layers.back + 1, layers.frontFade), camera, viewportX,
             viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawLayerAfterBackWater2(Camera *camera, int viewportX, int viewportY,
                                             int viewportWidth, int viewportHeight,
                                             const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  // One layer, when it comes no later than the front-water fade.
  const WaterLayers layers = getWaterLayers();
  // With back water after 4 and the fade after 5 this is 6 to 5, so nothing is drawn here and
  // layer 6 waits for the pass before the front water.
  drawLayers(layers.back + 2, std::min(layers.back + 2, layers.frontFade), camera, viewportX,
             viewportY, viewportWidth, viewportHeight, params);
}

void ElementEngine::drawLayersBeforeFrontWaterFade(Camera *camera, int viewportX, int viewportY,
                                                   int viewportWidth, int viewportHeight,
                                                   const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  const WaterLayers layers = getWaterLayers();
  // Starts three after the back water because the two layers before that have their own passes.
  // Back 4 and fade 9 give 7, 8 and 9; the defaults give 7 to 6, which is empty.
  drawLayers(layers.back + 3, layers.frontFade, camera, viewportX, viewportY, viewportWidth,
             viewportHeight, params);
  // Comes after the layers, so a level without a fade still gets them drawn.
  if (!layers.hasFrontFade || !shouldDrawWater(camera))
    return;
  LevelWater *water = m_level ? m_level->getWater() : nullptr;
  if (!water)
    return;
  ViewTransform view;
  makeWaterView(view, *camera, params);
  water->drawFrontFadePass(view, view.getVisibility(), params);
}

void ElementEngine::drawLayersBeforeFrontWater(Camera *camera, int viewportX, int viewportY,
                                               int viewportWidth, int viewportHeight,
                                               const ViewParams &params) {
  if (!isDrawnAt(camera))
    return;
  const WaterLayers layers = getWaterLayers();
  // Starts after the fade position whether or not a fade was drawn, which keeps the ranges joined.
  drawLayers(layers.frontFade + 1, layers.front, camera, viewportX, viewportY, viewportWidth,
             viewportHeight, params);
  PlayScreenDraws *screen = PlayScreenDraws::get();
  if (!screen)
    return;
  ViewTransform view;
  // The arrows use the viewport of the pass, as the layers do, not the whole active screen of the
  // water view. They cover these layers, and the front water comes over them.
  setFromCamera(view, *camera, 1.0, 1.0, viewportX, viewportY, viewportWidth, viewportHeight,
                false, params);
  screen->drawTutorialArrows(view);
}

void ElementEngine::drawFrontWaterPass(Camera *camera, int, int, int, int,
                                       const ViewParams &params) {
  // Tested like every other pass: a faded-out camera must not show its
  // water and particles over the sub-level that replaces it.
  if (!isDrawnAt(camera) || !shouldDrawWater(camera))
    return;
  ViewTransform view;
  makeWaterView(view, *camera, params);
  LevelWater *water = m_level ? m_level->getWater() : nullptr;
  if (water)
    water->drawEffectsParticles(view, view.getVisibility());
  PlayScreenDraws *screen = PlayScreenDraws::get();
  // Three cases: no transition draws the pools, a reverse transition view draws them, and a
  // transition view that is not reverse leaves them out.
  if (screen && !(params.active && !params.reverse))
    screen->drawParticlePools(view);
  // Drawn last, so the front part of the water covers both its own particles and the pools.
  if (water)
    water->drawEffectsFront(view, view.getVisibility(), params);
}

void ElementEngine::drawLayersAfterFrontWater(Camera *camera, int viewportX, int viewportY,
                                              int viewportWidth, int viewportHeight,
                                              const ViewParams &params) {
  if (isDrawnAt(camera))
    drawLayers(getWaterLayers().front + 1, getNumLayers() - 1, camera, viewportX, viewportY,
               viewportWidth, viewportHeight, params);
}
