#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class FancyWindow;
class TextBox;
class TextButton;
} // namespace PGUI

// Asks whether to leave the game. The main menu slides it in over itself;
// yes fades both away and quits when this window's fade ends, no slides it
// away and gives the menu its input back.
class ConfirmExitWindow : public PGUI::Window, public PGUI::Listener {
public:
  ConfirmExitWindow();
  ~ConfirmExitWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void draw() override;
  void onButtonClicked(PGUI::Window *sender) override;
  // While shown it takes every point, so nothing below reacts.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  PGUI::TextButton *getYesButton() const { return m_yesButton; }
  PGUI::TextButton *getNoButton() const { return m_noButton; }
  PGUI::TextBox *getMessage() const { return m_message; }
  PGUI::FancyWindow *getPanel() const { return m_panel; }
  bool isQuitting() const { return m_quitting; }

private:
  PGUI::FancyWindow *m_panel = nullptr;
  PGUI::TextButton *m_yesButton = nullptr;
  PGUI::TextButton *m_noButton = nullptr;
  PGUI::TextBox *m_message = nullptr;
  bool m_quitting = false;
};
