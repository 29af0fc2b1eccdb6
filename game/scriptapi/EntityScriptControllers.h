#pragma once

struct lua_State;

// The entity globals that steer entities through their controllers: a
// random-area controller added on request, the scriptable go-to controller
// and the priorities of the controllers of each type. Bound to the
// ScriptableEntities registry; an unknown name changes nothing.

int luaEntityAddRandomAreaController(void *registry, lua_State *state);
int luaEntityGoTo(void *registry, lua_State *state);
int luaEntContGoToFinished(void *registry, lua_State *state);
int luaEntContGoToSetFinishedController(void *registry, lua_State *state);
int luaEntContGoToSetFinishedAtDistance(void *registry, lua_State *state);
int luaEntContGoToSetPossiblyFinishedAtDistance(void *registry, lua_State *state);
int luaSetAttackPriority(void *registry, lua_State *state);
int luaSetEvadePriority(void *registry, lua_State *state);
int luaSetAvoidPriority(void *registry, lua_State *state);
int luaSetContGoToPriority(void *registry, lua_State *state);
int luaSetRandomAreaPriority(void *registry, lua_State *state);
int luaSetPathFollowPriority(void *registry, lua_State *state);
int luaSetPathFollowFirstPriority(void *registry, lua_State *state);
int luaSetPointListPriority(void *registry, lua_State *state);
int luaSetPointListFirstPriority(void *registry, lua_State *state);
int luaSetScriptableScriptGoToSpeedAccel(void *registry, lua_State *state);
