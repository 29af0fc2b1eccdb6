#include "core/script/BoundFunction.h"

#include <lua.hpp>

#include <exception>
#include <string>

#include "core/script/BoundMemberFunction.h"
#include "data/DebugLog.h"

namespace {

// Lua is built as C: an exception thrown through its frames would end the
// program, so a bound function that throws counts as having pushed nothing.
template <class Call> int callGuarded(lua_State *state, Call call) {
  const int top = lua_gettop(state);
  try {
    return call();
  } catch (const std::exception &e) {
    DebugLog::getInstance()->write(std::string("script function failed: ") + e.what());
  } catch (...) {
    DebugLog::getInstance()->write("script function failed");
  }
  lua_settop(state, top);
  return 0;
}

} // namespace

int callBoundFunction(lua_State *state) {
  BoundFunction *record = static_cast<BoundFunction *>(lua_touserdata(state, lua_upvalueindex(1)));
  if (!record || !record->function)
    return 0;
  return callGuarded(state, [&] { return record->function(record->object, state); });
}

int callBoundMemberFunction(lua_State *state) {
  BoundMemberFunction *record = static_cast<BoundMemberFunction *>(lua_touserdata(state, lua_upvalueindex(1)));
  if (!record || !record->code)
    return 0;
  void *object = static_cast<char *>(record->object) + (intptr_t)record->adjustment;
  return callGuarded(state, [&] { return record->code(object, state); });
}
