#pragma once

struct lua_State;

// The one upvalue of a Lua global bound to a game object: the object the
// function works on (not owned by Lua; some bodies ignore it) and a free
// function taking the object and the calling state, returning the number of
// results it pushed. Lua owns the block, a full userdata without a
// metatable, and collects it with the global's closure.
struct BoundFunction {
  typedef int (*Function)(void *object, lua_State *state);

  void *object;
  Function function;
};

// The trampoline of every bound global: fetches the record from upvalue 1
// and calls its function on its object.
int callBoundFunction(lua_State *state);
