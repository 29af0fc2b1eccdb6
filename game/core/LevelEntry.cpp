/*
 * Turns a play time into bonus points and a score into stars, using the numbers stored on the
 * level. Star thresholds are written and read through difficultyIndex, so both sides land on the
 * same row.
 */
#include "core/LevelEntry.h"

#include "core/LevelResult.h"
#include "data/Utilities.h"

#include <utility>

LevelEntry::LevelEntry(std::string name) : m_name(std::move(name)) {}

int LevelEntry::timeBonus(int levelTimeMs, float extra) const {
  const int parMs = roundToInt(m_parTime * ((double)extra + 1.0) * 1000.0);
  return roundToInt(m_timeBonusRate / 1000.0 * ((double)parMs - levelTimeMs));
}

// Clamps to the nearest valid row instead of failing.
int LevelEntry::difficultyIndex(int difficulty) {
  if (difficulty < 0)
    return 0;
  if (difficulty >= kDifficultyCount)
    return kDifficultyCount - 1;
  return difficulty;
}

void LevelEntry::setStarScores(int difficulty, int threeStar, int twoStar, int oneStar) {
  int *scores = m_starScores[difficultyIndex(difficulty)];
  scores[0] = threeStar;
  scores[1] = twoStar;
  scores[2] = oneStar;
}

int LevelEntry::getThreeStarScore(int difficulty) const { return m_starScores[difficultyIndex(difficulty)][0]; }

int LevelEntry::getTwoStarScore(int difficulty) const { return m_starScores[difficultyIndex(difficulty)][1]; }

int LevelEntry::getOneStarScore(int difficulty) const { return m_starScores[difficultyIndex(difficulty)][2]; }

int LevelEntry::starsForScore(int difficulty, int score) const {
  if (score >= getThreeStarScore(difficulty))
    return 3;
  if (score >= getTwoStarScore(difficulty))
    return 2;
  if (score >= getOneStarScore(difficulty))
    return 1;
  return 0;
}

// An uncompleted result earns no stars, whatever its score.
int LevelEntry::starsForResult(const LevelResult &result) const {
  if (!result.isCompleted())
    return 0;
  return starsForScore(result.getDifficulty(), result.getScore());
}
