/*
 * Stores the pointer through which the shell reaches the game.
 */
#include "shell/GameServices.h"

namespace PGUI {

namespace {
GameServices *s_services = nullptr;
}

GameServices *getGameServices() { return s_services; }

void setGameServices(GameServices *services) { s_services = services; }

} // namespace PGUI
