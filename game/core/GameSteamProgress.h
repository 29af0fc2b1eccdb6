#pragma once

#include "online/SteamProgressAccess.h"

// The store wrapper's view of the campaign: the level catalogue and the
// active profile's progress. Both singletons are asked on each call.
class GameSteamProgress : public PGUI::SteamProgressAccess {
public:
  std::string lastMainLevel(int world) const override;
  std::vector<std::string> worldLevels(int world) const override;
  int countLevels() const override;
  bool isAnyLevelCompleted(const std::string &level) const override;
  int getStarTotal(int difficulty, int players) const override;
  bool completedScore(int difficulty, const std::string &level, int &score) const override;
};
