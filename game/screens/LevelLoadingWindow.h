#pragma once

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
};
