/*
 * Makes 57 entity functions callable from Lua by walking one table of name and function pairs and
 * binding every row to the same ScriptableEntities registry. The work itself is done by the
 * functions that the EntityScript headers declare. They receive the registry as an untyped pointer
 * in front of the Lua state, so the object bound here must be the registry they expect. Binding
 * some other object would still compile.
 */
#include "core/script/ScriptManager.h"

#include "scriptapi/EntityScriptControllers.h"
#include "scriptapi/EntityScriptLooks.h"
#include "scriptapi/EntityScriptQueries.h"
#include "scriptapi/EntityScriptState.h"
#include "entity/ScriptableEntities.h"

namespace {

// One row of the table: the global's name and the function that answers it. The two are paired by
// position only, so a name set beside the wrong function compiles and shows up only when a script
// calls it.
struct EntityGlobal {
  // Lua names are case-sensitive, so this text must match the scripts letter for letter.
  const char *name;
  BoundFunction::Function function;
};

// The 57 entity globals in the order of their registration.
const EntityGlobal kEntityGlobals[] = {
    {"trackLastEntityPositions", luaTrackLastEntityPositions},
    {"playAnim", luaPlayAnim},
    {"playAnimBlend", luaPlayAnimBlend},
    {"setAnim", luaSetAnim},
    {"isAnimDone", luaIsAnimDone},
    {"createEntity", luaCreateEntity},
    {"removeEntity", luaRemoveEntity},
    {"entityAddRandomAreaController", luaEntityAddRandomAreaController},
    {"eatEntity", luaEatEntity},
    {"destroyEntity", luaDestroyEntity},
    {"damageEntity", luaDamageEntity},
    {"entityIsAlive", luaEntityIsAlive},
    {"getEntityPos", luaGetEntityPos},
    {"setEntityPos", luaSetEntityPos},
    {"getEntityBoneBaseAndAngle", luaGetEntityBoneBaseAndAngle},
    {"getShotPos", luaGetShotPos},
    {"getEntityArea", luaGetEntityArea},
    {"getEntityWidth", luaGetEntityWidth},
    {"isEntityCloseToAPlayer", luaIsEntityCloseToAPlayer},
    {"getEntityFlipY", luaGetEntityFlipY},
    {"getEntityAngle", luaGetEntityAngle},
    {"setEntityAngle", luaSetEntityAngle},
    {"getEntityVel", luaGetEntityVel},
    {"setEntityVel", luaSetEntityVel},
    {"getEntityLivedFor", luaGetEntityLivedFor},
    {"setEntityPriority", luaSetEntityPriority},
    {"addColourForColourizeIndex", luaAddColourForColourizeIndex},
    {"setScriptableColour", luaSetScriptableColour},
    {"setEntityPoints", luaSetEntityPoints},
    {"setEffectColour", luaSetEffectColour},
    {"convertLevelPos", luaConvertLevelPos},
    {"convertLevelDist", luaConvertLevelDist},
    {"convertLevelArea", luaConvertLevelArea},
    {"getCurrentLevelName", luaGetCurrentLevelName},
    {"isEntityUnderwater", luaIsEntityUnderwater},
    {"setDisableEmitter", luaSetDisableEmitter},
    {"getDisableEmitter", luaGetDisableEmitter},
    {"createStartingDynamicPaperclips", luaCreateStartingDynamicPaperclips},
    {"entityGoTo", luaEntityGoTo},
    {"entContGoToFinished", luaEntContGoToFinished},
    {"entContGoToSetFinishedController", luaEntContGoToSetFinishedController},
    {"entContGoToSetFinishedAtDistance", luaEntContGoToSetFinishedAtDistance},
    {"entContGoToSetPossiblyFinishedAtDistance", luaEntContGoToSetPossiblyFinishedAtDistance},
    {"setAttackPriority", luaSetAttackPriority},
    {"setEvadePriority", luaSetEvadePriority},
    {"setAvoidPriority", luaSetAvoidPriority},
    {"setContGoToPriority", luaSetContGoToPriority},
    {"setRandomAreaPriority", luaSetRandomAreaPriority},
    {"setPathFollowPriority", luaSetPathFollowPriority},
    {"setPathFollowFirstPriority", luaSetPathFollowFirstPriority},
    {"setPointListPriority", luaSetPointListPriority},
    {"setPointListFirstPriority", luaSetPointListFirstPriority},
    {"setScriptableSpecial", luaSetScriptableSpecial},
    {"entitySetWalking", luaEntitySetWalking},
    {"entitySetWalkingRunningToggle", luaEntitySetWalkingRunningToggle},
    {"setScriptableEntityAngular", luaSetScriptableEntityAngular},
    {"setScriptableScriptGoToSpeedAccel", luaSetScriptableScriptGoToSpeedAccel},
};

// Stops the build when a row is lost or added without changing the number. It checks the count
// alone: a row entered twice in place of another still gives 57.
static_assert(sizeof(kEntityGlobals) / sizeof(kEntityGlobals[0]) == 57, "57 entity globals");

} // namespace

// Binds the whole table to one registry, so no entity global can end up on a different registry
// from the rest.
void ScriptManager::registerEntityFunctions(ScriptableEntities *entities) {
  // Null selects the shared registry here. For the play screen's globals null means unbinding
  // instead.
  if (!entities)
    entities = ScriptableEntities::getInstance();
  for (const EntityGlobal &global : kEntityGlobals)
    registerBoundFunction(global.name, entities, global.function);
}
