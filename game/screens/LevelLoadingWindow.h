#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The loading screen that covers a slow switch into a level,
// "levelloadingwindow". A caller sets the mode and level and fades it in;
// once it is fully opaque and the screen it waits for is gone, it starts
// the level itself and fades out into the game.
class LevelLoadingWindow : public PGUI::Window {
public:
  // 0 and 2: the shared level start, after the level select is gone;
  // 1: a reload into the running play screen, after it is gone.
  enum { MODE_START = 0, MODE_RELOAD = 1, MODE_RETRY = 2 };

  explicit LevelLoadingWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~LevelLoadingWindow() override;

  void updateSelf() override;
  void draw() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  void setMode(int mode) { m_mode = mode; }
  // Returns the window to idle with a new level.
  void setLevel(const std::string &name, int players, int world);

  int getMode() const { return m_mode; }
  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }
  bool isStarted() const { return m_started; }
  bool isFullyShown() const { return m_fullyShown; }

private:
  void reloadIntoGame();

  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
  bool m_started = false;
  bool m_fullyShown = false;
  int m_mode = MODE_START;
};
