/*
 * Translates between animation names and slot indices through one table, searched in order one way
 * and indexed directly the other.
 */
#include "entity/looks/AnimationNames.h"

namespace {
// The position in this list is the index: "attack" sits at 10, the number AttackAnim.cpp keeps as
// its own constant, so moving an entry would make that code play another animation.
const char *const kNames[kAnimationCount] = {"idle",
                                             "walk",
                                             "run",
                                             "swim",
                                             "fly",
                                             "mouth_open_super_wide",
                                             "mouth_open_wide",
                                             "mouth_open_med_wide",
                                             "mouth_open_normal",
                                             "mouth_open_small",
                                             "attack",
                                             "custom1"};
}

int animationIndexFromName(const std::string &name) {
  for (int i = 0; i < kAnimationCount; ++i)
    if (name == kNames[i])
      return i;
  return -1;
}

std::string animationNameFromIndex(int index) {
  if (index < 0 || index >= kAnimationCount)
    return "error";
  return kNames[index];
}
