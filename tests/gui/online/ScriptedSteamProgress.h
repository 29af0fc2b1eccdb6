#pragma once

// The player's progress as the store wrapper sees it, for tests: a campaign
// of six worlds with two main levels and one side level each, with results
// set by the test.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/SteamProgressAccess.h"

namespace teststeam {

class FakeProgress : public PGUI::SteamProgressAccess {
public:
  FakeProgress() {
    for (int w = 0; w < 6; ++w)
      worlds[w] = {"w" + std::to_string(w) + "a", "w" + std::to_string(w) + "b", "w" + std::to_string(w) + "side"};
    PGUI::setSteamProgress(this);
  }
  ~FakeProgress() override { PGUI::setSteamProgress(nullptr); }

  std::map<int, std::vector<std::string>> worlds; // main levels first; the last two-but-side is the last main
  std::map<int, int> mainCount{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
  std::map<std::string, bool> completedAnywhere;
  std::map<int, int> stars;
  std::map<std::pair<int, std::string>, int> completed; // (difficulty, level) -> best

  std::string lastMainLevel(int world) const override {
    const int n = mainCount.at(world);
    return n > 0 ? worlds.at(world)[(size_t)n - 1] : std::string();
  }
  std::vector<std::string> worldLevels(int world) const override { return worlds.at(world); }
  int countLevels() const override { return 18; }
  bool isAnyLevelCompleted(const std::string &level) const override {
    auto it = completedAnywhere.find(level);
    return it != completedAnywhere.end() && it->second;
  }
  int getStarTotal(int difficulty, int players) const override {
    auto it = stars.find(difficulty);
    return players == 1 && it != stars.end() ? it->second : 0;
  }
  bool completedScore(int difficulty, const std::string &level, int &score) const override {
    auto it = completed.find({difficulty, level});
    if (it == completed.end())
      return false;
    score = it->second;
    return true;
  }
};

} // namespace teststeam
