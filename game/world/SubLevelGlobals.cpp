/*
 * Holds three shared values that set replaces together, storing them as given without a range
 * check.
 */
#include "world/SubLevelGlobals.h"

int SubLevelGlobals::s_viewType = 0;
int SubLevelGlobals::s_artType = 0;
int SubLevelGlobals::s_specialLevelIndex = -1;

void SubLevelGlobals::set(int viewType, int artType, int specialLevelIndex) {
  s_viewType = viewType;
  s_artType = artType;
  s_specialLevelIndex = specialLevelIndex;
}
