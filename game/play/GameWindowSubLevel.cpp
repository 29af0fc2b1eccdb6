// The change from one sub-level of a multi-level to the next: the players
// made anew there, the entities that come along, everything positional
// carried into the new sub-level's coordinates; the jump to a named
// sub-level and the count of a multi-level's sub-levels.

#include "play/GameWindow.h"

#include <algorithm>
#include <cmath>

#include "core/MidLevelProgress.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/XmlDocument.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/water/WaterAreaList.h"
#include "play/HelperArrows.h"
#include "play/LevelStatus.h"
#include "play/PointsRecord.h"
#include "world/SubLevelGlobals.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "animation/Path.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "entity/TransitionFilter.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Compared with Level::getViewType(); isSideScrolling() treats every other value as
// side-scrolling.
const int VIEW_TOPDOWN = 2;
const double CHANGE_ZOOM_OUT_ACCELERATION = 3.0;
const int WORLD_UFO = 3;
const int WORLD_CLAY_UFO = 6;

// A null level counts as not side-scrolling, the same answer a top-down level gives.
bool isSideScrolling(const Level *level) { return level && level->getViewType() != VIEW_TOPDOWN; }

// The start a player takes on moving to the starts: its own, else the
// single-player one.
boost::shared_ptr<ElementGooStart> startFor(const GameWindow &game, Level *level, int index, int players) {
  // With one player only index 0 has a start. An empty result leaves the caller on the position
  // converted from the old sub-level.
  if (players == 1)
    return index == 0 ? game.findSinglePlayerGooStart(level) : boost::shared_ptr<ElementGooStart>();
  if (index == 0)
    return game.findFirstPlayerGooStart(level);
  if (index == 1) {
    // The finder needs somewhere to report a fallback; the answer is not used here, only the start
    // it returns.
    bool fellBack = false;
    return game.findSecondPlayerGooStart(level, fellBack);
  }
  return boost::shared_ptr<ElementGooStart>();
}

} // namespace

// Shares the level's view type, art type and special index through SubLevelGlobals. nextSubLevel()
// calls this as soon as m_currentLevel has changed, before water is started and players are
// cloned, so that code reading the globals during the change sees the new sub-level's values.
void GameWindow::publishLevelGlobals(Level &level) {
  m_specialLevelIndex = specialLevelIndex(level.getName());
  SubLevelGlobals::set(level.getViewType(), level.getArtType(), m_specialLevelIndex);
}

// Grows the list when needed and leaves empty pointers in the gaps: with one player stored, index
// 2 makes the size 3 and slot 1 empty. Loops over m_players therefore have to allow for null. A
// negative index is ignored.
void GameWindow::setPlayer(int index, const boost::shared_ptr<ElementEntity> &entity) {
  if (index < 0)
    return;
  if ((int)m_players.size() <= index)
    m_players.resize((size_t)index + 1);
  m_players[(size_t)index] = entity;
}

// The order matters. The multi-level moves on first, because the convert...FromPreviousLevel()
// calls below measure from the sub-level just left. Players are then remade, paths and areas
// converted, other entities copied, and effects and cameras moved last. minCarryArea is compared
// with areas in the old sub-level's units. resuming means the sub-level is being passed through or
// jumped to, not reached by play.
void GameWindow::nextSubLevel(double minCarryArea, bool setDisplayArea, bool placeAt, Point2D position,
                              bool resuming) {
  if (!m_multiLevel || !m_currentLevel)
    return;
  Level *previous = m_currentLevel;
  // Done while the old level is still the current one; the new players and the carried copies
  // register themselves again further down.
  ScriptableEntities::getInstance()->removeEntitiesOfLevel(previous);
  m_canGetStuckAreas.clear();

  m_multiLevel->startNextLevel();
  m_currentLevel = m_multiLevel->getCurrentLevel();
  // With no next sub-level the old pointer is put back, so m_currentLevel stays non-null. No
  // globals have been published and no coordinates converted at this point.
  if (!m_currentLevel) {
    m_currentLevel = previous;
    return;
  }
  publishLevelGlobals(*m_currentLevel);
  if (WaterAreaList *water = WaterAreaList::of(m_currentLevel))
    water->startAreas();
  for (Camera *camera : m_cameras)
    camera->setLevel(m_currentLevel);
  // carryPlayerOver() appends to this list for each player, so it has to be emptied before the
  // player loop and not inside it.
  m_carriedEntities.clear();

  const bool sideChange = isSideScrolling(previous) != isSideScrolling(m_currentLevel);
  // Switching between side-scrolling and top-down forces the starts whatever the level asks for.
  // The resume flag counts only when resuming.
  const bool moveToStart = sideChange || m_currentLevel->getGooToStart() ||
                           (resuming && m_currentLevel->getGooToStartResume());
  // Old lengths times this ratio are new lengths, and areas take its square. Going from scale 1 to
  // scale 4 gives 0.25, so a length of 40 becomes 10.
  const double ratio = previous->getScale() / m_currentLevel->getScale();
  Point2D startOffset;
  if (moveToStart) {
    // Worked out before the loop below replaces the players. The offset lays the scaled old centre
    // on the centre of the starts: old x 100, ratio 0.5 and starts at 300 give 250, and 100 * 0.5
    // + 250 is 300 again.
    const Point2D s = getPlayersCentre();
    const Point2D c = getGooStartsCentre(m_currentLevel);
    startOffset = Point2D(c.x - ratio * s.x, c.y - ratio * s.y);
  }

  for (size_t i = 0; i < m_players.size(); ++i)
    carryPlayerOver((int)i, moveToStart, startOffset, ratio, setDisplayArea, placeAt, position, previous);
  // Controls and sounds are assigned after the loop, once m_players holds the new entities.
  assignPlayerControls();
  assignPlayerSoundSets();
  for (Camera *camera : m_cameras)
    camera->setZoomOutAcceleration(CHANGE_ZOOM_OUT_ACCELERATION);

  // Paths, point lists and areas that controllers follow move into the new
  // coordinates.
  for (const boost::shared_ptr<ElementPath> &element : previous->getPaths()) {
    PGUI::Path *path = element ? element->getPath() : nullptr;
    if (!path)
      continue;
    for (int k = 0; k < path->getPointCount(); ++k) {
      PGUI::SplinePoint point = path->getPoint(k);
      // The position is a place and takes the full point conversion. The two coefficients are
      // relative to it, so each component is converted as a plain length and gets no level offset.
      point.pos = m_multiLevel->convertPointFromPreviousLevel(point.pos);
      point.coefIn = Point2D(m_multiLevel->convertLengthFromPreviousLevel(point.coefIn.x),
                             m_multiLevel->convertLengthFromPreviousLevel(point.coefIn.y));
      point.coefOut = Point2D(m_multiLevel->convertLengthFromPreviousLevel(point.coefOut.x),
                              m_multiLevel->convertLengthFromPreviousLevel(point.coefOut.y));
      path->setPoint(k, point);
    }
    // Refreshed once all points are in the new coordinates, so nothing is derived from a mix of
    // old and new ones.
    path->refresh();
  }
  for (const boost::shared_ptr<ElementPointList> &list : previous->getPointLists()) {
    if (!list)
      continue;
    for (size_t k = 0; k < list->getPoints().size(); ++k)
      list->setPoint(k, m_multiLevel->convertPointFromPreviousLevel(list->getPoints()[k]));
  }
  for (const boost::shared_ptr<ElementDefinedArea> &area : previous->getDefinedAreas())
    if (area)
      area->convertFromPreviousLevel(*m_multiLevel);

  carryEntitiesOver(previous, minCarryArea, ratio);

  m_pointsRecord->convertPositionsToNewLevel(*m_multiLevel);
  m_particlePool->convertLevelPositions(m_multiLevel);
  m_secondParticlePool->convertLevelPositions(m_multiLevel);
  m_groundPrints->convertLevelPositions(m_multiLevel);

  // For the cameras alone the previous level stands at startOffset, so that the view lands where
  // the players were put. Its real position is restored straight after; entities, points,
  // particles and prints were all converted with the real one.
  const Point2D previousPlace = previous->getPosition();
  if (moveToStart)
    previous->setPosition(startOffset);
  for (Camera *camera : m_cameras) {
    camera->setPosition(m_multiLevel->convertPointFromPreviousLevel(camera->getPosition()));
    camera->setScale(m_multiLevel->convertLengthFromPreviousLevel(camera->getScale()));
    // Replaces the scale converted just above. startOnSubLevel() sets the cameras to their target
    // scale once its last step is done.
    if (resuming)
      camera->setScale(1.0);
  }
  if (moveToStart)
    previous->setPosition(previousPlace);

  m_specialsEatenInSubLevel = 0;
  getLevelStatus()->setLevelScale(m_currentLevel->getScale());
  // While resuming, sub-levels are only stepped through, so none of them is stored as progress
  // reached.
  if (!resuming)
    storeMidLevelProgress();

  clearTutorialArrows(m_tutorialArrows);
  m_subLevelTime = 0.0;
  m_timeSinceBoostTip = 1000.0;
  findBoostTipAlwaysLevels();
  findBoostTipOnceLevels();
  // The script starts only when players, carried entities and cameras are in place, so it finds
  // the new sub-level populated.
  startLevelScript(m_currentLevel);
  warmUpWater();
}

// Clones a fresh entity from the player's definition, copies the old one's state onto it and puts
// it in the same slot. The old entity remains in m_previousPlayers. If there is no prototype or no
// element engine, the slot in m_players is left unchanged.
void GameWindow::carryPlayerOver(int index, bool moveToStart, const Point2D &startOffset, double ratio,
                                 bool setDisplayArea, bool placeAt, const Point2D &position, Level *previous) {
  (void)startOffset;
  const boost::shared_ptr<ElementEntity> old = m_players[(size_t)index];
  if ((int)m_previousPlayers.size() <= index)
    m_previousPlayers.resize((size_t)index + 1);
  // Stored even when null, so that indices here match those in m_players.
  m_previousPlayers[(size_t)index] = old;
  if (!old)
    return;
  ElementEngine *oldEngine = previous->getElementEngine();
  // Kept as the fallback layer for a new sub-level without starts; -1 means none was found and is
  // dealt with where the layer is range-checked.
  const int oldLayer = oldEngine ? oldEngine->findLayerOfElement(old.get()) : -1;

  std::string definition = old->getDefinitionName();
  bool kindChanged = false;
  // Only the two ufo definitions are swapped, and only when the sub-levels disagree on the
  // top-down ufo. Any other definition keeps its name, and its looks are copied below.
  if (previous->getUseTopDownUfo() != m_currentLevel->getUseTopDownUfo()) {
    if (definition == "ufo" && m_currentLevel->getUseTopDownUfo()) {
      definition = "ufo_top_down";
      kindChanged = true;
    } else if (definition == "ufo_top_down" && !m_currentLevel->getUseTopDownUfo()) {
      definition = "ufo";
      kindChanged = true;
    }
  }
  const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
  ElementEngine *engine = m_currentLevel->getElementEngine();
  if (!prototype || !engine) {
    log("No player prototype \"" + definition + "\" for the next sub-level");
    return;
  }
  boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
  entity->refreshSkeletonPose();
  // The lights go with the player whatever it becomes; the rest of its
  // looks only within one kind.
  entity->setUfoSideFlag(old->getUfoSideFlag());
  if (!kindChanged) {
    entity->copyAnimationStateFrom(*old);
    entity->copyMoveBiteFrom(*old);
    entity->copyBloodyMouthFrom(*old, ratio);
    entity->copyPoseFrom(*old, ratio);
    entity->copySkeletonValueA(*old, ratio);
    entity->copySkeletonValueB(*old);
    entity->copySkeletonValueC(*old);
    entity->copySkeletonValueD(*old);
    entity->copySkeletonValueE(*old, ratio);
    // The parts hung on the old player stay in the room being left and are
    // kept moving there until the change is over.
    if (const boost::shared_ptr<EntityLink> &group = old->getLinkGroup())
      for (const boost::shared_ptr<ElementEntity> &part : group->getMembers()) {
        part->setParticlesConverted(true);
        m_carriedEntities.push_back(part);
      }
  }

  // Three choices in rising order of precedence: the converted old position, the player's start
  // when moving to the starts, and the caller's position when placeAt is set.
  Point2D at = m_multiLevel->convertPointFromPreviousLevel(old->getPosition());
  if (moveToStart) {
    if (boost::shared_ptr<ElementGooStart> start = startFor(*this, m_currentLevel, index, m_numPlayers))
      at = start->getPosition();
  }
  if (placeAt)
    at = position;
  entity->setPosition(at);

  // Width is converted by itself as a length; the area follows separately because the trigger can
  // raise it.
  entity->setWidth(m_multiLevel->convertLengthFromPreviousLevel(old->getWidth()));
  entity->setSizeFromWidth();
  // The player arrives at least as big as the trigger it passed.
  const double carried = std::max(old->getArea(), previous->getTriggerArea());
  // Area grows with the square of the length ratio. An old area of 900 with a trigger of 1600
  // carries 1600, and at ratio 0.5 the player arrives with 400.
  const double area = carried * ratio * ratio;
  entity->setArea(area);
  entity->setInitialArea(area);
  if (setDisplayArea)
    entity->setDisplayArea(area);
  entity->setAngle(old->getAngle());
  entity->setFlipY(old->getFlipY());

  const std::vector<boost::shared_ptr<ElementGooStart>> &starts = m_currentLevel->getGooStarts();
  int layer = oldLayer;
  int priority = old->getPriority();
  // Layer and priority come from the list of starts even if the player was not moved to one. A
  // player without its own entry borrows the first and takes a priority one higher: on a start
  // with priority 5 it gets 6, so it does not tie with the start's owner.
  if (!starts.empty()) {
    const bool own = index < (int)starts.size() && starts[(size_t)index];
    const boost::shared_ptr<ElementGooStart> &start = own ? starts[(size_t)index] : starts[0];
    if (start) {
      priority = start->getPriority() + (own ? 0 : 1);
      layer = engine->findLayerOfElement(start.get());
    }
  }
  // Catches a start or old player found on no layer (-1) and an old layer number the new level
  // does not reach. The character layer is clamped too: number 5 in a level with three layers
  // becomes 2.
  if (layer < 0 || layer >= engine->getNumLayers())
    layer = std::min(std::max(m_currentLevel->getCharacterLayerNum(), 0), engine->getNumLayers() - 1);
  entity->setPriority(priority);

  setPlayer(index, entity);
  entity->setLevel(m_currentLevel);
  engine->addElement(entity, layer, false);
  getLevelStatus()->setStartArea(entity->getArea());
  if (HelperArrows *arrows = getHelperArrows(index))
    arrows->setPlayer(entity);

  if (entity->getColourModifier() && old->getColourModifier())
    entity->getColourModifier()->copyFrom(*old->getColourModifier());
  // The skeleton is fitted to the new width before copySkeletonState() puts the old state on it.
  entity->applySkeletonWidth();
  if (!kindChanged)
    entity->copySkeletonState(*old, ratio);
  // Velocity is a vector, so it is scaled but not shifted by the levels' positions.
  entity->setLinearVelocity(m_multiLevel->scaleVectorFromPreviousLevel(old->getLinearVelocity()));
  // The script name moves over before the entity is registered, so scripts can go on using the
  // name they had for the old player.
  entity->setInstanceName(old->getScriptName());
  ScriptableEntities::getInstance()->addEntity(entity);

  // The new clone knows nothing of being the second player, so the mark is set again after every
  // change. The side view is tried first and the top-down one only in its absence.
  if (index == 1) {
    if (m_worldType == WORLD_UFO) {
      if (VisualRepUFOSide *side = entity->getUfoSideRep())
        side->setPlayerTwo(true);
      else if (VisualRepUFOTopDown *topDown = entity->getUfoTopDownRep())
        topDown->setPlayerTwo(true);
    } else if (m_worldType == WORLD_CLAY_UFO) {
      if (VisualRepUFOSide *side = entity->getUfoSideRep())
        side->setPlayerTwo(true);
    }
  }
  // Starts the stored velocity at the converted value, in the new sub-level's units. Only the
  // first two players have one.
  if (index < 2)
    m_playerVelocities[index] = entity->getLinearVelocity();
}

// Copies the entities that are still allowed to travel into the new level; the originals stay in
// the old one. Each copy has one transition level fewer: an entity with 2 is carried now with 1,
// next time with 0, and after that is left behind.
void GameWindow::carryEntitiesOver(Level *previous, double minCarryArea, double ratio) {
  ElementEngine *oldEngine = previous->getElementEngine();
  ElementEngine *engine = m_currentLevel->getElementEngine();
  if (!oldEngine || !engine)
    return;
  std::vector<boost::shared_ptr<ElementEntity>> carried;
  for (int l = 0; l < oldEngine->getNumLayers(); ++l) {
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    if (Layer *layer = oldEngine->getLayer(l))
      layer->collectEntities(entities);
    std::vector<boost::shared_ptr<ElementEntity>> candidates;
    for (const boost::shared_ptr<ElementEntity> &entity : entities) {
      if (!entity)
        continue;
      // Comes before the checks below, so entities that are not carried fall silent as well.
      entity->stopLoopSounds();
      // Players are left out because carryPlayerOver() has already remade them.
      if (entity->getEmitter() || HelperArrows::isDead(*entity) || entity->getTransitionLevels() < 1 ||
          entity->getArea() < minCarryArea || entity->isPlayer())
        continue;
      candidates.push_back(entity);
    }
    // Sorting by old priority keeps the drawing order when priorities are renumbered by position
    // further down. Being stable, it leaves entities of equal priority in the order the layer gave
    // them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const boost::shared_ptr<ElementEntity> &a, const boost::shared_ptr<ElementEntity> &b) {
                       return a->getPriority() < b->getPriority();
                     });
    TransitionFilter filter(previous->getTransitionFilterType());
    // Layers beyond the new level's last are folded into that last one: old layer 5 goes to 2 in a
    // three-layer level. A level without layers gives -1, and nothing is copied.
    const int target = std::min(l, engine->getNumLayers() - 1);
    for (size_t j = 0; j < candidates.size() && target >= 0; ++j) {
      const boost::shared_ptr<ElementEntity> &candidate = candidates[j];
      // A candidate the filter accepts gets no copy here; the filter handles it in apply() after
      // the loop.
      if (filter.offer(candidate))
        continue;
      boost::shared_ptr<ElementEntity> copy = candidate->cloneShared();
      copy->refreshSkeletonPose();
      copy->copyAnimationStateFrom(*candidate);
      copy->setTransitionLevels(candidate->getTransitionLevels() - 1);
      copy->copySkeletonValueA(*candidate, ratio);
      copy->copySkeletonValueB(*candidate);
      // Counts down by one per change and stops at zero: 3 becomes 2, and 0 stays 0.
      copy->setSpecial(std::min(1000000, std::max(0, candidate->getSpecial() - 1)));
      copy->setPosition(m_multiLevel->convertPointFromPreviousLevel(candidate->getPosition()));
      copy->setWidth(m_multiLevel->convertLengthFromPreviousLevel(candidate->getWidth()));
      copy->setSizeFromWidth();
      copy->resetGrowth();
      copy->forEachController(m_multiLevel);
      copy->setLevel(m_currentLevel);
      // The position in the sorted list is the new priority, so 3, 7, 7 become 0, 1, 2. One taken
      // by the filter leaves its number unused.
      copy->setPriority((int)j);
      copy->applySkeletonWidth();
      engine->addElement(copy, target, false);
      ScriptableEntities::getInstance()->addEntity(copy);
      carried.push_back(copy);
    }
    if (target >= 0)
      filter.apply(m_multiLevel, m_currentLevel, target);
  }
  // Waits until all layers are done, so every copy and the new players exist before any of them
  // joins its link group.
  for (const boost::shared_ptr<ElementEntity> &copy : carried)
    copy->joinLinkGroup();
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player)
      player->joinLinkGroup();
}

// Gets to the named sub-level by running nextSubLevel() repeatedly, so each one in between is
// really entered. Being on it already returns quietly.
void GameWindow::startOnSubLevel(const std::string &name) {
  if (!m_multiLevel || !m_currentLevel)
    return;
  const int target = m_multiLevel->findLevelIndex(name);
  // Only a later sub-level can be reached by moving on; anything else would
  // never end.
  if (target <= m_multiLevel->getCurrentLevelIndex()) {
    if (m_currentLevel->getName() != name)
      log("startOnSubLevel: no later sub-level named " + name);
    return;
  }
  // Sub-level 0 has no sub-level before it to take a trigger from.
  double bonus = 0.0;
  // The trigger area of the sub-level before the target, expressed in the target's units.
  if (Level *before = m_multiLevel->getLevel(target - 1))
    bonus = m_multiLevel->convertAreaBetweenLevels(before->getTriggerArea(), target - 1, target);
  while (m_currentLevel->getName() != name && m_multiLevel->hasNextLevel()) {
    // nextSubLevel() compares with areas in the level being left, so the threshold is converted
    // back from the target's units on each pass.
    const double carry = m_multiLevel->convertAreaBetweenLevels(bonus, target, m_multiLevel->getCurrentLevelIndex());
    const bool dino = m_currentLevel->getName() == "dinowater1a";
    nextSubLevel(carry, true, dino, dino ? Point2D(-700.0, 600.0) : Point2D(), true);
  }
  // Sets the cameras at their final scale at once, so the zoom of a normal change is not played;
  // updateCameras() comes after it to work from that scale.
  for (Camera *camera : m_cameras)
    camera->setScale(camera->getTargetScale());
  updateCameras();
  m_multiLevel->finishTransition();
  m_multiLevel->rememberCurrentLevelIndex();
}

// Counts the "level" children of the multi-level's root element. A name that is not bare, a
// document that does not load and an invalid root all give 0, the same as a multi-level with none.
int countMultiLevelSubLevels(const std::string &name) {
  if (!isBareLevelName(name))
    return 0;
  XmlDocument document;
  document.loadFile(MultiLevel::makeFilePath(name));
  if (!document.isLoaded())
    return 0;
  XmlElement root = document.getRoot();
  if (!root.isValid())
    return 0;
  int count = 0;
  // nextChild() moves a cursor kept by the root, so the count has to start from a reset one.
  root.resetChildCursor();
  for (XmlElement child = root.nextChild("level"); child.isValid(); child = root.nextChild("level"))
    ++count;
  return count;
}

// Called by nextSubLevel() after the switch, so the stored name is that of the sub-level just
// entered.
void GameWindow::storeMidLevelProgress() {
  Level *level = m_multiLevel ? m_multiLevel->getCurrentLevel() : nullptr;
  if (!level)
    return;
  MidLevelSave run;
  run.multiLevelName = m_multiLevel->getName();
  run.difficulty = getDifficulty();
  run.numPlayers = getNumPlayers();
  run.levelName = level->getName();
  run.levelTime = getLevelTime();
  const PointsRecord *points = getPointsRecord();
  run.points = points->getPoints();
  // The save and the record use different names: the eating balance is stored as points without
  // damage deductions, and points gained and lost as the pre-booster values.
  run.pointsWithoutDamageDeductions = points->getEatingBalance();
  run.preBoosterPositivePoints = points->getPointsGained();
  run.preBoosterNegativePoints = points->getPointsLost();
  run.damagePointDeductionsPreMult = points->getDamageTotal();
  run.cheated = getCheated();
  MidLevelProgress::getInstance()->store(run);
}
