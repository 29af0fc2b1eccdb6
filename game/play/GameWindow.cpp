/*
 * The play screen: it owns the HUD, cameras, particle pools, comic, script coroutines, eaten
 * counts and points record, and answers questions about the players for other code. The
 * constructor publishes the screen first and then builds its parts; the destructor unwinds them
 * and clears the shared instance pointer only if it still points here. Meals pass through
 * recordEaten to the display and the counts, while points go separately to the points record.
 * Player indices also choose cameras and helper arrows, but the two lookups treat a bad index
 * differently.
 */
#include "play/GameWindow.h"

#include <cmath>
#include <limits>

#include "core/Options.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "core/Difficulty.h"
#include "play/EatenCounts.h"
#include "play/EatenDisplay.h"
#include "play/HelperArrows.h"
#include "world/InjuryOverlay.h"
#include "play/LevelStatus.h"
#include "play/PointsRecord.h"
#include "play/TimerDisplay.h"
#include "play/Comic.h"
#include "play/PauseButton.h"
#include "play/TipWindow.h"
#include "play/SwitchToTabletWindow.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

GameWindow *GameWindow::s_instance = nullptr;

namespace {

const int PARTICLE_POOL_SIZE = 300;
const int GROUND_PRINT_COUNT = 200;

} // namespace

// Grows one side of the design canvas to match the display's shape and never shrinks either. For a
// 1000 by 750 design, a 1600 by 900 display gives 1333 by 750, and a square display gives 1000 by
// 1000. A size of zero or less leaves the design canvas as it is, which also avoids dividing by
// zero.
void GameWindow::hudCanvasSize(int width, int height, int &canvasWidth, int &canvasHeight) {
  canvasWidth = Options::getDesignWidth();
  canvasHeight = Options::getDesignHeight();
  if (width <= 0 || height <= 0)
    return;
  const double design = (double)canvasWidth / (double)canvasHeight;
  const double display = (double)width / (double)height;
  if (design > display)
    canvasHeight = (int)std::floor((double)height * canvasWidth / width + 0.5);
  else if (design < display)
    canvasWidth = (int)std::floor((double)width * canvasHeight / height + 0.5);
}

// The instance pointer and the three installs come first, so parts built below can already find
// the screen. The coroutines and the comic must exist before their script functions are
// registered, since those calls take the pointers.
GameWindow::GameWindow() {
  s_instance = this;
  PlayersInPlay::install(this);
  PlayScreenDraws::install(this);
  PlayServices::install(this);
  setName("gamewindow");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setOffsetRelativeFlags(true, true);
  setSizeRelativeFlags(true, true);
  setRelativeSize(1.0, 1.0);

  createHud();

  m_particlePool = new ParticleEngine(PARTICLE_POOL_SIZE);
  m_secondParticlePool = new ParticleEngine(PARTICLE_POOL_SIZE);
  m_groundPrints = new GroundPrints(this, GROUND_PRINT_COUNT);
  m_comic = new Comic(this);
  m_scriptCoroutines = new ScriptCoroutines();
  // Makes the script host on the first screen.
  ScriptManager *scripts = ScriptManager::getInstance();
  scripts->registerGameWindowScriptFunctions(m_scriptCoroutines);

  m_eatenCounts = new EatenCounts();
  m_pointsRecord = new PointsRecord();

  scripts->registerGameWindowFunctions(this);
  scripts->registerComicFunctions(m_comic);
}

void GameWindow::createHud() {
  // The HUD keeps the design canvas's height or width and grows along the
  // display's longer side, so nothing of it is cut off or stretched.
  int displayWidth = 0, displayHeight = 0;
  // Without settings both sizes stay zero, and the HUD falls back to the plain design canvas.
  if (const PGUI::SettingsAccess *settings = PGUI::getSettings()) {
    displayWidth = settings->getWidth();
    displayHeight = settings->getHeight();
  }
  int canvasWidth = 0, canvasHeight = 0;
  hudCanvasSize(displayWidth, displayHeight, canvasWidth, canvasHeight);

  m_hudRoot = new PGUI::Window();
  m_hudRoot->setAlwaysActive(true);
  // The root makes the scaler that the widgets below take in their constructors, so this must come
  // before any of them is created.
  m_hudRoot->createCanvasScaler(canvasWidth, canvasHeight);
  m_hudRoot->setPixelWidth(canvasWidth);
  m_hudRoot->setPixelHeight(canvasHeight);
  m_hudRoot->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  addChild(m_hudRoot);

  PGUI::CanvasScaler *scaler = m_hudRoot->getCanvasScaler();
  m_eatenDisplay = new EatenDisplay(this, scaler);
  m_hudRoot->addChild(m_eatenDisplay);
  m_levelStatus = new LevelStatus(scaler);
  m_hudRoot->addChild(m_levelStatus);
  m_timerDisplay = new TimerDisplay(scaler);
  m_hudRoot->addChild(m_timerDisplay);
  m_tipWindow = new TipWindow(scaler);
  m_tipWindow->setVisible(false);
  m_tipWindow->setAlwaysOnTop(true);
  m_hudRoot->addChild(m_tipWindow);
  m_switchToTabletWindow = new SwitchToTabletWindow(scaler);
  m_switchToTabletWindow->setVisible(false);
  m_switchToTabletWindow->setAlwaysOnTop(true);
  m_hudRoot->addChild(m_switchToTabletWindow);
  m_pauseButton = new PauseButton(scaler);
  m_pauseButton->setNavigable(false);
  m_pauseButton->setVisible(false);
  m_pauseButton->setListener(this);
  m_hudRoot->addChild(m_pauseButton);
}

// The root only lists its children; a widget leaves it before it goes, so
// that neither the root nor a later walk of it meets a deleted window.
void GameWindow::deleteHudWidget(PGUI::Window *widget) {
  if (!widget)
    return;
  if (PGUI::Window *parent = widget->getParent())
    parent->removeChild(widget);
  delete widget;
}

GameWindow::~GameWindow() {
  // Only the live screen clears the pointer; an older one going later must
  // not hide the screen that replaced it.
  const bool live = s_instance == this;
  teardownLevel();

  // The widgets go before the root, because deleteHudWidget asks each one for its parent and they
  // were built with the root's scaler.
  deleteHudWidget(m_eatenDisplay);
  m_eatenDisplay = nullptr;
  deleteHudWidget(m_levelStatus);
  m_levelStatus = nullptr;
  deleteHudWidget(m_timerDisplay);
  m_timerDisplay = nullptr;
  deleteHudWidget(m_tipWindow);
  m_tipWindow = nullptr;
  deleteHudWidget(m_switchToTabletWindow);
  m_switchToTabletWindow = nullptr;
  deleteHudWidget(m_pauseButton);
  m_pauseButton = nullptr;

  delete m_particlePool;
  m_particlePool = nullptr;
  delete m_secondParticlePool;
  m_secondParticlePool = nullptr;
  delete m_groundPrints;
  m_groundPrints = nullptr;
  clearTutorialArrows(m_tutorialArrows);
  delete m_comic;
  m_comic = nullptr;
  // The check matters because getInstance would make a script host merely to clean it up. Clearing
  // the coroutines is done for any screen, but the registrations are withdrawn only by the live
  // one, as a newer screen has put its own in their place.
  if (ScriptManager::exists()) {
    m_scriptCoroutines->clear();
    // The runner's globals would outlive it; scripts then find no runner.
    if (live) {
      ScriptManager::getInstance()->registerGameWindowScriptFunctions(nullptr);
      ScriptManager::getInstance()->registerGameWindowFunctions(nullptr);
      ScriptManager::getInstance()->registerComicFunctions(nullptr);
    }
  }
  delete m_scriptCoroutines;
  m_scriptCoroutines = nullptr;

  stopLoopSounds();
  if (m_multiLevel)
    m_multiLevel->clear();
  delete m_multiLevel;
  m_multiLevel = nullptr;
  // Only forgotten, not deleted: the levels are dealt with through m_multiLevel above.
  m_currentLevel = nullptr;
  delete m_eatenCounts;
  m_eatenCounts = nullptr;
  delete m_pointsRecord;
  m_pointsRecord = nullptr;
  deleteHudWidget(m_hudRoot);
  m_hudRoot = nullptr;

  // The window tree keeps no owner of its screens: leaving the parent here
  // keeps the root from walking a deleted screen.
  if (PGUI::Window *parent = getParent())
    parent->removeChild(this);
  if (live)
    s_instance = nullptr;
  PlayersInPlay::remove(this);
  PlayScreenDraws::remove(this);
  PlayServices::remove(this);
}

// Empties the per-level lists. Cameras and helper arrows are owned and deleted here, while players
// are shared and only released. Indices and raw pointers taken from these lists are no longer
// valid afterwards.
void GameWindow::teardownLevel() {
  for (Camera *camera : m_cameras)
    delete camera;
  m_cameras.clear();
  m_previousPlayers.clear();
  m_players.clear();
  clearHelperArrows();
  m_canGetStuckAreas.clear();
}

void GameWindow::addGroundPrint(const Point2D &point, const Point2D &point2, ElementEntity &entity) {
  if (m_groundPrints)
    m_groundPrints->addPrint(point, point2, &entity, m_currentLevel);
}

double GameWindow::getDifficultyFactor() const { return difficultyFactor(m_difficulty); }

std::string GameWindow::getMultiLevelName() const {
  return m_multiLevel ? m_multiLevel->getName() : std::string();
}

// True only in the level named here and only while the options say the credits have not been
// played; without options the answer is false.
bool GameWindow::creditsFollowLevel() const {
  const Options *options = Options::peekInstance();
  return options && !options->getPlayedCredits() && getMultiLevelName() == "co_goo1";
}

boost::shared_ptr<ElementEntity> GameWindow::getPlayer(int index) const {
  if (index < 0 || index >= (int)m_players.size())
    return boost::shared_ptr<ElementEntity>();
  return m_players[(size_t)index];
}

double GameWindow::getBiggestPlayerArea() const {
  // The starting value is also the result when there are no players, so the area returned is never
  // zero.
  double biggest = 0.0001;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getArea() > biggest)
      biggest = player->getArea();
  return biggest;
}

double GameWindow::getSmallestPlayerArea() const {
  // A large starting value lets the first ordinary player replace it; with no players it is
  // returned as it stands.
  double smallest = 10000000.0;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getArea() < smallest)
      smallest = player->getArea();
  return smallest;
}

double GameWindow::getSmallestScriptedEmitting() const {
  // With no entries the result is the largest double, which leaves a caller's minimum unchanged.
  double smallest = std::numeric_limits<double>::max();
  for (const auto &entry : m_scriptedEmitting)
    if (entry.second < smallest)
      smallest = entry.second;
  return smallest;
}

// Where areas overlap, the one added first wins. The index is meant for getCanGetStuckAreaValue,
// which answers 0.0 for the -1 returned when no area holds the point.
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

// What the curve takes is removed from the shared pending amount, so growth is not handed out
// twice: with 10 pending and 3 taken, 7 remain for the next call.
double GameWindow::applyPendingGrowth(const ElementEntity &attacker) {
  const double taken = attacker.growTowardsCurve(m_pendingGrowth);
  m_pendingGrowth -= taken;
  return taken;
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

// Compares addresses, so a copy of a player is not found. The -1 for a stranger or null means
// different things to the callers: getCamera turns it into the first camera, getHelperArrows into
// null.
int GameWindow::getPlayerIndex(const ElementEntity *entity) const {
  if (!entity)
    return -1;
  for (size_t i = 0; i < m_players.size(); ++i)
    if (m_players[i].get() == entity)
      return (int)i;
  return -1;
}

// Looks for the nearest living player, then for the nearest camera if no player is left, and
// returns a default point if there are no cameras either. A negative best distance marks that
// nothing has been found yet, so a distance of exactly zero still counts as a find.
Point2D GameWindow::getNearestPlayerPos(const Point2D &point) const {
  Point2D best;
  double bestDistance = -1.0;
  for (const boost::shared_ptr<ElementEntity> &player : m_players) {
    if (!player || HelperArrows::isDead(*player))
      continue;
    const Point2D p = player->getPosition();
    const double d = std::hypot(p.x - point.x, p.y - point.y);
    if (bestDistance < 0.0 || d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  if (bestDistance >= 0.0)
    return best;
  for (const Camera *camera : m_cameras) {
    const Point2D p = camera->getPosition();
    const double d = std::hypot(p.x - point.x, p.y - point.y);
    if (bestDistance < 0.0 || d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// The box reaches half the radius each way, so its side equals the radius: a radius of 40 around x
// = 100 gives 80 to 120. The body's centre is preferred, with the entity's position used when it
// has no body.
void GameWindow::getPlayerBox(const ElementEntity &player, double &left, double &right, double &top,
                              double &bottom) const {
  const Point2D c = player.getBody() ? player.getBodyCentre() : player.getPosition();
  const double r = player.getRadius();
  left = c.x - r / 2;
  right = c.x + r / 2;
  top = c.y - r / 2;
  bottom = c.y + r / 2;
}

Point2D GameWindow::getPlayersCentre() const { return getPlayersCentre(m_players); }

// Gives the middle of the box around all the players, not the average of their positions, so a big
// player pulls it further. Boxes from -20 to 20 and from 60 to 140 join into -20 to 140, with the
// middle at 60, while the average of their centres is 50.
Point2D GameWindow::getPlayersCentre(const std::vector<boost::shared_ptr<ElementEntity>> &players) const {
  bool any = false;
  double left = 0, right = 0, top = 0, bottom = 0;
  for (const boost::shared_ptr<ElementEntity> &player : players) {
    if (!player)
      continue;
    double l, r, t, b;
    getPlayerBox(*player, l, r, t, b);
    // A swimmer's box reaches less far above it: the view keeps more of the
    // water below in sight.
    if (player->isMoveModeUfoPlayer() || player->isMoveModeUfo())
      t = (t + b) / 2 - player->getRadius() / 4;
    // The first box is taken whole; merging it with the zero starting values would stretch the
    // result to the origin.
    if (!any) {
      left = l, right = r, top = t, bottom = b;
      any = true;
    } else {
      left = std::min(left, l);
      right = std::max(right, r);
      top = std::min(top, t);
      bottom = std::max(bottom, b);
    }
  }
  if (!any)
    return Point2D();
  return Point2D((left + right) / 2, (top + bottom) / 2);
}

void GameWindow::addPoints(int points, const Point2D &position, bool forced) {
  // Rounded once, so that the record and every camera's pulse use the same amount.
  const int amount = PointsRecord::roundAmount(points);
  m_pointsRecord->add(amount, amount, position, forced);
  for (Camera *camera : m_cameras)
    camera->getInjuryOverlay()->addGainPulse(amount);
}

void GameWindow::removePoints(int points, const Point2D &position, bool forced) {
  const int amount = PointsRecord::roundAmount(points);
  // The eating balance is lowered as well as the points, by the same rounded amount.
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

// A bad index falls back to the first camera, so players can share a single one. Null comes back
// only when there are no cameras.
Camera *GameWindow::getCamera(int index) const {
  if (m_cameras.empty())
    return nullptr;
  if (index < 0 || index >= (int)m_cameras.size())
    index = 0;
  return m_cameras[index];
}

Camera *GameWindow::getCameraForPlayer(const ElementEntity *player) const {
  return getCamera(getPlayerIndex(player));
}

InjuryOverlay *GameWindow::getInjuryOverlayForPlayer(const ElementEntity *player) const {
  if (!player)
    return nullptr;
  const int index = getPlayerIndex(player);
  // Strangers are turned away here because getCamera would give them the first camera's overlay. A
  // real player without a camera of their own still gets that one.
  if (index < 0)
    return nullptr;
  Camera *camera = getCamera(index);
  return camera ? camera->getInjuryOverlay() : nullptr;
}

// A null meal adds nothing to the display or the counts but still resets the time since eating.
// The catch-up timers exist for players 0 and 1 only, hence the index check.
void GameWindow::recordEaten(int playerIndex, ElementEntity *eaten) {
  if (eaten) {
    m_eatenDisplay->addEaten(eaten);
    m_eatenCounts->add(eaten);
  }
  if (eaten && eaten->getSpecial() > 0)
    addSpecialEaten();
  m_timeSinceAte = 0.0;
  if (playerIndex == 0 || playerIndex == 1)
    m_catchUpTimers[playerIndex] = 0.0;
}

void GameWindow::addSpecialEaten() {
  ++m_specialsEatenInLevel;
  ++m_specialsEatenInSubLevel;
}

// There are two warnings, indexed by camera. Any other index gives null, which makes
// noteDeadlyEntity ignore the entity.
DeadlyWarning *GameWindow::getDeadlyWarning(int index) {
  if (index < 0 || index > 1)
    return nullptr;
  return &m_deadlyWarnings[index];
}

void GameWindow::noteDeadlyEntity(ElementEntity &entity, int cameraIndex) {
  if (DeadlyWarning *warning = getDeadlyWarning(cameraIndex))
    warning->noteDeadlyEntity(entity, cameraIndex);
}

// These widgets are lent: the screen stores the pointers apart from its own HUD widgets, and its
// destructor does not delete them.
void GameWindow::setHudWidgets(LevelStatus *status, TimerDisplay *timer) {
  m_lentLevelStatus = status;
  m_lentTimerDisplay = timer;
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

// Unlike the camera lookup this has no fallback, so an entity that is not a player gets null and
// not the first player's arrows.
HelperArrows *GameWindow::getHelperArrowsForPlayer(const ElementEntity *player) const {
  return getHelperArrows(getPlayerIndex(player));
}

// When it returns false, the point is left as the caller had it.
bool GameWindow::getHelperArrowLookPoint(const ElementEntity *player, Point2D &point) const {
  const HelperArrows *arrows = getHelperArrowsForPlayer(player);
  if (!arrows)
    return false;
  point = arrows->getLookPoint();
  return true;
}

// Removes what the scripts made as well as the coroutines themselves, so that nothing from one
// level runs on into the next.
void GameWindow::clearLevelScripts() {
  ScriptableEntities::getInstance()->clear();
  m_scriptCoroutines->clear();
}

// The script names are built from the level names, and the multi-level's script starts first. A
// multi-level called co_goo1 starts co_goo1_multilevelscript.
void GameWindow::startLevelScripts(const std::string &multiLevelName, const std::string &firstLevelName) {
  m_scriptCoroutines->start(multiLevelName + "_multilevelscript");
  m_scriptCoroutines->start(firstLevelName + "_levelscript");
}

// Resumes the waiting coroutines before the messages are run, so within one update a script's own
// steps come ahead of its message handling.
void GameWindow::updateLevelScripts() {
  m_scriptCoroutines->resumeAll();
  m_scriptCoroutines->runMessages();
}
