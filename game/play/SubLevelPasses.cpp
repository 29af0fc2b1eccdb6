/*
 * Turns a pass number into a call on a level's element engine, using a table of member function
 * pointers. The static drawPass does the work for any level and camera; the overrides pick one of
 * two stored views by side and forward to it. The views hold plain pointers that are never deleted
 * here, so levels, cameras and view blocks must outlive the object.
 */
#include "play/SubLevelPasses.h"

#include "core/Options.h"
#include "world/Camera.h"
#include "world/ViewParams.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

using PassRoutine = void (ElementEngine::*)(Camera *, int, int, int, int, const ViewParams &);

// By pass number; the numbers, not the names, say what each draws.
const PassRoutine PASSES[14] = {
    &ElementEngine::drawBackdrop,
    &ElementEngine::drawFarBackLayer0,
    &ElementEngine::drawFarBackLayer1,
    &ElementEngine::drawFarBackLayer2,
    &ElementEngine::drawFarBackLayersRest,
    &ElementEngine::drawFarBackWaterPass,
    &ElementEngine::drawLayersBeforeBackWater,
    &ElementEngine::drawBackWater,
    &ElementEngine::drawLayerAfterBackWater1,
    &ElementEngine::drawLayerAfterBackWater2,
    &ElementEngine::drawLayersBeforeFrontWaterFade,
    &ElementEngine::drawLayersBeforeFrontWater,
    &ElementEngine::drawFrontWaterPass,
    &ElementEngine::drawLayersAfterFrontWater,
};

} // namespace

// A Side value indexes this array, with incoming at 0 and outgoing at 1. The screen size is read
// once, so a later size change needs a new object.
SubLevelPasses::SubLevelPasses(const View &incoming, const View &outgoing)
    : m_views{incoming, outgoing} {
  const Options *options = Options::getInstance();
  m_width = options->getActiveWidth();
  m_height = options->getActiveHeight();
}

void SubLevelPasses::drawPass(Level *level, int pass, Camera *camera, int width, int height,
                              const ViewParams &params) {
  if (!level || !camera)
    return;
  // Handled before the table, which ends at 13, and without needing an element engine.
  if (pass == 14) {
    level->drawOutsideEdges(*camera, false, 1.0);
    return;
  }
  ElementEngine *engine = level->getElementEngine();
  if (engine && pass >= 0 && pass < 14)
    (engine->*PASSES[pass])(camera, 0, 0, width, height, params);
}

void SubLevelPasses::setVisibility(Side side, double visibility) {
  if (m_views[side].camera)
    m_views[side].camera->setVisibility(visibility);
}

// Pass 14 is refused here; a transition draws the edges through drawOutsideEdges, which takes its
// own repeat and fade. The view block is checked because it is dereferenced, while a null level or
// camera is caught by the static overload.
void SubLevelPasses::drawPass(Side side, int pass) {
  const View &view = m_views[side];
  if (view.params && pass >= 0 && pass < 14)
    drawPass(view.level, pass, view.camera, m_width, m_height, *view.params);
}

void SubLevelPasses::drawOutsideEdges(Side side, bool repeat, double fade) {
  const View &view = m_views[side];
  if (view.level && view.camera)
    view.level->drawOutsideEdges(*view.camera, repeat, fade);
}
