#pragma once

#include "core/PlayersInPlay.h"
#include "entity/PlayServices.h"
#include "input/Listener.h"
#include "maths/Point2D.h"
#include "world/Camera.h"
#include "play/CanGetStuckArea.h"
#include "play/DeadlyWarning.h"
#include "play/TutorialArrow.h"
#include "world/PlayScreenDraws.h"
#include "world/ViewParams.h"
#include "windows/Window.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

class Comic;
class EatenCounts;
class EatenDisplay;
class ElementEntity;
class ElementGooStart;
class GroundPrints;
class HelperArrows;
class InjuryOverlay;
class Level;
class LevelStatus;
class MultiLevel;
class ParticleEngine;
class PauseButton;
class PointsRecord;
class ScriptCoroutines;
class SwitchToTabletWindow;
class TimerDisplay;
class TipWindow;
class TransitionRenderer;
class ViewTransform;
struct lua_State;
namespace PGUI {
class Transition;
} // namespace PGUI

// The play screen: the one window, named "gamewindow", in which a level is
// played. It is made once at start-up and reused by every level start. It
// owns the head-up display under its own root and canvas, the particle
// pools and ground prints, the cameras, the players' warnings and helper
// arrows, the runner of the level scripts, the score and every counter of
// the run. Entities, controllers, scripts and the HUD reach it through
// getInstance and the accessors below.
class GameWindow : public PGUI::Window,
                   public PGUI::Listener,
                   public PlayersInPlay,
                   public PlayScreenDraws,
                   public PlayServices {
public:
  GameWindow();
  ~GameWindow() override;
  GameWindow(const GameWindow &) = delete;
  GameWindow &operator=(const GameWindow &) = delete;

  // The live play screen, or null when none exists: entities work without
  // one (in tests and previews) and then leave out its rules.
  static GameWindow *getInstance() { return s_instance; }

  // The HUD canvas for a display of width x height: the design size 1920 x
  // 1080 widened or heightened to the display's shape.
  static void hudCanvasSize(int width, int height, int &canvasWidth, int &canvasHeight);

  // ---- The window ----
  // The frame of play.
  void updateSelf() override;
  // Escape or P held down pauses; then the base handler runs.
  void onKey(PGUI::InputEvent &event) override;
  void onMouseMove(int x, int y, int button, bool moved) override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  // The HUD pause button pauses; other widgets are ignored.
  void onButtonClicked(PGUI::Window *sender) override;
  // Opens the pause window when nothing else holds play.
  void pause();
  void setPaused(bool paused);
  // Stops every looping sound; entities forget their voices.
  void stopLoopSounds();
  bool isPaused() const { return m_paused; }
  void setTipShown(bool shown) { m_tipShown = shown; }
  bool isTipShown() const { return m_tipShown; }
  // The HUD pause button is shown and held down; touch steering ignores
  // such a press.
  bool isPauseButtonHeld() const override;

  // ---- Level start ----
  // Tears the previous level down and starts the multi-level of that name
  // for 1 or 2 players in that world (-1: the goo start decides).
  void loadLevel(const std::string &name, int playerCount, int world);
  void loadMultiLevel(const std::string &name, int playerCount, int world);
  // Releases the level's cameras, players, helper arrows and can-get-stuck
  // areas; the multi-level stays until the next start replaces it.
  void teardownLevel();
  // The sub-level's "_levelscript" coroutine.
  void startLevelScript(Level *level);
  // Level units per screen pixel of the cameras on that sub-level for a
  // player of that size.
  double computeCameraScale(int subLevelIndex, double playerSize) const;
  // The goo starts of a sub-level for each player; none is an empty
  // reference. The second player falls back to the single-player start and
  // then says so.
  boost::shared_ptr<ElementGooStart> findSinglePlayerGooStart(Level *level) const;
  boost::shared_ptr<ElementGooStart> findFirstPlayerGooStart(Level *level) const;
  boost::shared_ptr<ElementGooStart> findSecondPlayerGooStart(Level *level, bool &fellBack) const;
  // The "entitytype" of the first sub-level's single-player start; 2
  // without one.
  int getFirstGooStartPlayerType() const;
  // Marks every picture the level and the HUD need and loads those atlases.
  void markNeededImages();
  // The multi-level's "tipscriptfunction", when it names one.
  void runTipScript();

  // ---- Script hooks of the multi-level and the console (GameWindowServices.cpp) ----
  // The tip function again, then the tip window laid out anew: its texts
  // follow the control method.
  void showTip();
  // The multi-level's "comicstartfunction", when it names one; then the
  // pictures of a comic it chose are loaded.
  void runComicStartScript();
  // The console closed: the first player drops a target a script gave it.
  void onConsoleClosed();
  void notifyFirstPlayerScriptController();
  // Lets the water of the current sub-level settle before the first frame.
  void warmUpWater();

  // ---- Sub-level change (GameWindowSubLevel.cpp) ----
  // Moves the multi-level on to its next sub-level: the players are made
  // anew there from their definitions and take over size, place and speed;
  // entities of at least minCarryArea may come along through the sub-level's
  // transition filter. placeAt puts every player at position; resuming (a
  // resume or a jump) writes no mid-level save and resets the cameras.
  void nextSubLevel(double minCarryArea = 0.0, bool setDisplayArea = false, bool placeAt = false,
                    Point2D position = Point2D(), bool resuming = false);
  // Advances until the sub-level of that name is current; a name that is
  // not a later sub-level is logged and changes nothing.
  void startOnSubLevel(const std::string &name);
  // The view type, art type and special-level index of the sub-level.
  void publishLevelGlobals(Level &level);
  // Grows the player list with empty entries as needed.
  void setPlayer(int index, const boost::shared_ptr<ElementEntity> &entity);
  // The players of the sub-level left behind, by player index.
  const std::vector<boost::shared_ptr<ElementEntity>> &getPreviousPlayers() const { return m_previousPlayers; }
  const std::vector<boost::shared_ptr<ElementEntity>> &getCarriedEntities() const { return m_carriedEntities; }
  // During a sub-level change: the transition camera looks at the
  // camera's place in the outgoing sub-level, and both view blocks are
  // filled. Nothing otherwise.
  void prepareTransitionView(Camera *camera);
  Camera &getTransitionCamera() { return m_transitionCamera; }
  const ViewParams &getTransitionViewParams(int index) const {
    return m_transitionViewParams[index == 1 ? 1 : 0];
  }
  // Position of the current sub-level in the list of special sub-levels,
  // -1 when it is none of them.
  int getSpecialLevelIndex() const { return m_specialLevelIndex; }

  // ---- The run ----
  // The multi-level being played; null between levels.
  MultiLevel *getMultiLevel() const override { return m_multiLevel; }
  bool hasMultiLevel() const { return m_multiLevel != nullptr; }
  std::string getMultiLevelName() const;
  // The sub-level being played; null between levels.
  Level *getCurrentLevel() const override { return m_currentLevel; }
  PointsRecord *getPointsRecord() const { return m_pointsRecord; }
  EatenCounts *getEatenCounts() const { return m_eatenCounts; }
  Comic *getComic() const { return m_comic; }
  int getNumPlayers() const override { return m_numPlayers; }
  // 0 very easy .. 4 very hard.
  int getDifficulty() const { return m_difficulty; }
  void setDifficulty(int difficulty) { m_difficulty = difficulty; }
  // 0, 1, 3, 9 or 12 by difficulty.
  double getDifficultyFactor() const override;
  bool isVeryHard() const override { return m_difficulty == 4; }
  // World of the level, -1 until the goo start tells it.
  int getWorld() const { return m_world; }
  // Player kind 0..6 of the world's looks and transitions; -1 when none.
  int getWorldType() const { return m_worldType; }
  int getPlayerKind() const { return m_playerKind; }
  bool isTimed() const { return m_timed; }
  double getTimeLimit() const { return m_timeLimit; }
  // Seconds of game time since the level started.
  double getLevelTime() const { return m_levelTime; }
  double getSubLevelTime() const override { return m_subLevelTime; }
  double getDeadTime() const { return m_deadTime; }
  // Seconds of unpaused play since the level started; it goes on after a
  // victory. The AI's waits are measured in it.
  double getPlayTime() const override { return m_playTime; }
  bool getCheated() const { return m_cheated; }
  // Keeps the run of the multi-level in play in the mid-level progress.
  void storeMidLevelProgress();
  // The level is won, or lost; set by the level-end tests.
  bool isWon() const { return m_won; }
  bool isFailed() const { return m_failed; }
  void setWon(bool value) { m_won = value; }
  void setFailed(bool value) { m_failed = value; }
  // The last level's input times, for the scripts.
  double getLastLevelMouseUseTime() const { return m_lastLevelMouseUseTime; }
  double getLastLevelKeyboardUseTime() const { return m_lastLevelKeyboardUseTime; }
  double getLastLevelGamepadUseTime() const { return m_lastLevelGamepadUseTime; }
  void noteMouseUsed() override;
  void noteKeyboardUsed() override;
  void noteGamepadUsed() override;
  double getTimeSinceKeyboard() const { return m_timeSinceKeyboard; }
  double getTimeSinceGamepad() const { return m_timeSinceGamepad; }
  bool isAirControlAllowed() const override { return m_allowAirControl; }
  void setAllowAirControl(bool allow) { m_allowAirControl = allow; }
  // True when the credits follow this multi-level and have not played yet.
  bool creditsFollowLevel() const;

  // The players' tracked growth total.
  void setPendingGrowth(double area) override { m_pendingGrowth = area; }
  void addPendingGrowth(double amount) override { m_pendingGrowth += amount; }
  double getPendingGrowth() const { return m_pendingGrowth; }
  // A hit shrinks the tracked total by the attacker's share of it.
  // Returns the area taken.
  double applyPendingGrowth(const ElementEntity &attacker) override;

  // ---- What entities hand over when they eat, hurt and die ----
  // The current sub-level's growth rate; 1 between levels.
  double getGrowthRate() const override;
  // The rate a player's meals grow it by; plainRate gets the level's own.
  double getGrowthRateForPlayers(double area, double &plainRate) const override;
  // Index in the player list; -1 for any other entity.
  int getPlayerIndex(const ElementEntity *entity) const override;
  // The nearest living player's position; with none, the nearest camera's;
  // (0, 0) without cameras either.
  Point2D getNearestPlayerPos(const Point2D &point) const override;
  // Centre of the box around all players, or around the given ones; (0, 0)
  // when there are none.
  Point2D getPlayersCentre() const;
  Point2D getPlayersCentre(const std::vector<boost::shared_ptr<ElementEntity>> &players) const;
  // The player's box: left, right, top, bottom.
  void getPlayerBox(const ElementEntity &player, double &left, double &right, double &top,
                    double &bottom) const;
  // Mean place of the level's goo starts for the player count.
  Point2D getGooStartsCentre(Level *level) const;
  double getZoomFactor(int subLevelIndex) const override { return computeCameraScale(subLevelIndex, 100000.0); }
  // Scripts may take eating away from the players for a while.
  bool isPlayerEatingOverridden() const override { return m_playerEatingOverridden; }
  void setPlayerEatingOverridden(bool value) { m_playerEatingOverridden = value; }
  bool getNoVictoryExplosions() const { return m_noVictoryExplosions; }
  void setNoVictoryExplosions(bool value) { m_noVictoryExplosions = value; }
  // A water level whose story has moved into space makes no splashes.
  bool isWaterButNowInSpace() const override { return m_waterButNowInSpace; }
  void setWaterButNowInSpace(bool value) { m_waterButNowInSpace = value; }
  // Script and contact points: the amount rounded, then added (every
  // camera's view pulses) or taken from the eating balance and removed.
  // Meals and damage go to the points record with the current sub-level and
  // that player.
  void addPoints(int points, const Point2D &position, bool forced) override;
  void removePoints(int points, const Point2D &position, bool forced) override;
  void addPointsForEating(int playerIndex, ElementEntity *eaten, double amount) override;
  void deductDamagePoints(int playerIndex, ElementEntity *attacker) override;
  // Flashes the overlay of the player's camera and rumbles its gamepad;
  // other entities are ignored (GameWindowCameras.cpp).
  void flashPlayerInjury(double strength, ElementEntity *player) override;
  // The meal goes to the eaten display and counts; a special one counts as
  // such; the player's meal timers restart.
  void recordEaten(int playerIndex, ElementEntity *eaten) override;
  // One more special entity eaten in the level and in the sub-level.
  void addSpecialEaten() override;
  int getSpecialEaten() const { return m_specialsEatenInLevel; }
  int getSubLevelSpecialEaten() const { return m_specialsEatenInSubLevel; }
  // One camera per player view: 1, or 2 in split screen (none between
  // levels). Owned; the level start makes them.
  int getCameraCount() const override { return (int)m_cameras.size(); }
  // The first camera for an index out of range; null when there is none.
  Camera *getCamera(int index) const override;
  Camera *getCameraForPlayer(const ElementEntity *player) const;
  // Null unless the entity is a player; else its camera's overlay (the
  // first camera's when its index has no camera).
  InjuryOverlay *getInjuryOverlayForPlayer(const ElementEntity *player) const;
  // That player's warning (0 or 1); null for any other index.
  DeadlyWarning *getDeadlyWarning(int index);
  void noteDeadlyEntity(ElementEntity &entity, int cameraIndex) override;

  // ---- Cameras (GameWindowCameras.cpp) ----
  // Once a live frame, after the world's step: in split screen camera i
  // follows player i alone; otherwise camera 0 follows the whole list.
  void updateCameras();
  // Chases the centre of the listed players, aims at the zoom of player
  // index's size and, for two or more players, keeps them all in view.
  void updateCamera(Camera &camera, const std::vector<boost::shared_ptr<ElementEntity>> &players, int index);
  // Where a camera heads: the centre of the box around the players.
  Point2D getCameraTarget() const { return getPlayersCentre(); }
  Point2D getCameraTarget(const std::vector<boost::shared_ptr<ElementEntity>> &players) const {
    return getPlayersCentre(players);
  }
  // Players of a shared view slow down near its edges and are moved back
  // inside when they are past one; players without a body stay as they are.
  void keepPlayersInView(const Camera &camera, const std::vector<boost::shared_ptr<ElementEntity>> &players);

  // ---- Head-up display ----
  // The root of every HUD widget, over the whole screen with its own
  // canvas.
  PGUI::Window *getHudRoot() const { return m_hudRoot; }
  EatenDisplay *getEatenDisplay() const { return m_eatenDisplay; }
  LevelStatus *getLevelStatus() const { return m_lentLevelStatus ? m_lentLevelStatus : m_levelStatus; }
  TimerDisplay *getTimerDisplay() const { return m_lentTimerDisplay ? m_lentTimerDisplay : m_timerDisplay; }
  TipWindow *getTipWindow() const { return m_tipWindow; }
  SwitchToTabletWindow *getSwitchToTabletWindow() const { return m_switchToTabletWindow; }
  PauseButton *getPauseButton() const { return m_pauseButton; }
  // Widgets that the accessors answer in place of the screen's own (not
  // owned); null gives the own ones back.
  void setHudWidgets(LevelStatus *status, TimerDisplay *timer);
  // One record per player, in player order; owned.
  int getHelperArrowsCount() const { return (int)m_helperArrows.size(); }
  HelperArrows *getHelperArrows(int index) const;
  void addHelperArrows(HelperArrows *arrows) { m_helperArrows.push_back(arrows); }
  void clearHelperArrows();
  // The record of that player; null for other entities or when none exists.
  HelperArrows *getHelperArrowsForPlayer(const ElementEntity *player) const;
  bool getHelperArrowLookPoint(const ElementEntity *player, Point2D &point) const override;

  // The player entities, player 1 first.
  int getPlayerEntityCount() const override { return (int)m_players.size(); }
  // A copy of that entry; empty for an index outside the list.
  boost::shared_ptr<ElementEntity> getPlayer(int index) const override;
  void addPlayer(const boost::shared_ptr<ElementEntity> &player) { m_players.push_back(player); }
  void clearPlayers() { m_players.clear(); }
  const Point2D &getPlayerVelocity(int index) const { return m_playerVelocities[index == 1 ? 1 : 0]; }
  // Gives each player entity the voice of its creature kind, chosen by its
  // definition name (the goo's for a name of no known kind).
  void assignPlayerSoundSets();

  // ---- What emitters and the failure tests read ----
  // The largest player area, from 0.0001, and the smallest, from 10000000;
  // empty entries are skipped.
  double getBiggestPlayerArea() const override;
  double getSmallestPlayerArea() const override;
  // The areas named scripted emitters will still produce; a name holds one
  // area, the later one.
  void addScriptedEntityEmitting(const std::string &name, double area) {
    m_scriptedEmitting[name] = area;
  }
  void removeScriptedEntityEmitting(const std::string &name) { m_scriptedEmitting.erase(name); }
  void clearScriptedEmitting() { m_scriptedEmitting.clear(); }
  // The smallest of them; the largest double when there are none.
  double getSmallestScriptedEmitting() const;

  // Index of the first can-get-stuck area that holds the point, -1 if none.
  int findCanGetStuckArea(const Point2D &point) const override;
  // That area's seconds; 0 for an index outside the list.
  double getCanGetStuckAreaValue(int index) const override;
  void addCanGetStuckArea(double left, double top, double right, double bottom, double seconds);

  // The two particle pools of 300 (the second takes additive particles), the
  // ground prints and the named tutorial arrows, all drawn by the level's
  // draw passes.
  ParticleEngine *getParticlePool() const override { return m_particlePool; }
  ParticleEngine *getSecondParticlePool() const override { return m_secondParticlePool; }
  GroundPrints *getGroundPrints() const { return m_groundPrints; }
  TutorialArrowMap &getTutorialArrows() { return m_tutorialArrows; }
  // The world's draw passes draw these through the play screen.
  void drawGroundPrints(const ViewTransform &view) override;
  void drawTutorialArrows(const ViewTransform &view) override;
  void drawParticlePools(const ViewTransform &view) override;
  // A print of the entity's bone from point to point2 (the entity's own
  // frame) on the current sub-level's snow.
  void addGroundPrint(const Point2D &point, const Point2D &point2, ElementEntity &entity) override;

  // ---- Player controls (GameWindowPlayerControls.cpp) ----
  // Gives each player's first controller, the player controller, its device
  // set: "all" for a lone player, the two options' kinds for two, and
  // "mouse", "arrows", "asdf" by index for more.
  void assignPlayerControls();
  double getMouseUseTime() const { return m_mouseUseTime; }
  double getKeyboardUseTime() const { return m_keyboardUseTime; }
  double getGamepadUseTime() const { return m_gamepadUseTime; }
  bool wasKeyboardUsed() const { return m_keyboardUsed; }
  bool wasGamepadUsed() const { return m_gamepadUsed; }

  // ---- Level scripts ----
  // The run's cheated flag, stored with the level results.
  void setCheated(bool value) { m_cheated = value; }
  // The runner of this screen's level scripts, bound to the runner's globals
  // while the screen lives; owned.
  ScriptCoroutines *getScriptRunner() const { return m_scriptCoroutines; }
  // Forgets the named entities and the scripts and messages of the level
  // before; the script variables stay.
  void clearLevelScripts();
  // Starts the multi-level's "_multilevelscript" and the first sub-level's
  // "_levelscript" coroutines; a name without such a function starts
  // nothing.
  void startLevelScripts(const std::string &multiLevelName, const std::string &firstLevelName);
  // The frame's script step: the suspended scripts, then the queued
  // messages.
  void updateLevelScripts();

  // ---- Script globals ----
  // The play screen's Lua globals, each bound to this screen and named
  // as its member without the "lua" (luaGetPlayerPos is getPlayerPos).
  // They read their arguments by position and raise no Lua errors: what
  // they need and is missing (a level, a camera, a player entry, a name
  // that is no text) gives the defaults and changes nothing. [player] is an
  // optional first number, rounded and clamped to the players.
  // Tip window (GameWindowScriptFunctionsTip.cpp)
  int luaClearTipVars(lua_State *state);
  int luaSetTipTitle(lua_State *state);
  int luaSetTipText(lua_State *state);
  int luaSetTipImage(lua_State *state);
  int luaTipAddEatEntity(lua_State *state);
  int luaTipAddDontEatEntity(lua_State *state);
  int luaActivateTipWindow(lua_State *state);
  int luaIsTipWindowVisible(lua_State *state);
  // Players (GameWindowScriptFunctionsPlayers.cpp)
  int luaGetNumPlayers(lua_State *state);
  int luaGet2PlayerControl(lua_State *state);
  int luaGetPlayerArea(lua_State *state);
  int luaGetBiggestGreyGooArea(lua_State *state);
  int luaGetPlayerAnimalName(lua_State *state);
  int luaGetPlayerCollideRadius(lua_State *state);
  int luaGetPlayerPos(lua_State *state);
  int luaGetPlayerVel(lua_State *state);
  int luaSetPlayerVel(lua_State *state);
  int luaGetAPlayerVelChangedBy(lua_State *state);
  int luaSetPlayerEntityGoThroughEdge(lua_State *state);
  int luaSetPlayerPaperclipBaseColour(lua_State *state);
  int luaSetPlayerTractorBeamColour(lua_State *state);
  int luaPlayerAddEntityReactionLargerSensorNoneEvenAgainstEat(lua_State *state);
  int luaSetOverridePlayerEating(lua_State *state);
  int luaSetAllowAirControl(lua_State *state);
  int luaPlayerEatenSound(lua_State *state);
  int luaPlayerDamageSound(lua_State *state);
  int luaPlayerVictorySound(lua_State *state);
  int luaPlayerYumYumSound(lua_State *state);
  // Music, sub-levels, specials and points (GameWindowScriptFunctionsLevel.cpp)
  int luaAddAllowedSong(lua_State *state);
  int luaSetRepeatSameSong(lua_State *state);
  int luaGetCurrentSongName(lua_State *state);
  int luaNextInMultiLevel(lua_State *state);
  int luaStartOnSubLevel(lua_State *state);
  int luaSetNextLevelTriggerArea(lua_State *state);
  int luaGetLevelBounds(lua_State *state);
  int luaIsUnderwaterLevel(lua_State *state);
  int luaIsLevelDeadly(lua_State *state);
  int luaIsLevelEffectDeadly(lua_State *state);
  int luaIsFirstWorldVersion(lua_State *state);
  int luaSetMoreVisibleHelperArrow(lua_State *state);
  int luaGetDefinedAreaPoint(lua_State *state);
  int luaCountNumEntity(lua_State *state);
  int luaAddCanGetStuckArea(lua_State *state);
  int luaAddScriptedEntityEmitting(lua_State *state);
  int luaRemoveScriptedEntityEmitting(lua_State *state);
  int luaSetFailedByScript(lua_State *state);
  int luaSetDontPlayVictoryExplosionsAndSound(lua_State *state);
  int luaAddSpecialEntityEaten(lua_State *state);
  int luaGetSpecialEntitiesEatenLevel(lua_State *state);
  int luaGetNumSpecialsInLevel(lua_State *state);
  int luaGetNumSpecialsMoreToBeatLevel(lua_State *state);
  int luaAddPoints(lua_State *state);
  int luaAddPointsForcePopup(lua_State *state);
  int luaAddPointsNoPopUp(lua_State *state);
  int luaRemovePoints(lua_State *state);
  int luaRemovePointsForcePopup(lua_State *state);
  int luaGetScore(lua_State *state);
  // Views, tutorial arrows, particle bursts and times (GameWindowScriptFunctionsViews.cpp)
  int luaGetViewExtents(lua_State *state);
  int luaGetViewExtentsAllCameras(lua_State *state);
  int luaGetViewBottomExtentAllCameras(lua_State *state);
  int luaCreateTutArrow(lua_State *state);
  int luaAddTutArrowPoint(lua_State *state);
  int luaRemoveTutArrow(lua_State *state);
  int luaCreateCornParticles(lua_State *state);
  int luaCreateHockeyGoalParticles(lua_State *state);
  int luaCreateSubExplodeParticles(lua_State *state);
  int luaCreateSubSmokeParticles(lua_State *state);
  int luaCreateTreeCutDownParticles(lua_State *state);
  int luaGetLevelTime(lua_State *state);
  int luaGetSubLevelTime(lua_State *state);
  int luaGetTimeSinceUsingKeyboard(lua_State *state);
  int luaGetTimeSinceUsingGamepad(lua_State *state);
  int luaGetLastLevelUsingMouseTime(lua_State *state);
  int luaGetLastLevelUsingKeyboardTime(lua_State *state);
  int luaGetLastLevelUsingGamepadTime(lua_State *state);

  // ---- Boost tip and failure tests (GameWindowBoostTip.cpp, GameWindowFailure.cpp) ----
  // Once every player has stopped steering for a while on a sub-level of
  // the two lists, the level script "boostTipLaterInGame" may show a hint.
  void updateBoostTip();
  // The current sub-level's name decides whether it may show the boost tip
  // once, or again and again; without a sub-level the flags stay.
  void findBoostTipOnceLevels();
  void findBoostTipAlwaysLevels();
  // True when the level is lost now; the failure window then has its text.
  bool checkFailure();
  // True when no player can ever grow again on this sub-level. It looks
  // once per ten seconds without a meal.
  bool isNothingSmallerLeft();

  // ---- Frame of play (GameWindowFrame.cpp) ----
  // While no other device was used early in the first run, mouse motion
  // that looks like touch input offers the tablet controls.
  void checkForTouchMouse();
  int getTouchSuspicion() const { return m_similarMouseMoves; }
  void setTouchSuspicion(int value) { m_similarMouseMoves = value; }
  // During a sub-level change the players' copies in the sub-level left
  // behind follow them; afterwards the carried parts are let go.
  void keepPreviousPlayersInStep();

  // ---- Level end (GameWindowLevelEnd.cpp) ----
  // A sub-level's area or specials trigger moves on or wins the level.
  void checkSubLevelTriggers();
  // The won and failed timers, the specials victory and the failure test.
  void updateLevelEndTimers();
  // Half a second after the end: the comic, credits, victory or failure
  // window.
  void runLevelEndActions();
  void playVictoryBurst();
  // Particles of the burst for an outline of that length, clamped to
  // 20..300 (15..200 in clay).
  static int burstParticleCount(double perimeter, bool clay, bool paperclip);
  // Drops the run's mid-level record for that difficulty and player count.
  void clearMidLevelSave(bool writeNow, int difficulty);
  void openVictoryWindow();
  void onTransitionFinished(bool endsVisible) override;
  double getWonTime() const { return m_timeSinceWon; }
  double getFailTime() const { return m_timeSinceFailed; }
  bool isComicPending() const { return m_comicAfterFade; }
  bool isCreditsPending() const { return m_creditsAfterFade; }
  bool isVictoryWindowPending() const { return m_victoryAfterFade; }
  // A level script ends the level as lost with that string key.
  void setFailedByScript(const std::string &key) {
    m_failedByScript = true;
    m_scriptFailText = key;
  }

  // ---- Two-player growth sharing (GameWindowGrowth.cpp) ----
  // The biggest living player grows to what one player would have reached.
  void updateSharedGrowth();
  // Every 5 s a smaller player that nothing is small enough for any more
  // is lifted to the smallest edible size.
  void rescueStuckPlayer();
  double getRescueTimer(int index) const { return m_catchUpTimers[index == 1 ? 1 : 0]; }

  // ---- Drawing (GameWindowDraw.cpp) ----
  // Each camera's view in the fifteen passes, then its overlays and the
  // HUD; two cameras split the window in halves with a divider between.
  void draw() override;
  // One pass of the current sub-level through the camera over the display
  // size in effect; a number outside 0..14 draws nothing.
  virtual void drawPass(Camera *camera, int pass);
  // During a sub-level change the renderer of the world type draws the
  // pass from both sub-levels; otherwise drawPass.
  void drawPassOrTransition(Camera *camera, int pass);
  void drawTransitionWorld0(double progress, Camera *camera, int pass);
  void drawTransitionWorld1(double progress, Camera *camera, int pass);
  void drawTransitionWorld2(double progress, Camera *camera, int pass);
  void drawTransitionWorld3(double progress, Camera *camera, int pass);
  void drawTransitionWorld4(double progress, Camera *camera, int pass);
  void drawTransitionWorld5(double progress, Camera *camera, int pass);
  void drawTransitionWorld6(double progress, Camera *camera, int pass);
  void drawTransitionDefault(double progress, Camera *camera, int pass);
  // The transition curves over the progress p: (p - 0.4) / 0.6, 1 - (p -
  // 0.6) / 0.4, each within 0..1; and 1 until 0.1, then down to 0 at 1.
  static double transitionFadeIn(double progress);
  static double transitionFadeOut(double progress);
  static double transitionEarlyFade(double progress);

protected:
  // What a view draws besides its passes, and the HUD. The index is the
  // view's (the player's) index; helper arrows take -1 for every player's.
  enum DrawStep {
    PARTICLE_POOLS,
    HELPER_ARROWS,
    DEVELOPER_OVERLAY,
    INJURY_OVERLAY,
    DEADLY_WARNING,
    POINTS_POPUPS,
    DELAYED_SHAPES,
    HUD
  };
  virtual void drawStep(DrawStep step, int index, const ViewTransform &view);
  // The injury rumble of gamepad pad.
  virtual void rumblePad(int pad, double strength, double seconds);
  // One pass of both sub-levels by that renderer.
  virtual void drawTransition(const TransitionRenderer &renderer, double progress, Camera *camera,
                              int pass);
  // The per-view sequence of camera index's view.
  void drawView(Camera &camera, int index, bool split);
  void drawDivider();

  // Members in the order of the play screen's description; the HUD widgets
  // are children of the root but deleted by the screen, once each.
  PGUI::Window *m_hudRoot = nullptr;                       // owned
  EatenDisplay *m_eatenDisplay = nullptr;                  // owned
  LevelStatus *m_levelStatus = nullptr;                    // owned
  TimerDisplay *m_timerDisplay = nullptr;                  // owned
  TipWindow *m_tipWindow = nullptr;                        // owned
  SwitchToTabletWindow *m_switchToTabletWindow = nullptr;  // owned
  PauseButton *m_pauseButton = nullptr;                    // owned
  ParticleEngine *m_particlePool = nullptr;                // owned
  ParticleEngine *m_secondParticlePool = nullptr;          // owned
  GroundPrints *m_groundPrints = nullptr;                  // owned
  TutorialArrowMap m_tutorialArrows;
  Comic *m_comic = nullptr;                                // owned
  ScriptCoroutines *m_scriptCoroutines = nullptr;          // owned
  DeadlyWarning m_deadlyWarnings[2] = {DeadlyWarning(*this), DeadlyWarning(*this)};
  bool m_comicAfterFade = false;
  bool m_creditsAfterFade = false;
  bool m_victoryAfterFade = false;
  std::vector<boost::shared_ptr<ElementEntity>> m_previousPlayers;
  std::vector<boost::shared_ptr<ElementEntity>> m_players;
  std::vector<boost::shared_ptr<ElementEntity>> m_carriedEntities;
  Point2D m_playerVelocities[2];
  std::vector<CanGetStuckArea> m_canGetStuckAreas;
  bool m_won = false;
  double m_timeSinceWon = 0.0;
  bool m_failed = false;
  double m_timeSinceFailed = 0.0;
  double m_playTime = 0.0;
  bool m_cheated = false;
  double m_pendingGrowth = 1.0;
  double m_timeSinceAte = 0.0;
  double m_nothingSmallerInterval = 10.0;
  double m_catchUpTimers[2] = {0.0, 0.0};
  double m_catchUpInterval = 5.0;
  bool m_failedByScript = false;
  std::string m_scriptFailText;
  bool m_allowAirControl = false;
  std::map<std::string, double> m_scriptedEmitting;
  bool m_paused = false;
  bool m_tipShown = false;
  Level *m_currentLevel = nullptr;
  MultiLevel *m_multiLevel = nullptr; // owned
  // The count of cameras in use is the list's size.
  std::vector<Camera *> m_cameras; // owned
  Camera m_transitionCamera;
  ViewParams m_transitionViewParams[2];
  int m_numPlayers = 1;
  int m_difficulty = 1;
  int m_world = -1;
  int m_worldType = -1;
  int m_playerKind = -1;
  bool m_timed = false;
  double m_timeLimit = 10.0;
  EatenCounts *m_eatenCounts = nullptr;   // owned
  PointsRecord *m_pointsRecord = nullptr; // owned
  int m_specialsEatenInLevel = 0;
  int m_specialsEatenInSubLevel = 0;
  double m_levelTime = 0.0;
  double m_subLevelTime = 0.0;
  double m_deadTime = 0.0;
  bool m_boostTipAlways = false;
  bool m_boostTipOnce = false;
  bool m_boostTipShown = false;
  double m_timeSinceBoostTip = 1000.0;
  double m_mouseUseTime = 0.0;
  double m_keyboardUseTime = 0.0;
  double m_gamepadUseTime = 0.0;
  double m_timeSinceKeyboard = 1000.0;
  double m_timeSinceGamepad = 1000.0;
  double m_lastLevelMouseUseTime = 0.0;
  double m_lastLevelKeyboardUseTime = 0.0;
  double m_lastLevelGamepadUseTime = 0.0;
  bool m_keyboardUsed = false;
  bool m_gamepadUsed = false;
  int m_similarMouseMoves = 0;
  Point2D m_lastMouseMove;
  bool m_playerEatingOverridden = false;
  bool m_noVictoryExplosions = false;
  std::vector<HelperArrows *> m_helperArrows; // owned

  // Beside the description: what the world's state and the drawing read.
  bool m_waterButNowInSpace = false;
  int m_specialLevelIndex = -1;
  LevelStatus *m_lentLevelStatus = nullptr;   // not owned
  TimerDisplay *m_lentTimerDisplay = nullptr; // not owned

private:
  // The [player] entry a global means, and its index; the entry may be empty.
  int scriptPlayerIndex(lua_State *state) const;
  boost::shared_ptr<ElementEntity> scriptPlayer(lua_State *state) const;
  // A particle burst of the scripts from the first pool.
  enum ScriptBurst { CORN_BURST, HOCKEY_GOAL_BURST, SUB_EXPLODE_BURST, SUB_SMOKE_BURST, TREE_CUT_DOWN_BURST };
  void scriptParticleBurst(ScriptBurst burst, const Point2D &at, double size);

  void createHud();
  void deleteHudWidget(PGUI::Window *widget);
  // Step 17 of the level start for player i; false when it was skipped.
  bool startPlayer(int index);
  void placeCamerasAtStart();
  // Step 5 of the sub-level change for player i.
  void carryPlayerOver(int index, bool moveToStart, const Point2D &startOffset, double ratio,
                       bool setDisplayArea, bool placeAt, const Point2D &position, Level *previous);
  void carryEntitiesOver(Level *previous, double minCarryArea, double ratio);
  // Freezes play behind a fade-out of the play screen.
  void freezeForLevelEnd(PGUI::Transition *fade);
  void resumeMidLevel();

  static GameWindow *s_instance;
};

// Multi-level names are plain: letters, digits and '_'; anything else could
// reach outside the levels folder once it becomes a path.
bool isBareLevelName(const std::string &name);
// Position of a sub-level name in the special sub-levels, -1 when absent.
int specialLevelIndex(const std::string &name);
// The number of sub-levels in the multi-level file of that bare name; 0
// for any other name or a file that does not load.
int countMultiLevelSubLevels(const std::string &name);
