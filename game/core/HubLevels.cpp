/*
 * Owns the levels of one world in two separate lists and lends out plain pointers to them. Each
 * entry is allocated on its own, so a pointer stays valid while its list grows and dies with the
 * hub.
 */
#include "core/HubLevels.h"

#include "core/LevelEntry.h"

HubLevels::HubLevels() = default;

HubLevels::~HubLevels() = default;

LevelEntry *HubLevels::addMainLevel(const std::string &name) {
  m_mainLevels.push_back(std::make_unique<LevelEntry>(name));
  return m_mainLevels.back().get();
}

LevelEntry *HubLevels::addSideLevel(const std::string &name) {
  m_sideLevels.push_back(std::make_unique<LevelEntry>(name));
  return m_sideLevels.back().get();
}

LevelEntry *HubLevels::getMainLevel(int index) const {
  if (index < 0 || index >= getMainLevelCount())
    return nullptr;
  return m_mainLevels[static_cast<size_t>(index)].get();
}

LevelEntry *HubLevels::getSideLevel(int index) const {
  if (index < 0 || index >= getSideLevelCount())
    return nullptr;
  return m_sideLevels[static_cast<size_t>(index)].get();
}

// Stops at the first hit; a hub without levels gives false.
bool HubLevels::hasHighlightedLevel(int playerCount) const {
  for (const auto &level : m_mainLevels)
    if (level->getSecondStateFlag(playerCount))
      return true;
  for (const auto &level : m_sideLevels)
    if (level->getSecondStateFlag(playerCount))
      return true;
  return false;
}
