#include "core/script/ScriptManager.h"

#include "core/script/EntityScriptQueries.h"
#include "core/script/ScriptableEntities.h"

namespace {

struct EntityGlobal {
  const char *name;
  BoundFunction::Function function;
};

// The entity globals in the order of their registration.
const EntityGlobal kEntityGlobals[] = {
    {"trackLastEntityPositions", luaTrackLastEntityPositions},
    {"entityIsAlive", luaEntityIsAlive},
    {"getEntityPos", luaGetEntityPos},
    {"getEntityBoneBaseAndAngle", luaGetEntityBoneBaseAndAngle},
    {"getShotPos", luaGetShotPos},
    {"getEntityArea", luaGetEntityArea},
    {"getEntityWidth", luaGetEntityWidth},
    {"isEntityCloseToAPlayer", luaIsEntityCloseToAPlayer},
    {"getEntityFlipY", luaGetEntityFlipY},
    {"getEntityAngle", luaGetEntityAngle},
    {"getEntityVel", luaGetEntityVel},
    {"getEntityLivedFor", luaGetEntityLivedFor},
    {"convertLevelPos", luaConvertLevelPos},
    {"convertLevelDist", luaConvertLevelDist},
    {"convertLevelArea", luaConvertLevelArea},
    {"getCurrentLevelName", luaGetCurrentLevelName},
    {"isEntityUnderwater", luaIsEntityUnderwater},
};

static_assert(sizeof(kEntityGlobals) / sizeof(kEntityGlobals[0]) == 17, "the entity globals built so far");

} // namespace

void ScriptManager::registerEntityFunctions(ScriptableEntities *entities) {
  for (const EntityGlobal &global : kEntityGlobals)
    registerBoundFunction(global.name, entities, global.function);
}
