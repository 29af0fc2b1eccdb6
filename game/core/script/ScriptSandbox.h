#pragma once

struct lua_State;

// Opens what scripts and the console may use in a fresh Lua state: the base,
// coroutine, string, table, math and utf8 libraries and the clock and
// calendar of os. Nothing runs programs or touches files: io, package and
// debug stay closed, string.dump is gone, and load, loadfile and dofile take
// source text only, the last two only from the scripts folder. A
// precompiled chunk could bring the interpreter down.
void openScriptSandbox(lua_State *state);
