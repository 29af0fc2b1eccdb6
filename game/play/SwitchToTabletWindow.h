#pragma once

#include "containers/FancyWindow.h"
#include "input/Listener.h"

namespace PGUI {
class CanvasScaler;
class TextBox;
class TextButton;
} // namespace PGUI

// The in-level question whether the game is being played on a tablet. The
// play screen keeps it among its HUD widgets, shows it when the mouse moves
// like taps on a touch screen, and polls the answer every frame.
class SwitchToTabletWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit SwitchToTabletWindow(PGUI::CanvasScaler *scaler);
  ~SwitchToTabletWindow() override;

  // Counts a fixed 0.01 per update, whatever the frame time.
  void updateSelf() override;
  // The whole screen dimmed behind it.
  void draw() override;
  // Forgets the last answers and the time shown.
  void onShown() override;
  // A press counts only from the 75th update after showing, so a click
  // meant for the play screen does not answer; the first answer holds.
  void onButtonClicked(PGUI::Window *sender) override;

  bool isTabletChosen() const { return m_tabletChosen; }
  bool isMouseChosen() const { return m_mouseChosen; }
  bool isAnswered() const { return m_tabletChosen || m_mouseChosen; }
  double getShownTime() const { return m_shownTime; }

  PGUI::TextButton *getTabletButton() const { return m_tabletButton; }
  PGUI::TextButton *getMouseButton() const { return m_mouseButton; }
  PGUI::TextBox *getMessage() const { return m_message; }

  static const int WIDTH = 700;
  static const int HEIGHT = 460;

private:
  PGUI::TextButton *m_tabletButton = nullptr;
  PGUI::TextButton *m_mouseButton = nullptr;
  PGUI::TextBox *m_message = nullptr;
  bool m_tabletChosen = false;
  bool m_mouseChosen = false;
  double m_shownTime = 0.0;
};
