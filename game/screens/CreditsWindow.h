#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The rolling credits, "creditswindow". Opened at the end of the game they
// lead on to the victory window; the text and its scrolling join with the
// front-end screens.
class CreditsWindow : public PGUI::Window {
public:
  explicit CreditsWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~CreditsWindow() override;

  void setAfterGameEnd(bool afterGameEnd) { m_afterGameEnd = afterGameEnd; }
  bool isAfterGameEnd() const { return m_afterGameEnd; }

private:
  bool m_afterGameEnd = false;
};
