// The level start of the play screen: loading a multi-level, the reset of
// the run, the cameras, the players from their goo starts, the HUD, the
// scripts and the resume of an interrupted run.

#include "play/GameWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/Options.h"
#include "core/WorldNames.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/ViewTransform.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "world/Camera.h"
#include "play/EatenCounts.h"
#include "play/EatenDisplay.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "play/PointsRecord.h"
#include "world/SpecialZoom.h"
#include "world/SubLevelGlobals.h"
#include "play/TimerDisplay.h"
#include "play/PauseButton.h"
#include "play/TipWindow.h"
#include "play/PowerHat.h"
#include "play/PowerHats.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// A level without a definition runs untimed on the first run's limit.
const double DEFAULT_TIME_LIMIT = 10.0;
const double DEFINED_TIME_LIMIT = 36000000.0;
const int SINGLE_PLAYER_START_TYPE_WITHOUT_START = 2;
const int TOUCH_CONTROL = 2;

// The position in this table is the number that specialLevelIndex returns, and the alias there
// relies on pc_ants1_2 standing at 32. Inserting or reordering names shifts these numbers;
// appending does not.
const char *const SPECIAL_LEVELS[] = {
    "at_coral1_2",     "uf_ufo1_3",       "uf_ufo1_5",        "uf_ufo1_6",        "uf_ufo1_7",
    "uf_ufo1_8",       "uf_ufo1_10",      "co_goo1_14",       "co_goo1_15",       "co_goo1_16",
    "co_goo1_18",      "hh_greenhouse1_2", "hh_house1_3",     "hh_house1_4",      "hh_house1_5",
    "hh_house1_6",     "hh_house1_7",     "hh_house1_8",      "hh_house1_9",      "hh_house1_10",
    "hh_moose1_2",     "hh_snowman1_2",   "hh_snowman2_2",    "hh_chipping1_2",   "me_swordmaze1_2",
    "me_dragon1_5",    "me_money1_2",     "pc_paperclip3_3",  "pc_paperclip3_4a", "pc_paperclip3_5b",
    "pc_paperclip3_6", "pc_paperclip3_8", "pc_ants1_2",       "pc_color1_2",      "pc_enemy3_2",
};

} // namespace

// Accepts letters, digits and underscores only, so "hh_house1_3" passes while an empty name, "a.b"
// and "a b" are refused.
bool isBareLevelName(const std::string &name) {
  if (name.empty())
    return false;
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  for (char c : name)
    if (!std::isalnum((unsigned char)c) && c != '_')
      return false;
  return true;
}

// Gives the position of a sub-level name in SPECIAL_LEVELS, or -1 for a name that is not listed.
// The match is exact, including case.
int specialLevelIndex(const std::string &name) {
  // Two ant levels share one arrangement.
  if (name == "pc_ants1easy_2")
    return 32;
  const int count = (int)(sizeof(SPECIAL_LEVELS) / sizeof(SPECIAL_LEVELS[0]));
  for (int i = 0; i < count; ++i)
    if (name == SPECIAL_LEVELS[i])
      return i;
  return -1;
}

// Clears the old run before the new one is loaded. The three flags must go too, or a hand-over
// still pending from the last level would fire at the next fade-out of the new one.
void GameWindow::loadLevel(const std::string &name, int playerCount, int world) {
  teardownLevel();
  m_comicAfterFade = false;
  m_creditsAfterFade = false;
  m_victoryAfterFade = false;
  loadMultiLevel(name, playerCount, world);
}

// Builds a run in a fixed order: options and screen size, the multi-level, the reset of the
// counters, cameras, players, HUD, scripts, images and sounds, and last the resume. Later steps
// read what earlier ones set, so moving one needs a look at what it uses. A refused name returns
// before this method has changed the state.
void GameWindow::loadMultiLevel(const std::string &name, int playerCount, int world) {
  // The name becomes a path below the levels folder: "../" or a slash in it
  // must never reach the file system.
  if (!isBareLevelName(name)) {
    log("Refused multi-level name: " + name);
    return;
  }
  // A start that did not come through loadLevel must not keep the last
  // run's cameras and players beside the new ones.
  if (!m_cameras.empty() || !m_players.empty())
    teardownLevel();
  ElementEntityRefVarsManager::getInstance()->setLocked(true);
  LevelProgress::getInstance()->setLastPlayedLevel(name);

  Options *options = Options::getInstance();
  // Set before the cameras and players are made, because computeCameraScale, startPlayer and the
  // search for goo starts read it.
  m_numPlayers = playerCount;
  if (playerCount == 1)
    options->applyDetailFlagsOnePlayer();
  else
    options->applyDetailFlagsTwoPlayers();
  options->applyDisplayChoice();
  // Split screen halves one side of the active size: 1920 by 1080 becomes 960 by 1080 side by
  // side, or 1920 by 540 one above the other. computeCameraScale and playVictoryBurst use this
  // size later.
  const bool split = playerCount > 1 && options->getSplitScreen();
  int activeWidth = options->getWidth(), activeHeight = options->getHeight();
  if (split) {
    if (options->isSplitScreenVertical())
      activeWidth /= 2;
    else
      activeHeight /= 2;
  }
  options->setActiveWidth(activeWidth);
  options->setActiveHeight(activeHeight);
  options->countLevelPlayed();
  // Kept for the whole run, since the saved progress is looked up and removed under it; a change
  // in the options during play must not lead to another save.
  m_difficulty = options->getDifficulty();

  ScriptableEntities::getInstance()->clear();
  m_scriptCoroutines->clear();
  m_scriptedEmitting.clear();
  const int cameraCount = split ? playerCount : 1;
  m_deadlyWarnings[0].clearMarkers();
  m_deadlyWarnings[1].clearMarkers();
  m_tipWindow->clear();

  // The last level's creatures go now; their loops go with them.
  stopLoopSounds();
  if (m_multiLevel)
    m_multiLevel->clear();
  delete m_multiLevel;
  // m_currentLevel came from the multi-level just deleted, so both pointers are cleared together.
  m_multiLevel = nullptr;
  m_currentLevel = nullptr;
  // A world of -1 means that the caller did not choose one; startPlayer then derives it from the
  // player's goo start.
  m_world = world;
  m_worldType = -1;
  m_playerKind = -1;

  m_multiLevel = new MultiLevel(this);
  m_multiLevel->load(name);
  // Nothing below can work without a sub-level: the start ends here and the
  // frames that follow find no level to play.
  if (!m_multiLevel->getCurrentLevel()) {
    log("Multi-level did not load: " + name);
    delete m_multiLevel;
    m_multiLevel = nullptr;
    return;
  }
  if (WaterAreaList *water = WaterAreaList::of(m_multiLevel->getCurrentLevel()))
    water->startAreas();

  // Can be null. The result is used again below for the damage factor, which falls back to 1.0.
  LevelEntry *definition = LevelDefinitions::getInstance()->findLevel(name, playerCount);
  if (definition) {
    m_timed = true;
    m_timeLimit = DEFINED_TIME_LIMIT;
  } else {
    // A run must not inherit the timer of the level played before it.
    log("level definition not found");
    m_timed = false;
    m_timeLimit = DEFAULT_TIME_LIMIT;
  }

  m_specialsEatenInLevel = 0;
  m_specialsEatenInSubLevel = 0;
  m_levelTime = 0.0;
  m_subLevelTime = 0.0;
  m_deadTime = 0.0;
  m_timeSinceBoostTip = 1000.0;
  // The use times of the finished level are kept before the running ones are zeroed; the other
  // order would lose them.
  m_lastLevelMouseUseTime = m_mouseUseTime;
  m_lastLevelKeyboardUseTime = m_keyboardUseTime;
  m_lastLevelGamepadUseTime = m_gamepadUseTime;
  m_mouseUseTime = 0.0;
  m_keyboardUseTime = 0.0;
  m_gamepadUseTime = 0.0;
  m_playerEatingOverridden = false;
  m_noVictoryExplosions = false;
  m_won = false;
  m_failed = false;
  m_cheated = false;
  m_timeSinceWon = 0.0;
  m_timeSinceFailed = 0.0;
  m_playTime = 0.0;
  // The growth record returns to a small value, so that updateSharedGrowth cannot raise a new
  // player to the size reached in the last run.
  m_pendingGrowth = 1.0;
  m_timeSinceAte = 0.0;
  m_failedByScript = false;
  m_scriptFailText.clear();

  m_eatenCounts->clear();
  m_pointsRecord->reset();
  // Set after the reset so that it stands for the new run; resumeMidLevel reads it back and keeps
  // it across a restore.
  m_pointsRecord->setDamageFactor(definition ? definition->getPointsFactor() : 1.0);

  m_particlePool->releaseAll();
  m_secondParticlePool->releaseAll();
  m_groundPrints->releaseAll();
  clearTutorialArrows(m_tutorialArrows);
  m_levelStatus->reset();
  m_eatenDisplay->setVisible(false);

  m_currentLevel = m_multiLevel->getCurrentLevel();
  // Looked up by the name of the sub-level, not of the multi-level, so the number belongs to the
  // sub-level the run starts on.
  m_specialLevelIndex = specialLevelIndex(m_currentLevel->getName());
  SubLevelGlobals::set(m_currentLevel->getViewType(), m_currentLevel->getArtType(), m_specialLevelIndex);

  // No player exists yet, so the zoom is worked out for an assumed player size of 100.
  const double scale = computeCameraScale(m_currentLevel->getIndex(), 100.0);
  for (int i = 0; i < cameraCount; ++i) {
    Camera *camera = new Camera();
    // Mode 1 is for a single camera that two players share. One player alone, or a camera of one's
    // own in split screen, gets mode 0.
    camera->setMode(cameraCount == 1 && playerCount > 1 ? 1 : 0);
    camera->setScale(scale);
    // Scale and target start equal, with no rate of change, so the level opens at its zoom instead
    // of gliding towards it.
    camera->setTargetScale(scale);
    camera->setScaleRate(0.0);
    camera->setLevel(m_currentLevel);
    m_cameras.push_back(camera);
  }

  // The result is not needed here: a player who could not be started leaves an empty or absent
  // slot, and the code below tests its player pointers for null.
  for (int i = 0; i < m_numPlayers; ++i)
    startPlayer(i);

  for (int i = 0; i < m_multiLevel->getNumLevels(); ++i)
    if (ElementEngine *engine = m_multiLevel->getLevel(i)->getElementEngine())
      engine->joinLinkGroups();
  assignPlayerControls();
  assignPlayerSoundSets();

  if (m_timed) {
    m_timerDisplay->setVisible(true);
    m_timerDisplay->placeForCameras();
    m_timerDisplay->setTime(0.0);
  } else {
    m_timerDisplay->setVisible(false);
  }
  m_timerDisplay->setPoints(0);
  m_pauseButton->updateLayout();

  m_levelStatus->setFudgeFactor(m_currentLevel->getFudge());
  m_levelStatus->setLevelScale(m_currentLevel->getScale());
  m_levelStatus->setMultiLevel(m_multiLevel);
  if (m_multiLevel->getVictoryType() == MultiLevel::VICTORY_SPECIAL_ENTITIES) {
    m_levelStatus->showEatenCounter(m_multiLevel->getNumSpecialEntities());
    m_eatenDisplay->setSpecialMode(true);
  } else {
    m_levelStatus->showGrowthBar();
    m_eatenDisplay->setSpecialMode(false);
  }
  const boost::shared_ptr<ElementEntity> first = getPlayer(0);
  const double firstArea = first ? first->getArea() : 0.0;
  // The starting area is the base for the growth display, so it is set before the first
  // updateGrowth.
  m_levelStatus->setStartArea(firstArea);
  m_levelStatus->updateGrowth(firstArea, getFirstGooStartPlayerType());

  runTipScript();
  const std::string music = m_multiLevel->getLevelMusicScript();
  if (!music.empty())
    ScriptManager::getInstance()->callGlobalFunction(music);

  // Comes after runTipScript, because the image name is read from the tip window and the script
  // may have changed it. It also needs the players, whose hats mark images of their own.
  markNeededImages();

  // The sub-levels of the whole run mark their sounds before the single load, so later ones are
  // covered as well. Entity parts are placed in a second pass, once the load is done.
  for (int i = 0; i < m_multiLevel->getNumLevels(); ++i)
    m_multiLevel->getLevel(i)->markSoundsUsed();
  SoundEffectSystem::getInstance()->loadNeededSounds();
  for (int i = 0; i < m_multiLevel->getNumLevels(); ++i)
    m_multiLevel->getLevel(i)->placeEntityParts();

  placeCamerasAtStart();

  findBoostTipAlwaysLevels();
  findBoostTipOnceLevels();
  m_boostTipShown = false;

  // The script of the whole multi-level starts before the one of its first sub-level. Both are
  // found by name: the level's name with a fixed ending.
  m_scriptCoroutines->start(name + "_multilevelscript");
  startLevelScript(m_currentLevel);

  // Must follow the resets above: it replaces the level time, the points and the cheated flag with
  // saved values, which an earlier call would lose again.
  resumeMidLevel();

  m_pauseButton->setVisible(options->getEffectiveControlMethod() == TOUCH_CONTROL);
  // Runs last because it uses the position of the first camera, which placeCamerasAtStart and the
  // resume may have moved.
  warmUpWater();
}

// Makes one player from its goo start: picks the start, derives the world from it, clones the
// prototype, marks the second player and puts the result into the level. A false result means that
// no player was added.
bool GameWindow::startPlayer(int index) {
  bool fellBack = false;
  boost::shared_ptr<ElementGooStart> start;
  // In a run with several players, an index above 1 matches no branch, leaves start empty and ends
  // in the refusal below.
  if (m_numPlayers == 1)
    start = findSinglePlayerGooStart(m_currentLevel);
  else if (index == 0)
    start = findFirstPlayerGooStart(m_currentLevel);
  else if (index == 1)
    start = findSecondPlayerGooStart(m_currentLevel, fellBack);
  // A sub-level without a fitting start, or a start naming a creature the
  // catalogue lacks, would leave a player with no place or no body.
  if (!start) {
    log("No goo start for player " + std::to_string(index) + " in " + m_currentLevel->getName());
    return false;
  }
  ElementEngine *engine = m_currentLevel->getElementEngine();
  // The player goes onto the layer that holds its goo start, so it is drawn at the depth chosen in
  // the level. A result below zero is refused further down.
  const int layer = engine ? engine->findLayerOfElement(start.get()) : -1;

  const int entityType = start->getEntityType();
  // Filled in only if still -1, so a world given by the caller stays, and a second player does not
  // change what the first one's start decided.
  if (m_world == -1)
    m_world = worldDisplayIndexOfPlayerEntityType(entityType);
  m_playerKind = worldOfPlayerEntityType(entityType);
  m_worldType = worldTypeIndex(m_playerKind);

  std::string definitionName = worldPlayerEntityNameCopy(m_worldType);
  if (definitionName == "ufo" && m_currentLevel->getUseTopDownUfo())
    definitionName = "ufo_top_down";
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definitionName);
  if (!prototype || !engine || layer < 0) {
    log("No player prototype \"" + definitionName + "\" for player " + std::to_string(index));
    return false;
  }
  // A clone, because both players can come from the same prototype and the changes below must not
  // reach the catalogue.
  boost::shared_ptr<ElementEntity> player = prototype->cloneShared();
  player->refreshSkeletonPose();
  for (int i = 0; i < player->getNumVisualReps(); ++i)
    player->callSkeletonSlot();

  // Tells two players apart. In most worlds each wears a hat; in world types 0, 3 and 6 there are
  // no hats, and the second player's body itself is marked through whichever visual representation
  // it has.
  if (m_numPlayers == 2 && m_worldType != 0 && m_worldType != 3 && m_worldType != 6) {
    PowerHats *hats = PowerHats::getInstance();
    player->setHat(hats->findHat(PowerHats::hatKey(m_worldType, index == 0 ? "player1" : "player2")));
  } else {
    player->setHat(nullptr);
    if (index == 1) {
      if (m_worldType == 0) {
        if (VisualRepPaperclipBall *ball = player->getPaperclipBallRep())
          ball->setOneEye(true);
      } else if (m_worldType == 6) {
        if (VisualRepUFOSide *side = player->getUfoSideRep())
          side->setPlayerTwo(true);
      } else if (m_worldType == 3) {
        if (VisualRepUFOSide *side = player->getUfoSideRep())
          side->setPlayerTwo(true);
        else if (VisualRepUFOTopDown *topDown = player->getUfoTopDownRep())
          topDown->setPlayerTwo(true);
      }
    }
  }

  // The bound matches the two players for whom velocities are kept.
  if (index < 2)
    m_playerVelocities[index] = Point2D();
  player->setInstanceName("player_" + std::to_string(index));
  ScriptableEntities::getInstance()->addEntity(player);

  // Width and area both come from the start. setSizeFromWidth and applySkeletonWidth work from the
  // width, so they follow setWidth.
  player->setPosition(start->getPosition());
  player->setWidth(start->getWidth());
  player->setArea(start->getArea());
  player->setDisplayArea(start->getArea());
  player->setSizeFromWidth();
  player->applySkeletonWidth();
  // fellBack means that player two borrowed the single-player start, which player one may be using
  // too. One more step of priority keeps two players from the same start apart.
  player->setPriority(start->getPriority() + (fellBack ? 1 : 0));

  // Stored by index, not appended: if player 0 could not be started, player 1 still lands in slot
  // 1 and slot 0 stays null.
  if ((int)m_players.size() <= index)
    m_players.resize((size_t)index + 1);
  m_players[(size_t)index] = player;
  player->setLevel(m_currentLevel);
  engine->addElement(player, layer, false);

  HelperArrows *arrows = new HelperArrows(this);
  arrows->setFourArrows(false);
  arrows->setPlayer(player);
  m_helperArrows.push_back(arrows);
  return true;
}

// In split screen each camera goes to its own player, and one without a player stays where it is.
// A single camera goes to the middle of the players.
void GameWindow::placeCamerasAtStart() {
  if (m_cameras.size() > 1) {
    for (size_t i = 0; i < m_cameras.size(); ++i)
      if (boost::shared_ptr<ElementEntity> player = getPlayer((int)i))
        m_cameras[i]->setPosition(player->getPosition());
  } else if (!m_cameras.empty()) {
    m_cameras[0]->setPosition(getPlayersCentre());
  }
  int living = 0;
  boost::shared_ptr<ElementEntity> only;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player) {
      ++living;
      only = player;
    }
  // The box is passed on only for a true one-player list. A list of two slots with one of them
  // empty gets no box, even though one player is there.
  const bool box = living == 1 && m_players.size() == 1;
  double left = 0, right = 0, top = 0, bottom = 0;
  if (box) {
    const Point2D c = only->getPosition();
    // The box reaches half a radius to each side: a centre at x 500 with a radius of 40 gives 480
    // to 520.
    const double half = only->getRadius() / 2;
    left = c.x - half;
    right = c.x + half;
    top = c.y - half;
    bottom = c.y + half;
  }
  const int count = (int)m_cameras.size();
  for (int i = 0; i < count; ++i)
    m_cameras[(size_t)i]->update(m_currentLevel->getEdgeLeft(), m_currentLevel->getEdgeRight(),
                                 m_currentLevel->getEdgeTop(), m_currentLevel->getEdgeBottom(), box,
                                 left, right, top, bottom, i, count);
}

// Continues an interrupted run saved under the same name, difficulty and number of players.
// Without such a save, the fresh start made by loadMultiLevel stands.
void GameWindow::resumeMidLevel() {
  MidLevelProgress *progress = MidLevelProgress::getInstance();
  const std::string name = m_multiLevel->getName();
  if (!progress->has(name, m_difficulty, m_numPlayers))
    return;
  const MidLevelSave *save = progress->find(name, m_difficulty, m_numPlayers);
  if (!save)
    return;
  m_cheated = save->cheated;
  startOnSubLevel(save->levelName);
  // Written after the move to the saved sub-level, so the saved time is what remains whatever that
  // move does to the clock.
  m_levelTime = save->levelTime;
  // The factor belongs to the level definition, not to the save. It is read first and set again
  // afterwards, so it holds whatever restore does to it.
  const double damageFactor = m_pointsRecord->getDamageFactor();
  m_pointsRecord->restore(save->points, save->pointsWithoutDamageDeductions, save->preBoosterPositivePoints,
                          save->preBoosterNegativePoints, save->damagePointDeductionsPreMult);
  m_pointsRecord->setDamageFactor(damageFactor);
  if (m_timed)
    m_timerDisplay->setTime(m_levelTime);
  // Read again, since the player may differ in size, or be another object, after the move to the
  // saved sub-level.
  const boost::shared_ptr<ElementEntity> first = getPlayer(0);
  m_levelStatus->updateGrowth(first ? first->getArea() : 0.0, getFirstGooStartPlayerType());
}

void GameWindow::startLevelScript(Level *level) {
  if (level)
    m_scriptCoroutines->start(level->getName() + "_levelscript");
}

// Works out the zoom from the active screen size, an optional curve for the sub-level and whether
// two players share the view. A width or height of zero or less gives 1.0, which avoids a division
// by zero.
double GameWindow::computeCameraScale(int subLevelIndex, double playerSize) const {
  int w = 1920, h = 1080;
  if (const Options *options = Options::peekInstance()) {
    w = options->getActiveWidth();
    h = options->getActiveHeight();
  }
  if (w <= 0 || h <= 0)
    return 1.0;
  const double aspect = (double)w / (double)h;
  // Screens wider than 16:9 go by height, others by area, and the two meet at 16:9: 1920 by 1080
  // gives 1440 / 1440 = 1. A 1280 by 720 screen gives 1440 / 960 = 1.5, and 2560 by 1080 gives 1.
  double base = aspect > 1.7777777777777777 ? 1080.0 / h : 1440.0 / std::sqrt((double)w * h);

  const ZoomCurves *curves = m_multiLevel ? m_multiLevel->getSpecialZoom(subLevelIndex) : nullptr;
  double factor = 1.0;
  bool active = false;
  SpecialZoom::getInstance()->getFactor(curves, playerSize, factor, active);
  if (active) {
    const double a = aspect < 1.0 ? 1.0 / aspect : aspect;
    // The curve counts fully from 16:9 upwards and not at all at 4:3 or narrower, with portrait
    // ratios turned over first. A factor of 2 doubles the base at 16:9, multiplies it by 1.5 at
    // 14:9 and leaves it alone at 4:3. Factors below 1 count as 1, those above 4 as 4.
    double u = (a - 4.0 / 3.0) / (4.0 / 9.0);
    u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
    double v = factor - 1.0;
    v = v < 0.0 ? 0.0 : (v > 3.0 ? 3.0 : v);
    base *= v * u + 1.0;
  }
  const Options *options = Options::peekInstance();
  const bool shared = m_numPlayers == 2 && !(options && options->getSplitScreen());
  // Two players in one view get a scale 15 percent higher: 1.5 becomes 1.725.
  return shared ? base * 1.15 : base;
}

// The first fitting start in list order wins, so the order matters if a level has several. A null
// level or no match gives an empty pointer.
boost::shared_ptr<ElementGooStart> GameWindow::findSinglePlayerGooStart(Level *level) const {
  if (level)
    for (const boost::shared_ptr<ElementGooStart> &start : level->getGooStarts())
      if (start && start->isSinglePlayer())
        return start;
  return boost::shared_ptr<ElementGooStart>();
}

// Prefers a start made for player one and otherwise falls back to the single-player one, so levels
// without multiplayer starts can still be played by two.
boost::shared_ptr<ElementGooStart> GameWindow::findFirstPlayerGooStart(Level *level) const {
  if (level)
    for (const boost::shared_ptr<ElementGooStart> &start : level->getGooStarts())
      if (start && start->isMultiplayer1())
        return start;
  return findSinglePlayerGooStart(level);
}

// fellBack is only ever set to true here, never to false, so the caller must clear it before the
// call.
boost::shared_ptr<ElementGooStart> GameWindow::findSecondPlayerGooStart(Level *level, bool &fellBack) const {
  if (level)
    for (const boost::shared_ptr<ElementGooStart> &start : level->getGooStarts())
      if (start && start->isMultiplayer2())
        return start;
  fellBack = true;
  return findSinglePlayerGooStart(level);
}

// Looks at sub-level 0 whatever the current one is, and at its single-player start even with two
// players, so the answer stays the same as the run moves on.
int GameWindow::getFirstGooStartPlayerType() const {
  Level *first = m_multiLevel ? m_multiLevel->getLevel(0) : nullptr;
  boost::shared_ptr<ElementGooStart> start = findSinglePlayerGooStart(first);
  return start ? start->getEntityType() : SINGLE_PLAYER_START_TYPE_WITHOUT_START;
}

// Averages the starts that fit the number of players: (0, 0) and (100, 40) give (50, 20). If none
// fits, it averages those there are, and without any it returns a default point.
Point2D GameWindow::getGooStartsCentre(Level *level) const {
  if (!level)
    return Point2D();
  double x = 0, y = 0;
  int count = 0;
  for (const boost::shared_ptr<ElementGooStart> &start : level->getGooStarts()) {
    if (!start)
      continue;
    const bool fits = m_numPlayers == 1 ? start->isSinglePlayer()
                                        : (start->isMultiplayer1() || start->isMultiplayer2());
    if (fits) {
      x += start->getPosition().x;
      y += start->getPosition().y;
      ++count;
    }
  }
  if (count == 0)
    for (const boost::shared_ptr<ElementGooStart> &start : level->getGooStarts())
      if (start) {
        x += start->getPosition().x;
        y += start->getPosition().y;
        ++count;
      }
  return count ? Point2D(x / count, y / count) : Point2D();
}

// Clears the old marks first, then lets the tip window, the sub-levels and the hats mark what they
// use, and loads at the end. A mark set before this call is lost, and one set after it misses this
// load.
void GameWindow::markNeededImages() {
  ImageMaps *maps = ImageMaps::getInstance();
  maps->setAllNeeded(false);
  m_tipWindow->markImagesUsed();
  if (m_multiLevel)
    for (int i = 0; i < m_multiLevel->getNumLevels(); ++i)
      m_multiLevel->getLevel(i)->markImagesUsed();
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getHat())
      player->getHat()->markImagesNeeded();
  const std::string tipImage = m_tipWindow->getImageName();
  if (!tipImage.empty())
    if (NamedCell *cell = maps->getNamedCell(tipImage))
      cell->markNeeded();
  maps->loadNeededMaps(true);
}

void GameWindow::runTipScript() {
  if (!m_multiLevel)
    return;
  const std::string function = m_multiLevel->getTipScriptFunction();
  if (!function.empty())
    ScriptManager::getInstance()->callGlobalFunction(function);
}

// Runs the water ahead of the first frame. It does nothing if the sub-level has no water list or
// there is no first camera.
void GameWindow::warmUpWater() {
  Level *level = m_multiLevel ? m_multiLevel->getCurrentLevel() : nullptr;
  WaterAreaList *water = WaterAreaList::of(level);
  if (!water || m_cameras.empty() || !m_cameras[0])
    return;
  // The surface is already moving and the motes are spread when play
  // begins.
  int width = 0, height = 0;
  Camera::getTargetScreenSize(width, height);
  ViewTransform view;
  // The size is kept at 1 or more, so the view is never built for an empty screen.
  setFromCamera(view, *m_cameras[0], 1.0, 1.0, 0, 0, std::max(width, 1), std::max(height, 1),
                false, ViewParams());
  const Matrix matrix = view.getMatrix();
  water->prepare(matrix);
  // The matrix is built once and the camera does not move between these steps, so prepare is
  // needed just once, before the first update.
  for (int i = 0; i < 20; ++i)
    water->update(matrix, m_cameras[0]->getPosition());
}
