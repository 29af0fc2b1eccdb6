// The play screen as a window: its frame of play, its key and button
// handlers, the pause and the touch check.

#include "play/GameWindow.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SoundEffectSystem.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/script/ScriptCoroutines.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "online/PellamSteamworks.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "play/PointsRecord.h"
#include "play/TimerDisplay.h"
#include "play/PauseButton.h"
#include "play/PlayScreenWindows.h"
#include "play/SwitchToTabletWindow.h"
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
const int TOUCH_CONTROL = 2;
const int TOUCH_OFFER_COUNT = 60;
// The count restarts this low after an answer, so it takes 1061 more similar moves to pass
// TOUCH_OFFER_COUNT again.
const int TOUCH_ANSWERED = -1000;
const double TOUCH_CHECK_TIME = 20.0;
const double BIG_MOUSE_MOTION = 40.0;
const double SIMILAR_MOUSE_MOTION = 2.0;

// The step the game clock publishes for this frame, read afresh each time.
double frameStep() { return g_stepTime; }

void setRelativeMouse(bool on) {
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->setRelativeMouseMode(on);
}

// Without options the answer is 0, the method for which this screen turns the relative mouse on.
int effectiveControlMethod() {
  const Options *options = Options::peekInstance();
  return options ? options->getEffectiveControlMethod() : 0;
}

// The store client's overlay over the game.
bool isStoreOverlayShown() {
  if (!Manager::exists())
    return false;
  const PGUI::PellamSteamworks *steam = Manager::getInstance()->getSteamworks();
  return steam && steam->isOverlayActive();
}

// Either of the first two pads can pause.
bool wasStartPressed() {
  if (!PGUI::Input::exists())
    return false;
  const PGUI::Input *input = PGUI::Input::getInstance();
  return input->wasStartPressed(0) || input->wasStartPressed(1);
}

} // namespace

// The base window gets the key even after it has paused the level. Repeated presses do no harm, as
// pause() returns when already paused.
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
  // The test for null keeps a missing sender from matching a pause button that does not exist yet.
  if (sender && sender == m_pauseButton)
    pause();
}

bool GameWindow::isPauseButtonHeld() const {
  return m_pauseButton && m_pauseButton->isVisible() && m_pauseButton->isPressed();
}

// A paused or frozen level is silent: every entity gives its loop voice up.
void GameWindow::stopLoopSounds() {
  if (SoundEffectSystem::hasInstance())
    SoundEffectSystem::getInstance()->stopAllLoopSounds();
}

void GameWindow::pause() {
  // A level already won or lost goes on to its end, which keeps its result.
  if (m_won || m_failed)
    return;
  // A tip or the tablet offer already freezes the level, so the pause menu is not put on top of
  // it.
  if (m_paused || m_tipShown || (m_switchToTabletWindow && m_switchToTabletWindow->isVisible()))
    return;
  if (Manager::exists()) {
    if (PGUI::Window *paused = Manager::getInstance()->findWindow("gamepaused")) {
      // A menu that still has a transition is left alone, and the level stays unpaused because
      // this returns before any state changes.
      if (paused->getTransition())
        return;
      PGUI::Transition *transition = new PGUI::Transition();
      transition->setType(9);
      transition->setSecondType(8);
      transition->setAngle(90);
      transition->setDuration(0.3);
      paused->setTransition(transition);
      paused->setAlwaysActive(true);
      if (PlayScreenWindows *windows = PlayScreenWindows::get())
        windows->layOutPauseMenu(paused);
      Manager::getInstance()->bringWindowToFrontByName("gamepaused");
    }
  }
  // The menu became the always active window above, and the play screen gives that up. This part
  // also runs when no menu window was found, so the level pauses regardless.
  setAlwaysActive(false);
  m_paused = true;
  stopLoopSounds();
  setRelativeMouse(false);
}

// Sets the paused state alone: unlike pause() it shows no menu and does not check for a won or
// lost level.
void GameWindow::setPaused(bool paused) {
  m_paused = paused;
  if (paused) {
    setAlwaysActive(false);
    stopLoopSounds();
    setRelativeMouse(false);
    return;
  }
  setAlwaysActive(true);
  // With a tip or the tablet offer still up, the level stays frozen, so the mouse is not captured
  // and the script controller is not told yet.
  if (m_tipShown || (m_switchToTabletWindow && m_switchToTabletWindow->isVisible()))
    return;
  if (effectiveControlMethod() == 0)
    setRelativeMouse(true);
  notifyFirstPlayerScriptController();
}

// The frame of play, in its fixed order. A hidden screen does nothing; a
// frozen one (paused, a tip, the tablet offer) only keeps its points shown.
void GameWindow::updateSelf() {
  PGUI::Window::updateSelf();
  // Cleared even while the screen is hidden, so shapes queued in an earlier frame do not linger.
  Shapes::getInstance()->clearDelayedShapes();
  if (!isVisible())
    return;

  // Handled before the freeze tests below, so the frame in which the offer is answered can already
  // play on. Either answer hides the offer and lowers the count; only choosing the tablet changes
  // the control method.
  if (m_switchToTabletWindow && m_switchToTabletWindow->isVisible() && m_switchToTabletWindow->isAnswered()) {
    if (m_switchToTabletWindow->isTabletChosen())
      Options::getInstance()->setControlMethod(TOUCH_CONTROL);
    m_switchToTabletWindow->setVisible(false);
    if (effectiveControlMethod() == 0)
      setRelativeMouse(true);
    m_similarMouseMoves = TOUCH_ANSWERED;
  }

  const bool live = m_multiLevel && m_currentLevel;
  // Asked again before each stage rather than stored, because checkForTouchMouse() can open the
  // offer in the middle of this frame.
  auto tabletShown = [this] { return m_switchToTabletWindow && m_switchToTabletWindow->isVisible(); };
  if (!m_paused && live) {
    if (!m_tipShown && isStoreOverlayShown()) {
      pause();
      return;
    }
    if (!m_tipShown && !tabletShown())
      updateBoostTip();
    // Tested a second time because updateBoostTip() runs a script function, and the state may
    // differ afterwards.
    if (!m_paused) {
      if (!m_tipShown && !tabletShown())
        checkForTouchMouse();
      if (!m_tipShown && !tabletShown()) {
        const double dt = frameStep();
        // Time keeping.
        if (Manager::exists())
          Manager::getInstance()->markGameplayFrame();
        m_playTime += dt;
        m_timeSinceKeyboard += dt;
        m_timeSinceGamepad += dt;
        if (Options *options = Options::peekInstance())
          options->addInGameTime();
        keepPreviousPlayersInStep();
        // During a transition the factor slides from the previous level's to the current one's.
        // With 2.0 before, 1.0 now and progress 0.25 it is 0.75 * 2.0 + 0.25 * 1.0 = 1.75. Without
        // a previous level it is 1.0.
        double fudge = m_currentLevel->getFudge();
        if (m_multiLevel->isInTransition()) {
          Level *previous = m_multiLevel->getPreviousLevel();
          const double p = m_multiLevel->getTransitionProgress();
          fudge = previous ? (1.0 - p) * previous->getFudge() + p * m_currentLevel->getFudge() : 1.0;
        }
        getLevelStatus()->setFudgeFactor(fudge);
        MidLevelProgress::getInstance()->update();
        updateSharedGrowth();
        m_pauseButton->setVisible(effectiveControlMethod() == TOUCH_CONTROL);
        // Winning stops the level clocks and the boost tip's spacing, while the play time and the
        // input timers above run on.
        if (!m_won) {
          m_levelTime += dt;
          m_subLevelTime += dt;
          m_timeSinceBoostTip += dt;
        }

        // The world step.
        m_multiLevel->update();
        // Emptied before the engine steps, so markers found after this frame were placed during
        // it.
        m_deadlyWarnings[0].clearMarkers();
        m_deadlyWarnings[1].clearMarkers();
        // Taken before the engine's update, so these are the speeds the players brought into this
        // step. There is room for two players.
        for (size_t i = 0; i < m_players.size() && i < 2; ++i)
          if (m_players[i])
            m_playerVelocities[i] = m_players[i]->getLinearVelocity();
        if (ElementEngine *engine = m_currentLevel->getElementEngine())
          engine->update(m_cameras.data(), (int)m_cameras.size());
        ScriptableEntities::getInstance()->update();
        for (HelperArrows *arrows : m_helperArrows)
          arrows->update();

        // Level progress.
        checkSubLevelTriggers();
        bool anyDead = false;
        // Starting from the minimum keeps the reported size from falling below it: a player of
        // area 4 is reported as 10.
        double biggest = MIN_GROWTH_SHOWN;
        for (const boost::shared_ptr<ElementEntity> &player : m_players) {
          if (!player)
            continue;
          anyDead = anyDead || HelperArrows::isDead(*player);
          biggest = std::max(biggest, player->getArea());
        }
        // One dead player is enough, and two add the step only once. checkFailure() compares the
        // sum with its limit of 0.15: with steps of 0.04 the fourth dead frame reaches 0.16 and
        // loses the level.
        if (anyDead)
          m_deadTime += frameStep();
        getLevelStatus()->updateGrowth(biggest, getFirstGooStartPlayerType());
        getLevelStatus()->setEatenCount(m_specialsEatenInLevel);
        if (m_timed)
          getTimerDisplay()->setTime(m_levelTime);
        updateLevelScripts();
        m_particlePool->update();
        m_secondParticlePool->update();
        m_groundPrints->update();
        updateTutorialArrows(m_tutorialArrows);
        updateLevelEndTimers();
        // The end actions wait while this window is still in a transition of its own.
        if (!getTransition())
          runLevelEndActions();
        // Checked after the world step, so the frame is finished and the freeze takes hold from
        // the next one.
        if (wasStartPressed())
          pause();
        // Comes last so that the cameras aim at where the players ended up in this frame.
        updateCameras();
      }
    }
  }

  if (m_won)
    getLevelStatus()->setLevelComplete();
  m_pointsRecord->update();
  getTimerDisplay()->setPoints(m_pointsRecord->getPoints());
}

// Looks for a touch screen posing as a mouse, by counting large motions that nearly repeat the one
// before. It gives up once a keyboard or pad was used or the total play time reaches the limit.
void GameWindow::checkForTouchMouse() {
  const Options *options = Options::peekInstance();
  if (!options || options->getProbablyTablet() || options->getEffectiveControlMethod() != 0 ||
      options->getTotalInGameTime() >= TOUCH_CHECK_TIME || m_keyboardUsed || m_gamepadUsed)
    return;
  Point2D motion;
  if (PGUI::Input::exists()) {
    const PGUI::Input *input = PGUI::Input::getInstance();
    motion = Point2D(input->getRelativeMotionX(), input->getRelativeMotionY());
  }
  if (std::hypot(motion.x, motion.y) > BIG_MOUSE_MOTION) {
    log("big mouse");
    // A motion of (50, 0) followed by (51, 0) counts: its length 51 is over 40 and the difference
    // 1 is under 2. A motion that does not match leaves the count as it is, so the moves need not
    // be consecutive.
    if (std::hypot(motion.x - m_lastMouseMove.x, motion.y - m_lastMouseMove.y) < SIMILAR_MOUSE_MOTION) {
      log("similar mouse");
      ++m_similarMouseMoves;
    }
  }
  if (m_similarMouseMoves > TOUCH_OFFER_COUNT) {
    m_switchToTabletWindow->setVisible(true);
    setRelativeMouse(false);
  }
  // Stored whether the motion was big or not, so the comparison is with the previous check, not
  // with the last big motion.
  m_lastMouseMove = motion;
}

// Outside a transition this only drops the carried entities. During one it makes the previous
// level's player copies mirror the real players, so the outgoing picture shows them in the same
// pose.
void GameWindow::keepPreviousPlayersInStep() {
  if (!m_multiLevel || !m_multiLevel->isInTransition()) {
    m_carriedEntities.clear();
    return;
  }
  // Copies and players are paired by index, so nothing is mirrored unless both lists have the same
  // length.
  if (m_previousPlayers.size() == m_players.size() && !m_players.empty()) {
    for (size_t i = 0; i < m_players.size(); ++i) {
      const boost::shared_ptr<ElementEntity> &copy = m_previousPlayers[i];
      const boost::shared_ptr<ElementEntity> &player = m_players[i];
      if (!copy || !player)
        continue;
      copy->setPosition(m_multiLevel->convertPointToPreviousLevel(player->getPosition()));
      copy->setAngle(player->getAngle());
      copy->setFlipY(player->getFlipY());
      copy->pushStateToVisualRep(0.0);
      copy->updateTentacles();
    }
  }
  for (const boost::shared_ptr<ElementEntity> &carried : m_carriedEntities)
    if (carried)
      carried->update();
}

void GameWindow::prepareTransitionView(Camera *camera) {
  if (!camera || !m_multiLevel || !m_multiLevel->isInTransition())
    return;
  // Position and scale are converted to the previous level's units, so that both levels are seen
  // from the same place while they blend.
  m_transitionCamera.setPosition(m_multiLevel->convertPointToPreviousLevel(camera->getPosition()));
  const double scale = m_multiLevel->convertLengthToPreviousLevel(camera->getScale());
  m_transitionCamera.setScale(scale);
  // The target equals the scale, which leaves the camera no zoom still to make.
  m_transitionCamera.setTargetScale(scale);
  m_transitionCamera.setLevel(m_multiLevel->getPreviousLevel());
  m_transitionCamera.setVisibility(1.0);
  for (int i = 0; i < 2; ++i) {
    ViewParams &params = m_transitionViewParams[i];
    params.active = true;
    params.progress = m_multiLevel->getTransitionProgress();
    // Block 0 belongs to the incoming level and block 1 to the outgoing one, as drawTransition()
    // pairs them.
    params.reverse = i == 0;
    params.ratio = m_multiLevel->convertLengthFromPreviousLevel(1.0);
    // Plain pointers are kept here, so the camera must outlive the passes, and the blocks are only
    // right for the view they were last filled for.
    params.playCamera = camera;
    params.transitionCamera = &m_transitionCamera;
  }
}
