/*
 * Builds the yes and no question over a dimmed screen and carries out the answer through window
 * transitions. Either button starts this window's own transition and takes its always-active state
 * away; only yes also raises m_quitting. The quit itself waits in onTransitionFinished, which
 * reads that flag once the window has gone. The main menu is looked up by name at each click, and
 * the window still answers when the menu is not found.
 */
#include "screens/ConfirmExitWindow.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "graphics/Shapes.h"
#include "screens/ModalHitTest.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int SLIDE_AWAY = 7;
const int ALPHA_OUT = 10;

// A negative secondKind means a transition of one kind only; the angle of 90 is set only together
// with a second kind.
PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

// Both buttons share one offset, counted from the edge they are aligned to. In the 700 wide panel
// each takes 26 + 314 = 340 from its side, which leaves a gap of 20 between them.
PGUI::TextButton *makeButton(PGUI::CanvasScaler *scaler, const std::string &key, int horizontal) {
  PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
  button->setText(StringTable::getInstance()->getString(key));
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelOffset(26, 26);
  button->setPixelSize(314, 30);
  button->setAlignment(horizontal, PGUI::Window::ALIGN_BOTTOM);
  return button;
}

} // namespace

ConfirmExitWindow::ConfirmExitWindow() {
  // The scaler has to exist before the widgets below, since each is constructed with it.
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);

  m_panel = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  addChild(m_panel);

  setName("confirmexitwindow");
  setAlwaysActive(false);
  setRaiseOnClick(false);

  m_panel->setOffsetRelativeFlags(false, false);
  m_panel->setSizeRelativeFlags(false, false);
  m_panel->setPixelSize(700, 300);
  m_panel->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);

  m_message = new PGUI::TextBox(getCanvasScaler(), ALIGN_CENTRE, ALIGN_CENTRE);
  m_message->setBarColour(1, 1, 1, 0);
  // A text box fills itself white unless told otherwise, and the question is
  // white: without this it could not be read.
  m_message->setBackgroundColour(1, 1, 1, 0);
  m_message->setOffsetRelativeFlags(false, false);
  m_message->setSizeRelativeFlags(false, false);
  m_message->setPixelOffset(0, 34);
  m_message->setPixelSize(660, 96);
  m_message->setText(StringTable::getInstance()->getString("confirmexit"));
  m_message->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_message->setLineSpacing(16);
  m_panel->addChild(m_message);

  m_yesButton = makeButton(getCanvasScaler(), "yes", ALIGN_LEFT);
  m_yesButton->setFocusPriority(10);
  m_yesButton->setListener(this);
  m_panel->addChild(m_yesButton);

  m_noButton = makeButton(getCanvasScaler(), "no", ALIGN_RIGHT);
  m_noButton->setBackPriority(10);
  m_noButton->setListener(this);
  m_panel->addChild(m_noButton);

  m_quitting = false;
}

ConfirmExitWindow::~ConfirmExitWindow() {
  // The panel comes last because the other three are its children: each is detached from it and
  // freed while the panel still exists.
  PGUI::Window *widgets[] = {m_yesButton, m_noButton, m_message, m_panel};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void ConfirmExitWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // This runs for every transition of the window, so both tests count: the slide-in ends visible,
  // and leaving by no ends hidden but with m_quitting still false.
  if (!endsVisible && m_quitting && Manager::exists())
    Manager::getInstance()->quit();
}

void ConfirmExitWindow::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // The dimming follows the window's alpha, so it fades along with the question: 0.75 when fully
    // shown, 0.375 at half alpha. It is drawn before the base class draws the window, or it would
    // darken the panel too.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(),
                                          Manager::getDimRed(), Manager::getDimGreen(), Manager::getDimBlue(),
                                          0.75 * getEffectiveAlpha());
  }
  PGUI::Window::draw();
}

bool ConfirmExitWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool ConfirmExitWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void ConfirmExitWindow::onButtonClicked(PGUI::Window *sender) {
  PGUI::Window *menu = Manager::exists() ? Manager::getInstance()->findWindow("mainmenu") : nullptr;
  if (sender == m_yesButton) {
    if (menu) {
      // The menu's fade lasts 0.5 seconds, like this window's own, so both are gone together when
      // the game quits.
      menu->setTransition(makeTransition(ALPHA_OUT, -1, 0.5));
      menu->setAlwaysActive(false);
    }
    setTransition(makeTransition(FADE_OUT, -1, 0.5));
    setAlwaysActive(false);
    // Only marks the intent; quitting right here would cut off the fades just started.
    m_quitting = true;
  } else if (sender == m_noButton) {
    setTransition(makeTransition(ALPHA_OUT, SLIDE_AWAY, 0.3));
    setAlwaysActive(false);
    // The menu becomes active again at once, without waiting for the 0.3 seconds in which this
    // window leaves.
    if (menu)
      menu->setAlwaysActive(true);
  }
}
