#pragma once

#include <string>
#include <string_view>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ElementEntity;
struct lua_State;

// How the entity globals read their Lua arguments, by position and without
// raising Lua errors: what is missing or of the wrong type reads as empty
// text, 0 or false.

// Text only from a string or a number (the host's reading): lua_tolstring
// of a table, a function or nil gives no text at all.
std::string scriptText(lua_State *state, int index);
// The same text as a view, valid while the argument stays on the stack.
std::string_view scriptName(lua_State *state, int index);
// 0 when missing or not convertible.
double scriptNumber(lua_State *state, int index);
// floor(x + 0.5) of scriptNumber.
int scriptInteger(lua_State *state, int index);
// Lua truth: nil and false are false.
bool scriptFlag(lua_State *state, int index);
// Whether an optional number is there.
bool scriptHasNumber(lua_State *state, int index);

// The entity registered under the script name at that position, held for
// the call; empty for an unknown or gone entity. registry is the
// ScriptableEntities the globals are bound to.
boost::shared_ptr<ElementEntity> scriptEntity(void *registry, lua_State *state, int index);
// The same entity, not held, for a query that only reads it: no name copy
// and no count changes on the way.
const ElementEntity *scriptEntityView(void *registry, lua_State *state, int index);

// Pushes x and y; 2.
int pushScriptPoint(lua_State *state, const Point2D &point);
