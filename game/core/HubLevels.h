#pragma once

#include <memory>
#include <string>
#include <vector>

class LevelEntry;

// One world of the campaign: its main path of levels and its side levels,
// each in catalogue order, and whether the world is locked per player count.
class HubLevels {
public:
  HubLevels();
  virtual ~HubLevels();
  HubLevels(const HubLevels &) = delete;
  HubLevels &operator=(const HubLevels &) = delete;

  // Appends a level with the default numbers and returns it.
  LevelEntry *addMainLevel(const std::string &name);
  LevelEntry *addSideLevel(const std::string &name);

  int getMainLevelCount() const { return static_cast<int>(m_mainLevels.size()); }
  int getSideLevelCount() const { return static_cast<int>(m_sideLevels.size()); }
  // Null outside the list.
  LevelEntry *getMainLevel(int index) const;
  LevelEntry *getSideLevel(int index) const;

  bool isWorldLocked(int playerCount) const { return m_worldLocked[slot(playerCount)]; }
  void setWorldLocked(int playerCount, bool locked) { m_worldLocked[slot(playerCount)] = locked; }

  // Any level of either list highlighted for that player count.
  bool hasHighlightedLevel(int playerCount) const;

private:
  static int slot(int playerCount) { return playerCount == 2 ? 1 : 0; }

  std::vector<std::unique_ptr<LevelEntry>> m_mainLevels;
  std::vector<std::unique_ptr<LevelEntry>> m_sideLevels;
  bool m_worldLocked[2] = {true, true};
};
