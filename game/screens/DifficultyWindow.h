#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

class NotifyOkWindow;

namespace PGUI {
class FancyWindow;
class GraphicGroupBox;
class Label;
class TextButton;
class ToggleButtonGroup;
} // namespace PGUI

// The difficulty dialog, "difficultywindow": five buttons of which one is
// chosen. The choice reaches the options only through the back button;
// a changed difficulty reopens or locks levels by their new thresholds.
class DifficultyWindow : public PGUI::Window, public PGUI::Listener {
public:
  DifficultyWindow();
  ~DifficultyWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void update() override;
  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // The options screen's mode: 0 while a level is paused, 1 on the main menu.
  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::ToggleButtonGroup *getChoiceGroup() const { return m_choiceGroup; }
  PGUI::TextButton *getButton(int difficulty) const;
  NotifyOkWindow *getNotice() const { return m_notice; }
  PGUI::Label *getFirstNote() const { return m_firstNote; }
  PGUI::Label *getSecondNote() const { return m_secondNote; }

protected:
  // The level catalogue's locks follow the stored difficulty.
  virtual void refreshLevelStates();

private:
  void close();
  void keepTooltipOffItsButton();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::Label *m_firstNote = nullptr;
  PGUI::Label *m_secondNote = nullptr;
  PGUI::GraphicGroupBox *m_groupBox = nullptr;
  PGUI::ToggleButtonGroup *m_choiceGroup = nullptr;
  PGUI::TextButton *m_buttons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  NotifyOkWindow *m_notice = nullptr;
  int m_mode = 1;
};
