#pragma once

#include <memory>
#include <string>

class CampaignRamp;
class HubLevels;
class LevelEntry;

// The built-in campaign: six worlds, each a hub with a main path and side
// levels, every level with its scoring numbers, unlock requirement and star
// thresholds. Built in code on first use, with the par times and star
// curves of the tree's "difficultycurves.bin"; only the lock and highlight
// states change afterwards, at every refresh.
class LevelDefinitions {
public:
  static const int kHubCount = 6;

  static LevelDefinitions *getInstance();
  static void deleteInstance();

  // Makes the six hubs, each level with the tree's par time where the tree
  // gives one, then the ramp that fills requirements and thresholds.
  void build();

  // First level of that exact name, worlds 0..5, main list before side list.
  // The player count does not matter.
  LevelEntry *findLevel(const std::string &name, int playerCount = 1) const;
  // Used for levels that are not in the catalogue.
  LevelEntry *getDevEntry() const { return m_devEntry.get(); }
  HubLevels *getHub(int world) const;

  // The level's name text; in two-player mode with two players it carries
  // the "twoplayername" text.
  std::string levelDisplayName(const std::string &name, bool twoPlayerMode, int playerCount) const;

  int countMainLevels() const;
  int countExtraLevels() const;

  // How many stars a score falls short of three: 0, 1, 2 or 3.
  static int missingStars(int score, int threeStar, int twoStar, int oneStar);

  // Recomputes every world's and level's lock and highlight for the current
  // difficulty from the active profile's progress.
  void refreshLevelStates();
  void refreshWorldStates();

private:
  LevelDefinitions();
  ~LevelDefinitions();
  LevelDefinitions(const LevelDefinitions &) = delete;
  LevelDefinitions &operator=(const LevelDefinitions &) = delete;

  static LevelDefinitions *s_instance;

  std::unique_ptr<LevelEntry> m_devEntry;
  std::unique_ptr<HubLevels> m_hubs[kHubCount];
  std::unique_ptr<CampaignRamp> m_ramp;
};
