#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The difficulty dialog, "difficultywindow".
class DifficultyWindow : public PGUI::Window {
public:
  explicit DifficultyWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~DifficultyWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
