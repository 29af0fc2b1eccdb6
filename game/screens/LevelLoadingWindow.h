#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The loading screen shown while a level is built, "levelloadingwindow".
class LevelLoadingWindow : public PGUI::Window {
public:
  explicit LevelLoadingWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~LevelLoadingWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  // Who asks: 0 the level prompts, 1 the pause menu's restart, 2 a retry.
  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }
  // The level to build next.
  void setLevel(const std::string &name, int players, int world) {
    m_levelName = name;
    m_players = players;
    m_world = world;
  }
  const std::string &getLevelName() const { return m_levelName; }
  int getPlayers() const { return m_players; }
  int getWorld() const { return m_world; }

private:
  int m_mode = 0;
  std::string m_levelName;
  int m_players = 1;
  int m_world = -1;
};
