#pragma once

// A play screen whose run a test sets directly: the multi-level being
// played, the sub-level entered, its time and score.

#include <string>
#include <vector>

#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace testgame {

class NamedLevel : public Level {
public:
  explicit NamedLevel(const std::string &name) { m_name = name; }
};

class ChainOfLevels : public MultiLevel {
public:
  ChainOfLevels(GameWindow *owner, const std::string &name, const std::vector<std::string> &levels)
      : MultiLevel(owner) {
    m_name = name;
    for (const std::string &level : levels)
      m_levels.push_back(new NamedLevel(level));
    m_currentIndex = 0;
  }
  void enter(int index) { m_currentIndex = index; }
};

class RunningGame : public GameWindow {
public:
  void start(const std::string &multiLevel, const std::vector<std::string> &levels, int difficulty,
             int players) {
    delete m_multiLevel;
    m_multiLevel = new ChainOfLevels(this, multiLevel, levels);
    m_difficulty = difficulty;
    m_numPlayers = players;
    m_levelTime = 0.0;
    m_cheated = false;
    m_pointsRecord->reset();
  }
  // Moves on to sub-level `index` after `seconds` of play with that score.
  void enter(int index, double seconds, int points) {
    static_cast<ChainOfLevels *>(m_multiLevel)->enter(index);
    m_levelTime = seconds;
    m_pointsRecord->restore(points, points - 5, points + 10, 15, 7);
  }
  void markCheated() { m_cheated = true; }
};

} // namespace testgame
