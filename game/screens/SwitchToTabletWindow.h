#pragma once

#include "containers/FancyWindow.h"

namespace PGUI {
class CanvasScaler;
}

// The in-level question whether the game is being played on a tablet. The
// play screen keeps it among its HUD widgets, hidden until its touch check
// offers it; its answers and buttons join with the in-play dialogs.
class SwitchToTabletWindow : public PGUI::FancyWindow {
public:
  explicit SwitchToTabletWindow(PGUI::CanvasScaler *scaler);
  ~SwitchToTabletWindow() override;

  bool isTabletChosen() const { return m_tabletChosen; }
  bool isMouseChosen() const { return m_mouseChosen; }
  bool isAnswered() const { return m_tabletChosen || m_mouseChosen; }
  // Showing it forgets the last answers.
  void setVisible(bool visible) override;
  // A button's answer counts only once the window has been up for more
  // than 0.75 s, so a click meant for the play screen does not answer.
  void answer(bool tablet);
  void updateSelf() override;
  double getShownTime() const { return m_shownTime; }

  static const int WIDTH = 700;
  static const int HEIGHT = 460;

private:
  bool m_tabletChosen = false;
  bool m_mouseChosen = false;
  double m_shownTime = 0.0;
};
