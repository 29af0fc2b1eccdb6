#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class FancyWindow;
class GraphicGroupBox;
class Label;
class Slider;
} // namespace PGUI

// The volume dialog, "soundwindow": the effect and music sliders. The
// music follows its slider at once so that the player hears it; the effect
// volume is stored when the dialog is left.
class SoundWindow : public PGUI::Window, public PGUI::Listener {
public:
  SoundWindow();
  ~SoundWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;
  void onSliderChanged(PGUI::Window *sender) override;

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::Slider *getEffectSlider() const { return m_effectSlider; }
  PGUI::Slider *getMusicSlider() const { return m_musicSlider; }
  PGUI::Label *getEffectLabel() const { return m_effectLabel; }
  PGUI::Label *getMusicLabel() const { return m_musicLabel; }

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::GraphicGroupBox *m_effectGroup = nullptr;
  PGUI::GraphicGroupBox *m_musicGroup = nullptr;
  PGUI::Slider *m_effectSlider = nullptr;
  PGUI::Slider *m_musicSlider = nullptr;
  PGUI::Label *m_effectLabel = nullptr;
  PGUI::Label *m_musicLabel = nullptr;
};
