/*
 * Lays out a text box above a bottom-aligned button and turns a click on that button into a flag.
 * The window does not hide itself on a click: onButtonClicked only sets m_okRequested, and onShown
 * clears it for the next showing.
 */
#include "screens/NotifyOkWindow.h"

#include "play/NotifyDialogLayout.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"

NotifyOkWindow::NotifyOkWindow(PGUI::CanvasScaler *scaler) : PGUI::FancyWindow(scaler, 1, false, "") {
  notifydialog::setUp(this, "notifyokwindow", 700, 400);
  m_okButton = new PGUI::TextButton(0, scaler);
  m_okButton->setText(StringTable::getInstance()->getString("ok"));
  m_okButton->setOffsetRelativeFlags(false, false);
  m_okButton->setSizeRelativeFlags(false, false);
  m_okButton->setPixelWidth(260);
  m_okButton->setPixelOffset(20, 20);
  m_okButton->setAlignment(ALIGN_CENTRE, ALIGN_BOTTOM);
  m_okButton->setFocusPriority(10);
  m_okButton->setBackPriority(10);
  m_okButton->setAlwaysOnTop(true);
  // Without this, a click would not reach onButtonClicked and the flag the owner polls would stay
  // false.
  m_okButton->setListener(this);
  addChild(m_okButton);
  m_textBox = notifydialog::makeTextBox(scaler, 650, 273, 10, 10);
  m_textBox->setText("no text");
  addChild(m_textBox);
}

NotifyOkWindow::~NotifyOkWindow() {
  notifydialog::deleteWidget(m_okButton);
  notifydialog::deleteWidget(m_textBox);
}

void NotifyOkWindow::draw() {
  notifydialog::drawCover(this);
  PGUI::FancyWindow::draw();
}

void NotifyOkWindow::onShown() {
  PGUI::FancyWindow::onShown();
  m_okRequested = false;
}

void NotifyOkWindow::onButtonClicked(PGUI::Window *sender) {
  // The sender is compared by pointer, so a click reported by another widget leaves the flag
  // alone.
  if (sender == m_okButton)
    m_okRequested = true;
}

void NotifyOkWindow::setText(const std::string &text) { m_textBox->setText(text); }
