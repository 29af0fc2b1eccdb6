#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog that offers a level's mid-level save, "continuelevelwindow";
// its buttons join with the level dialogs.
class ContinueLevelWindow : public PGUI::Window {
public:
  explicit ContinueLevelWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ContinueLevelWindow() override;

  // The level whose save is offered; the message joins with the dialogs.
  virtual void setLevel(const std::string &name, int players, int world);
  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }

private:
  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
};
