/*
 * Starts a record with difficulty -1, outside the 0 to 4 that getDifficultyValue names.
 */
#include "core/MidLevelSave.h"

MidLevelSave::MidLevelSave()
    : difficulty(-1), numPlayers(1), levelTime(0.0), points(0), pointsWithoutDamageDeductions(0),
      preBoosterPositivePoints(0), preBoosterNegativePoints(0), damagePointDeductionsPreMult(0),
      cheated(false) {}
