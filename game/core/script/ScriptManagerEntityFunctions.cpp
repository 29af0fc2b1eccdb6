/*
 * Gives scripts their entity functions by walking one constant table that pairs a Lua name with a
 * C++ function. registerEntityFunctions hands each pair to registerBoundFunction together with the
 * same entities pointer, so all these globals work on one registry. The table holds no state of
 * its own, and a new entity global needs just a new row and a new count in the assertion below it.
 */
#include "core/script/ScriptManager.h"

#include "core/script/EntityScriptControllers.h"
#include "core/script/EntityScriptQueries.h"
#include "core/script/EntityScriptState.h"
#include "core/script/ScriptableEntities.h"

namespace {

// One row of the table. The name is a string literal, so its pointer stays valid for the whole
// run. It is also the exact spelling scripts call, so a changed name breaks each script that uses
// the old one.
struct EntityGlobal {
  const char *name;
  // One shared signature lets a single loop register all rows, whatever arguments each function
  // reads from the Lua stack.
  BoundFunction::Function function;
};

// The entity globals in the order of their registration.
const EntityGlobal kEntityGlobals[] = {
    {"trackLastEntityPositions", luaTrackLastEntityPositions},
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
    {"setEntityPoints", luaSetEntityPoints},
    {"convertLevelPos", luaConvertLevelPos},
    {"convertLevelDist", luaConvertLevelDist},
    {"convertLevelArea", luaConvertLevelArea},
    {"getCurrentLevelName", luaGetCurrentLevelName},
    {"isEntityUnderwater", luaIsEntityUnderwater},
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
    {"setScriptableEntityAngular", luaSetScriptableEntityAngular},
    {"setScriptableScriptGoToSpeedAccel", luaSetScriptableScriptGoToSpeedAccel},
};

// The row count is the array's size divided by the size of one row. Adding or dropping a row stops
// the build until the number is changed too, so a row can't vanish unnoticed. Names and their
// order are not checked.
static_assert(sizeof(kEntityGlobals) / sizeof(kEntityGlobals[0]) == 46, "the entity globals built so far");

} // namespace

// The pointer goes to each binding as it was given, null included. It carries no ownership, so a
// registry passed here has to outlive the scripts that can still call these globals.
void ScriptManager::registerEntityFunctions(ScriptableEntities *entities) {
  for (const EntityGlobal &global : kEntityGlobals)
    registerBoundFunction(global.name, entities, global.function);
}
