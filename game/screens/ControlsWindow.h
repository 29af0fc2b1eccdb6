#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

class NotTabletConfirmWindow;

namespace PGUI {
class CheckBox;
class FancyWindow;
class GraphicGroupBox;
class Label;
class Slider;
} // namespace PGUI

// The controls dialog, "controlswindow": click-to-go or mouse and
// keyboard, the mouse sensitivity and the attraction to edible things.
// The values reach the options only through the back button; any method
// other than click-to-go is stored as mouse and keyboard.
class ControlsWindow : public PGUI::Window, public PGUI::Listener {
public:
  ControlsWindow();
  ~ControlsWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::CheckBox *getClickToGoBox() const { return m_clickToGoBox; }
  PGUI::Slider *getSensitivitySlider() const { return m_sensitivitySlider; }
  PGUI::Label *getSensitivityLabel() const { return m_sensitivityLabel; }
  PGUI::CheckBox *getAutoAttractBox() const { return m_autoAttractBox; }
  NotTabletConfirmWindow *getConfirmation() const { return m_confirmation; }

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::CheckBox *m_clickToGoBox = nullptr;
  PGUI::GraphicGroupBox *m_sensitivityGroup = nullptr;
  PGUI::Slider *m_sensitivitySlider = nullptr;
  PGUI::Label *m_sensitivityLabel = nullptr;
  PGUI::CheckBox *m_autoAttractBox = nullptr;
  NotTabletConfirmWindow *m_confirmation = nullptr;
};
