/*
 * Owns the results in a growing list searched by key, beside a table of star totals that callers
 * fill. Nothing here links the two: adding or changing a result leaves the totals as they are.
 */
#include "core/LevelProgressData.h"

LevelResult *LevelProgressData::getResult(int index) const {
  if (index < 0 || index >= getResultCount())
    return nullptr;
  return m_results[static_cast<size_t>(index)].get();
}

LevelResult *LevelProgressData::findResult(int difficulty, const std::string &name, int playerCount) const {
  for (const auto &result : m_results)
    if (result->matches(difficulty, name, playerCount))
      return result.get();
  return nullptr;
}

// Duplicates are not checked, so callers look first. The returned pointer survives later appends,
// because the vector moves only the owning pointers.
LevelResult *LevelProgressData::appendResult(std::unique_ptr<LevelResult> result) {
  m_results.push_back(std::move(result));
  return m_results.back().get();
}

bool LevelProgressData::isStarKey(int difficulty, int playerCount) {
  return difficulty >= 0 && difficulty < kDifficultyCount && (playerCount == 1 || playerCount == 2);
}

int LevelProgressData::getStarTotal(int difficulty, int playerCount) const {
  if (!isStarKey(difficulty, playerCount))
    return 0;
  // Player count 1 or 2 maps to column 0 or 1.
  return m_starTotals[difficulty][playerCount - 1];
}

void LevelProgressData::setStarTotal(int difficulty, int playerCount, int value) {
  if (isStarKey(difficulty, playerCount))
    m_starTotals[difficulty][playerCount - 1] = value;
}

void LevelProgressData::clearStarTotals() {
  for (auto &row : m_starTotals)
    row[0] = row[1] = 0;
}
