#pragma once

#include <memory>
#include <string>
#include <vector>

class GameWindow;
class ImageMap;
struct lua_State;

// The picture story a level's scripts may choose to show before the level
// or after its victory: a base name of the panel pictures and their count.
// One record per play screen, made and freed by it.
class Comic {
public:
  // Panel counts the comic window lays out.
  static constexpr int MIN_PANELS = 1;
  static constexpr int MAX_PANELS = 6;

  explicit Comic(GameWindow *owner);
  ~Comic();
  Comic(const Comic &) = delete;
  Comic &operator=(const Comic &) = delete;

  // What the scripts' createComic stores; nothing is loaded.
  void set(const std::string &baseName, int panelCount) {
    m_baseName = baseName;
    m_panelCount = panelCount;
  }
  bool isSet() const { return !m_baseName.empty(); }
  const std::string &getBaseName() const { return m_baseName; }
  int getPanelCount() const { return m_panelCount; }
  // No name, and the pictures freed.
  void clear();
  // The panels "<base>_<n>" (with "_big" for high-resolution textures) of
  // the graphics folder. A count the window cannot lay out loads none.
  void loadImages();
  bool isLoaded() const { return m_loaded; }
  // Panel index + 1; null outside the loaded panels.
  ImageMap *getPanel(int index) const;
  int getLoadedPanelCount() const { return (int)m_panels.size(); }
  GameWindow *getOwner() const { return m_owner; }

  // A name the panel files may have: letters, digits and '_' only.
  static bool isBareName(const std::string &name);
  // The script global createComic(name, count), bound to a comic.
  static int luaCreateComic(void *comic, lua_State *state);

private:
  void freePanels();

  GameWindow *m_owner;
  std::string m_baseName;
  int m_panelCount = 0;
  std::vector<std::unique_ptr<ImageMap>> m_panels;
  bool m_loaded = false;
};
