// The play screen as a window: its frame of play, its key and button
// handlers, the pause, and the least moves between sub-levels.

#include "play/GameWindow.h"

#include "core/Options.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "play/PointsRecord.h"
#include "play/SubLevelGlobals.h"
#include "play/TimerDisplay.h"
#include "screens/PauseButton.h"
#include "screens/SwitchToTabletWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "windows/Transition.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

const int KEY_ESCAPE = 24;
const int KEY_P = 40;
const double MIN_GROWTH_SHOWN = 10.0;

// The step the game clock publishes for this frame.
double frameStep() { return g_stepTime; }

void setRelativeMouse(bool on) {
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->setRelativeMouseMode(on);
}

} // namespace

void GameWindow::onKey(PGUI::InputEvent &event) {
  if (event.kind == PGUI::InputEvent::KEY_DOWN && (event.key == KEY_ESCAPE || event.key == KEY_P))
    pause();
  PGUI::Window::onKey(event);
}

void GameWindow::onMouseMove(int x, int y, int button, bool moved) {
  PGUI::Window::onMouseMove(x, y, button, moved);
}

void GameWindow::onMouseDrag(int x, int y, int button, bool moved) {
  PGUI::Window::onMouseDrag(x, y, button, moved);
}

void GameWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender && sender == m_pauseButton)
    pause();
}

bool GameWindow::isPauseButtonHeld() const {
  return m_pauseButton && m_pauseButton->isVisible() && m_pauseButton->isPressed();
}

void GameWindow::pause() {
  if (m_paused || m_tipShown || (m_switchToTabletWindow && m_switchToTabletWindow->isVisible()))
    return;
  if (Manager::exists()) {
    if (PGUI::Window *paused = Manager::getInstance()->findWindow("gamepaused")) {
      if (paused->getTransition())
        return;
      PGUI::Transition *transition = new PGUI::Transition();
      transition->setType(9);
      transition->setSecondType(8);
      transition->setAngle(90);
      transition->setDuration(0.3);
      paused->setTransition(transition);
      paused->setAlwaysActive(true);
      Manager::getInstance()->bringWindowToFrontByName("gamepaused");
    }
  }
  setAlwaysActive(false);
  m_paused = true;
  setRelativeMouse(false);
}

void GameWindow::setPaused(bool paused) {
  m_paused = paused;
  if (paused) {
    setAlwaysActive(false);
    setRelativeMouse(false);
    return;
  }
  setAlwaysActive(true);
  if (m_tipShown || (m_switchToTabletWindow && m_switchToTabletWindow->isVisible()))
    return;
  const Options *options = Options::peekInstance();
  if (options && options->getEffectiveControlMethod() == 0)
    setRelativeMouse(true);
}

// The frame of play over what the play screen has so far: the time keeping,
// the world step, the scripts and effects, the cameras and the HUD.
void GameWindow::updateSelf() {
  PGUI::Window::updateSelf();
  Shapes::getInstance()->clearDelayedShapes();
  if (!isVisible())
    return;

  const bool tabletOffer = m_switchToTabletWindow && m_switchToTabletWindow->isVisible();
  if (!m_paused && !m_tipShown && !tabletOffer && m_multiLevel && m_currentLevel)
    updateBoostTip();
  const bool frozen = m_paused || m_tipShown || tabletOffer;
  if (!frozen && m_multiLevel && m_currentLevel) {
    const double dt = frameStep();
    m_playTime += dt;
    m_timeSinceKeyboard += dt;
    m_timeSinceGamepad += dt;
    if (!m_won) {
      m_levelTime += dt;
      m_subLevelTime += dt;
      m_timeSinceBoostTip += dt;
    }
    if (m_won)
      m_timeSinceWon += dt;
    if (m_failed)
      m_timeSinceFailed += dt;
    if (!m_multiLevel->isInTransition())
      m_carriedEntities.clear();

    m_multiLevel->update();
    m_deadlyWarnings[0].clearMarkers();
    m_deadlyWarnings[1].clearMarkers();
    for (size_t i = 0; i < m_players.size() && i < 2; ++i)
      if (m_players[i])
        m_playerVelocities[i] = m_players[i]->getLinearVelocity();
    if (ElementEngine *engine = m_currentLevel->getElementEngine())
      engine->update(m_cameras.data(), (int)m_cameras.size());
    ScriptableEntities::getInstance()->update();
    for (HelperArrows *arrows : m_helperArrows)
      arrows->update();

    double biggest = MIN_GROWTH_SHOWN;
    bool anyDead = false;
    for (const boost::shared_ptr<ElementEntity> &player : m_players) {
      if (!player)
        continue;
      if (HelperArrows::isDead(*player))
        anyDead = true;
      biggest = std::max(biggest, player->getArea());
    }
    if (anyDead)
      m_deadTime += dt;
    m_levelStatus->updateGrowth(biggest, getFirstGooStartPlayerType());
    m_levelStatus->setEatenCount(m_specialsEatenInLevel);
    if (m_timed)
      m_timerDisplay->setTime(m_levelTime);

    updateLevelScripts();
    m_particlePool->update();
    m_secondParticlePool->update();
    m_groundPrints->update();
    updateTutorialArrows(m_tutorialArrows);
    // The level-end actions that follow a failure join with the level end.
    if (!m_won && !m_failed && checkFailure())
      m_failed = true;
    updateCameras();
  }

  if (m_won)
    m_levelStatus->setLevelComplete();
  m_pointsRecord->update();
  m_timerDisplay->setPoints(m_pointsRecord->getPoints());
}

void GameWindow::nextSubLevel() {
  if (!m_multiLevel || !m_multiLevel->hasNextLevel())
    return;
  if (m_currentLevel)
    ScriptableEntities::getInstance()->removeEntitiesOfLevel(m_currentLevel);
  m_canGetStuckAreas.clear();
  m_multiLevel->startNextLevel();
  m_currentLevel = m_multiLevel->getCurrentLevel();
  if (!m_currentLevel)
    return;
  if (WaterAreaList *water = m_currentLevel->getWaterManager())
    water->startAreas();
  warmUpWater();
  m_specialLevelIndex = specialLevelIndex(m_currentLevel->getName());
  SubLevelGlobals::set(m_currentLevel->getViewType(), m_currentLevel->getArtType(), m_specialLevelIndex);
  for (Camera *camera : m_cameras)
    camera->setLevel(m_currentLevel);
  // The players stay where they are: each carries over as it is, and its
  // effects take the new sub-level's coordinates.
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player)
      player->setParticlesConverted(true);
  m_particlePool->convertLevelPositions(m_multiLevel);
  m_secondParticlePool->convertLevelPositions(m_multiLevel);
  m_groundPrints->convertLevelPositions(m_multiLevel);
  m_specialsEatenInSubLevel = 0;
  m_subLevelTime = 0.0;
  m_timeSinceBoostTip = 1000.0;
  findBoostTipAlwaysLevels();
  findBoostTipOnceLevels();
  clearTutorialArrows(m_tutorialArrows);
  startLevelScript(m_currentLevel);
}

void GameWindow::startOnSubLevel(const std::string &name) {
  Level *current = m_multiLevel ? m_multiLevel->getCurrentLevel() : nullptr;
  if (current && current->getName() == name)
    return;
  // Moving the players into a later sub-level joins with the sub-level
  // change; until then the run resumes on the first one.
  log("startOnSubLevel: " + name + " is not the first sub-level; the run starts on the first");
}

void GameWindow::prepareTransitionView(Camera *camera) {
  if (!camera || !m_multiLevel || !m_multiLevel->isInTransition())
    return;
  m_transitionCamera.setPosition(m_multiLevel->convertPointToPreviousLevel(camera->getPosition()));
  const double scale = m_multiLevel->convertLengthToPreviousLevel(camera->getScale());
  m_transitionCamera.setScale(scale);
  m_transitionCamera.setTargetScale(scale);
  m_transitionCamera.setLevel(m_multiLevel->getPreviousLevel());
  m_transitionCamera.setVisibility(1.0);
  for (int i = 0; i < 2; ++i) {
    ViewParams &params = m_transitionViewParams[i];
    params.active = true;
    params.progress = m_multiLevel->getTransitionProgress();
    params.reverse = i == 0;
    params.ratio = m_multiLevel->convertLengthFromPreviousLevel(1.0);
    params.playCamera = camera;
    params.transitionCamera = &m_transitionCamera;
  }
}
