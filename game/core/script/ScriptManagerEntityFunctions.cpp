#include "core/script/ScriptManager.h"

#include "core/script/ScriptableEntities.h"

void ScriptManager::registerEntityFunctions(ScriptableEntities *) {}
