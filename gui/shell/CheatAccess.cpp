/*
 * Keeps the installed cheat state's pointer and reads debug drawing as off without one.
 */
#include "shell/CheatAccess.h"

namespace PGUI {

namespace {
CheatAccess *s_cheats = nullptr;
}

CheatAccess *getCheats() { return s_cheats; }

void setCheats(CheatAccess *cheats) { s_cheats = cheats; }

bool isDebugDrawing() { return s_cheats && s_cheats->getDebugDrawing(); }

} // namespace PGUI
