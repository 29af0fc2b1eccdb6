#pragma once

#include <string>

class GameWindow;

// The picture story a level's scripts may choose to show before the level
// or after its victory: a base name of the panel pictures and their count.
// One record per play screen, made and freed by it; the panels' pictures
// and the comic window join with the comic screen.
class Comic {
public:
  explicit Comic(GameWindow *owner) : m_owner(owner) {}

  // What the scripts' createComic stores; nothing is loaded.
  void set(const std::string &baseName, int panelCount) {
    m_baseName = baseName;
    m_panelCount = panelCount;
  }
  bool isSet() const { return !m_baseName.empty(); }
  const std::string &getBaseName() const { return m_baseName; }
  int getPanelCount() const { return m_panelCount; }
  void clear() {
    m_baseName.clear();
    m_loaded = false;
  }
  // The panels' pictures join with the comic screen; until then loading
  // only marks the comic loaded.
  void loadImages() { m_loaded = isSet(); }
  bool isLoaded() const { return m_loaded; }
  GameWindow *getOwner() const { return m_owner; }

private:
  GameWindow *m_owner;
  std::string m_baseName;
  int m_panelCount = 0;
  bool m_loaded = false;
};
