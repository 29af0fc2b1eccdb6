#pragma once

#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class Label;
class TextButton;
} // namespace PGUI

// The choice of a world's gallery, "galleryselectwindow": the number the
// player has eaten in all and one button per world. A world of which
// nothing was eaten shows "???" and cannot be chosen.
class GallerySelectWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit GallerySelectWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~GallerySelectWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  // The total eaten, digit-grouped.
  void onActivated() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // Brings the world buttons in line with the current eaten totals.
  void refreshWorldButtons();
  int getRefreshCount() const { return m_refreshCount; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::Label *getEatenLabel() const { return m_eatenLabel; }
  // Null outside worlds 0 to 6.
  PGUI::TextButton *getWorldButton(int world) const;

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::Label *m_eatenLabel = nullptr;
  std::vector<PGUI::TextButton *> m_worldButtons;
  int m_refreshCount = 0;
};
