/*
 * Asks whether to delete a profile and spreads the deletion over two steps. A click on yes only
 * marks it pending; draw() then paints the loading notice and records that it did, and the next
 * updateSelf() closes the dialog, deletes the profile and refreshes the list. A click on no closes
 * at once. Both ways make the "changeplayerwindow" window active again. setPlayer() has to be
 * called before the dialog is shown, since it sets both the question and the name that will be
 * deleted.
 */
#include "screens/DeletePlayerWindow.h"

#include "containers/FancyWindow.h"
#include "core/Profiles.h"
#include "graphics/Shapes.h"
#include "screens/DialogFrame.h"
#include "screens/ChangePlayerWindow.h"
#include "screens/LoadingDisplay.h"
#include "screens/ModalHitTest.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int SLIDE_AWAY = 7;
const int ALPHA_OUT = 10;

PGUI::Transition *closingTransition() {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(ALPHA_OUT);
  t->setSecondType(SLIDE_AWAY);
  t->setAngle(90.0);
  t->setDuration(0.3);
  return t;
}

std::string text(const std::string &key, const std::string &a1 = "") {
  return StringTable::getInstance()->getString(key, a1);
}

PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

} // namespace

DeletePlayerWindow::DeletePlayerWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  m_frame = setUpDialogFrame(*this, "deleteplayerwindow", text("deleteplayer"), 900, 340);

  // Holds the addresses of the members, so that one loop builds both buttons and stores them in
  // their fields. The three arrays must keep the same order.
  PGUI::TextButton **buttons[] = {&m_yesButton, &m_noButton};
  const char *keys[] = {"yes", "no"};
  const int sides[] = {ALIGN_LEFT, ALIGN_RIGHT};
  for (int i = 0; i < 2; ++i) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(text(keys[i]));
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(260);
    button->setPixelOffset(180, 26);
    button->setAlignment(sides[i], ALIGN_BOTTOM);
    button->setListener(this);
    m_frame->addChild(button);
    *buttons[i] = button;
  }
  m_noButton->setTooltip(true, text("deleteplayernotip"));
  // Only the no button is given these priorities, which favours the answer that deletes nothing.
  m_noButton->setFocusPriority(10);
  m_noButton->setBackPriority(10);

  m_messageBox = new PGUI::TextBox(getCanvasScaler(), ALIGN_CENTRE, ALIGN_CENTRE);
  m_messageBox->setOffsetRelativeFlags(false, false);
  m_messageBox->setSizeRelativeFlags(false, false);
  m_messageBox->setPixelOffset(30, 80);
  m_messageBox->setPixelSize(750, 100);
  m_messageBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_messageBox->setBarColour(1, 1, 1, 0);
  // White text on the text box's own white fill could not be read.
  m_messageBox->setBackgroundColour(1, 1, 1, 0);
  m_messageBox->setLineSpacing(16);
  m_messageBox->setMouseTransparent(true);
  m_frame->addChild(m_messageBox);
}

DeletePlayerWindow::~DeletePlayerWindow() {
  // The frame comes last because it holds the others. Widgets are detached first so that no parent
  // keeps a pointer to a deleted child.
  PGUI::Window *widgets[] = {m_yesButton, m_noButton, m_messageBox, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void DeletePlayerWindow::setPlayer(const std::string &name) {
  m_playerName = name;
  m_messageBox->setText(text("deleteplayerlabel", name));
  m_yesButton->setTooltip(true, text("deleteplayeryestip", name));
}

bool DeletePlayerWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DeletePlayerWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DeletePlayerWindow::close() {
  setTransition(closingTransition());
  setAlwaysActive(false);
}

void DeletePlayerWindow::onButtonClicked(PGUI::Window *sender) {
  // While a deletion waits, further clicks are ignored, so no cannot close the dialog under it.
  if (m_deletePending)
    return;
  if (sender == m_yesButton) {
    m_deletePending = true;
  } else if (sender == m_noButton) {
    close();
    if (PGUI::Window *list = findWindow("changeplayerwindow"))
      list->setAlwaysActive(true);
  }
}

void DeletePlayerWindow::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // The dimming follows the dialog's own fade: at an effective alpha of 0.5 the black is 0.375
    // opaque.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0,
                                          0, 0, 0.75 * getEffectiveAlpha());
  }
  PGUI::Window::draw();
  if (m_deletePending) {
    LoadingDisplay::getInstance()->draw();
    // updateSelf() waits for this flag, so the notice is drawn before the deletion starts.
    m_loadingShown = true;
  }
}

void DeletePlayerWindow::updateSelf() {
  if (isVisible() && m_deletePending && m_loadingShown) {
    close();
    Profiles::getInstance()->deleteProfile(m_playerName);
    // Kept apart from the cast below, so the window found gets its input back even if it is of
    // another type.
    PGUI::Window *found = findWindow("changeplayerwindow");
    if (ChangePlayerWindow *list = dynamic_cast<ChangePlayerWindow *>(found))
      list->refreshList();
    if (found)
      found->setAlwaysActive(true);
    // Both flags must fall together with the deletion: left set, they would delete again on the
    // next visible update without a click.
    m_deletePending = false;
    m_loadingShown = false;
  }
  PGUI::Window::updateSelf();
}
