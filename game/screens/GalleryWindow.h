#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// One world's gallery of everything eaten, "gallerywindow".
class GalleryWindow : public PGUI::Window {
public:
  explicit GalleryWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~GalleryWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
};
