#include "core/script/BoundFunction.h"

#include <lua.hpp>

int callBoundFunction(lua_State *state) {
  BoundFunction *record = static_cast<BoundFunction *>(lua_touserdata(state, lua_upvalueindex(1)));
  if (!record || !record->function)
    return 0;
  return record->function(record->object, state);
}
