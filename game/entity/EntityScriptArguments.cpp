/*
 * Turns Lua stack arguments into C++ values and a point back into Lua results. An entity argument
 * is read as a name and looked up in the registry.
 */
#include "entity/EntityScriptArguments.h"

#include <lua.hpp>

#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"

std::string scriptText(lua_State *state, int index) { return ScriptManager::textArgument(state, index); }

std::string_view scriptName(lua_State *state, int index) { return ScriptManager::textView(state, index); }

double scriptNumber(lua_State *state, int index) { return lua_tonumberx(state, index, nullptr); }

// Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
int scriptInteger(lua_State *state, int index) { return roundToInt(scriptNumber(state, index)); }

bool scriptFlag(lua_State *state, int index) { return lua_toboolean(state, index) != 0; }

// A string that converts, such as "12", counts too.
bool scriptHasNumber(lua_State *state, int index) { return lua_isnumber(state, index) != 0; }

boost::shared_ptr<ElementEntity> scriptEntity(void *registry, lua_State *state, int index) {
  if (!registry)
    return boost::shared_ptr<ElementEntity>();
  // The cast is unchecked, so registry must point to a ScriptableEntities.
  return static_cast<ScriptableEntities *>(registry)->findEntity(scriptName(state, index));
}

const ElementEntity *scriptEntityView(void *registry, lua_State *state, int index) {
  return registry ? static_cast<ScriptableEntities *>(registry)->peekEntity(scriptName(state, index)) : nullptr;
}

// Returns the number of values pushed, which a Lua C function can return directly as its result
// count.
int pushScriptPoint(lua_State *state, const Point2D &point) {
  lua_pushnumber(state, point.x);
  lua_pushnumber(state, point.y);
  return 2;
}
