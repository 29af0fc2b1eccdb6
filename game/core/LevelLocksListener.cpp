/*
 * Keeps one unowned pointer: a later install replaces it, and a removal by the replaced listener
 * changes nothing.
 */
#include "core/LevelLocksListener.h"

LevelLocksListener *LevelLocksListener::s_listener = nullptr;

LevelLocksListener *LevelLocksListener::get() { return s_listener; }

void LevelLocksListener::install(LevelLocksListener *listener) { s_listener = listener; }

void LevelLocksListener::remove(LevelLocksListener *listener) {
  if (s_listener == listener)
    s_listener = nullptr;
}
