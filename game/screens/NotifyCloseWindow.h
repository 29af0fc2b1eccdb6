#pragma once

#include <string>

#include "containers/FancyWindow.h"
#include "input/Listener.h"

namespace PGUI {
class TextBox;
} // namespace PGUI

// A modal message closed with the frame's back button. It does not act on
// its own: the owner shows it and, while it is visible, hides it once
// isCloseRequested turns true.
class NotifyCloseWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit NotifyCloseWindow(PGUI::CanvasScaler *scaler);
  ~NotifyCloseWindow() override;

  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  void setText(const std::string &text);
  bool isCloseRequested() const { return m_closeRequested; }
  PGUI::TextBox *getTextBox() const { return m_textBox; }

private:
  PGUI::TextBox *m_textBox = nullptr;
  bool m_closeRequested = false;
};
