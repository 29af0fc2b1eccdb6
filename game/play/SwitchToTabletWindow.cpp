/*
 * Shows a message with two answer buttons and records which was pressed first. The window listens
 * to its own buttons, and the result is kept in two flags for others to poll; nothing here closes
 * the window. Each showing clears the flags and restarts the time count that holds back early
 * presses.
 */
#include "play/SwitchToTabletWindow.h"

#include "graphics/Shapes.h"
#include "play/NotifyDialogLayout.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"

namespace {

// Builds an answer button centred horizontally, placed by its pixel distance from the window's
// bottom edge. The caller takes ownership.
PGUI::TextButton *makeAnswer(PGUI::CanvasScaler *scaler, const std::string &key, int fromBottom) {
  PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
  button->setText(StringTable::getInstance()->getString(key));
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelSize(570, 30);
  button->setPixelOffset(0, fromBottom);
  button->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_BOTTOM);
  return button;
}

} // namespace

SwitchToTabletWindow::SwitchToTabletWindow(PGUI::CanvasScaler *scaler) : PGUI::FancyWindow(scaler, 1, false, "") {
  notifydialog::setUp(this, "switchtotabletwindow", WIDTH, HEIGHT);
  m_message = notifydialog::makeTextBox(scaler, 620, 186, 10, 10);
  m_message->setText(StringTable::getInstance()->getString("usingtabletswitch"));
  addChild(m_message);
  m_tabletButton = makeAnswer(scaler, "nottablettablet", 150);
  m_tabletButton->setListener(this);
  addChild(m_tabletButton);
  m_mouseButton = makeAnswer(scaler, "nottabletmouse", 26);
  m_mouseButton->setListener(this);
  addChild(m_mouseButton);
}

// The window deletes the widgets it created in its constructor.
SwitchToTabletWindow::~SwitchToTabletWindow() {
  notifydialog::deleteWidget(m_tabletButton);
  notifydialog::deleteWidget(m_mouseButton);
  notifydialog::deleteWidget(m_message);
}

// Without this reset, a second showing would at once report the answer given to the first.
void SwitchToTabletWindow::onShown() {
  PGUI::FancyWindow::onShown();
  m_tabletChosen = false;
  m_mouseChosen = false;
  m_shownTime = 0.0;
}

void SwitchToTabletWindow::updateSelf() {
  PGUI::FancyWindow::updateSelf();
  m_shownTime += 0.01;
}

void SwitchToTabletWindow::onButtonClicked(PGUI::Window *sender) {
  // After 50 updates the count is about 0.5, so a press is still dropped and has to be repeated
  // later.
  if (m_shownTime <= 0.75)
    return;
  // Each flag blocks the other, so both can never be set: after the mouse answer, a press on the
  // tablet button changes nothing.
  if (sender == m_tabletButton && !m_mouseChosen)
    m_tabletChosen = true;
  else if (sender == m_mouseButton && !m_tabletChosen)
    m_mouseChosen = true;
}

void SwitchToTabletWindow::draw() {
  int width = Manager::exists() ? Manager::getInstance()->getScreenWidth() : 0;
  int height = Manager::exists() ? Manager::getInstance()->getScreenHeight() : 0;
  // Drawn before the window so that it lies behind it. Multiplying by the effective alpha makes
  // the dimming fade with the window: at alpha 0.5 it is 0.375. Without a Manager the rectangle
  // has no size.
  Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, width, height, Manager::getDimRed(), Manager::getDimGreen(),
                                        Manager::getDimBlue(), 0.75 * getEffectiveAlpha());
  PGUI::FancyWindow::draw();
}
