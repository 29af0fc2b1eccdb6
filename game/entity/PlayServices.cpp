/*
 * Keeps one shared services pointer; the last install wins, and a late remove by a replaced one
 * changes nothing.
 */
#include "entity/PlayServices.h"

PlayServices *PlayServices::s_services = nullptr;

PlayServices *PlayServices::get() { return s_services; }

void PlayServices::install(PlayServices *services) { s_services = services; }

void PlayServices::remove(PlayServices *services) {
  if (s_services == services)
    s_services = nullptr;
}
