#pragma once

#include <string>

// Difficulty numbers 0 (very easy) to 4 (very hard) and their names in files.

// Scale of the play screen's difficulty-dependent rules: 0 gives 0, 2 gives
// 3, 3 gives 9, 4 gives 12, any other value 1.
double difficultyFactor(int difficulty);

// "veryeasy", "easy", "normal", "hard", "veryhard"; any number outside 1..4
// is "veryeasy".
std::string difficultyToName(int difficulty);

// The inverse, case-sensitive; an unknown or empty name is 0.
int difficultyFromName(const std::string &name);
