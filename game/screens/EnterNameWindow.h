#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog that names a new or renamed profile, "enternamewindow".
class EnterNameWindow : public PGUI::Window {
public:
  explicit EnterNameWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~EnterNameWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
};
