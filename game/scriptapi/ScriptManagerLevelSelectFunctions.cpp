// The level select's global.

#include "core/script/ScriptManager.h"

#include <lua.hpp>

#include "screens/LevelSelect.h"

namespace {

int withoutLevelSelect(lua_State *) { return 0; }

} // namespace

void ScriptManager::registerLevelSelectFunctions(LevelSelect *levelSelect) {
  // A screen that goes unbinds the global, so a later call reaches nothing.
  if (!levelSelect) {
    registerPlainFunction("loadLevel", withoutLevelSelect);
    return;
  }
  registerBoundMemberFunction<LevelSelect, &LevelSelect::loadLevelFromScript>("loadLevel", levelSelect);
}
