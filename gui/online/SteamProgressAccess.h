#pragma once

#include <string>
#include <vector>

namespace PGUI {

// What the store wrapper reads of the campaign: the game implements it
// over its level catalogue and progress and installs it at start-up.
// Without one no achievement qualifies and no level has a score.
class SteamProgressAccess {
public:
  virtual ~SteamProgressAccess() {}
  // The last level of the world's main list; empty when it has none.
  virtual std::string lastMainLevel(int world) const = 0;
  // The world's main levels then its side levels, in catalogue order.
  virtual std::vector<std::string> worldLevels(int world) const = 0;
  // Levels of the six worlds, main and side.
  virtual int countLevels() const = 0;
  virtual bool isAnyLevelCompleted(const std::string &level) const = 0;
  virtual int getStarTotal(int difficulty, int players) const = 0;
  // The completed result's best score at that difficulty for one player;
  // false when there is no completed result.
  virtual bool completedScore(int difficulty, const std::string &level, int &score) const = 0;
};

SteamProgressAccess *getSteamProgress();
// Null removes it. Not owned.
void setSteamProgress(SteamProgressAccess *progress);

} // namespace PGUI
