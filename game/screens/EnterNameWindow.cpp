/*
 * Runs the dialog that takes a profile name and then creates or renames a profile. OK or Return
 * leads to confirm, which either shows the "already exists" note or sets a pending flag and
 * changes nothing yet. The next draw paints the loading notice and records that in m_loadingShown;
 * the following update sees both flags, commits through Profiles and clears them. On success close
 * starts the leaving transition, reactivates the "changeplayerwindow" list and refreshes it. Mode,
 * old name and starting text are set from outside through the setters.
 */
#include "screens/EnterNameWindow.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "data/DebugLog.h"
#include "graphics/Shapes.h"
#include "input/ControllerOnMenus.h"
#include "input/InputEvent.h"
#include "online/PellamSteamworks.h"
#include "screens/ChangePlayerWindow.h"
#include "screens/LoadingDisplay.h"
#include "screens/ModalHitTest.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "widgets/TextInput.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int SLIDE_AWAY = 7;
const int ALPHA_OUT = 10;

const int KEY_RETURN = 7;

PGUI::Transition *closingTransition() {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(ALPHA_OUT);
  t->setSecondType(SLIDE_AWAY);
  t->setAngle(90.0);
  t->setDuration(0.3);
  return t;
}

std::string text(const std::string &key) { return StringTable::getInstance()->getString(key); }

void log(const std::string &line) { DebugLog::getInstance()->write(line); }

// Null without a Manager as well as for an unknown name, so callers need a single null test.
PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

// Listed, sharing a listed profile's save files, or with save files of its
// own left in the user folder.
bool isTaken(const std::string &name) {
  return Profiles::getInstance()->isNameTaken(name) || Profiles::progressFileExists(name);
}

void placeLabel(PGUI::Label *label, int y) {
  label->setOffsetRelativeFlags(false, false);
  label->setSizeRelativeFlags(false, false);
  label->setPixelOffset(0, y);
  label->setPixelSize(200, 30);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
}

} // namespace

EnterNameWindow::EnterNameWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  // The window itself spans the design area; the visible dialog is the 650 by 320 frame centred in
  // it.
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);

  m_frame = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  addChild(m_frame);
  m_frame->setAlwaysActive(true);
  setName("enternamewindow");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(650, 320);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);

  // Pointers to the members let one loop build both buttons: index 0 fills m_okButton on the left,
  // index 1 m_cancelButton on the right. In the 650 wide frame each takes 26 + 292 = 318, which
  // leaves a gap of 14 between them.
  PGUI::TextButton **buttons[] = {&m_okButton, &m_cancelButton};
  const char *keys[] = {"ok", "cancel"};
  const int sides[] = {ALIGN_LEFT, ALIGN_RIGHT};
  for (int i = 0; i < 2; ++i) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(text(keys[i]));
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(292);
    button->setPixelOffset(26, 26);
    button->setAlignment(sides[i], ALIGN_BOTTOM);
    button->setListener(this);
    m_frame->addChild(button);
    *buttons[i] = button;
  }
  m_okButton->setFocusPriority(10);
  // Hidden while the field is empty; updateSelf shows it once there is text.
  m_okButton->setVisible(false);
  m_cancelButton->setFocusPriority(5);
  m_cancelButton->setBackPriority(10);

  m_nameField = new PGUI::TextInput(getCanvasScaler());
  m_nameField->setOffsetRelativeFlags(false, false);
  m_nameField->setSizeRelativeFlags(false, false);
  m_nameField->setPixelOffset(0, 70);
  m_nameField->setPixelWidth(550);
  m_nameField->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_nameField->setVerticalPadding(6, 12);
  m_nameField->setAlwaysActive(true);
  m_nameField->setAlphanumericOnly(true);
  m_nameField->setListener(this);
  m_frame->addChild(m_nameField);

  m_promptLabel = new PGUI::Label(getCanvasScaler());
  m_promptLabel->setText(text("enternamelabel"));
  placeLabel(m_promptLabel, 30);
  m_frame->addChild(m_promptLabel);

  m_existsLabel = new PGUI::Label(getCanvasScaler());
  m_existsLabel->setText(text("namealreadyexists"));
  placeLabel(m_existsLabel, 120);
  // Shown by confirm when a name is refused, and hidden again as soon as the text changes.
  m_existsLabel->setVisible(false);
  m_frame->addChild(m_existsLabel);
}

EnterNameWindow::~EnterNameWindow() {
  // The frame comes last because the other widgets are its children. Each one is taken out of its
  // parent before the delete, so no parent keeps a pointer to a dead child.
  PGUI::Window *widgets[] = {m_okButton, m_cancelButton, m_nameField, m_promptLabel, m_existsLabel, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void EnterNameWindow::setText(const std::string &value) {
  m_nameField->setText(value);
  m_nameField->moveCaretToEnd();
  // A note left from an earlier refusal would not apply to the new text.
  m_existsLabel->setVisible(false);
}

std::string EnterNameWindow::getText() const { return m_nameField->getText(); }

bool EnterNameWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool EnterNameWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

// Checks the name and marks the change as pending; the work itself is left to updateSelf. Callers
// must rule out an empty name and a change already pending, as neither is tested here.
void EnterNameWindow::confirm() {
  const std::string name = getText();
  // A profile's own name counts as taken, so renaming "Anna" to "Anna" needs this exception. The
  // comparison is exact: "anna" is not unchanged and has to pass isTaken. In MODE_NEW the
  // exception does not apply, whatever m_oldName holds.
  const bool unchanged = m_mode == MODE_RENAME && name == m_oldName;
  if (isTaken(name) && !unchanged) {
    m_existsLabel->setVisible(true);
    return;
  }
  if (m_mode == MODE_RENAME)
    m_renamePending = true;
  else
    m_createPending = true;
}

void EnterNameWindow::onButtonClicked(PGUI::Window *sender) {
  // Once a change is accepted neither button reacts until updateSelf has dealt with it, so Cancel
  // cannot close the dialog under a pending commit.
  if (m_renamePending || m_createPending)
    return;
  if (sender == m_okButton) {
    // No test for an empty name is needed on this path, because the button is hidden while the
    // field is empty.
    confirm();
  } else if (sender == m_cancelButton && (m_mode == MODE_NEW || m_mode == MODE_RENAME)) {
    close(false, false);
  }
}

void EnterNameWindow::onTextChanged(PGUI::Window *sender) {
  if (sender == m_nameField)
    m_existsLabel->setVisible(false);
}

void EnterNameWindow::onKey(PGUI::InputEvent &event) {
  if (event.kind == PGUI::InputEvent::KEY_DOWN && event.key == KEY_RETURN) {
    // Return belongs to the name, whichever button the menu keys focus.
    if (PGUI::ControllerOnMenus::exists())
      PGUI::ControllerOnMenus::getInstance()->dropKeyAccept();
    // Return does not depend on the OK button being visible, so the tests for an empty name and a
    // pending change are repeated here.
    if (!getText().empty() && !m_renamePending && !m_createPending)
      confirm();
  }
  // The key still reaches the base class, Return included.
  PGUI::Window::onKey(event);
}

void EnterNameWindow::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // Drawn before the window so that it darkens what lies behind the dialog, over the real screen
    // size rather than the design size. It follows the dialog's fade: at an effective alpha of 0.5
    // the black has 0.375.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0,
                                          0, 0, 0.75 * getEffectiveAlpha());
  }
  PGUI::Window::draw();
  if (m_renamePending || m_createPending) {
    LoadingDisplay::getInstance()->draw();
    // Tells updateSelf that the notice has been painted. Without this step the commit could run
    // before the player sees the notice.
    m_loadingShown = true;
  }
}

void EnterNameWindow::close(bool refreshList, bool selectLast) {
  setTransition(closingTransition());
  setAlwaysActive(false);
  PGUI::Window *found = findWindow("changeplayerwindow");
  // The cast of a null pointer gives null, so a missing list window needs no test of its own.
  if (ChangePlayerWindow *list = dynamic_cast<ChangePlayerWindow *>(found)) {
    if (refreshList)
      list->refreshList();
    // Comes after the refresh, so the last row is that of the rebuilt list.
    if (selectLast)
      list->selectLastRow();
  }
  if (found)
    found->setAlwaysActive(true);
}

// Profiles keeps the active profile the same one and logs why it refuses.
void EnterNameWindow::commitRename() {
  const std::string name = getText();
  // On refusal the function returns without closing; updateSelf still clears the pending flag, so
  // the buttons work again and another name can be tried.
  if (!Profiles::getInstance()->renameProfile(m_oldName, name)) {
    log("EnterNameWindow: \"" + m_oldName + "\" keeps its name; the rename to \"" + name + "\" was refused");
    return;
  }
  close(true, false);
}

void EnterNameWindow::commitCreate() {
  const std::string name = getText();
  Profiles *profiles = Profiles::getInstance();
  if (!profiles->addProfile(name)) {
    // The first reason that fits is logged: an empty name with a full list gives "the name is
    // empty".
    std::string why = name.empty()                                                ? "the name is empty"
                      : (int)profiles->getNames().size() >= Profiles::getMaxProfiles() ? "the list is full"
                      : profiles->isNameTaken(name)                                   ? "the name is taken"
                                                                                      : "it was refused";
    log("EnterNameWindow: no profile \"" + name + "\" was made: " + why);
    return;
  }
  close(true, true);
}

void EnterNameWindow::updateSelf() {
  // Commits wait while the window is hidden; the flags stay set until it is visible again.
  if (isVisible()) {
    m_okButton->setVisible(!getText().empty());
    // Both flags are needed. If the name was accepted but draw has not run since, the change waits
    // for a later update.
    if (m_renamePending && m_loadingShown) {
      commitRename();
      // Cleared after the commit whether it succeeded or not, so that a refused change is not
      // tried again each frame. m_loadingShown is reset with it, so the next change waits for its
      // own notice.
      m_renamePending = false;
      m_loadingShown = false;
    }
    if (m_createPending && m_loadingShown) {
      commitCreate();
      m_createPending = false;
      m_loadingShown = false;
    }
    if (Manager::exists())
      if (PGUI::PellamSteamworks *steam = Manager::getInstance()->getSteamworks())
        steam->consumeKeyboardDismissed();
  }
  PGUI::Window::updateSelf();
}

void EnterNameWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // Waits until the dialog has fully appeared; the transition that hides it must not bring the
  // keyboard up.
  if (endsVisible)
    m_nameField->showFloatingKeyboard();
}
