#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The display-mode dialog, "displaywindow".
class DisplayWindow : public PGUI::Window {
public:
  explicit DisplayWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~DisplayWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
