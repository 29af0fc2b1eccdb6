#pragma once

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
};
