#pragma once

struct lua_State;

// The entity globals that only read an entity, the tracking of last known
// positions and the conversions between the sub-levels of the multi-level
// being played. Each is bound to the ScriptableEntities registry; each
// pushes the same number of values whether or not its entity is found.

int luaTrackLastEntityPositions(void *registry, lua_State *state);
int luaEntityIsAlive(void *registry, lua_State *state);
int luaGetEntityPos(void *registry, lua_State *state);
int luaGetEntityBoneBaseAndAngle(void *registry, lua_State *state);
int luaGetShotPos(void *registry, lua_State *state);
int luaGetEntityArea(void *registry, lua_State *state);
int luaGetEntityWidth(void *registry, lua_State *state);
int luaIsEntityCloseToAPlayer(void *registry, lua_State *state);
int luaGetEntityFlipY(void *registry, lua_State *state);
int luaGetEntityAngle(void *registry, lua_State *state);
int luaGetEntityVel(void *registry, lua_State *state);
int luaGetEntityLivedFor(void *registry, lua_State *state);
int luaConvertLevelPos(void *registry, lua_State *state);
int luaConvertLevelDist(void *registry, lua_State *state);
int luaConvertLevelArea(void *registry, lua_State *state);
int luaGetCurrentLevelName(void *registry, lua_State *state);
int luaIsEntityUnderwater(void *registry, lua_State *state);
