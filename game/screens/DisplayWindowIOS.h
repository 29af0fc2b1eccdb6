#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CheckBox;
class FancyWindow;
class TextBox;
} // namespace PGUI

// The reduced display dialog, "displaywindowios": the point pop-ups box
// alone, with a line that explains it. It is made with the other screens;
// no screen opens it on this platform.
class DisplayWindowIOS : public PGUI::Window, public PGUI::Listener {
public:
  DisplayWindowIOS();
  ~DisplayWindowIOS() override;

  void onTransitionFinished(bool endsVisible) override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::CheckBox *getShowPointsBox() const { return m_showPointsBox; }
  PGUI::TextBox *getExplanation() const { return m_explanation; }

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::CheckBox *m_showPointsBox = nullptr;
  PGUI::TextBox *m_explanation = nullptr;
};
