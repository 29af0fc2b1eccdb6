/*
 * Edits the display settings through a list of screen sizes and a column of check boxes. Showing
 * the dialog loads the stored values and clears two flags; later choices raise one of them when
 * they need a full restart or a restart of the level. Some boxes store their value at once, the
 * rest wait for applyChoices(), which the back button and the full screen box call. Back then
 * shows the message for a raised flag, or closes if neither is up. m_listedModes runs parallel to
 * the list's rows, so a row number finds its mode.
 */
#include "screens/DisplayWindow.h"

#include <algorithm>
#include <cstdlib>

#include "KWindow.h"
#include "containers/FancyWindow.h"
#include "containers/GroupBox.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "core/DisplayModes.h"
#include "screens/ModalHitTest.h"
#include "screens/NotifyOkWindow.h"
#include "screens/OptionDialogs.h"
#include "screens/ScreenBackdrop.h"
#include "shell/Manager.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"
#include "widgets/ListBox.h"

namespace {

const int FRAME_WIDTH = 920;
// The frame's right rim and a margin beyond a caption's end.
const int CAPTION_RIGHT_ROOM = 60;

void log(const char *text) { DebugLog::getInstance()->write(text); }

PGUI::CheckBox *makeBox(PGUI::CanvasScaler *scaler, const std::string &caption, const std::string &tooltip, int x,
                        int y) {
  PGUI::CheckBox *box = new PGUI::CheckBox(PGUI::CheckBox::KIND_NORMAL, scaler);
  box->setText(caption);
  if (!tooltip.empty())
    box->setTooltip(true, tooltip);
  box->setOffsetRelativeFlags(false, false);
  box->setPixelOffset(x, y);
  box->setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  return box;
}

const std::vector<DisplayMode> &modesFor(bool windowed) {
  DisplayModes *modes = DisplayModes::getInstance();
  return windowed ? modes->getWindowedModes() : modes->getFullscreenModes();
}

} // namespace

DisplayWindow::DisplayWindow() {
  m_frame = optiondialog::setUp(this, "displaywindow", "displaywindowtitle", FRAME_WIDTH, 700, this);
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  m_modeGroup = new PGUI::GroupBox(scaler);
  m_modeGroup->setOffsetRelativeFlags(false, false);
  m_modeGroup->setSizeRelativeFlags(false, false);
  m_modeGroup->setPixelOffset(30, 90);
  m_modeGroup->setPixelSize(300, 554);
  m_modeGroup->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  m_modeGroup->setVisible(true);
  m_frame->addChild(m_modeGroup);

  m_modeList = new PGUI::ListBox(scaler);
  // The list fills its group, so the group's pixel size also sets the size of the list.
  m_modeList->setOffsetRelativeFlags(true, true);
  m_modeList->setSizeRelativeFlags(true, true);
  m_modeList->setRelativeOffset(0.0, 0.0);
  m_modeList->setRelativeSize(1.0, 1.0);
  m_modeList->addColumn(0, 1000, 0);
  m_modeList->setKeepSelection(true);
  m_modeList->setListener(this);
  m_modeGroup->addChild(m_modeList);

  using optiondialog::text;
  m_colourDepthBox = makeBox(scaler, text("32bitcolour"), "", 0, 0);
  // Never shown by this code, yet its toggle still decides the depth for modes that offer both 16
  // and 32 bits.
  m_colourDepthBox->setVisible(false);
  m_highDetailBox = makeBox(scaler, text("highdetail"), text("highdetailtip"), 350, 330);
  m_showPointsBox = makeBox(scaler, text("showpoints"), text("showpointstip"), 350, 410);
  m_highResTexturesBox = makeBox(scaler, text("highrestextures"), text("highrestexturestip"), 350, 250);
  m_fullScreenBox = makeBox(scaler, text("fullscreen"), "", 350, 90);
  m_fullScreenBox->setFocusPriority(10);
  m_vsyncBox = makeBox(scaler, "VSync", "Turn on to fix screen tearing. Might reduce responsiveness of controls.", 350,
                       170);
  m_vsyncBox->setFocusPriority(10);
  m_splitScreenBox = makeBox(scaler, text("splitscreen"), text("splitscreentip"), 350, 490);
  m_horizontalSplitBox = makeBox(scaler, text("horizontalsplit"), text("horizontalsplittip"), 350, 570);
  PGUI::CheckBox *boxes[] = {m_colourDepthBox, m_highDetailBox, m_showPointsBox,  m_highResTexturesBox,
                             m_fullScreenBox,  m_vsyncBox,      m_splitScreenBox, m_horizontalSplitBox};
  for (PGUI::CheckBox *box : boxes) {
    box->setListener(this);
    m_frame->addChild(box);
  }

  m_notice = new NotifyOkWindow(scaler);
  m_notice->setVisible(false);
  m_frame->addChild(m_notice);
}

DisplayWindow::~DisplayWindow() {
  // Contents go before their containers: the list before its group, and the frame last.
  PGUI::Window *widgets[] = {m_modeList,       m_modeGroup,     m_colourDepthBox, m_highDetailBox,
                             m_showPointsBox,  m_highResTexturesBox, m_fullScreenBox, m_vsyncBox,
                             m_splitScreenBox, m_horizontalSplitBox, m_notice,        m_frame};
  for (PGUI::Window *widget : widgets)
    optiondialog::deleteWidget(widget);
  if (m_parent)
    m_parent->removeChild(this);
}

// The pointer leads into m_listedModes, so it is stale after the next fillModeList().
const DisplayMode *DisplayWindow::getSelectedMode() const {
  int index = m_modeList->getSelectedIndex();
  // A kept selection may point past a shorter list.
  if (index < 0 || index >= (int)m_listedModes.size())
    return nullptr;
  return &m_listedModes[index];
}

// Lists the windowed or full screen sizes and selects the stored one, or else the nearest.
// Selecting a row can raise m_restartNeeded through onSelectionChanged(), so a caller that only
// loads values has to clear the flag afterwards, as onShown() does.
void DisplayWindow::fillModeList(bool windowed) {
  m_modeList->clear();
  m_listedModes.clear();
  for (const DisplayMode &mode : modesFor(windowed)) {
    m_listedModes.push_back(mode);
    m_modeList->addItem(intToString(mode.width) + "x" + intToString(mode.height));
  }
  m_modeList->scrollToTop();

  Options *options = Options::peekInstance();
  // Without options both are 0, so the mode with the smallest sum of width and height is the
  // nearest.
  const int width = options ? options->getSavedWidth() : 0;
  const int height = options ? options->getSavedHeight() : 0;
  bool matched = false;
  for (int i = 0; i < (int)m_listedModes.size(); ++i) {
    if (m_listedModes[i].width != width || m_listedModes[i].height != height)
      continue;
    // Showing the stored mode is no change.
    const bool restart = m_restartNeeded;
    m_modeList->select(i);
    m_restartNeeded = restart;
    matched = true;
  }
  if (matched)
    return;
  int nearest = 0;
  int best = -1;
  for (int i = 0; i < (int)m_listedModes.size(); ++i) {
    // For a stored 1366x768, 1280x720 is 86 + 48 = 134 away and 1920x1080 is 554 + 312 = 866 away,
    // so 1280x720 is taken. On a tie the earlier row stays.
    int distance = std::abs(m_listedModes[i].width - width) + std::abs(m_listedModes[i].height - height);
    if (best < 0 || distance < best) {
      best = distance;
      nearest = i;
    }
  }
  // The flag is not put back here, since this size differs from the stored one. If the list is
  // empty, getSelectedMode() still answers null.
  m_modeList->select(nearest);
}

void DisplayWindow::updateColourDepthBox() {
  const DisplayMode *mode = getSelectedMode();
  if (!mode)
    return;
  // Two depths leave a choice; with a single one the box is locked to it, on for 32 bits and off
  // for 16.
  if (mode->has16 && mode->has32) {
    m_colourDepthBox->showNormal();
    return;
  }
  m_colourDepthBox->showDisabled();
  m_colourDepthBox->setToggledOn(mode->has32);
}

void DisplayWindow::applyChoices() {
  Options *options = Options::peekInstance();
  if (!options)
    return;
  options->setSavedWindowed(!m_fullScreenBox->isToggledOn());
  options->setSavedVsync(m_vsyncBox->isToggledOn());
  options->setSavedSplitScreen(m_splitScreenBox->isToggledOn());
  options->setSavedSplitScreenHorizontal(m_horizontalSplitBox->isToggledOn());
  // With no mode selected, the stored size and depth stay as they are.
  if (const DisplayMode *mode = getSelectedMode()) {
    options->setSavedWidth(mode->width);
    options->setSavedHeight(mode->height);
    // The box counts only if the mode has both depths: a mode with 32 alone gives 32 and one with
    // 16 alone gives 16, whatever the box shows.
    int depth = mode->has32 ? 32 : 16;
    if (mode->has16 && mode->has32)
      depth = m_colourDepthBox->isToggledOn() ? 32 : 16;
    options->setSavedDepth(depth);
  }
  options->writeXML();
}

void DisplayWindow::onShown() {
  PGUI::Window::onShown();
  Options *options = Options::peekInstance();
  if (!options)
    return;
  fillModeList(options->getSavedWindowed());
  m_highDetailBox->setToggledOn(options->getHighDetail());
  m_showPointsBox->setToggledOn(options->getShowPoints());
  m_highResTexturesBox->setToggledOn(options->getSavedHighResTextures());
  m_fullScreenBox->setToggledOn(!options->getSavedWindowed());
  m_vsyncBox->setToggledOn(options->getSavedVsync());
  m_splitScreenBox->setToggledOn(options->getSavedSplitScreen());
  m_horizontalSplitBox->setToggledOn(options->getSavedSplitScreenHorizontal());
  // Needs the filled list, because it reads the selected mode. The stored depth goes in after it,
  // since this call may set the toggle itself.
  updateColourDepthBox();
  m_colourDepthBox->setToggledOn(options->getSavedDepth() == 32);
  // Cleared last, because filling the list above can raise the restart flag.
  m_restartNeeded = false;
  m_levelRestartNeeded = false;
}

void DisplayWindow::onSelectionChanged(PGUI::Window *sender, int) {
  if (sender != m_modeList)
    return;
  updateColourDepthBox();
  m_restartNeeded = true;
}

void DisplayWindow::onButtonClicked(PGUI::Window *sender) {
  Options *options = Options::peekInstance();
  if (!options)
    return;
  if (sender == m_colourDepthBox) {
    m_restartNeeded = true;
  } else if (sender == m_highDetailBox) {
    m_levelRestartNeeded = true;
    options->setHighDetail(m_highDetailBox->isToggledOn());
  } else if (sender == m_showPointsBox) {
    options->setShowPoints(m_showPointsBox->isToggledOn());
  } else if (sender == m_highResTexturesBox) {
    m_restartNeeded = true;
    options->setSavedHighResTextures(m_highResTexturesBox->isToggledOn());
  } else if (sender == m_splitScreenBox || sender == m_horizontalSplitBox) {
    // Only noted here: both split screen values reach the options in applyChoices().
    m_levelRestartNeeded = true;
  } else if (sender == m_vsyncBox) {
    m_restartNeeded = true;
    options->setSavedVsync(m_vsyncBox->isToggledOn());
  } else if (sender == m_fullScreenBox) {
    onFullScreenClicked();
  } else if (sender == m_frame->getBackButton()) {
    applyChoices();
    // If both flags are up, only the first message is shown. The dialog stays open behind it until
    // updateSelf() sees the OK.
    if (m_restartNeeded) {
      m_notice->setText(optiondialog::text("displayrestartmessage"));
      m_notice->setVisible(true);
    } else if (m_levelRestartNeeded) {
      m_notice->setText(optiondialog::text("restartleveldisplaychange"));
      m_notice->setVisible(true);
    } else {
      close();
    }
  }
}

// Runs after the box has flipped. The size selected in the old list is stored with the new
// setting; if the new kind of mode has it too and it equals the current size, the switch is tried
// at once, otherwise it waits for a restart. The log letters mark progress: E and F appear only
// when a switch is tried, and a log that ends at E stopped inside it.
void DisplayWindow::onFullScreenClicked() {
  Options *options = Options::getInstance();
  const bool fullScreen = m_fullScreenBox->isToggledOn();
  // Turning full screen on looks at the full screen modes, turning it off at the windowed ones. If
  // there are none, the box flips back and nothing is stored.
  if (modesFor(!fullScreen).empty()) {
    m_fullScreenBox->setToggledOn(!fullScreen);
    return;
  }
  log("fullScreenCheckBoxA");
  options->setSavedWindowed(!fullScreen);
  log("fullScreenCheckBoxB");
  applyChoices();
  log("fullScreenCheckBoxC");
  const bool exists = DisplayModes::getInstance()->hasMode(options->getSavedWidth(), options->getSavedHeight(),
                                                           options->getSavedDepth(), options->getSavedWindowed());
  log("fullScreenCheckBoxD");
  // Points into the old list, which the refill further down replaces, so it must not be used after
  // that.
  const DisplayMode *mode = getSelectedMode();
  if (!mode) {
    m_restartNeeded = true;
  } else if (mode->width == options->getWidth() && mode->height == options->getHeight() && exists) {
    log("fullScreenCheckBoxE");
    const bool switched = switchFullScreen(!options->getSavedWindowed());
    log("fullScreenCheckBoxF");
    // A refused switch leaves the window as it was: the choice waits for a restart.
    if (switched)
      options->setWindowed(!fullScreen);
    else
      m_restartNeeded = true;
  } else {
    m_restartNeeded = true;
  }
  log("fullScreenCheckBoxG");
  // Now shows the other kind of modes. If the stored size is not among them, the nearest is
  // selected, and that can raise the restart flag.
  fillModeList(options->getSavedWindowed());
  log("fullScreenCheckBoxH");
  updateColourDepthBox();
  log("fullScreenCheckBoxI");
}

bool DisplayWindow::switchFullScreen(bool fullScreen) {
  KWindow *window = Manager::getEngineWindow();
  // A missing engine window gives false, which the caller treats like a refused switch.
  return window && window->setFullScreen(fullScreen);
}

void DisplayWindow::close() { optiondialog::close(this); }

void DisplayWindow::updateSelf() {
  // The frame grows to the widest caption (measured in the boxes' last
  // update), which at some display sizes runs past the frame's rim.
  int right = 0;
  for (PGUI::CheckBox *box : {m_highDetailBox, m_showPointsBox, m_highResTexturesBox, m_fullScreenBox, m_vsyncBox,
                              m_splitScreenBox, m_horizontalSplitBox})
    right = std::max(right, box->getPixelOffsetX() + box->getPixelWidth());
  // A box at 350 that is 600 wide ends at 950 and makes the frame 1010 wide; one 400 wide would
  // need only 810, so the frame stays at 920.
  m_frame->setPixelWidth(std::max(FRAME_WIDTH, right + CAPTION_RIGHT_ROOM));
  PGUI::Window::updateSelf();
  // Repeated on every update, so while windowed it overrides the showNormal() of
  // updateColourDepthBox().
  if (!m_fullScreenBox->isToggledOn())
    m_colourDepthBox->showDisabled();
  m_horizontalSplitBox->setDisabled(!m_splitScreenBox->isToggledOn());
  DisplayModes *modes = DisplayModes::getInstance();
  // Switching needs modes of both kinds, so the box is locked as long as either list is empty.
  m_fullScreenBox->setDisabled(modes->getWindowedModes().empty() || modes->getFullscreenModes().empty());
  if (m_notice->isVisible() && m_notice->isOkRequested()) {
    // Hidden first, so that the old message is not still up at the next showing.
    m_notice->setVisible(false);
    close();
  }
}

void DisplayWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // Done only when the dialog has fully appeared, not when a closing transition ends.
  if (endsVisible)
    optiondialog::setOptionsCovered(true);
}

bool DisplayWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DisplayWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DisplayWindow::draw() { drawScreenBackdrop(this); }
