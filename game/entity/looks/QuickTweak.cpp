/*
 * Keeps one object, made on demand, whose bounds clamp detail levels; after deleteInstance the
 * next getInstance makes a new one with default bounds.
 */
#include "entity/looks/QuickTweak.h"

#include "data/Utilities.h"

QuickTweak *QuickTweak::s_instance = nullptr;

QuickTweak *QuickTweak::getInstance() {
  if (!s_instance)
    s_instance = new QuickTweak();
  return s_instance;
}

void QuickTweak::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

int QuickTweak::clampLevel(int level) const {
  clampInt(level, minLevel, maxLevel);
  return level;
}
