/*
 * Converts difficulty numbers to a rule factor and to names and back, with a default for unknown
 * input.
 */
#include "core/Difficulty.h"

double difficultyFactor(int difficulty) {
  switch (difficulty) {
  case 0:
    return 0.0;
  case 2:
    return 3.0;
  case 3:
    return 9.0;
  case 4:
    return 12.0;
  // Also the regular result for difficulty 1.
  default:
    return 1.0;
  }
}

std::string difficultyToName(int difficulty) {
  switch (difficulty) {
  case 1:
    return "easy";
  case 2:
    return "normal";
  case 3:
    return "hard";
  case 4:
    return "veryhard";
  default:
    return "veryeasy";
  }
}

int difficultyFromName(const std::string &name) {
  static const char *const names[] = {"veryeasy", "easy", "normal", "hard", "veryhard"};
  for (int i = 0; i < 5; ++i)
    if (name == names[i])
      return i;
  // An unknown name gives the same result as "veryeasy", so callers cannot tell them apart.
  return 0;
}
