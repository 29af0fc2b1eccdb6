/*
 * Builds a dialog with a text and two answers and records which answer was clicked first. The two
 * chosen flags are its result: a click sets one, and the next onShown() clears both, so they must
 * be read before the dialog is shown again.
 */
#include "screens/NotTabletConfirmWindow.h"

#include "play/NotifyDialogLayout.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"

namespace {

// The button comes back without parent or listener; the constructor sets both. Offsets count from
// the bottom edge, so the answer at 150 stands above the one at 26.
PGUI::TextButton *makeAnswer(PGUI::CanvasScaler *scaler, const std::string &key, int y) {
  PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
  button->setText(StringTable::getInstance()->getString(key));
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelSize(570, 30);
  button->setPixelOffset(20, y);
  button->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_BOTTOM);
  return button;
}

} // namespace

NotTabletConfirmWindow::NotTabletConfirmWindow(PGUI::CanvasScaler *scaler)
    : PGUI::FancyWindow(scaler, 1, false, "") {
  notifydialog::setUp(this, "confirmwindow", 700, 460);
  m_tabletButton = makeAnswer(scaler, "nottablettablet", 150);
  m_tabletButton->setListener(this);
  addChild(m_tabletButton);
  m_mouseButton = makeAnswer(scaler, "nottabletmouse", 26);
  m_mouseButton->setListener(this);
  addChild(m_mouseButton);
  m_textBox = notifydialog::makeTextBox(scaler, 620, 186, 10, 10);
  m_textBox->setText(StringTable::getInstance()->getString("nottabletclicktogo"));
  addChild(m_textBox);
}

NotTabletConfirmWindow::~NotTabletConfirmWindow() {
  notifydialog::deleteWidget(m_tabletButton);
  notifydialog::deleteWidget(m_mouseButton);
  notifydialog::deleteWidget(m_textBox);
}

void NotTabletConfirmWindow::draw() {
  // The cover goes first, so the dialog itself is painted over it.
  notifydialog::drawCover(this);
  PGUI::FancyWindow::draw();
}

void NotTabletConfirmWindow::onShown() {
  PGUI::FancyWindow::onShown();
  m_tabletChosen = false;
  m_mouseChosen = false;
}

void NotTabletConfirmWindow::onButtonClicked(PGUI::Window *sender) {
  // The first answer wins: once the tablet is chosen, a click on the mouse button is ignored, and
  // the other way round, so both flags are never true together.
  if (sender == m_tabletButton && !m_mouseChosen)
    m_tabletChosen = true;
  else if (sender == m_mouseButton && !m_tabletChosen)
    m_mouseChosen = true;
}
