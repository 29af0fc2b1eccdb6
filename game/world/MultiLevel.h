#pragma once

#include <string>
#include <vector>

class GameWindow;
class Level;

// The ordered chain of sub-levels played as one level. So far it only knows
// its name and which sub-level is current; reading the multi-level file and
// the coordinate conversions come with level loading.
class MultiLevel {
public:
  explicit MultiLevel(GameWindow *owner);
  ~MultiLevel();
  MultiLevel(const MultiLevel &) = delete;
  MultiLevel &operator=(const MultiLevel &) = delete;

  std::string getName() const { return m_name; }

  int getNumLevels() const { return static_cast<int>(m_levels.size()); }
  // None outside 0..count-1.
  Level *getLevel(int index) const;
  Level *getCurrentLevel() const { return getLevel(m_currentIndex); }
  Level *getPreviousLevel() const { return getLevel(m_currentIndex - 1); }
  // Index of the first sub-level with exactly that name; -1 when none.
  int findLevelIndex(const std::string &name) const;
  Level *findLevel(const std::string &name) const { return getLevel(findLevelIndex(name)); }

protected:
  GameWindow *m_owner;
  std::string m_name;
  std::vector<Level *> m_levels; // owned, in file order
  int m_currentIndex = -1;
};
