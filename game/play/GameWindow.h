#pragma once

#include "maths/Point2D.h"
#include "play/CanGetStuckArea.h"
#include "play/DeadlyWarning.h"
#include "play/TutorialArrow.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

class Camera;
class ElementEntity;
class GroundPrints;
class HelperArrows;
class InjuryOverlay;
class Level;
class LevelStatus;
class MultiLevel;
class ParticleEngine;
class ScriptCoroutines;
class PointsRecord;
class TimerDisplay;
class TipWindow;

// The play screen. So far the state of the run that an interrupted
// multi-level records and the plain state the entities ask of it are here;
// the window, the frame of play and the HUD join it with the play screen.
class GameWindow {
public:
  GameWindow();
  virtual ~GameWindow();
  GameWindow(const GameWindow &) = delete;
  GameWindow &operator=(const GameWindow &) = delete;

  // The live play screen, or null when none exists: entities work without
  // one (in tests and previews) and then leave out its rules.
  static GameWindow *getInstance() { return s_instance; }

  // The multi-level being played; null between levels.
  MultiLevel *getMultiLevel() const { return m_multiLevel; }
  // The sub-level being played; null between levels.
  Level *getCurrentLevel() const { return m_currentLevel; }
  PointsRecord *getPointsRecord() const { return m_pointsRecord; }
  int getNumPlayers() const { return m_numPlayers; }
  // 0 very easy .. 4 very hard.
  int getDifficulty() const { return m_difficulty; }
  void setDifficulty(int difficulty) { m_difficulty = difficulty; }
  // 0, 1, 3, 9 or 12 by difficulty.
  double getDifficultyFactor() const;
  bool isVeryHard() const { return m_difficulty == 4; }
  // Seconds of game time since the level started.
  double getLevelTime() const { return m_levelTime; }
  // Seconds of unpaused play since the level started; it goes on after a
  // victory. The AI's waits are measured in it.
  double getPlayTime() const { return m_playTime; }
  bool getCheated() const { return m_cheated; }
  // The level is won, or lost; set by the level-end tests.
  bool isWon() const { return m_won; }
  bool isFailed() const { return m_failed; }
  void setWon(bool value) { m_won = value; }
  void setFailed(bool value) { m_failed = value; }

  // The players' tracked growth total.
  void setPendingGrowth(double area) { m_pendingGrowth = area; }
  void addPendingGrowth(double amount) { m_pendingGrowth += amount; }
  double getPendingGrowth() const { return m_pendingGrowth; }
  // A hit shrinks the tracked total by the attacker's share of it.
  void applyPendingGrowth(const ElementEntity &attacker);

  // ---- What entities hand over when they eat, hurt and die ----
  // The current sub-level's growth rate; 1 between levels.
  double getGrowthRate() const;
  // The rate a player's meals grow it by; plainRate gets the level's own.
  double getGrowthRateForPlayers(double area, double &plainRate) const;
  // Index in the player list; -1 for any other entity.
  int getPlayerIndex(const ElementEntity *entity) const;
  // The nearest living player's position, else (0, 0).
  Point2D getNearestPlayerPos(const Point2D &point) const;
  // Scripts may take eating away from the players for a while.
  virtual bool isPlayerEatingOverridden() const { return m_playerEatingOverridden; }
  void setPlayerEatingOverridden(bool value) { m_playerEatingOverridden = value; }
  // A water level whose story has moved into space makes no splashes.
  virtual bool isWaterButNowInSpace() const { return m_waterButNowInSpace; }
  void setWaterButNowInSpace(bool value) { m_waterButNowInSpace = value; }
  // Script and contact points: the amount rounded, then added (every
  // camera's view pulses) or taken from the eating balance and removed.
  // Meals and damage go to the points record with the current sub-level and
  // that player. The eaten display joins with the HUD.
  virtual void addPoints(int points, const Point2D &position, bool forced);
  virtual void removePoints(int points, const Point2D &position, bool forced);
  virtual void addPointsForEating(int playerIndex, ElementEntity *eaten, double amount);
  virtual void deductDamagePoints(int playerIndex, ElementEntity *attacker);
  // Flashes the overlay of the player's camera; other entities are ignored.
  virtual void flashPlayerInjury(double strength, ElementEntity *player);
  virtual void recordEaten(int playerIndex, ElementEntity *eaten);
  // One more special entity eaten in the level and in the sub-level.
  virtual void addSpecialEaten();
  int getSpecialEaten() const { return m_specialEaten; }
  int getSubLevelSpecialEaten() const { return m_subLevelSpecialEaten; }
  // One camera per player view: 1, or 2 in split screen (none between
  // levels). Owned; the level start makes them.
  int getCameraCount() const { return (int)m_cameras.size(); }
  // The first camera for an index out of range; null when there is none.
  Camera *getCamera(int index) const;
  // Null unless the entity is a player; else its camera's overlay (the
  // first camera's when its index has no camera).
  InjuryOverlay *getInjuryOverlayForPlayer(const ElementEntity *player) const;
  // That player's warning; the first for an index out of range.
  DeadlyWarning *getDeadlyWarning(int index);

  // ---- Head-up display ----
  // The HUD widgets; the HUD root window owns them, so these are null until
  // a HUD is built.
  LevelStatus *getLevelStatus() const { return m_levelStatus; }
  TimerDisplay *getTimerDisplay() const { return m_timerDisplay; }
  void setHudWidgets(LevelStatus *status, TimerDisplay *timer);
  // One record per player, in player order; owned.
  int getHelperArrowsCount() const { return (int)m_helperArrows.size(); }
  HelperArrows *getHelperArrows(int index) const;
  void addHelperArrows(HelperArrows *arrows) { m_helperArrows.push_back(arrows); }
  void clearHelperArrows();
  // The record of that player; null for other entities or when none exists.
  HelperArrows *getHelperArrowsForPlayer(const ElementEntity *player) const;

  // The player entities, player 1 first.
  int getPlayerEntityCount() const { return (int)m_players.size(); }
  // A copy of that entry; empty for an index outside the list.
  boost::shared_ptr<ElementEntity> getPlayer(int index) const;
  void addPlayer(const boost::shared_ptr<ElementEntity> &player) { m_players.push_back(player); }
  void clearPlayers() { m_players.clear(); }
  // Gives each player entity the voice of its creature kind, chosen by its
  // definition name (the goo's for a name of no known kind).
  void assignPlayerSoundSets();

  // ---- What emitters and the failure tests read ----
  // The largest player area, from 0.0001, and the smallest, from 10000000;
  // empty entries are skipped.
  double getBiggestPlayerArea() const;
  double getSmallestPlayerArea() const;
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
  int findCanGetStuckArea(const Point2D &point) const;
  // That area's seconds; 0 for an index outside the list.
  double getCanGetStuckAreaValue(int index) const;
  void addCanGetStuckArea(double left, double top, double right, double bottom, double seconds);

  // The two particle pools of 300 (the second takes additive particles), the
  // ground prints and the named tutorial arrows, all drawn by the level's
  // draw passes.
  virtual ParticleEngine *getParticlePool() const { return m_particlePool; }
  virtual ParticleEngine *getSecondParticlePool() const { return m_secondParticlePool; }
  GroundPrints *getGroundPrints() const { return m_groundPrints; }
  TutorialArrowMap &getTutorialArrows() { return m_tutorialArrows; }
  // A print of the entity's bone from point to point2 (the entity's own
  // frame) on the current sub-level's snow.
  void addGroundPrint(const Point2D &point, const Point2D &point2, ElementEntity &entity);

  // ---- Player controls (GameWindowPlayerControls.cpp) ----
  // Gives each player's first controller, the player controller, its device
  // set: "all" for a lone player, the two options' kinds for two, and
  // "mouse", "arrows", "asdf" by index for more.
  void assignPlayerControls();
  // Scripts may let the players steer in the air above the water.
  bool isAirControlAllowed() const { return m_allowAirControl; }
  void setAllowAirControl(bool value) { m_allowAirControl = value; }
  // The player controllers report the device that steered this update; the
  // use times grow by the simulation step.
  void noteMouseUsed();
  void noteKeyboardUsed();
  void noteGamepadUsed();
  double getMouseUseTime() const { return m_mouseUseTime; }
  double getKeyboardUseTime() const { return m_keyboardUseTime; }
  double getGamepadUseTime() const { return m_gamepadUseTime; }
  double getTimeSinceKeyboard() const { return m_timeSinceKeyboard; }
  double getTimeSinceGamepad() const { return m_timeSinceGamepad; }
  bool wasKeyboardUsed() const { return m_keyboardUsed; }
  bool wasGamepadUsed() const { return m_gamepadUsed; }
  // The HUD pause button is shown and held; touch steering ignores such a
  // press. The button joins with the HUD.
  virtual bool isPauseButtonHeld() const { return false; }

  // ---- Level scripts ----
  // The run's cheated flag, stored with the level results.
  void setCheated(bool value) { m_cheated = value; }
  // The runner of this screen's level scripts, bound to the runner's globals
  // while the screen lives; owned.
  ScriptCoroutines *getScriptRunner() const { return m_scriptRunner; }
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

  // ---- Boost tip and failure tests (GameWindowBoostTip.cpp, GameWindowFailure.cpp) ----
  // Play is paused; the HUD stands still.
  bool isPaused() const { return m_paused; }
  // Seconds of the current sub-level; they stop once the level is won.
  double getSubLevelTime() const { return m_subLevelTime; }
  // The level tip window; null until the HUD is built.
  TipWindow *getTipWindow() const { return m_tipWindow; }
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

protected:
  ScriptCoroutines *m_scriptRunner; // owned
  bool m_cheated = false;
  MultiLevel *m_multiLevel = nullptr; // owned
  Level *m_currentLevel = nullptr;
  int m_numPlayers = 1;
  int m_difficulty = 1;
  PointsRecord *m_pointsRecord; // owned
  double m_levelTime = 0.0;
  double m_playTime = 0.0;
  double m_pendingGrowth = 0.0;
  std::vector<boost::shared_ptr<ElementEntity>> m_players;
  std::vector<CanGetStuckArea> m_canGetStuckAreas;
  ParticleEngine *m_particlePool;       // owned
  ParticleEngine *m_secondParticlePool; // owned
  GroundPrints *m_groundPrints;         // owned
  TutorialArrowMap m_tutorialArrows;
  bool m_playerEatingOverridden = false;
  bool m_waterButNowInSpace = false;
  int m_specialEaten = 0;
  int m_subLevelSpecialEaten = 0;
  std::vector<Camera *> m_cameras; // owned
  DeadlyWarning m_deadlyWarnings[2] = {DeadlyWarning(*this), DeadlyWarning(*this)};
  bool m_won = false;
  bool m_failed = false;
  LevelStatus *m_levelStatus = nullptr;   // not owned
  TimerDisplay *m_timerDisplay = nullptr; // not owned
  std::vector<HelperArrows *> m_helperArrows; // owned
  std::map<std::string, double> m_scriptedEmitting;

  // Boost tip and failure tests.
  bool m_paused = false;
  TipWindow *m_tipWindow = nullptr; // owned by the HUD set-up
  bool m_boostTipAlways = false;
  bool m_boostTipOnce = false;
  bool m_boostTipShown = false;
  double m_timeSinceBoostTip = 1000.0;
  double m_subLevelTime = 0.0;
  double m_deadTime = 0.0;
  double m_timeSinceAte = 0.0;
  double m_nothingSmallerInterval = 10.0;
  bool m_failedByScript = false;
  std::string m_scriptFailText;

  bool m_allowAirControl = false;
  double m_mouseUseTime = 0.0;
  double m_keyboardUseTime = 0.0;
  double m_gamepadUseTime = 0.0;
  double m_timeSinceKeyboard = 1000.0;
  double m_timeSinceGamepad = 1000.0;
  bool m_keyboardUsed = false;
  bool m_gamepadUsed = false;

private:
  static GameWindow *s_instance;
};
