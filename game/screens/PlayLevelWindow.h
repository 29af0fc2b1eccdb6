#pragma once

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
};
