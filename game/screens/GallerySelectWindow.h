#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The choice of a world's gallery, "galleryselectwindow"; its world
// buttons join with the galleries.
class GallerySelectWindow : public PGUI::Window {
public:
  explicit GallerySelectWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~GallerySelectWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;

  // Brings the world buttons in line with the current eaten totals.
  void refreshWorldButtons() { ++m_refreshCount; }
  int getRefreshCount() const { return m_refreshCount; }

private:
  int m_refreshCount = 0;
};
