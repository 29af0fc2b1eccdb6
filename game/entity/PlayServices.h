#pragma once

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class Camera;
class ElementEntity;
class Level;
class MultiLevel;
class ParticleEngine;

// What entities ask of the play screen: its players and cameras, the points
// and eaten records, the growth rules, the particle pools, the helper arrows
// and the deadly warnings. The play screen implements it and installs itself
// while it is the live screen; entities work without one (in tests and
// previews) and then leave out its rules.
class PlayServices {
public:
  virtual ~PlayServices() {}

  // Null while no play screen is live. Not owned.
  static PlayServices *get();
  static void install(PlayServices *services);
  // Clears it only when it is the installed one.
  static void remove(PlayServices *services);

  // ---- Players and cameras ----
  virtual int getPlayerEntityCount() const = 0;
  virtual boost::shared_ptr<ElementEntity> getPlayer(int index) const = 0;
  // -1 for an entity that is no player.
  virtual int getPlayerIndex(const ElementEntity *entity) const = 0;
  virtual Point2D getNearestPlayerPos(const Point2D &point) const = 0;
  virtual double getSmallestPlayerArea() const = 0;
  virtual double getBiggestPlayerArea() const = 0;
  virtual int getCameraCount() const = 0;
  virtual Camera *getCamera(int index) const = 0;
  virtual double getZoomFactor(int subLevelIndex) const = 0;
  virtual MultiLevel *getMultiLevel() const = 0;
  virtual Level *getCurrentLevel() const = 0;

  // ---- The run ----
  virtual bool isWaterButNowInSpace() const = 0;
  virtual bool isPlayerEatingOverridden() const = 0;
  virtual bool isPauseButtonHeld() const = 0;
  virtual bool isAirControlAllowed() const = 0;
  virtual bool isVeryHard() const = 0;
  virtual double getDifficultyFactor() const = 0;
  virtual double getSubLevelTime() const = 0;
  virtual double getPlayTime() const = 0;
  virtual void noteMouseUsed() = 0;
  virtual void noteKeyboardUsed() = 0;
  virtual void noteGamepadUsed() = 0;

  // ---- Points and eaten records ----
  virtual void addPoints(int points, const Point2D &position, bool forced) = 0;
  virtual void removePoints(int points, const Point2D &position, bool forced) = 0;
  virtual void addPointsForEating(int playerIndex, ElementEntity *eaten, double amount) = 0;
  virtual void deductDamagePoints(int playerIndex, ElementEntity *attacker) = 0;
  virtual void recordEaten(int playerIndex, ElementEntity *eaten) = 0;
  virtual void addSpecialEaten() = 0;
  virtual void flashPlayerInjury(double strength, ElementEntity *player) = 0;

  // ---- Growth ----
  virtual double getGrowthRate() const = 0;
  virtual double getGrowthRateForPlayers(double area, double &plainRate) const = 0;
  virtual void setPendingGrowth(double area) = 0;
  virtual void addPendingGrowth(double amount) = 0;
  virtual double applyPendingGrowth(const ElementEntity &attacker) = 0;
  // The level's areas where a stuck mass counts: the area at the point, -1
  // for none, and the time an entity must spend in it.
  virtual int findCanGetStuckArea(const Point2D &point) const = 0;
  virtual double getCanGetStuckAreaValue(int index) const = 0;

  // ---- Effects ----
  virtual ParticleEngine *getParticlePool() const = 0;
  virtual ParticleEngine *getSecondParticlePool() const = 0;
  virtual void addGroundPrint(const Point2D &point, const Point2D &point2, ElementEntity &entity) = 0;
  // The point the player's helper arrow looks at; false when it has none.
  virtual bool getHelperArrowLookPoint(const ElementEntity *player, Point2D &point) const = 0;
  // Tells the camera's deadly warning about an entity that can eat its player.
  virtual void noteDeadlyEntity(ElementEntity &entity, int cameraIndex) = 0;

private:
  static PlayServices *s_services;
};
