#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The options screen, "optionswindow"; its buttons join with the option
// dialogs. The mode says who opened it (1: the main menu).
class OptionsWindow : public PGUI::Window {
public:
  explicit OptionsWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~OptionsWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }

private:
  int m_mode = 0;
};
