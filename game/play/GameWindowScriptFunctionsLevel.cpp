// The script globals of the music, the sub-levels, the special entities and
// the points.

#include "play/GameWindow.h"

#include <lua.hpp>

#include "core/audio/MusicSystem.h"
#include "entity/EntityScriptArguments.h"
#include "entity/ElementEntity.h"
#include "play/HelperArrows.h"
#include "play/PointsRecord.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/NamedElementSearch.h"

namespace {

// Returns 1 because Lua takes the number of results from a C function's return value, so a caller
// can return this call directly.
int pushNumber(lua_State *state, double value) {
  lua_pushnumber(state, value);
  return 1;
}

int pushFlag(lua_State *state, bool value) {
  lua_pushboolean(state, value);
  return 1;
}

// Names that are no text match nothing: scripts pass nil for a name they
// misspelt as a variable.
bool hasName(lua_State *state, int index) { return lua_tolstring(state, index, nullptr) != nullptr; }

bool isLiving(const ElementEntity &entity) { return !HelperArrows::isDead(entity); }

} // namespace

// Needs both a multi-level and a usable name, and otherwise leaves the list of songs alone. The
// name is turned into a song id before it is stored.
int GameWindow::luaAddAllowedSong(lua_State *state) {
  if (m_multiLevel && hasName(state, 1))
    m_multiLevel->addAllowedSong(songIdFromName(scriptText(state, 1)));
  return 0;
}

// The setting goes to the shared music system and not to the current level, so no level has to be
// loaded.
int GameWindow::luaSetRepeatSameSong(lua_State *state) {
  MusicSystem::getInstance()->setRepeatSameSong(scriptFlag(state, 1));
  return 0;
}

// A negative id stands for no known song and is answered with "unknown", so songName is only asked
// about ids from 0 up. Lua copies the pushed text, which therefore need not outlive this call.
int GameWindow::luaGetCurrentSongName(lua_State *state) {
  const int id = MusicSystem::getInstance()->getCurrentSongId();
  lua_pushstring(state, id < 0 ? "unknown" : songName(id).c_str());
  return 1;
}

int GameWindow::luaNextInMultiLevel(lua_State *) {
  nextSubLevel();
  return 0;
}

int GameWindow::luaStartOnSubLevel(lua_State *state) {
  if (hasName(state, 1))
    startOnSubLevel(scriptText(state, 1));
  return 0;
}

int GameWindow::luaSetNextLevelTriggerArea(lua_State *state) {
  if (m_currentLevel)
    m_currentLevel->setTriggerArea(scriptNumber(state, 1));
  return 0;
}

// Pushes left, top, right and bottom in that order. Without a level it still pushes four zeros,
// because the returned count must match what is on the stack and scripts unpack four values.
int GameWindow::luaGetLevelBounds(lua_State *state) {
  const Level *level = m_currentLevel;
  lua_pushnumber(state, level ? level->getEdgeLeft() : 0.0);
  lua_pushnumber(state, level ? level->getEdgeTop() : 0.0);
  lua_pushnumber(state, level ? level->getEdgeRight() : 0.0);
  lua_pushnumber(state, level ? level->getEdgeBottom() : 0.0);
  return 4;
}

// The null test comes first, so without a level the answer is false. Of the view types, only 1
// counts as underwater.
int GameWindow::luaIsUnderwaterLevel(lua_State *state) {
  return pushFlag(state, m_currentLevel && m_currentLevel->getViewType() == 1);
}

int GameWindow::luaIsLevelDeadly(lua_State *state) { return pushFlag(state, false); }

// Depends on the difficulty alone: 4 gives true and any other value false, whatever the level.
int GameWindow::luaIsLevelEffectDeadly(lua_State *state) { return pushFlag(state, m_difficulty == 4); }

int GameWindow::luaIsFirstWorldVersion(lua_State *state) { return pushFlag(state, true); }

int GameWindow::luaSetMoreVisibleHelperArrow(lua_State *state) {
  if (m_currentLevel)
    m_currentLevel->setMoreVisibleHelperArrows(scriptFlag(state, 1));
  return 0;
}

// Three things can fail here: no level, no usable name, or no area of that name. In each case the
// default point is pushed, so a script can't tell a missing area from one centred there.
int GameWindow::luaGetDefinedAreaPoint(lua_State *state) {
  Point2D centre;
  if (m_currentLevel && hasName(state, 1))
    if (const boost::shared_ptr<ElementDefinedArea> area =
            findElementByName(m_currentLevel->getDefinedAreas(), scriptText(state, 1)))
      centre = area->getCentre();
  return pushScriptPoint(state, centre);
}

// Counts living entities with exactly this definition name, and only on the current level's
// character layer; entities on other layers are left out. A missing level, engine, layer or name
// gives 0.
int GameWindow::luaCountNumEntity(lua_State *state) {
  int count = 0;
  ElementEngine *engine = m_currentLevel ? m_currentLevel->getElementEngine() : nullptr;
  // A non-null engine implies a non-null level, which is why m_currentLevel can be used here
  // without a second test.
  Layer *layer = engine ? engine->getLayer(m_currentLevel->getCharacterLayerNum()) : nullptr;
  if (layer && hasName(state, 1)) {
    const std::string_view name = scriptName(state, 1);
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    layer->collectEntities(entities);
    for (const boost::shared_ptr<ElementEntity> &entity : entities)
      if (entity && isLiving(*entity) && entity->getDefinitionName() == name)
        ++count;
  }
  return pushNumber(state, count);
}

// Hands over all five numbers without a check on the arguments or on the level.
int GameWindow::luaAddCanGetStuckArea(lua_State *state) {
  addCanGetStuckArea(scriptNumber(state, 1), scriptNumber(state, 2), scriptNumber(state, 3), scriptNumber(state, 4),
                     scriptNumber(state, 5));
  return 0;
}

int GameWindow::luaAddScriptedEntityEmitting(lua_State *state) {
  if (hasName(state, 1))
    addScriptedEntityEmitting(scriptText(state, 1), scriptNumber(state, 2));
  return 0;
}

int GameWindow::luaRemoveScriptedEntityEmitting(lua_State *state) {
  if (hasName(state, 1))
    removeScriptedEntityEmitting(scriptText(state, 1));
  return 0;
}

// An argument that is no text does nothing at all, so the level doesn't fail without a reason
// given.
int GameWindow::luaSetFailedByScript(lua_State *state) {
  if (hasName(state, 1))
    setFailedByScript(scriptText(state, 1));
  return 0;
}

int GameWindow::luaSetDontPlayVictoryExplosionsAndSound(lua_State *state) {
  m_noVictoryExplosions = scriptFlag(state, 1);
  return 0;
}

int GameWindow::luaAddSpecialEntityEaten(lua_State *) {
  addSpecialEaten();
  return 0;
}

// This total covers the level, while luaGetNumSpecialsMoreToBeatLevel works with the separate
// sub-level count.
int GameWindow::luaGetSpecialEntitiesEatenLevel(lua_State *state) { return pushNumber(state, m_specialsEatenInLevel); }

// Adds up what getSpecial() gives for each living entity on every layer the engine collects from,
// so entities that give 0 change nothing. Dead ones are skipped, which makes the sum shrink as
// specials are eaten.
int GameWindow::luaGetNumSpecialsInLevel(lua_State *state) {
  int total = 0;
  if (ElementEngine *engine = m_currentLevel ? m_currentLevel->getElementEngine() : nullptr) {
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    engine->collectEntities(entities);
    for (const boost::shared_ptr<ElementEntity> &entity : entities)
      if (entity && entity->getElementType() == Element::TYPE_ENTITY && isLiving(*entity))
        total += entity->getSpecial();
  }
  return pushNumber(state, total);
}

// With 5 specials required and 3 eaten in this sub-level the answer is 2. Without a multi-level it
// is always 1, so a script that waits for 0 doesn't take the level as beaten.
int GameWindow::luaGetNumSpecialsMoreToBeatLevel(lua_State *state) {
  return pushNumber(state, m_multiLevel ? m_multiLevel->getNumSpecialEntities() - m_specialsEatenInSubLevel : 1);
}

// Argument 1 is the amount and arguments 2 and 3 the place. The last flag is the sole difference
// from luaAddPointsForcePopup, and the two remove functions are paired in the same way.
int GameWindow::luaAddPoints(lua_State *state) {
  addPoints(scriptInteger(state, 1), Point2D(scriptNumber(state, 2), scriptNumber(state, 3)), false);
  return 0;
}

int GameWindow::luaAddPointsForcePopup(lua_State *state) {
  addPoints(scriptInteger(state, 1), Point2D(scriptNumber(state, 2), scriptNumber(state, 3)), true);
  return 0;
}

// The amount is read and nothing more: no script relies on these points.
int GameWindow::luaAddPointsNoPopUp(lua_State *state) {
  scriptInteger(state, 1);
  return 0;
}

int GameWindow::luaRemovePoints(lua_State *state) {
  removePoints(scriptInteger(state, 1), Point2D(scriptNumber(state, 2), scriptNumber(state, 3)), false);
  return 0;
}

int GameWindow::luaRemovePointsForcePopup(lua_State *state) {
  removePoints(scriptInteger(state, 1), Point2D(scriptNumber(state, 2), scriptNumber(state, 3)), true);
  return 0;
}

// Before there is a points record the score reads as 0.
int GameWindow::luaGetScore(lua_State *state) { return pushNumber(state, m_pointsRecord ? m_pointsRecord->getPoints() : 0); }
