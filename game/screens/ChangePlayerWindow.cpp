/*
 * Shows the list of profiles with buttons to rename, delete, add and confirm. Renaming, adding and
 * deleting are handed to other dialogs, found by name and brought to the front. Confirming does
 * not switch at once: the click sets a flag, a draw puts up the loading display, and a later
 * update changes the profile and moves on to the main menu. The two flags m_switchPending and
 * m_loadingShown carry that order between the calls.
 */
#include "screens/ChangePlayerWindow.h"

#include "containers/FancyWindow.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "screens/DialogFrame.h"
#include "screens/DeletePlayerWindow.h"
#include "screens/EnterNameWindow.h"
#include "screens/LoadingDisplay.h"
#include "screens/ModalHitTest.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/MenuButton.h"
#include "widgets/TextButton.h"
#include "widgets/ToggleButtonGroup.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int FADE_IN = 6;
const int SLIDE_AWAY = 7;
const int SLIDE_IN = 8;
const int ALPHA_IN = 9;

const int FRAME_WIDTH = 800;
const int FRAME_HEIGHT = 740;
const int BUTTON_WIDTH = 366;
const int ROW_TOP = 90;
const int ROW_PITCH = 50;
const int ROW_WIDTH = 550;

PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  // A negative second kind means a transition with a single effect, which also leaves the angle
  // unset.
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

std::string text(const std::string &key) { return StringTable::getInstance()->getString(key); }

PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

} // namespace

ChangePlayerWindow::ChangePlayerWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  m_frame = setUpDialogFrame(*this, "changeplayerwindow", text("changeplayertitle"), FRAME_WIDTH, FRAME_HEIGHT);

  struct Row {
    PGUI::TextButton **button;
    const char *key;
    const char *tip;
    int horizontal;
    int y;
  };
  // Each row holds the address of a member pointer, so the loop can fill the members while it
  // builds the buttons. The y values count from the bottom edge, which puts the pair at 156 above
  // the pair at 26.
  const Row rows[] = {{&m_editNameButton, "editname", "editnametip", ALIGN_LEFT, 156},
                      {&m_deletePlayerButton, "deleteplayer", "deleteplayertip", ALIGN_RIGHT, 156},
                      {&m_newPlayerButton, "newplayer", "newplayertip", ALIGN_LEFT, 26},
                      {&m_doneButton, "ok", "mainmenutip", ALIGN_RIGHT, 26}};
  for (const Row &row : rows) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(text(row.key));
    button->setTooltip(true, text(row.tip));
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(BUTTON_WIDTH);
    button->setPixelOffset(26, row.y);
    button->setAlignment(row.horizontal, ALIGN_BOTTOM);
    button->setAlwaysOnTop(true);
    // Clicks come back through onButtonClicked, which tells the buttons apart by comparing
    // pointers.
    button->setListener(this);
    m_frame->addChild(button);
    *row.button = button;
  }
  m_doneButton->setBackPriority(10);

  m_playerList = new PGUI::ToggleButtonGroup(getCanvasScaler());
  m_playerList->setOffsetRelativeFlags(false, false);
  m_playerList->setSizeRelativeFlags(false, false);
  m_playerList->setPixelOffset(0, 0);
  m_playerList->setPixelSize(FRAME_WIDTH, FRAME_HEIGHT);
  m_playerList->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  m_frame->addChild(m_playerList);

  m_switchPending = false;
  m_loadingShown = false;
}

ChangePlayerWindow::~ChangePlayerWindow() {
  // The frame comes last because the buttons and the list are its children. Each widget is
  // detached before it is deleted, so no parent keeps a pointer to it.
  PGUI::Window *widgets[] = {m_editNameButton, m_deletePlayerButton, m_newPlayerButton, m_doneButton,
                             m_playerList, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void ChangePlayerWindow::addPlayerRow(const std::string &name) {
  // The count before adding is the new row's index: the third row has n = 2 and stands at 90 + 50
  // * 2 = 190.
  const int n = m_playerList->getButtonCount();
  PGUI::MenuButton *row = new PGUI::MenuButton(getCanvasScaler());
  row->setFontByIndex(1);
  row->setTextColour(0, 0, 0, 1);
  row->setPressedTextColour(0, 0, 0, 1);
  row->setHoverTextColour(0, 0, 0, 1);
  row->setFillColour(0, 0, 0, 0);
  row->setHoverFillColour(0, 0, 0, 0);
  row->setPressedFillColour(1, 1, 1, 1);
  row->setBorderColour(0, 0, 0, 0);
  row->setPressedBorderColour(0, 0, 0.3f, 1);
  row->setHoverBorderColour(0, 0, 0.3f, 1);
  row->setAutoSize(false);
  row->setLeftAligned(false);
  row->setText(name);
  row->setOffsetRelativeFlags(false, false);
  row->setSizeRelativeFlags(false, false);
  row->setPixelOffset(0, ROW_TOP + ROW_PITCH * n);
  row->setPixelSize(ROW_WIDTH, ROW_PITCH);
  row->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_playerList->addButton(row);
}

void ChangePlayerWindow::refreshList() {
  ++m_refreshCount;
  // Read before the list is cleared, since the selection is carried over by position and not by
  // name.
  const int selected = m_playerList->getSelectedIndex();
  m_playerList->clear();
  for (const std::string &name : Profiles::getInstance()->getNames())
    addPlayerRow(name);
  const int count = m_playerList->getButtonCount();
  // With the last of four rows selected and one profile deleted, index 3 is out of range and row 2
  // is chosen. After a deletion higher up, the same index now holds the next name. If nothing was
  // selected, nothing becomes selected.
  if (selected >= 0 && count > 0)
    m_playerList->select(selected < count ? selected : count - 1);

  const bool any = count > 0;
  // Editing, deleting and confirming all act on a selected player, so they are hidden while the
  // list is empty.
  m_editNameButton->setVisible(any);
  m_deletePlayerButton->setVisible(any);
  m_doneButton->setVisible(any);
  m_newPlayerButton->setVisible(count < Profiles::getMaxProfiles());
}

// Compares the text of the rows, so the list has to be filled first; without a match the selection
// stays as it was.
void ChangePlayerWindow::selectActiveProfile() {
  ++m_selectCount;
  const std::string active = Profiles::getInstance()->getActiveName();
  for (int i = 0; i < m_playerList->getButtonCount(); ++i)
    if (getRowName(i) == active) {
      m_playerList->select(i);
      return;
    }
}

void ChangePlayerWindow::selectLastRow() {
  const int count = m_playerList->getButtonCount();
  if (count > 0)
    m_playerList->select(count - 1);
}

int ChangePlayerWindow::getRowCount() const { return m_playerList->getButtonCount(); }

PGUI::Window *ChangePlayerWindow::getRow(int index) const { return m_playerList->getButton(index); }

std::string ChangePlayerWindow::getRowName(int index) const {
  PGUI::MenuButton *row = dynamic_cast<PGUI::MenuButton *>(m_playerList->getButton(index));
  // A button that is not a MenuButton, or a null one, gives an empty name.
  return row ? row->getText() : std::string();
}

int ChangePlayerWindow::getSelectedIndex() const { return m_playerList->getSelectedIndex(); }

std::string ChangePlayerWindow::getSelectedName() const { return getRowName(getSelectedIndex()); }

bool ChangePlayerWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool ChangePlayerWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void ChangePlayerWindow::openDialog(PGUI::Window *dialog) {
  // This window gives up its always-active flag here, and the caller sets it on the dialog once
  // that is prepared.
  setAlwaysActive(false);
  Manager::getInstance()->bringWindowToFront(dialog);
}

void ChangePlayerWindow::onButtonClicked(PGUI::Window *sender) {
  // After OK has been clicked, further clicks are ignored until the switch is done, so the
  // selected name cannot be edited or deleted from here in the meantime.
  if (m_switchPending)
    return;
  if (sender == m_editNameButton || sender == m_newPlayerButton) {
    PGUI::Window *found = findWindow("enternamewindow");
    if (!found)
      return;
    openDialog(found);
    // If the window found under that name is of another type, it still opens, only without its
    // mode and text being set.
    if (EnterNameWindow *dialog = dynamic_cast<EnterNameWindow *>(found)) {
      if (sender == m_editNameButton) {
        // Mode 1 goes with renaming and needs the old name as well as the text to edit; mode 0
        // goes with a new player and starts with an empty field.
        dialog->setMode(1);
        dialog->setOldName(getSelectedName());
        dialog->setText(getSelectedName());
      } else {
        dialog->setMode(0);
        dialog->setText("");
      }
    }
    found->setTransition(makeTransition(SLIDE_IN, ALPHA_IN, 0.3));
    found->setAlwaysActive(true);
  } else if (sender == m_deletePlayerButton) {
    PGUI::Window *found = findWindow("deleteplayerwindow");
    if (!found)
      return;
    openDialog(found);
    if (DeletePlayerWindow *dialog = dynamic_cast<DeletePlayerWindow *>(found))
      dialog->setPlayer(getSelectedName());
    found->setTransition(makeTransition(SLIDE_IN, ALPHA_IN, 0.3));
    found->setAlwaysActive(true);
  } else if (sender == m_doneButton) {
    // Only a request; updateSelf carries it out after the loading display has been drawn.
    m_switchPending = true;
  }
}

void ChangePlayerWindow::draw() {
  PGUI::Window::draw();
  if (m_switchPending) {
    LoadingDisplay::getInstance()->draw();
    // Tells updateSelf that the loading display has been drawn at least once, so the switch may
    // start.
    m_loadingShown = true;
  }
}

void ChangePlayerWindow::switchProfile() {
  Profiles *profiles = Profiles::getInstance();
  // The profile has to be made active first, because the loads below use the active name as
  // Profiles reports it.
  profiles->setActiveProfile(getSelectedName());
  const std::string active = profiles->getActiveName();
  TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
  // Each of the three stores is loaded only if it is not loaded already; one that reports itself
  // loaded keeps its data.
  if (!eaten->isLoaded())
    eaten->load(active, "");
  MidLevelProgress *midLevel = MidLevelProgress::getInstance();
  if (!midLevel->isLoaded())
    midLevel->load(active, "");
  LevelProgress *progress = LevelProgress::getInstance();
  if (!progress->isLoaded())
    progress->load(active, "");
  profiles->writeXML();

  PGUI::Transition *away = makeTransition(SLIDE_AWAY, FADE_OUT, 0.3);
  if (PGUI::Window *menu = findWindow("mainmenu")) {
    // The menu's fade-in is chained to the slide, as its next transition. If there is no main
    // menu, this window just slides away.
    away->setNext(makeTransition(FADE_IN, -1, 0.3));
    away->setNextWindow(menu);
    menu->setAlwaysActive(true);
    Manager::getInstance()->bringWindowToFrontByName("mainmenu");
  }
  setTransition(away);
  setAlwaysActive(false);
}

void ChangePlayerWindow::updateSelf() {
  if (isVisible()) {
    if (Manager::exists())
      Manager::getInstance()->requestBackgroundFill();
    // Three conditions must hold: OK was clicked, the loading display has been drawn, and a row is
    // selected. An update that comes between the click and the first draw therefore does nothing
    // yet.
    if (m_switchPending && m_loadingShown && getSelectedIndex() >= 0) {
      switchProfile();
      // Both flags are cleared together, so the next OK again waits for its own draw.
      m_switchPending = false;
      m_loadingShown = false;
    }
  }
  PGUI::Window::updateSelf();
}
