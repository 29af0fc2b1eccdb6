#pragma once

#include "core/LevelResult.h"

#include <memory>
#include <string>
#include <vector>

// One profile's level results as held in memory and in its progress file.
class LevelProgressData {
public:
  static const int kDifficultyCount = 5;

  LevelProgressData() = default;
  LevelProgressData(const LevelProgressData &) = delete;
  LevelProgressData &operator=(const LevelProgressData &) = delete;

  // Kept for the high-score service; read and written unchanged.
  int getHighScoreProfileId() const { return m_highScoreProfileId; }
  void setHighScoreProfileId(int id) { m_highScoreProfileId = id; }
  const std::string &getHighScoreName() const { return m_highScoreName; }
  void setHighScoreName(const std::string &name) { m_highScoreName = name; }

  const std::string &getLastPlayedLevel() const { return m_lastPlayedLevel; }
  void setLastPlayedLevel(const std::string &name) { m_lastPlayedLevel = name; }

  // Results in the order they were created or read.
  int getResultCount() const { return static_cast<int>(m_results.size()); }
  LevelResult *getResult(int index) const;
  LevelResult *findResult(int difficulty, const std::string &name, int playerCount) const;
  LevelResult *appendResult(std::unique_ptr<LevelResult> result);

  // Star totals of difficulty 0..4 and player count 1 or 2; other keys read
  // 0 and are not stored.
  int getStarTotal(int difficulty, int playerCount) const;
  void setStarTotal(int difficulty, int playerCount, int value);
  void clearStarTotals();

private:
  static bool isStarKey(int difficulty, int playerCount);

  int m_highScoreProfileId = -1;
  std::string m_highScoreName;
  std::string m_lastPlayedLevel;
  std::vector<std::unique_ptr<LevelResult>> m_results;
  int m_starTotals[kDifficultyCount][2] = {};
};
