#pragma once

#include <string>

// One profile's result of one level at one difficulty and player count.
class LevelResult {
public:
  LevelResult() = default;
  LevelResult(std::string name, int difficulty, int playerCount);

  const std::string &getName() const { return m_name; }
  void setName(const std::string &name) { m_name = name; }
  int getGameVersion() const { return m_gameVersion; }
  void setGameVersion(int version) { m_gameVersion = version; }
  bool isCompleted() const { return m_completed; }
  void setCompleted(bool completed) { m_completed = completed; }
  int getScore() const { return m_score; }
  void setScore(int score) { m_score = score; }
  int getDifficulty() const { return m_difficulty; }
  void setDifficulty(int difficulty) { m_difficulty = difficulty; }
  int getPlayerCount() const { return m_playerCount; }
  void setPlayerCount(int playerCount) { m_playerCount = playerCount; }

  // Results are identified by difficulty, exact name and player count.
  bool matches(int difficulty, const std::string &name, int playerCount) const;

private:
  std::string m_name;
  int m_gameVersion = 0;
  bool m_completed = false;
  int m_score = 0;
  int m_difficulty = 0;
  int m_playerCount = 1;
};
