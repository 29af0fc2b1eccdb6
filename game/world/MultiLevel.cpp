#include "world/MultiLevel.h"

#include "world/Level.h"

MultiLevel::MultiLevel(GameWindow *owner) : m_owner(owner) {}

MultiLevel::~MultiLevel() {
  for (Level *level : m_levels)
    delete level;
}

Level *MultiLevel::getLevel(int index) const {
  if (index < 0 || index >= getNumLevels())
    return nullptr;
  return m_levels[static_cast<size_t>(index)];
}

int MultiLevel::findLevelIndex(const std::string &name) const {
  for (size_t i = 0; i < m_levels.size(); ++i)
    if (m_levels[i]->getName() == name)
      return static_cast<int>(i);
  return -1;
}
