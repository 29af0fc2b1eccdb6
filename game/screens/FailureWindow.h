#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextBox;
class TextButton;
} // namespace PGUI

// The dialog shown when a level is lost; it tells why and offers a retry or
// the level select. The play screen gives it its text when it finds the
// level lost and moves here half a second later.
class FailureWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit FailureWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~FailureWindow() override;

  void updateSelf() override;
  void onButtonClicked(PGUI::Window *sender) override;
  // The level again: in place behind the dialog sliding away, or through
  // the loading screen for a level of several sub-levels.
  virtual void retry();
  virtual void goToLevelSelect();

  // 0 eaten, 1 out of time, 2 nothing smaller left; other kinds change
  // nothing.
  void setReason(int kind);
  // The text of that string-table key.
  void setReasonText(const std::string &key);
  std::string getReasonText() const { return m_reasonText; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextBox *getReasonBox() const { return m_reasonBox; }
  PGUI::TextButton *getRetryButton() const { return m_retryButton; }
  PGUI::TextButton *getLevelSelectButton() const { return m_levelSelectButton; }

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextBox *m_reasonBox = nullptr;
  PGUI::TextButton *m_retryButton = nullptr;
  PGUI::TextButton *m_levelSelectButton = nullptr;
  std::string m_reasonText;
};
