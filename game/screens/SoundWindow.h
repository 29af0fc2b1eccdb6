#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The sound-volume dialog, "soundwindow".
class SoundWindow : public PGUI::Window {
public:
  explicit SoundWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~SoundWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
