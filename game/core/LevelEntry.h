#pragma once

#include <string>

class LevelResult;

// One level of the campaign catalogue: the numbers scoring and the star
// rating need, and its lock and highlight state per player count (1 or 2).
class LevelEntry {
public:
  static const int kDifficultyCount = 5;

  explicit LevelEntry(std::string name);

  const std::string &getName() const { return m_name; }

  // Points per second under par time that the victory screen adds.
  int getTimeBonusRate() const { return m_timeBonusRate; }
  void setTimeBonusRate(int rate) { m_timeBonusRate = rate; }
  double getPointsFactor() const { return m_pointsFactor; }
  void setPointsFactor(double factor) { m_pointsFactor = factor; }
  // Lowers the star thresholds of the two hardest difficulties.
  int getHardAllowance() const { return m_hardAllowance; }
  void setHardAllowance(int allowance) { m_hardAllowance = allowance; }
  int getParTime() const { return m_parTime; }
  void setParTime(int seconds) { m_parTime = seconds; }
  // Points for finishing in levelTimeMs: the bonus rate for every second
  // under the par time stretched by (extra + 1); negative past it.
  int timeBonus(int levelTimeMs, float extra) const;
  // Star total that opens a side level; -1 for main-list levels.
  int getStarsRequired() const { return m_starsRequired; }
  void setStarsRequired(int stars) { m_starsRequired = stars; }

  // Thresholds of difficulty 0..4 (others are taken as the nearest). Until
  // set they are all 0, so a finished level without targets earns full
  // marks rather than blocking the star ramp.
  void setStarScores(int difficulty, int threeStar, int twoStar, int oneStar);
  int getThreeStarScore(int difficulty) const;
  int getTwoStarScore(int difficulty) const;
  int getOneStarScore(int difficulty) const;

  // 3, 2, 1 or 0 by the thresholds of that difficulty.
  int starsForScore(int difficulty, int score) const;
  // 0 for an uncompleted result, else the stars of its difficulty and score.
  int starsForResult(const LevelResult &result) const;

  // Locked, and highlighted (the next main level, or an open side level never
  // played), of player count 1 or 2.
  bool getStateFlag(int playerCount) const { return m_locked[slot(playerCount)]; }
  void setStateFlag(int playerCount, bool locked) { m_locked[slot(playerCount)] = locked; }
  bool getSecondStateFlag(int playerCount) const { return m_highlighted[slot(playerCount)]; }
  void setSecondStateFlag(int playerCount, bool highlighted) { m_highlighted[slot(playerCount)] = highlighted; }

private:
  static int slot(int playerCount) { return playerCount == 2 ? 1 : 0; }
  static int difficultyIndex(int difficulty);

  std::string m_name;
  int m_timeBonusRate = 50;
  double m_pointsFactor = 1.0;
  int m_hardAllowance = 0;
  int m_parTime = 0;
  // Per difficulty: three-star, two-star and one-star score.
  int m_starScores[kDifficultyCount][3] = {};
  bool m_locked[2] = {false, false};
  bool m_highlighted[2] = {false, false};
  int m_starsRequired = -1;
};
