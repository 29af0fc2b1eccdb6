#pragma once

#include <string>

#include "containers/FancyWindow.h"
#include "input/Listener.h"

namespace PGUI {
class TextBox;
class TextButton;
} // namespace PGUI

// A modal message with an OK button; the owner polls isOkRequested and
// hides it.
class NotifyOkWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit NotifyOkWindow(PGUI::CanvasScaler *scaler);
  ~NotifyOkWindow() override;

  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  void setText(const std::string &text);
  bool isOkRequested() const { return m_okRequested; }
  PGUI::TextButton *getOkButton() const { return m_okButton; }
  PGUI::TextBox *getTextBox() const { return m_textBox; }

private:
  PGUI::TextButton *m_okButton = nullptr;
  PGUI::TextBox *m_textBox = nullptr;
  bool m_okRequested = false;
};
