#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog that confirms deleting a profile, "deleteplayerwindow".
class DeletePlayerWindow : public PGUI::Window {
public:
  explicit DeletePlayerWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~DeletePlayerWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
};
