#include "play/GameWindow.h"

#include <cmath>
#include <limits>

#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "core/script/ScriptableEntities.h"
#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "play/Camera.h"
#include "play/Difficulty.h"
#include "play/HelperArrows.h"
#include "play/InjuryOverlay.h"
#include "play/PointsRecord.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

GameWindow *GameWindow::s_instance = nullptr;

namespace {

const int PARTICLE_POOL_SIZE = 300;
const int GROUND_PRINT_COUNT = 200;

} // namespace

GameWindow::GameWindow()
    : m_scriptRunner(new ScriptCoroutines()), m_pointsRecord(new PointsRecord()),
      m_particlePool(new ParticleEngine(PARTICLE_POOL_SIZE)),
      m_secondParticlePool(new ParticleEngine(PARTICLE_POOL_SIZE)),
      m_groundPrints(new GroundPrints(this, GROUND_PRINT_COUNT)) {
  s_instance = this;
  // Makes the script host on the first screen.
  ScriptManager::getInstance()->registerGameWindowScriptFunctions(m_scriptRunner);
}

GameWindow::~GameWindow() {
  // Only the live screen clears the pointer; an older one going later must
  // not hide the screen that replaced it.
  const bool live = s_instance == this;
  if (live)
    s_instance = nullptr;
  if (ScriptManager::exists()) {
    m_scriptRunner->clear();
    // The runner's globals would outlive it; scripts then find no runner.
    if (live)
      ScriptManager::getInstance()->registerGameWindowScriptFunctions(nullptr);
  }
  delete m_scriptRunner;
  for (Camera *camera : m_cameras)
    delete camera;
  clearHelperArrows();
  delete m_multiLevel;
  delete m_pointsRecord;
  clearTutorialArrows(m_tutorialArrows);
  delete m_groundPrints;
  delete m_secondParticlePool;
  delete m_particlePool;
}

void GameWindow::addGroundPrint(const Point2D &point, const Point2D &point2, ElementEntity &entity) {
  if (m_groundPrints)
    m_groundPrints->addPrint(point, point2, &entity, m_currentLevel);
}

double GameWindow::getDifficultyFactor() const { return difficultyFactor(m_difficulty); }

boost::shared_ptr<ElementEntity> GameWindow::getPlayer(int index) const {
  if (index < 0 || index >= (int)m_players.size())
    return boost::shared_ptr<ElementEntity>();
  return m_players[(size_t)index];
}

double GameWindow::getBiggestPlayerArea() const {
  double biggest = 0.0001;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getArea() > biggest)
      biggest = player->getArea();
  return biggest;
}

double GameWindow::getSmallestPlayerArea() const {
  double smallest = 10000000.0;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getArea() < smallest)
      smallest = player->getArea();
  return smallest;
}

double GameWindow::getSmallestScriptedEmitting() const {
  double smallest = std::numeric_limits<double>::max();
  for (const auto &entry : m_scriptedEmitting)
    if (entry.second < smallest)
      smallest = entry.second;
  return smallest;
}

int GameWindow::findCanGetStuckArea(const Point2D &point) const {
  for (size_t i = 0; i < m_canGetStuckAreas.size(); ++i)
    if (m_canGetStuckAreas[i].contains(point))
      return (int)i;
  return -1;
}

double GameWindow::getCanGetStuckAreaValue(int index) const {
  if (index < 0 || index >= (int)m_canGetStuckAreas.size())
    return 0.0;
  return m_canGetStuckAreas[(size_t)index].seconds;
}

void GameWindow::addCanGetStuckArea(double left, double top, double right, double bottom, double seconds) {
  CanGetStuckArea area;
  area.left = left;
  area.top = top;
  area.right = right;
  area.bottom = bottom;
  area.seconds = seconds;
  m_canGetStuckAreas.push_back(area);
}

void GameWindow::applyPendingGrowth(const ElementEntity &attacker) {
  m_pendingGrowth -= attacker.growTowardsCurve(m_pendingGrowth);
}

double GameWindow::getGrowthRate() const {
  return m_currentLevel ? m_currentLevel->getGrowthRate() : 1.0;
}

// Two players share their growth with the balancing of the two-player rules;
// until those join, both grow at the level's rate.
double GameWindow::getGrowthRateForPlayers(double, double &plainRate) const {
  plainRate = getGrowthRate();
  return plainRate;
}

int GameWindow::getPlayerIndex(const ElementEntity *entity) const {
  if (!entity)
    return -1;
  for (size_t i = 0; i < m_players.size(); ++i)
    if (m_players[i].get() == entity)
      return (int)i;
  return -1;
}

Point2D GameWindow::getNearestPlayerPos(const Point2D &point) const {
  Point2D best;
  double bestDistance = -1.0;
  for (const boost::shared_ptr<ElementEntity> &player : m_players) {
    if (!player || player->isOutOfPlay())
      continue;
    const Point2D p = player->getPosition();
    const double d = std::hypot(p.x - point.x, p.y - point.y);
    if (bestDistance < 0.0 || d < bestDistance) {
      bestDistance = d;
      best = player->getPosition();
    }
  }
  return best;
}

void GameWindow::addPoints(int points, const Point2D &position, bool forced) {
  const int amount = PointsRecord::roundAmount(points);
  m_pointsRecord->add(amount, amount, position, forced);
  for (Camera *camera : m_cameras)
    camera->getInjuryOverlay()->addGainPulse(amount);
}

void GameWindow::removePoints(int points, const Point2D &position, bool forced) {
  const int amount = PointsRecord::roundAmount(points);
  m_pointsRecord->subtractFromEatingBalance(amount);
  m_pointsRecord->remove(amount, amount, position, forced, false, nullptr);
}

void GameWindow::addPointsForEating(int playerIndex, ElementEntity *eaten, double amount) {
  if (!eaten)
    return;
  boost::shared_ptr<ElementEntity> meal = eaten->getSelf();
  // An entity never put into a world has no shared owner; lend it one that
  // owns nothing.
  if (!meal)
    meal = boost::shared_ptr<ElementEntity>(boost::shared_ptr<ElementEntity>(), eaten);
  m_pointsRecord->addForEating(m_currentLevel, getPlayer(playerIndex), meal, amount);
}

void GameWindow::deductDamagePoints(int playerIndex, ElementEntity *attacker) {
  m_pointsRecord->deductDamage(m_currentLevel, getPlayer(playerIndex), attacker);
}

void GameWindow::flashPlayerInjury(double strength, ElementEntity *player) {
  if (InjuryOverlay *overlay = getInjuryOverlayForPlayer(player))
    overlay->flash(strength);
}

Camera *GameWindow::getCamera(int index) const {
  if (m_cameras.empty())
    return nullptr;
  if (index < 0 || index >= (int)m_cameras.size())
    index = 0;
  return m_cameras[index];
}

InjuryOverlay *GameWindow::getInjuryOverlayForPlayer(const ElementEntity *player) const {
  if (!player)
    return nullptr;
  const int index = getPlayerIndex(player);
  if (index < 0)
    return nullptr;
  Camera *camera = getCamera(index);
  return camera ? camera->getInjuryOverlay() : nullptr;
}

void GameWindow::recordEaten(int, ElementEntity *) {}

void GameWindow::addSpecialEaten() {
  ++m_specialEaten;
  ++m_subLevelSpecialEaten;
}

DeadlyWarning *GameWindow::getDeadlyWarning(int index) {
  return &m_deadlyWarnings[index == 1 ? 1 : 0];
}

void GameWindow::setHudWidgets(LevelStatus *status, TimerDisplay *timer) {
  m_levelStatus = status;
  m_timerDisplay = timer;
}

HelperArrows *GameWindow::getHelperArrows(int index) const {
  if (index < 0 || index >= (int)m_helperArrows.size())
    return nullptr;
  return m_helperArrows[(size_t)index];
}

void GameWindow::clearHelperArrows() {
  for (HelperArrows *arrows : m_helperArrows)
    delete arrows;
  m_helperArrows.clear();
}

HelperArrows *GameWindow::getHelperArrowsForPlayer(const ElementEntity *player) const {
  return getHelperArrows(getPlayerIndex(player));
}

void GameWindow::clearLevelScripts() {
  ScriptableEntities::getInstance()->clear();
  m_scriptRunner->clear();
}

void GameWindow::startLevelScripts(const std::string &multiLevelName, const std::string &firstLevelName) {
  m_scriptRunner->start(multiLevelName + "_multilevelscript");
  m_scriptRunner->start(firstLevelName + "_levelscript");
}

void GameWindow::updateLevelScripts() {
  m_scriptRunner->resumeAll();
  m_scriptRunner->runMessages();
}
