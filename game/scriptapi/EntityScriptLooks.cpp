/*
 * Lets Lua scripts change how an entity looks: its animations, colours, walking style and emitter.
 * Each function finds the entity from argument 1, reads the rest from fixed stack positions and
 * passes them to one or two setters of the entity. Setters return 0 and do nothing for an entity
 * that is not found, while the two queries push one boolean and answer false then.
 */
#include "scriptapi/EntityScriptLooks.h"

#include <lua.hpp>

#include "entity/EntityScriptArguments.h"
#include "entity/ElementEntity.h"
#include "entity/looks/AnimationNames.h"
#include "entity/parts/EntityEmitter.h"
#include "maths/Colour.h"

namespace {

// The components at positions first to first + 3; alpha 1 unless withAlpha.
Colour colourArgument(lua_State *state, int first, bool withAlpha) {
  return Colour(static_cast<float>(scriptNumber(state, first)),
                static_cast<float>(scriptNumber(state, first + 1)),
                static_cast<float>(scriptNumber(state, first + 2)),
                withAlpha ? static_cast<float>(scriptNumber(state, first + 3)) : 1.0f);
}

} // namespace

// Arguments after the entity are the animation's name, the speed and the loop flag. The name is
// turned into an index first, as the entity works with indices.
int luaPlayAnim(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const int index = animationIndexFromName(scriptText(state, 2));
  const double speed = scriptNumber(state, 3);
  const bool loop = scriptFlag(state, 4);
  if (entity)
    entity->setAnimationSpeed(index, speed, loop);
  return 0;
}

// Takes the arguments of luaPlayAnim in the same places, with the fade time added at position 5.
int luaPlayAnimBlend(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const int index = animationIndexFromName(scriptText(state, 2));
  const double speed = scriptNumber(state, 3);
  const bool loop = scriptFlag(state, 4);
  const double fadeTime = scriptNumber(state, 5);
  if (entity)
    entity->setAnimationBlend(index, speed, loop, fadeTime);
  return 0;
}

// The start time sits at position 4 and moves the loop flag to 5, so the arguments cannot be
// swapped unchanged with those of luaPlayAnim, which has the flag at 4.
int luaSetAnim(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const int index = animationIndexFromName(scriptText(state, 2));
  const double speed = scriptNumber(state, 3);
  const double startTime = scriptNumber(state, 4);
  const bool loop = scriptFlag(state, 5);
  if (entity)
    entity->playAnimationBlended(index, speed, startTime, loop);
  return 0;
}

// An unknown entity gives false, the same answer as an animation that is not done.
int luaIsAnimDone(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  // The entity's "playing" query answers whether the animation is done.
  lua_pushboolean(state, entity && entity->isAnimationPlaying());
  return 1;
}

// The index is argument 2, so the colour's four components are arguments 3 to 6. Index 0 is the
// lowest accepted.
int luaAddColourForColourizeIndex(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const int index = scriptInteger(state, 2);
  const Colour colour = colourArgument(state, 3, true);
  // A negative index names no entry; the table is not even made for it.
  if (entity && index >= 0)
    entity->setCellColours(index, colour);
  return 0;
}

int luaSetScriptableColour(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const Colour colour = colourArgument(state, 2, true);
  if (entity)
    entity->setColour(colour);
  return 0;
}

// Reads only three components, at 2 to 4, and alpha is fixed at 1; a fourth number from the script
// is ignored. It sets the body colour, where luaSetScriptableColour sets the entity's colour with
// its alpha.
int luaSetEffectColour(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const Colour colour = colourArgument(state, 2, false);
  if (entity)
    entity->setBodyColour(colour);
  return 0;
}

int luaSetDisableEmitter(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const bool disabled = scriptFlag(state, 2);
  // An entity may have no emitter, so both are tested before the flag is passed on.
  if (entity && entity->getEmitter())
    entity->getEmitter()->setDisabled(disabled);
  return 0;
}

// False can mean an emitter that is running, no emitter or no entity; the script cannot tell these
// apart.
int luaGetDisableEmitter(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  lua_pushboolean(state, entity && entity->getEmitter() && entity->getEmitter()->isDisabled());
  return 1;
}

int luaEntitySetWalking(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const bool on = scriptFlag(state, 2);
  if (entity) {
    entity->setWalkStyle(on);
    // Cleared whether walking goes on or off, so either call also ends a walk-in-water setting
    // made earlier.
    entity->setWalkInWater(false);
  }
  return 0;
}

// Changes the run style alone; the walk style set by luaEntitySetWalking is left as it is.
int luaEntitySetWalkingRunningToggle(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity)
    entity->setRunStyle(scriptFlag(state, 2));
  return 0;
}
