#pragma once

#include <string>

// One interrupted multi-level run, identified by (multi-level name,
// difficulty, number of players): where to resume and the score so far.
class MidLevelSave {
public:
  MidLevelSave();

  std::string multiLevelName;
  int difficulty;
  int numPlayers;
  // The sub-level to resume at.
  std::string levelName;
  double levelTime;
  int points;
  int pointsWithoutDamageDeductions;
  int preBoosterPositivePoints;
  int preBoosterNegativePoints;
  int damagePointDeductionsPreMult;
  bool cheated;
};
