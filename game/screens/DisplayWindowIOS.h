#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The display dialog of the touch layout, "displaywindowios".
class DisplayWindowIOS : public PGUI::Window {
public:
  explicit DisplayWindowIOS(PGUI::CanvasScaler *scaler = nullptr);
  ~DisplayWindowIOS() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
