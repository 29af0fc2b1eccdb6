#pragma once

struct lua_State;

// The entity globals that create entities in the sub-level being played,
// take them out of it (removed, destroyed as if eaten, eaten by another),
// hurt one with another, and set position, angle, velocity, priority,
// points, special number and turning limits. Bound to the
// ScriptableEntities registry; an unknown name changes nothing.

int luaCreateEntity(void *registry, lua_State *state);
int luaRemoveEntity(void *registry, lua_State *state);
int luaEatEntity(void *registry, lua_State *state);
int luaDestroyEntity(void *registry, lua_State *state);
int luaDamageEntity(void *registry, lua_State *state);
int luaSetEntityPos(void *registry, lua_State *state);
int luaSetEntityAngle(void *registry, lua_State *state);
int luaSetEntityVel(void *registry, lua_State *state);
int luaSetEntityPriority(void *registry, lua_State *state);
int luaSetEntityPoints(void *registry, lua_State *state);
int luaCreateStartingDynamicPaperclips(void *registry, lua_State *state);
int luaSetScriptableSpecial(void *registry, lua_State *state);
int luaSetScriptableEntityAngular(void *registry, lua_State *state);
