#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The profile list, "changeplayerwindow"; its rows and buttons join with
// the profile dialogs.
class ChangePlayerWindow : public PGUI::Window {
public:
  explicit ChangePlayerWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ChangePlayerWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  // Rebuilds the rows from the profile list.
  void refreshList() { ++m_refreshCount; }
  // Selects the active profile's row.
  void selectActiveProfile() { ++m_selectCount; }
  int getRefreshCount() const { return m_refreshCount; }
  int getSelectCount() const { return m_selectCount; }

private:
  int m_refreshCount = 0;
  int m_selectCount = 0;
};
