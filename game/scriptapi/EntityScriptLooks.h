#pragma once

struct lua_State;

// The entity globals that play skeletal animations by name, switch the
// automatic walking animations, recolour an entity and switch its entity
// emitter. Bound to the ScriptableEntities registry; an unknown name
// changes nothing.

int luaPlayAnim(void *registry, lua_State *state);
int luaPlayAnimBlend(void *registry, lua_State *state);
int luaSetAnim(void *registry, lua_State *state);
int luaIsAnimDone(void *registry, lua_State *state);
int luaAddColourForColourizeIndex(void *registry, lua_State *state);
int luaSetScriptableColour(void *registry, lua_State *state);
int luaSetEffectColour(void *registry, lua_State *state);
int luaSetDisableEmitter(void *registry, lua_State *state);
int luaGetDisableEmitter(void *registry, lua_State *state);
int luaEntitySetWalking(void *registry, lua_State *state);
int luaEntitySetWalkingRunningToggle(void *registry, lua_State *state);
