/*
 * Shows a text box in a shared dialog layout and turns a back-button click into a flag for
 * polling; onShown clears the flag, so a request from an earlier showing does not end the next
 * one.
 */
#include "screens/NotifyCloseWindow.h"

#include "play/NotifyDialogLayout.h"
#include "widgets/GraphicButton.h"
#include "widgets/TextBox.h"

NotifyCloseWindow::NotifyCloseWindow(PGUI::CanvasScaler *scaler) : PGUI::FancyWindow(scaler, 1, false, "") {
  notifydialog::setUp(this, "notifyclosewindow", 500, 250);
  createBackButton();
  getBackButton()->setListener(this);
  m_textBox = notifydialog::makeTextBox(scaler, 450, 250, 0, 16);
  m_textBox->setText("no text");
  addChild(m_textBox);
}

NotifyCloseWindow::~NotifyCloseWindow() { notifydialog::deleteWidget(m_textBox); }

void NotifyCloseWindow::draw() {
  // The cover goes first so that the dialog is painted over it.
  notifydialog::drawCover(this);
  PGUI::FancyWindow::draw();
}

void NotifyCloseWindow::onShown() {
  PGUI::FancyWindow::onShown();
  m_closeRequested = false;
}

void NotifyCloseWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == getBackButton())
    m_closeRequested = true;
}

void NotifyCloseWindow::setText(const std::string &text) { m_textBox->setText(text); }
