// How a level of the play screen ends: the sub-level triggers, the won and
// failed timers, the victory burst and the windows that follow the end.

#include "play/GameWindow.h"

#include <algorithm>
#include <cmath>

#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/TotalEntitiesEaten.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/script/ScriptManager.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/parts/PlayerSoundSet.h"
#include "graphics/ViewTransform.h"
#include "input/Input.h"
#include "input/MouseCursor.h"
#include "play/EatenCounts.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "world/SubLevelGlobals.h"
#include "world/ViewFromCamera.h"
#include "play/Comic.h"
#include "play/PlayScreenWindows.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "windows/Transition.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const double LEVEL_END_DELAY = 0.5;
// Level time that must have passed before updateLevelEndTimers accepts a win by special entities.
const double SPECIALS_MIN_LEVEL_TIME = 2.0;
const int ART_CELL = 1;
const int ART_CLAY = 2;
const int WORLD_PAPERCLIP = 0;
const int WORLD_ATLANTIS = 1;
const int WORLD_HOUSE = 2;
const int WORLD_UFO = 3;
const int WORLD_MEDIEVAL = 4;

// Gives null when the manager does not exist, so callers test the result before using the window.
PGUI::Window *findWindow(const char *name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

PGUI::Transition *makeTransition(int kind, double seconds) {
  PGUI::Transition *transition = new PGUI::Transition();
  transition->setType(kind);
  transition->setDuration(seconds);
  return transition;
}

// The second half of a move to a dialog: it slides in from above.
PGUI::Transition *makeSlideIn(int kind) {
  PGUI::Transition *transition = makeTransition(kind, 0.5);
  transition->setSecondType(8);
  transition->setAngle(90);
  return transition;
}

void levelMusicGivesWay() {
  IntroLoop::getInstance()->playFadeIn(0.5);
  MusicSystem *music = MusicSystem::getInstance();
  music->fadeOut(0.3);
  music->setAutoPlay(false);
}

} // namespace

// Moves on to the next sub-level, or wins on the last one. A negative special trigger selects the
// test by player area; zero or more selects the count of specials eaten in this sub-level.
void GameWindow::checkSubLevelTriggers() {
  if (!m_multiLevel || !m_currentLevel)
    return;
  if (m_currentLevel->getTriggerSpecial() < 0) {
    // By index: a sub-level change rebuilds the list, and the next player
    // is tested against the sub-level then current.
    for (size_t i = 0; i < m_players.size(); ++i) {
      // A copy of the shared pointer, not a reference: nextSubLevel may replace the slot in
      // m_players while this pass still uses the entity.
      const boost::shared_ptr<ElementEntity> player = m_players[i];
      if (!player || !m_currentLevel || player->getArea() < m_currentLevel->getTriggerArea())
        continue;
      if (m_multiLevel->hasNextLevel()) {
        nextSubLevel(0.0, false, false, Point2D(), false);
      } else if (m_multiLevel->getVictoryType() == MultiLevel::VICTORY_AREA && !m_won) {
        // m_won acts as a latch. If both players have reached the area, the second one finds it
        // set, so the burst and the removal of the save do not run again.
        m_won = true;
        playVictoryBurst();
        clearMidLevelSave(true, m_difficulty);
      }
    }
    return;
  }
  getLevelStatus()->setHoldBelowFull(true);
  if (m_specialsEatenInSubLevel < m_currentLevel->getTriggerSpecial())
    return;
  // Unlike the area branch, this one does not look at the victory type: reaching the special count
  // on the last sub-level wins whatever type the multi-level has.
  if (m_multiLevel->hasNextLevel()) {
    nextSubLevel(0.0, false, false, Point2D(), false);
  } else if (!m_won) {
    m_won = true;
    playVictoryBurst();
    clearMidLevelSave(true, m_difficulty);
  }
}

// Advances one of three states per step: won, failed or still running. The won test comes first,
// so nothing after it can turn a won level into a failed one.
void GameWindow::updateLevelEndTimers() {
  if (m_won) {
    m_timeSinceWon += g_stepTime;
    return;
  }
  // Tested ahead of m_failed on purpose of order: eating the last special while the failure delay
  // is running still wins, which is why the failed flag and its timer are cleared here.
  if (getPlayer(0) && m_levelTime >= SPECIALS_MIN_LEVEL_TIME && m_multiLevel &&
      m_multiLevel->getVictoryType() == MultiLevel::VICTORY_SPECIAL_ENTITIES &&
      m_specialsEatenInLevel >= m_multiLevel->getNumSpecialEntities()) {
    m_won = true;
    m_failed = false;
    m_timeSinceFailed = 0.0;
    playVictoryBurst();
    clearMidLevelSave(true, m_difficulty);
    return;
  }
  if (m_failed) {
    m_timeSinceFailed += g_stepTime;
    return;
  }
  // Failure is polled only while the level is undecided. Once the flag is set, the branch above
  // returns first, so the save is removed a single time, and rescueStuckPlayer runs only in steps
  // that did not fail.
  m_failed = checkFailure();
  if (m_failed)
    clearMidLevelSave(true, m_difficulty);
  else
    rescueStuckPlayer();
}

// Common stop for the endings: the window takes the fade, play pauses, looping sounds end and the
// mouse leaves relative mode so that the pointer can be used in the windows that follow.
void GameWindow::freezeForLevelEnd(PGUI::Transition *fade) {
  setTransition(fade);
  setAlwaysActive(false);
  m_paused = true;
  stopLoopSounds();
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->setRelativeMouseMode(false);
}

// Starts the ending once the won or failed timer has passed LEVEL_END_DELAY. A win leads to the
// comic, else to the credits, else straight to the victory window; a failure leads to the failure
// window.
void GameWindow::runLevelEndActions() {
  if (m_won && m_timeSinceWon > LEVEL_END_DELAY) {
    const std::string endFunction = m_multiLevel ? m_multiLevel->getComicEndFunction() : std::string();
    if (!endFunction.empty()) {
      // The script runs before the comic is examined, so a comic that it sets up gets its images
      // loaded in time for the isLoaded test below.
      ScriptManager::getInstance()->callGlobalFunction(endFunction);
      if (m_comic->isSet())
        m_comic->loadImages();
    }
    if (m_comic->isLoaded()) {
      if (Manager::exists())
        if (MouseCursor *cursor = Manager::getInstance()->getMouseCursor())
          cursor->hideFor(1.5f);
      freezeForLevelEnd(makeTransition(5, 1.0));
      m_comicAfterFade = true;
      // Set together with the comic flag: when this one fade finishes, onTransitionFinished hands
      // over the comic and also passes on the victory results.
      m_victoryAfterFade = true;
    } else if (creditsFollowLevel()) {
      freezeForLevelEnd(makeTransition(5, 1.0));
      m_creditsAfterFade = true;
      m_victoryAfterFade = true;
    } else {
      openVictoryWindow();
    }
  }
  // Waits for a free transition slot, so a fade that is already running, including one set by the
  // winning branch above, is not replaced by the failure fade.
  if (!getTransition() && m_failed && m_timeSinceFailed > LEVEL_END_DELAY) {
    PGUI::Transition *fade = makeTransition(5, 0.5);
    PGUI::Transition *slideIn = makeSlideIn(9);
    freezeForLevelEnd(fade);
    PGUI::Window *failure = findWindow("failurewindow");
    if (failure)
      failure->setAlwaysActive(true);
    fade->setNext(slideIn);
    fade->setNextWindow(failure);
    // A failed run adds its eaten counts here. A won run adds them in onTransitionFinished, behind
    // m_victoryAfterFade.
    TotalEntitiesEaten::getInstance()->addLevelEaten(m_eatenCounts->getEntries());
    levelMusicGivesWay();
  }
}

// The ending without comic or credits. The victory window is opened now and chained behind the
// fade, but its results are handed over later, when onTransitionFinished sees m_victoryAfterFade.
void GameWindow::openVictoryWindow() {
  PGUI::Transition *fade = makeTransition(5, 0.5);
  PGUI::Transition *slideIn = makeSlideIn(6);
  slideIn->setColour(0.0, 0.0, 0.0);
  freezeForLevelEnd(fade);
  m_victoryAfterFade = true;
  PlayScreenWindows *windows = PlayScreenWindows::get();
  PGUI::Window *victory = windows ? windows->openVictory() : nullptr;
  if (victory) {
    victory->setAlwaysActive(true);
  }
  fade->setNext(slideIn);
  fade->setNextWindow(victory);
  levelMusicGivesWay();
}

// Carries out the hand-overs that runLevelEndActions and openVictoryWindow left as flags. They
// wait until this window has faded out; a transition that ends with it visible leaves the flags
// untouched.
void GameWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  if (endsVisible)
    return;
  // The comic goes before the credits, and it is told whether credits follow. Each flag is cleared
  // before its hand-over, so a later transition does not repeat it.
  if (m_comicAfterFade) {
    m_comicAfterFade = false;
    PlayScreenWindows *windows = PlayScreenWindows::get();
    if (PGUI::Window *comic = windows ? windows->handOverComic(m_comic, creditsFollowLevel()) : nullptr) {
      comic->setAlwaysActive(true);
      comic->setTransition(makeTransition(6, 1.0));
    }
  } else if (m_creditsAfterFade) {
    m_creditsAfterFade = false;
    PlayScreenWindows *windows = PlayScreenWindows::get();
    if (PGUI::Window *credits = windows ? windows->handOverCredits() : nullptr) {
      credits->setAlwaysActive(true);
      credits->setTransition(makeTransition(6, 1.0));
    }
  }
  // A separate test, not a further else: the comic and credits endings set this flag too, and
  // their results must be passed on at the same fade.
  if (m_victoryAfterFade) {
    // Rounds to the nearest millisecond: 12.3456 seconds becomes 12346.
    const int levelTimeMs = (int)std::floor(m_levelTime * 1000.0 + 0.5);
    TotalEntitiesEaten::getInstance()->addLevelEaten(m_eatenCounts->getEntries());
    // The entries go over by address, not as a copy, so m_eatenCounts must stay alive and
    // unchanged for as long as the receiver uses them.
    if (PlayScreenWindows *windows = PlayScreenWindows::get())
      windows->handOverVictory(&m_eatenCounts->getEntries(), m_pointsRecord, levelTimeMs, getMultiLevelName(),
                               m_numPlayers, SubLevelGlobals::getArtType() == ART_CELL);
    m_victoryAfterFade = false;
  }
  // Counterpart of setLocked(true) in loadMultiLevel. It runs for any fade that ends with this
  // window hidden, whichever flags were set.
  ElementEntityRefVarsManager::getInstance()->clearLocked();
}

// Removes the saved run found under name, difficulty and number of players; resumeMidLevel looks
// it up by the same three. With writeNow false, the removal is not written out here.
void GameWindow::clearMidLevelSave(bool writeNow, int difficulty) {
  MidLevelProgress *progress = MidLevelProgress::getInstance();
  progress->remove(m_multiLevel ? m_multiLevel->getName() : std::string(), difficulty, m_numPlayers);
  if (writeNow)
    progress->saveIfDirty();
}

// Throws particles outwards from the outline of each player present and plays the victory sound
// for the living ones. The sound does not depend on a camera or a particle engine being there.
void GameWindow::playVictoryBurst() {
  if (m_noVictoryExplosions)
    return;
  const Options *options = Options::peekInstance();
  const int displayWidth = options ? options->getActiveWidth() : 1920;
  const int displayHeight = options ? options->getActiveHeight() : 1080;
  const bool split = m_numPlayers > 1 && options && options->getSplitScreen();
  const bool sideBySide = options && options->isSplitScreenVertical();
  const bool clay = SubLevelGlobals::getArtType() == ART_CLAY;
  const bool paperclip = m_worldType == WORLD_PAPERCLIP;
  ParticleEngine *normal = Manager::exists() ? Manager::getInstance()->getParticleEngine() : nullptr;
  ParticleEngine *additive = Manager::exists() ? Manager::getInstance()->getAdditiveParticleEngine() : nullptr;

  for (size_t i = 0; i < m_players.size(); ++i) {
    const boost::shared_ptr<ElementEntity> player = m_players[i];
    if (!player)
      continue;
    Camera *camera = getCamera((int)i);
    if (camera && normal) {
      ViewTransform view;
      // The view covers one player's part of the screen, because the active size is already halved
      // in split screen. The offset to the right half is added to each particle further down.
      setFromCamera(view, *camera, 1.0, 1.0, 0, 0, displayWidth, displayHeight, false, ViewParams());
      double size = 15.0, speed = 1000.0;
      switch (m_worldType) {
      case WORLD_MEDIEVAL: size = 20.0; speed = 1700.0; break;
      case WORLD_ATLANTIS: size = 18.0; speed = 1200.0; break;
      case WORLD_HOUSE: size = 19.0; speed = 1500.0; break;
      case WORLD_UFO: size = 18.0; speed = 1500.0; break;
      default: break;
      }
      if (clay) {
        size = 23.0;
        speed = 1400.0;
      } else if (paperclip) {
        size = 120.0;
        speed = 1900.0;
      }
      // The sizes and speeds chosen above are world lengths. Particles live in screen coordinates,
      // so both are scaled by the view and the burst keeps its proportion to the player at any
      // zoom.
      size = view.scaleLengthX(size);
      speed = view.scaleLengthX(speed);
      // A paperclip ball bursts into the colours of its own paperclips.
      std::vector<Colour> clipColours;
      if (paperclip)
        if (VisualRepPaperclipBall *ball = player->getPaperclipBallRep())
          ball->collectColours(clipColours);

      const double perimeter = player->drawHelperArrowShapes() * player->getNatWidth() * player->getScale();
      // The outline length decides how many particles there are, and the same count is then asked
      // of transformHelperArrowShapes as points with their normals.
      const int count = burstParticleCount(perimeter, clay, paperclip);
      std::vector<Point2D> points, normals;
      player->transformHelperArrowShapes(count, points, normals);
      const Point2D centre = player->getPosition();
      const Colour colour = player->getColour();
      for (size_t k = 0; k < points.size(); ++k) {
        // About half the particles go to the additive engine, except in clay, paperclip and house
        // levels. Without an additive engine they all go to the normal one.
        const bool useAdditive = !(clay || paperclip || m_worldType == WORLD_HOUSE) && additive && randomUnitF() < 0.5f;
        ParticleEngine *engine = useAdditive ? additive : normal;
        Particle *particle = engine->takeParticle();
        // An engine may have no particle to give; the point is skipped and the burst is just
        // thinner.
        if (!particle)
          continue;
        particle->setImageSet(clay ? 13 : paperclip ? 17 : useAdditive ? 16 : 15);
        // Starts a quarter of the way in from the outline: with the centre at 100 and a point at
        // 140, the particle begins at 130.
        const Point2D at(centre.x + 0.75 * (points[k].x - centre.x), centre.y + 0.75 * (points[k].y - centre.y));
        double x = std::trunc(view.worldToScreenX(at.x)), y = std::trunc(view.worldToScreenY(at.y));
        // Moves the particle from view to full-screen coordinates. Side by side, player 0 has the
        // right half, so with an active width of 960 an x of 100 becomes 1060. One above the
        // other, the second player has the lower half.
        if (split) {
          if (sideBySide && i == 0)
            x += displayWidth;
          else if (!sideBySide && i != 0)
            y += displayHeight;
        }
        particle->position = Point2D(x, y);
        // There may be fewer normals than points; the missing ones get a default value instead of
        // a read past the end of the vector.
        const Point2D n = k < normals.size() ? normals[k] : Point2D();
        const double length = randomRange(paperclip ? 0.6 * speed : 0.5 * speed, speed);
        particle->velocity = Point2D(n.x * length, n.y * length);
        particle->angle = randomRangeF(0.0f, 360.0f);
        if (clay) {
          particle->red = randomRangeF(0.8f, 1.0f);
          particle->green = randomRangeF(0.8f, 1.0f);
          particle->blue = randomRangeF(0.8f, 1.0f) * 0.3f;
          particle->alpha = 1.0f;
        } else if (paperclip) {
          // Without collected colours, the particle keeps those it had when it was taken from the
          // engine.
          if (!clipColours.empty()) {
            const Colour &clip = clipColours[(size_t)randomIntRange(0, (int)clipColours.size())];
            particle->red = (float)clip.r;
            particle->green = (float)clip.g;
            particle->blue = (float)clip.b;
            particle->alpha = (float)clip.a;
          }
        } else {
          // Additive particles brighten whatever they overlap, so they get half the colour: a red
          // of 0.8 ends between 0.36 and 0.4 instead of between 0.72 and 0.8.
          const float halve = useAdditive ? 0.5f : 1.0f;
          particle->red = (float)colour.r * randomRangeF(0.9f, 1.0f) * halve;
          particle->green = (float)colour.g * randomRangeF(0.9f, 1.0f) * halve;
          particle->blue = (float)colour.b * randomRangeF(0.9f, 1.0f) * halve;
          particle->alpha = (float)colour.a;
        }
        particle->scale = (float)size;
        if (paperclip) {
          particle->lifetime = randomRangeF(0.1f, 1.0f);
          particle->angularSpeed = randomRangeF(-500.0f, 500.0f);
        } else {
          particle->lifetime = randomRangeF(0.5f, 1.0f);
          particle->angularSpeed = 0.0f;
        }
        particle->additive = useAdditive;
        engine->addParticle(particle);
      }
    }
    // A dead player still gets the particles above, but no victory sound.
    if (!HelperArrows::isDead(*player))
      if (PlayerSoundSet *sounds = player->getPlayerSounds())
        sounds->playVictory();
  }
}

// One particle per 2 units of outline, or per 4 for clay and paperclip, rounded and then clamped.
// A perimeter of 500 gives 250, or 125 for clay; a perimeter of 30 gives 8 for clay, which is
// raised to 15.
int GameWindow::burstParticleCount(double perimeter, bool clay, bool paperclip) {
  const double divided = perimeter / (clay || paperclip ? 4.0 : 2.0);
  const int count = (int)std::floor(divided + 0.5);
  return clay ? std::max(15, std::min(200, count)) : std::max(20, std::min(300, count));
}
