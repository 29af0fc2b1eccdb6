/*
 * Holds the current rules in one static pointer; installing replaces them, and removing already
 * replaced rules changes nothing.
 */
#include "world/EntityTouches.h"

EntityTouches *EntityTouches::s_touches = nullptr;

EntityTouches *EntityTouches::get() { return s_touches; }

void EntityTouches::install(EntityTouches *touches) { s_touches = touches; }

void EntityTouches::remove(EntityTouches *touches) {
  if (s_touches == touches)
    s_touches = nullptr;
}
