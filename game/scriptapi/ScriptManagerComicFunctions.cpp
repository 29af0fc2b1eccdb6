// The comic global, bound to the play screen's comic.

#include "core/script/ScriptManager.h"

#include "play/Comic.h"

void ScriptManager::registerComicFunctions(Comic *comic) {
  registerBoundFunction("createComic", comic, Comic::luaCreateComic);
}
