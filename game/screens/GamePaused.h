#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The pause menu over a running level, "gamepaused". The play screen opens
// it when the player pauses; resuming unfreezes the play screen. Its
// buttons and moves to the other screens join with the other dialogs.
class GamePaused : public PGUI::Window, public PGUI::Listener {
public:
  explicit GamePaused(PGUI::CanvasScaler *scaler = nullptr);
  ~GamePaused() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  // Places the frame and buttons; runs at every pause.
  void layoutButtons();
  int getLayoutCount() const { return m_layoutCount; }
  // Slides out and lets the play screen run again.
  void resume();

private:
  int m_layoutCount = 0;
};
