#pragma once

#include "containers/FancyWindow.h"
#include "input/Listener.h"

namespace PGUI {
class TextBox;
class TextButton;
} // namespace PGUI

// Asks whether the player is on a tablet after click-to-go was switched
// off. The first answer recorded since the dialog was shown holds; the
// owner polls both flags and hides it.
class NotTabletConfirmWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit NotTabletConfirmWindow(PGUI::CanvasScaler *scaler);
  ~NotTabletConfirmWindow() override;

  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  bool isTabletChosen() const { return m_tabletChosen; }
  bool isMouseChosen() const { return m_mouseChosen; }
  PGUI::TextButton *getTabletButton() const { return m_tabletButton; }
  PGUI::TextButton *getMouseButton() const { return m_mouseButton; }
  PGUI::TextBox *getTextBox() const { return m_textBox; }

private:
  PGUI::TextButton *m_tabletButton = nullptr;
  PGUI::TextButton *m_mouseButton = nullptr;
  PGUI::TextBox *m_textBox = nullptr;
  bool m_tabletChosen = false;
  bool m_mouseChosen = false;
};
