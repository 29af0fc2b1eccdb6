#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The controls dialog, "controlswindow".
class ControlsWindow : public PGUI::Window {
public:
  explicit ControlsWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ControlsWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
