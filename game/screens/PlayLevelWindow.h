#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog that starts a chosen level, "playlevelwindow"; its buttons and
// the level start join with the level dialogs.
class PlayLevelWindow : public PGUI::Window {
public:
  explicit PlayLevelWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~PlayLevelWindow() override;

  // The level the prompt is for; the panel joins with the level dialogs.
  virtual void setLevel(const std::string &name, int players, int world);
  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }

  // The level start the screens share: the level loads into the play screen
  // and the caller fades out into it.
  static void startLevel(PGUI::Window *caller, const std::string &name, int players, int world);

private:
  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
};
