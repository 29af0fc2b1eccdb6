/*
 * Shows why a level was lost and offers two ways on: play it again or go to level select. The
 * reason is set from outside, by number or by string key, and kept in m_reasonText as well as in
 * the text box. Both buttons report to onButtonClicked, which looks up the other windows by name
 * in Manager and hands over with paired transitions. In each hand-over this window is made
 * inactive and the window that takes its place active.
 */
#include "screens/FailureWindow.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "play/GameWindow.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const int BUTTON_WIDTH = 362;
// Used for the side and the bottom alike. In the 800 wide frame each button takes 30 + 362 = 392,
// so 16 stay free between the two.
const int BUTTON_MARGIN = 30;

PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  // A negative secondKind means no second type is set, leaving the transition's own default.
  if (secondKind >= 0)
    t->setSecondType(secondKind);
  t->setAngle(90.0);
  t->setDuration(seconds);
  return t;
}

std::string text(const char *key) { return StringTable::getInstance()->getString(key); }

PGUI::TextButton *makeButton(PGUI::CanvasScaler *scaler, int horizontal) {
  PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelOffset(BUTTON_MARGIN, BUTTON_MARGIN);
  button->setPixelWidth(BUTTON_WIDTH);
  button->setAlignment(horizontal, PGUI::Window::ALIGN_BOTTOM);
  return button;
}

PGUI::Window *findWindow(const char *name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

} // namespace

FailureWindow::FailureWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setName("failurewindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  // The window covers the design area, while the visible dialog is the centred frame.
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
  PGUI::CanvasScaler *canvas = getCanvasScaler();

  m_frame = new PGUI::FancyWindow(canvas, 1, false, "");
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(800, 460);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  addChild(m_frame);
  m_frame->setTitle(text("failurewindowtitle"));

  m_reasonBox = new PGUI::TextBox(canvas, ALIGN_CENTRE, ALIGN_CENTRE);
  // The box shows only its text.
  m_reasonBox->setBackgroundColour(1, 1, 1, 0);
  m_reasonBox->setBarColour(1, 1, 1, 0);
  m_reasonBox->setLineSpacing(16);
  m_reasonBox->setOffsetRelativeFlags(false, false);
  m_reasonBox->setSizeRelativeFlags(false, false);
  // With the offset of 77 the text area ends at 314 of the frame's 460, which leaves 146 for the
  // buttons and their margin.
  m_reasonBox->setPixelSize(720, 237);
  m_reasonBox->setPixelOffset(0, 77);
  m_reasonBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_reasonBox);

  m_retryButton = makeButton(canvas, ALIGN_RIGHT);
  m_retryButton->setText(text("retry"));
  m_retryButton->setTooltip(true, text("retrytip"));
  m_retryButton->setFocusPriority(10);
  m_retryButton->setAlwaysOnTop(true);
  m_retryButton->setListener(this);
  m_frame->addChild(m_retryButton);

  m_levelSelectButton = makeButton(canvas, ALIGN_LEFT);
  m_levelSelectButton->setText(text("retrylevelselect"));
  m_levelSelectButton->setTooltip(true, text("retrylevelselecttip"));
  m_levelSelectButton->setListener(this);
  m_frame->addChild(m_levelSelectButton);
}

FailureWindow::~FailureWindow() {
  // Children first, the frame last. Each is detached before it is deleted, so its parent holds no
  // dangling pointer.
  PGUI::Window *widgets[] = {m_retryButton, m_levelSelectButton, m_reasonBox, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void FailureWindow::setReason(int kind) {
  static const char *const KEYS[] = {"failureeaten", "failuretimeout", "failurenothingsmaller"};
  // The number is an index into KEYS: 1 gives "failuretimeout". Any other value, such as -1 or 3,
  // leaves the previous reason in place.
  if (kind >= 0 && kind < 3)
    setReasonText(KEYS[kind]);
}

void FailureWindow::setReasonText(const std::string &key) {
  m_reasonText = StringTable::getInstance()->getString(key);
  m_reasonBox->setText(m_reasonText);
}

void FailureWindow::updateSelf() {
  if (Manager::exists())
    Manager::getInstance()->requestBackgroundFill();
  PGUI::Window::updateSelf();
  // The language may have changed since the last frame.
  m_levelSelectButton->setText(text("retrylevelselect"));
  m_levelSelectButton->setTooltip(true, text("retrylevelselecttip"));
}

void FailureWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_retryButton)
    retry();
  else if (sender == m_levelSelectButton)
    goToLevelSelect();
}

// Restarts the level that GameWindow last held. A level with several sub-levels goes through the
// loading window, a single one is loaded here directly. Without a game window nothing happens and
// the dialog stays.
void FailureWindow::retry() {
  GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow"));
  if (!game)
    return;
  // A copy, because loadLevel below is called on the same object the name is read from.
  const std::string name = game->getMultiLevelName();
  const int players = game->getNumPlayers();
  const int world = game->getWorld();
  LevelLoadingWindow *loading = dynamic_cast<LevelLoadingWindow *>(findWindow("levelloadingwindow"));
  // A count of 3 takes the loading window, a count of 1 the direct path. The direct path also
  // serves when no loading window is found.
  if (countMultiLevelSubLevels(name) > 1 && loading) {
    loading->setMode(2);
    // The loading window gets its mode and level before it is made active and brought to the
    // front, so it never runs with the values of an earlier level.
    loading->setLevel(name, players, world);
    loading->setAlwaysActive(true);
    // Manager needs no check here, since findWindow could not have returned a window without it.
    Manager::getInstance()->bringWindowToFront(loading);
    setTransition(makeTransition(PGUI::Transition::HIDE, -1, 0.25));
    setAlwaysActive(false);
    loading->setTransition(makeTransition(PGUI::Transition::FADE_IN, -1, 0.25));
    return;
  }
  // This window and the game's overlay both take 0.5 seconds, so the dialog leaves while the game
  // is uncovered.
  setTransition(makeTransition(PGUI::Transition::SLIDE_OUT, -1, 0.5));
  setAlwaysActive(false);
  IntroLoop::getInstance()->fadeOut(0.3);
  MusicSystem::getInstance()->requestNewSong(true);
  MusicSystem::getInstance()->setAutoPlay(true);
  game->setTransition(makeTransition(PGUI::Transition::OVERLAY_OUT, -1, 0.5));
  game->setAlwaysActive(true);
  game->loadLevel(name, players, world);
  // The pause is lifted last, after the new level has been loaded.
  game->setPaused(false);
}

// Chains two transitions: this window leaves in 0.3 seconds while the overlay closes, then the
// overlay opens on level select in another 0.3, about 0.6 in all. If level select is not found,
// the first part still runs and the dialog goes away.
void FailureWindow::goToLevelSelect() {
  PGUI::Window *select = findWindow("levelselect");
  PGUI::Transition *away = makeTransition(PGUI::Transition::SLIDE_OUT, PGUI::Transition::OVERLAY_IN, 0.3);
  if (select) {
    Manager::getInstance()->bringWindowToFrontByName("levelselect");
    // Refreshed before it is activated and uncovered, so the player does not see the old state.
    if (LevelSelect *levels = dynamic_cast<LevelSelect *>(select))
      levels->refresh();
    select->setAlwaysActive(true);
    away->setNext(makeTransition(PGUI::Transition::OVERLAY_OUT, -1, 0.3));
    away->setNextWindow(select);
  }
  setTransition(away);
  setAlwaysActive(false);
}
