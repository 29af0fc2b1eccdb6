#pragma once

#include <cstdint>

struct lua_State;

// The one upvalue of a Lua global bound to a member function of a game
// object: the object (not owned by Lua), the code to run on it and an
// adjustment added to the object's address first, always 0 here. The code
// is a thunk made per member function, so a plain pointer holds it whatever
// the compiler's member-pointer layout. Lua owns the block, a full userdata
// without a metatable, and collects it with the global's closure.
struct BoundMemberFunction {
  typedef int (*Code)(void *object, lua_State *state);

  void *object;
  Code code;
  int32_t adjustment;
};

// Calls the member function on an object of class T.
template <class T, int (T::*Member)(lua_State *)> int boundMemberThunk(void *object, lua_State *state) {
  return (static_cast<T *>(object)->*Member)(state);
}

// The trampoline of every global bound to a member function: fetches the
// record from upvalue 1 and runs its code on the adjusted object.
int callBoundMemberFunction(lua_State *state);
