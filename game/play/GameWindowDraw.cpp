/*
 * Draws the play screen for one camera or for two split halves. draw() sets up each view and hands
 * it to drawView(), which runs drawing passes 0 to 14 and slips the overlays in between. Each pass
 * goes either to the current level alone or, during a sub-level change, through a
 * TransitionRenderer that gets both the new and the previous level. The transition route reads
 * m_transitionCamera and m_transitionViewParams, which both halves share, so
 * prepareTransitionView() has to fill them again before each view's passes. drawStep() holds the
 * overlays, and its callers decide their order.
 */
#include "play/GameWindow.h"

#include "KMatrix4.h"
#include "KWindow.h"
#include "core/Options.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "play/HelperArrows.h"
#include "play/PointsRecord.h"
#include "play/SubLevelPasses.h"
#include "play/TransitionRenderer.h"
#include "world/ViewFromCamera.h"
#include "core/Cheats.h"
#include "shell/Manager.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// The view of a camera over the display size in effect.
ViewTransform viewOf(const Camera &camera) {
  const Options *options = Options::getInstance();
  ViewTransform view;
  // The view starts at 0, 0 even for a split half; draw() moves the half into place with a pushed
  // matrix instead.
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                options->getActiveHeight(), false, ViewParams());
  return view;
}

} // namespace

double GameWindow::transitionFadeIn(double progress) {
  return TransitionRenderer::blendValue(TransitionRenderer::FI, progress);
}

double GameWindow::transitionFadeOut(double progress) {
  return TransitionRenderer::blendValue(TransitionRenderer::FO, progress);
}

double GameWindow::transitionEarlyFade(double progress) {
  return TransitionRenderer::blendValue(TransitionRenderer::E, progress);
}

void GameWindow::drawPass(Camera *camera, int pass) {
  const Options *options = Options::getInstance();
  SubLevelPasses::drawPass(m_currentLevel, pass, camera, options->getActiveWidth(),
                           options->getActiveHeight(), ViewParams());
}

// The route is chosen anew for each pass. A world type outside 0 to 6 ends in the default case,
// which asks for renderer -1, so the raw number never reaches forWorldType().
void GameWindow::drawPassOrTransition(Camera *camera, int pass) {
  if (!m_multiLevel || !m_multiLevel->isInTransition()) {
    drawPass(camera, pass);
    return;
  }
  const double progress = m_multiLevel->getTransitionProgress();
  switch (m_worldType) {
  case 0:
    drawTransitionWorld0(progress, camera, pass);
    break;
  case 1:
    drawTransitionWorld1(progress, camera, pass);
    break;
  case 2:
    drawTransitionWorld2(progress, camera, pass);
    break;
  case 3:
    drawTransitionWorld3(progress, camera, pass);
    break;
  case 4:
    drawTransitionWorld4(progress, camera, pass);
    break;
  case 5:
    drawTransitionWorld5(progress, camera, pass);
    break;
  case 6:
    drawTransitionWorld6(progress, camera, pass);
    break;
  default:
    drawTransitionDefault(progress, camera, pass);
    break;
  }
}

void GameWindow::drawTransitionWorld0(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(0), progress, camera, pass);
}

void GameWindow::drawTransitionWorld1(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(1), progress, camera, pass);
}

void GameWindow::drawTransitionWorld2(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(2), progress, camera, pass);
}

void GameWindow::drawTransitionWorld3(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(3), progress, camera, pass);
}

void GameWindow::drawTransitionWorld4(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(4), progress, camera, pass);
}

void GameWindow::drawTransitionWorld5(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(5), progress, camera, pass);
}

void GameWindow::drawTransitionWorld6(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(6), progress, camera, pass);
}

void GameWindow::drawTransitionDefault(double progress, Camera *camera, int pass) {
  drawTransition(TransitionRenderer::forWorldType(-1), progress, camera, pass);
}

// Without a camera or a multi-level nothing is drawn. The view blocks are passed by address, so
// they must stay unchanged until the renderer is done.
void GameWindow::drawTransition(const TransitionRenderer &renderer, double progress,
                                Camera *camera, int pass) {
  if (!m_multiLevel || !camera)
    return;
  // The first block is the incoming view's, the second the outgoing one's.
  SubLevelPasses passes({m_multiLevel->getCurrentLevel(), camera, &m_transitionViewParams[0]},
                        {m_multiLevel->getPreviousLevel(), &m_transitionCamera,
                         &m_transitionViewParams[1]});
  renderer.draw(progress, pass, m_specialLevelIndex, passes);
}

// The meaning of index depends on the step: it picks a player's arrows, camera, warning or points,
// and some steps ignore it.
void GameWindow::drawStep(DrawStep step, int index, const ViewTransform &view) {
  const Options *options = Options::getInstance();
  switch (step) {
  case PARTICLE_POOLS:
    if (ParticleEngine *pool = getParticlePool())
      pool->draw(&view);
    if (ParticleEngine *pool = getSecondParticlePool())
      pool->draw(&view);
    break;
  case HELPER_ARROWS:
    // A negative index draws the arrows of all players; index 1 draws only the second set.
    for (int i = 0; i < getHelperArrowsCount(); ++i)
      if (index < 0 || i == index)
        getHelperArrows(i)->draw(view);
    break;
  case DEVELOPER_OVERLAY:
    if (!m_currentLevel)
      break;
    // The line is drawn without a view, in screen coordinates, so the water level is converted
    // first.
    if (m_currentLevel->getViewType() == 1) {
      const double y = view.worldToScreenY(m_currentLevel->getWaterLevel());
      Shapes::getInstance()->drawLine(nullptr, 0, y, options->getWidth(), y, 0, 0, 1, 1);
    }
    m_currentLevel->drawEdgeRect(&view);
    break;
  case INJURY_OVERLAY:
    // The injury picture takes no view, only a size, so it covers the active area: one half when
    // the screen is split.
    if (Camera *camera = getCamera(index))
      camera->drawInjury(0, 0, options->getActiveWidth(), options->getActiveHeight());
    break;
  case DEADLY_WARNING:
    if (DeadlyWarning *warning = getDeadlyWarning(index))
      warning->draw(view);
    break;
  case POINTS_POPUPS:
    if (m_pointsRecord)
      m_pointsRecord->draw(index, view);
    break;
  case DELAYED_SHAPES:
    // updateSelf() clears the delayed shapes at its start, so what is drawn here was queued since
    // then.
    Shapes::getInstance()->drawDelayedShapes(&view);
    break;
  case HUD:
    // The qualified call reaches the base window's drawing; a plain draw() would come back to
    // GameWindow::draw() and recurse without end.
    PGUI::Window::draw();
    break;
  }
}

void GameWindow::drawView(Camera &camera, int index, bool split) {
  // Must come before the first pass, because a transition pass draws the outgoing level through
  // the camera set up here.
  prepareTransitionView(&camera);
  for (int pass = 0; pass <= 13; ++pass)
    drawPassOrTransition(&camera, pass);
  const ViewTransform view = viewOf(camera);
  // The pools are drawn once more over each half of a split screen.
  if (split)
    drawStep(PARTICLE_POOLS, index, view);
  // A split half shows only its own player's arrows, while a single shared view shows everyone's.
  drawStep(HELPER_ARROWS, split ? index : -1, view);
  // Pass 14 is kept out of the loop above so that it follows the helper arrows; inside the loop it
  // would end up beneath them.
  drawPassOrTransition(&camera, 14);
  if (Cheats::getInstance()->debugDrawWater)
    drawStep(DEVELOPER_OVERLAY, index, view);
  drawStep(INJURY_OVERLAY, index, view);
}

void GameWindow::draw() {
  if (m_cameras.empty()) {
    // An empty view will do, since the HUD step does not read it.
    drawStep(HUD, 0, ViewTransform());
    return;
  }
  if (m_cameras.size() == 1) {
    Camera &camera = *m_cameras[0];
    drawView(camera, 0, false);
    const ViewTransform view = viewOf(camera);
    // With one camera the HUD comes before the warnings, popups and delayed shapes, which
    // therefore land on top of it. On a split screen it is the other way round for whatever is
    // drawn inside the halves.
    drawStep(HUD, 0, view);
    drawStep(DEADLY_WARNING, 0, view);
    drawStep(POINTS_POPUPS, 0, view);
    drawStep(DELAYED_SHAPES, 0, view);
    return;
  }

  const Options *options = Options::getInstance();
  // The active size is that of one half, the full size that of the display. For a vertical split
  // of 1920 by 1080, w is 960: player 1 is clipped to x 960 to 1920 and shifted by 960, player 2
  // keeps 0 to 960 with no shift. For a horizontal one, h is 540 and it is player 2 who is clipped
  // to y 540 to 1080 and shifted.
  const int w = options->getActiveWidth(), h = options->getActiveHeight();
  const int fullWidth = options->getWidth(), fullHeight = options->getHeight();
  const bool vertical = options->isSplitScreenVertical();
  // When set, each half draws its own popups inside its clip and offset; otherwise they are drawn
  // once after both halves, over the whole display.
  const bool showPoints = options->getShowPoints();
  KWindow *window = Manager::getEngineWindow();
  ViewTransform view;
  for (int i = 0; i < 2; ++i) {
    // Player 1 has the right or top half, player 2 the left or bottom one.
    float left = 0, top = 0, right = (float)w, bottom = (float)h, offsetX = 0, offsetY = 0;
    if (i == 0 && vertical) {
      left = (float)w;
      right = (float)fullWidth;
      offsetX = (float)w;
    } else if (i == 1 && !vertical) {
      top = (float)h;
      bottom = (float)fullHeight;
      offsetY = (float)h;
    }
    KMatrix4 offset;
    // The engine flips the y term of a pushed matrix.
    offset.setTranslation(offsetX, -offsetY, 0.0f);
    // Without an engine window there is neither clip nor offset, and the pop below is skipped by
    // the same test.
    if (window) {
      window->setClipRect(true, left, top, right, bottom);
      window->pushTransform(offset);
    }
    Camera &camera = *m_cameras[i];
    drawView(camera, i, true);
    view = viewOf(camera);
    drawStep(DEADLY_WARNING, i, view);
    if (showPoints)
      drawStep(POINTS_POPUPS, i, view);
    drawStep(DELAYED_SHAPES, i, view);
    // One pop for each push, so the second half does not start from the first one's offset.
    if (window)
      window->popTransform();
  }
  // The clip has to go before the divider and the HUD, which reach across both halves.
  if (window)
    window->setClipRect(false, 0, 0, 0, 0);
  drawDivider();
  drawStep(HUD, 0, view);
  if (!showPoints)
    drawStep(POINTS_POPUPS, 0, view);
}

// Uses the full display size, as no half's offset applies any more. At a width of 1920 the
// vertical bar runs from 959 to 961, two pixels centred on the seam.
void GameWindow::drawDivider() {
  const Options *options = Options::getInstance();
  const int width = options->getWidth(), height = options->getHeight();
  Shapes *shapes = Shapes::getInstance();
  if (options->isSplitScreenVertical())
    shapes->drawFilledRect(nullptr, width / 2 - 1, 0, width / 2 + 1, height, 0.4, 0.463, 0.545, 1.0);
  else
    shapes->drawFilledRect(nullptr, 0, height / 2 - 1, width, height / 2 + 1, 0.4, 0.463, 0.545,
                           1.0);
}

void GameWindow::drawGroundPrints(const ViewTransform &view) {
  if (GroundPrints *prints = getGroundPrints())
    prints->draw(&view);
}

// The leading :: picks the free function; without it the member of the same name would hide it.
void GameWindow::drawTutorialArrows(const ViewTransform &view) { ::drawTutorialArrows(getTutorialArrows(), view); }

void GameWindow::drawParticlePools(const ViewTransform &view) {
  if (ParticleEngine *pool = getParticlePool())
    pool->draw(&view);
  if (ParticleEngine *pool = getSecondParticlePool())
    pool->draw(&view);
}
