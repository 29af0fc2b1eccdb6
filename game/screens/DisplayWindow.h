#pragma once

#include <vector>

#include "input/Listener.h"
#include "core/DisplayMode.h"
#include "windows/Window.h"

class NotifyOkWindow;

namespace PGUI {
class CheckBox;
class FancyWindow;
class GroupBox;
class ListBox;
} // namespace PGUI

// The display dialog, "displaywindow": the screen modes for full screen or
// a window, and the boxes for full screen, vertical sync, detail, point
// pop-ups, texture resolution and split screen. Most choices are stored
// for the next start and written at once; leaving says when a choice needs
// a restart of the program or of the level.
class DisplayWindow : public PGUI::Window, public PGUI::Listener {
public:
  DisplayWindow();
  ~DisplayWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;
  void onSelectionChanged(PGUI::Window *sender, int index) override;

  // The modes of one list, with the stored size (or the nearest) selected.
  void fillModeList(bool windowed);
  // The 32-bit box follows the depths the selected mode comes in.
  void updateColourDepthBox();
  // Stores the choices for the next start and writes options.xml.
  void applyChoices();

  bool isRestartNeeded() const { return m_restartNeeded; }
  bool isLevelRestartNeeded() const { return m_levelRestartNeeded; }
  const std::vector<DisplayMode> &getListedModes() const { return m_listedModes; }
  // The listed mode of the selected row; null without one.
  const DisplayMode *getSelectedMode() const;

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::ListBox *getModeList() const { return m_modeList; }
  PGUI::CheckBox *getColourDepthBox() const { return m_colourDepthBox; }
  PGUI::CheckBox *getHighDetailBox() const { return m_highDetailBox; }
  PGUI::CheckBox *getShowPointsBox() const { return m_showPointsBox; }
  PGUI::CheckBox *getHighResTexturesBox() const { return m_highResTexturesBox; }
  PGUI::CheckBox *getFullScreenBox() const { return m_fullScreenBox; }
  PGUI::CheckBox *getVsyncBox() const { return m_vsyncBox; }
  PGUI::CheckBox *getSplitScreenBox() const { return m_splitScreenBox; }
  PGUI::CheckBox *getHorizontalSplitBox() const { return m_horizontalSplitBox; }
  NotifyOkWindow *getNotice() const { return m_notice; }

protected:
  // The engine window to or from full screen; false when it refused.
  virtual bool switchFullScreen(bool fullScreen);

private:
  void onFullScreenClicked();
  void close();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::GroupBox *m_modeGroup = nullptr;
  PGUI::ListBox *m_modeList = nullptr;
  PGUI::CheckBox *m_colourDepthBox = nullptr;
  PGUI::CheckBox *m_highDetailBox = nullptr;
  PGUI::CheckBox *m_showPointsBox = nullptr;
  PGUI::CheckBox *m_highResTexturesBox = nullptr;
  PGUI::CheckBox *m_fullScreenBox = nullptr;
  PGUI::CheckBox *m_vsyncBox = nullptr;
  PGUI::CheckBox *m_splitScreenBox = nullptr;
  PGUI::CheckBox *m_horizontalSplitBox = nullptr;
  NotifyOkWindow *m_notice = nullptr;
  std::vector<DisplayMode> m_listedModes;
  bool m_restartNeeded = false;
  bool m_levelRestartNeeded = false;
};
