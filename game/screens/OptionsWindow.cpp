/*
 * Builds a screen in design pixels with a centred frame and turns its button clicks into window
 * changes. The four dialog buttons go through openDialog, which passes activity to a window found
 * by name; the credits and the back button leave through chained overlay fades instead. The mode
 * chosen in setMode sets the frame's height, is handed to the difficulty dialog and tells close
 * where to return. A dialog gives control back through optiondialog::close, which reactivates this
 * window and clears m_covered.
 */
#include "screens/OptionsWindow.h"

#include "KMiscTools.h"
#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "input/Input.h"
#include "core/Difficulty.h"
#include "screens/CreditsWindow.h"
#include "screens/DifficultyWindow.h"
#include "screens/ModalHitTest.h"
#include "screens/OptionDialogs.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const int BUTTON_WIDTH = 508;
const double FADE_SECONDS = 0.25;

PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

void raise(const std::string &name) {
  if (Manager::exists())
    Manager::getInstance()->bringWindowToFrontByName(name);
}

// A missing window is skipped silently, so close can name its targets without checking them first.
void makeActive(const std::string &name) {
  if (PGUI::Window *window = findWindow(name))
    window->setAlwaysActive(true);
}

} // namespace

OptionsWindow::OptionsWindow() {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);

  // The frame and the widgets below take the scaler created at the top of the constructor, so that
  // call has to stay ahead of them.
  m_frame = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  m_frame->createBackButton();
  m_frame->getBackButton()->setListener(this);
  addChild(m_frame);

  setName("optionswindow");
  m_frame->setTitle(optiondialog::text("options"));

  setAlwaysActive(false);
  setRaiseOnClick(false);
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(1100, TALL_HEIGHT);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);

  // Rows start at 90, 220 and 350 from the frame's top, 130 apart. The row at 350 needs the tall
  // frame: in the short one, 380 high, it would start just 30 above the bottom edge.
  m_difficultyButton = makeButton("difficultywindowbutton", "difficultytip", 30, 350, ALIGN_LEFT);
  m_displayButton = makeButton("displaybutton", "displaybuttontip", 30, 220, ALIGN_LEFT);
  m_soundButton = makeButton("soundbutton", "soundbuttontip", 30, 90, ALIGN_LEFT);
  m_soundButton->setFocusPriority(10);
  // Shares its place with the difficulty button, so it starts hidden; showing both would stack
  // them. The empty key leaves it without a tooltip.
  m_moreGamesButton = makeButton("moregamesbutton", "", 30, 350, ALIGN_LEFT);
  m_moreGamesButton->setVisible(false);
  m_controlsButton = makeButton("controlsbutton", "controlsbuttontip", 30, 90, ALIGN_RIGHT);
  m_creditsButton = makeButton("creditsbutton", "creditsbuttontip", 30, 220, ALIGN_RIGHT);

  m_versionLabel = new PGUI::Label(getCanvasScaler());
  m_versionLabel->setOffsetRelativeFlags(false, false);
  // Clear of the frame's rim, which is thicker than these offsets at the
  // bottom right.
  m_versionLabel->setPixelOffset(40, 36);
  m_versionLabel->setAlignment(ALIGN_RIGHT, ALIGN_BOTTOM);
  m_versionLabel->setColour(1.0, 1.0, 1.0, 0.5);
  m_versionLabel->setFontByIndex(3);
  m_versionLabel->setMouseTransparent(true);
  m_versionLabel->setVisible(true);
  m_frame->addChild(m_versionLabel);
  m_versionLabel->setText(StringTable::getInstance()->getString("versionlabel", versionText()));

  m_covered = false;
  // Set directly and not through setMode: mode 1 already goes with the TALL_HEIGHT given to the
  // frame above.
  m_mode = 1;
}

OptionsWindow::~OptionsWindow() {
  // The frame comes last because the buttons and the label are its children, and deleteWidget
  // takes each of them out of it before deleting.
  PGUI::Window *widgets[] = {m_difficultyButton, m_displayButton, m_soundButton, m_moreGamesButton,
                             m_controlsButton,   m_creditsButton, m_versionLabel, m_frame};
  for (PGUI::Window *widget : widgets)
    optiondialog::deleteWidget(widget);
  if (m_parent)
    m_parent->removeChild(this);
}

// Makes a button that hangs on the frame and reports to this window. onButtonClicked tells buttons
// apart by pointer, so a new one also needs a branch there or its clicks do nothing.
PGUI::TextButton *OptionsWindow::makeButton(const std::string &captionKey, const std::string &tooltipKey, int x,
                                            int y, int horizontal) {
  PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
  button->setText(optiondialog::text(captionKey));
  if (!tooltipKey.empty())
    button->setTooltip(true, optiondialog::text(tooltipKey));
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelWidth(BUTTON_WIDTH);
  button->setPixelOffset(x, y);
  button->setAlignment(horizontal, ALIGN_TOP);
  button->setListener(this);
  m_frame->addChild(button);
  return button;
}

std::string OptionsWindow::versionText() {
  // A null renderer name adds nothing. Without an Options instance as well, the result is
  // "1.0.4.0.st.linuxsdl__r", with two underscores in a row.
  const char *renderer = KMiscTools::getRendererName();
  return intToString(1) + "." + intToString(0) + "." + intToString(4) + "." + intToString(0) + "." +
         (Options::peekInstance() ? Options::peekInstance()->getBuildTag() : std::string("st")) + "." +
         "linuxsdl_" + (renderer ? renderer : "") + "_r";
}

void OptionsWindow::setMode(int mode) {
  m_mode = mode;
  // Other modes are stored but leave the button as it was; close treats them like mode 1.
  if (mode == 0 || mode == 1)
    m_difficultyButton->setVisible(mode == 1);
  // The height follows whichever button holds the third row. With the more-games button hidden,
  // mode 0 gives 380 and mode 1 gives 510.
  bool tall = m_difficultyButton->isVisible() || m_moreGamesButton->isVisible();
  m_frame->setPixelHeight(tall ? TALL_HEIGHT : SHORT_HEIGHT);
}

void OptionsWindow::updateSelf() {
  // Read again on each update, so a difficulty changed elsewhere shows up here without a
  // notification.
  if (Options *options = Options::peekInstance())
    m_difficultyButton->setSubText(optiondialog::text(difficultyToName(options->getDifficulty())));
  if (Manager::exists())
    Manager::getInstance()->requestBackgroundFill();
  PGUI::Window::updateSelf();
}

bool OptionsWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool OptionsWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void OptionsWindow::draw() {
  if (m_covered)
    return;
  PGUI::Window::draw();
}

void OptionsWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    close();
    // Leaving saves the options and brings the input in line with the joystick option. Without an
    // Options instance the window still closes, but neither step happens.
    if (Options *options = Options::peekInstance()) {
      options->writeXML();
      if (options->getJoystickOnNew2())
        PGUI::Input::getInstance()->enableJoysticks();
      else
        PGUI::Input::getInstance()->releaseJoysticks();
    }
  } else if (sender == m_difficultyButton) {
    openDialog("difficultywindow");
  } else if (sender == m_displayButton) {
    openDialog("displaywindow");
  } else if (sender == m_soundButton) {
    openDialog("soundwindow");
  } else if (sender == m_controlsButton) {
    openDialog("controlswindow");
  } else if (sender == m_creditsButton) {
    openCredits();
  } else if (sender == m_moreGamesButton) {
    if (Manager::exists())
      Manager::getInstance()->openMoreGamesPage();
  }
}

void OptionsWindow::openDialog(const std::string &name) {
  PGUI::Window *dialog = findWindow(name);
  // Checked before anything changes: if this screen were deactivated for a dialog that does not
  // exist, nothing would be left to take input.
  if (!dialog) {
    DebugLog::getInstance()->write("OptionsWindow: no window " + name);
    return;
  }
  PGUI::Transition *in = optiondialog::makeTransition(PGUI::Transition::SLIDE_IN, PGUI::Transition::FADE_IN,
                                                      FADE_SECONDS);
  // It stays drawn under the dialog until the dialog covers it.
  setAlwaysActive(false);
  // The difficulty dialog needs to know where the options were opened from; for the other dialogs
  // the cast gives null and this is skipped.
  if (DifficultyWindow *difficulty = dynamic_cast<DifficultyWindow *>(dialog))
    difficulty->setMode(m_mode);
  dialog->setTransition(in);
  dialog->setAlwaysActive(true);
  raise(name);
}

void OptionsWindow::openCredits() {
  PGUI::Window *credits = findWindow("creditswindow");
  if (!credits) {
    DebugLog::getInstance()->write("OptionsWindow: no window creditswindow");
    return;
  }
  PGUI::Transition *out = optiondialog::makeTransition(PGUI::Transition::OVERLAY_IN, -1, FADE_SECONDS);
  // Two links of 0.25 seconds each make a change of half a second, with the credits set as the
  // window that follows.
  out->setNext(optiondialog::makeTransition(PGUI::Transition::OVERLAY_OUT, -1, FADE_SECONDS));
  out->setNextWindow(credits);
  if (CreditsWindow *window = dynamic_cast<CreditsWindow *>(credits))
    window->setAfterGameEnd(false);
  credits->setAlwaysActive(true);
  raise("creditswindow");
  setTransition(out);
  setAlwaysActive(false);
}

void OptionsWindow::close() {
  if (m_mode == 0) {
    // Both are woken because the pause menu belongs on top of the game; the player returns to a
    // paused game, not straight into play.
    makeActive("gamewindow");
    makeActive("gamepaused");
    PGUI::Transition *out = optiondialog::makeTransition(PGUI::Transition::OVERLAY_IN, -1, FADE_SECONDS);
    out->setNext(optiondialog::makeTransition(PGUI::Transition::OVERLAY_OUT, -1, FADE_SECONDS));
    out->setNextWindow(findWindow("gamewindow"));
    setTransition(out);
    setAlwaysActive(false);
    // This screen is raised above the windows just woken so that its own fade-out stays in view.
    raise("optionswindow");
    // The pause menu fades for 0.5 seconds, as long as the two 0.25 second links of this window
    // together.
    if (PGUI::Window *paused = findWindow("gamepaused"))
      paused->setTransition(optiondialog::makeTransition(PGUI::Transition::OVERLAY_OUT, -1, 0.5));
    return;
  }
  makeActive("mainmenu");
  raise("mainmenu");
  // Unlike the way back to the game, this one slides the panel out during the first link, and the
  // menu, not this screen, has been raised.
  PGUI::Transition *out =
      optiondialog::makeTransition(PGUI::Transition::OVERLAY_IN, PGUI::Transition::SLIDE_OUT, FADE_SECONDS);
  out->setNext(optiondialog::makeTransition(PGUI::Transition::OVERLAY_OUT, -1, FADE_SECONDS));
  out->setNextWindow(findWindow("mainmenu"));
  setTransition(out);
  setAlwaysActive(false);
}
