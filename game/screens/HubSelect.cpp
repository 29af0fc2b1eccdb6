/*
 * Lays out one button per world in a frame and leads on to the level select for the world picked,
 * or back to the main menu. Lock and new states are refreshed each time the screen is shown. A
 * click on a locked world opens a dialog instead, which updateSelf hides once it asks to close.
 * Both ways out do the same: find the target window by name, make it active, bring it to the front
 * and hand over to a pair of fades.
 */
#include "screens/HubSelect.h"

#include <cmath>

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "core/WorldNames.h"
#include "data/DebugLog.h"
#include "screens/HubButton.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/NotifyCloseWindow.h"
#include "screens/ScreenBackdrop.h"
#include "screens/StarDisplay.h"
#include "shell/Manager.h"
#include "widgets/GraphicButton.h"
#include "windows/Transition.h"

namespace {

const int FRAME_WIDTH = 1300;
const int FRAME_HEIGHT = 930;
const int BUTTON_SIZE = 360;
const double FADE_SECONDS = 0.25;
const int FADE_OUT = 5;
const int FADE_IN = 6;

PGUI::Transition *makeFade(int kind) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(FADE_SECONDS);
  return t;
}

// Gives null both when there is no manager and when no window has that name, so callers need a
// single test.
PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

// The widget is taken out of its parent before it is deleted, so the parent keeps no pointer to
// freed memory. Null is accepted.
void deleteWidget(PGUI::Window *widget) {
  if (!widget)
    return;
  if (PGUI::Window *parent = widget->getParent())
    parent->removeChild(widget);
  delete widget;
}

// Rounds to the nearest even number: 7 gives 8, because 3.5 rounds away from zero to 4, while 6
// stays 6.
int even(double value) { return 2 * (int)std::lround(value / 2.0); }

} // namespace

HubSelect::HubSelect() {
  MainMenu::fillDisplay(*this, "hubselect", Options::getInstance());
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  m_frame = new PGUI::FancyWindow(scaler, 1, false, "");
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(FRAME_WIDTH, FRAME_HEIGHT);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  m_frame->createBackButton();
  m_frame->getBackButton()->setListener(this);
  addChild(m_frame);

  m_starDisplay = new StarDisplay(scaler);
  addChild(m_starDisplay);

  const int w = m_frame->getPixelWidth(), h = m_frame->getPixelHeight();
  // 1180 is three buttons of 360 plus a margin of 50 on both sides. In a frame 1300 wide the gap
  // is 60 and the columns start at 50, 470 and 890.
  const int gap = (w - 1180) / 2;
  // In a frame 930 high the rows start at 75 and 495, which leaves 75 below the second row. Two
  // rows of three hold six worlds; a larger WORLD_COUNT would read past this array.
  const int rows[2] = {75, h - 435};
  for (int world = 0; world < WORLD_COUNT; ++world) {
    HubButton *button = new HubButton(world, scaler);
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setAlignment(ALIGN_LEFT, ALIGN_TOP);
    // World 4, for example, has remainder 1 and quotient 1, so it lands in the second column of
    // the second row, at 470, 495.
    button->setPixelOffset(50 + (world % 3) * (gap + BUTTON_SIZE), rows[world / 3]);
    button->setListener(this);
    m_frame->addChild(button);
    // Pushed in world order, so a button's index in the list is its world number, as getButton
    // relies on.
    m_buttons.push_back(button);
  }

  m_notifyDialog = new NotifyCloseWindow(scaler);
  m_notifyDialog->setVisible(false);
  addChild(m_notifyDialog);

  m_buttons[0]->setFocusPriority(5);
}

// The buttons are children of the frame, so they are detached and deleted before it. The screen
// then takes itself out of its own parent.
HubSelect::~HubSelect() {
  for (HubButton *button : m_buttons)
    deleteWidget(button);
  m_buttons.clear();
  deleteWidget(m_frame);
  deleteWidget(m_starDisplay);
  deleteWidget(m_notifyDialog);
  if (m_parent)
    m_parent->removeChild(this);
}

HubButton *HubSelect::getButton(int world) const {
  return world >= 0 && world < (int)m_buttons.size() ? m_buttons[world] : nullptr;
}

// For world 2 the text names world 1 as the one to beat. World 0 has no predecessor and would get
// "none".
std::string HubSelect::lockText(int world) {
  const int previous = world - 1;
  const std::string before = previous >= 0 && previous < WORLD_COUNT ? worldHubName(previous) : "none";
  return "Beat the main \"" + before + "\" levels to unlock \"" + worldHubName(world) + "\" levels.";
}

void HubSelect::onShown() {
  PGUI::Window::onShown();
  m_starDisplay->refresh();
  for (HubButton *button : m_buttons)
    button->refreshState(m_numPlayers);
}

// The fade-out runs on this screen and carries the target and the fade-in with it. The callers
// activate the target first; this screen gives up its own active flag last.
void HubSelect::switchTo(PGUI::Window *target) {
  PGUI::Transition *out = makeFade(FADE_OUT);
  out->setNext(makeFade(FADE_IN));
  out->setNextWindow(target);
  setTransition(out);
  setAlwaysActive(false);
}

void HubSelect::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    PGUI::Window *menu = findWindow("mainmenu");
    if (!menu) {
      DebugLog::getInstance()->write("HubSelect: no window mainmenu");
      return;
    }
    menu->setAlwaysActive(true);
    Manager::getInstance()->bringWindowToFrontByName("mainmenu");
    switchTo(menu);
    return;
  }
  HubButton *button = nullptr;
  // Matching the pointer against the list gives a typed button without a cast; a sender that isn't
  // in the list leaves null and is ignored.
  for (HubButton *candidate : m_buttons)
    if (sender == candidate)
      button = candidate;
  if (!button)
    return;
  if (button->isLocked()) {
    m_notifyDialog->setText(lockText(button->getWorld()));
    m_notifyDialog->setVisible(true);
    return;
  }
  PGUI::Window *window = findWindow("levelselect");
  if (!window) {
    DebugLog::getInstance()->write("HubSelect: no window levelselect");
    return;
  }
  // If the window of that name is of another class, it is still shown, but without being told the
  // world or player count.
  LevelSelect *select = dynamic_cast<LevelSelect *>(window);
  if (select) {
    // Both values have to be set before refresh below, so that the level select rebuilds itself
    // for the chosen world and not for the last one.
    select->setNumPlayers(m_numPlayers);
    select->setWorld(button->getWorld());
  }
  Manager::getInstance()->bringWindowToFront(window);
  if (select)
    select->refresh();
  window->setAlwaysActive(true);
  switchTo(window);
}

void HubSelect::onMouseDown(int x, int y, int button) {
  int localX = x, localY = y;
  // Works on copies, because the base class needs the click in the parent's coordinates. The local
  // position is only logged.
  toLocalFromParent(localX, localY);
  DebugLog::getInstance()->write(std::to_string(even(localX)) + ", " + std::to_string(even(localY)));
  PGUI::Window::onMouseDown(x, y, button);
}

void HubSelect::onTransitionFinished(bool) {}

void HubSelect::updateSelf() {
  // The dialog merely raises a request to close, which is polled here on every update. It is
  // hidden rather than deleted, ready for the next locked world.
  if (m_notifyDialog->isVisible() && m_notifyDialog->isCloseRequested())
    m_notifyDialog->setVisible(false);
  PGUI::Window::updateSelf();
}

void HubSelect::draw() { drawScreenBackdrop(this); }
