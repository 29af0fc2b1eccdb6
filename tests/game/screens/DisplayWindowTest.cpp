/*
 * Opens the display dialog over the options screen and checks what its mode list and boxes change,
 * which notice leaving brings up, and what is stored. A test creates the DisplayModes instance and
 * prepares the options first, then calls open, acts by clicks, keys or pad presses, and usually
 * leaves through the back button. Two sets of values run side by side: the saved ones, for the
 * next start, and the ones in effect now. A change that cannot take effect at once marks a restart
 * or a level restart as needed, and the notice on leaving follows from those marks.
 */
#include "game/screens/OptionsScreensSupport.h"

#include "containers/FancyWindow.h"
#include "screens/NotifyOkWindow.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"
#include "widgets/ListBox.h"
#include "widgets/TextBox.h"

using namespace optionstest;

namespace {

class DisplayWindowTest : public OptionsFixture {
protected:
  // The options screen with the display dialog slid in over it.
  void open() {
    openOptions(1);
    openDialog(optionsScreen->getDisplayButton(), display);
  }
  // Does not wait after the click, so a test can look at the notice while the dialog is still up;
  // tests that expect the dialog gone wait 0.4 seconds themselves.
  void back() { click(display->getFrame()->getBackButton()); }
  // The text in the first column of the selected row, such as "1280x720". With no valid selection
  // it gives an empty string, so a comparison fails cleanly and getRow is not called with a bad
  // index.
  std::string selectedRow() {
    int index = display->getModeList()->getSelectedIndex();
    if (index < 0 || index >= display->getModeList()->getRowCount())
      return "";
    return display->getModeList()->getRow(index)[0];
  }
  // The stored display choice as options.xml gives it, for a start in a window.
  void restartWith(int width, int height, bool windowed) {
    // Setting the saved values leaves the ones in effect alone. Writing them out and reading them
    // back is what makes getWidth and getWindowed follow, as the two assertions at the end
    // confirm.
    g_options->setSavedWidth(width);
    g_options->setSavedHeight(height);
    g_options->setSavedDepth(32);
    g_options->setSavedWindowed(windowed);
    ASSERT_TRUE(g_options->writeXML());
    readBack();
    ASSERT_EQ(g_options->getWidth(), width);
    ASSERT_EQ(g_options->getWindowed(), windowed);
  }
  // Visibility is checked along with the text, so a hidden notice does not count. The text is
  // looked up by key, which keeps the tests independent of the wording.
  bool noticeShows(const std::string &key) {
    return display->getNotice()->isVisible() &&
           display->getNotice()->getTextBox()->getText() == StringTable::getInstance()->getString(key);
  }
};

// A stored size that no listed mode has: the nearest by the sum of both
// differences, the first on a tie; leaving at once stores it, no notice.
TEST_F(DisplayWindowTest, TheNearestModeIsSelectedAndLeavingStoresIt) {
  struct Case {
    int width, height;
    // Worked distances: 1300x740 is 20 + 20 = 40 from 1280x720 but 20 + 28 = 48 from 1280x768.
    // 1152x744 is 128 + 24 = 152 from 1024x768, 1280x720 and 1280x768 alike, so the first wins.
    // 5000x5000 is larger than any mode and still gets one, 1920x1080 at 3080 + 3920 = 7000.
    const char *selected;
  } cases[] = {{1300, 740, "1280x720"}, {1024, 768, "1024x768"}, {1152, 744, "1024x768"}, {5000, 5000, "1920x1080"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.selected);
    DisplayModes::createInstance(
        1920, 1080, {mode(1024, 768, 32), mode(1280, 720, 32), mode(1920, 1080, 32), mode(1280, 768, 32)});
    g_options->setSavedWindowed(false);
    g_options->setSavedWidth(c.width);
    g_options->setSavedHeight(c.height);
    open();
    EXPECT_EQ(display->getModeList()->getRowCount(), 4);
    EXPECT_EQ(selectedRow(), c.selected);
    // The dialog selects a row itself while opening. That must not count as a change by the
    // player, or leaving untouched would bring up the restart notice.
    EXPECT_FALSE(display->isRestartNeeded()) << "cleared after the selection";
    back();
    EXPECT_FALSE(display->getNotice()->isVisible());
    waitSeconds(0.4);
    EXPECT_FALSE(display->isVisible());
    Options *read = readBack();
    const std::string stored = intToString(read->getSavedWidth()) + "x" + intToString(read->getSavedHeight());
    EXPECT_EQ(stored, c.selected);
    // Each case needs a fresh fixture. The closing SetUp also matters after the last case, because
    // the framework runs TearDown once more when the test body ends.
    TearDown();
    SetUp();
  }
}

// A mode offered only in 16-bit colour: the 32-bit box is unchecked and
// disabled, the change asks for a restart, and depth 16 is stored.
TEST_F(DisplayWindowTest, ASixteenBitOnlyModeStoresDepthSixteen) {
  // 1024x768 comes in both depths and shares one row, so row 1 below is 1280x720, which exists in
  // 16 bits alone.
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32), mode(1024, 768, 16), mode(1280, 720, 16)});
  g_options->setSavedWindowed(false);
  g_options->setSavedWidth(1024);
  g_options->setSavedHeight(768);
  g_options->setSavedDepth(32);
  open();
  EXPECT_TRUE(display->getColourDepthBox()->isToggledOn());
  tapKey(SDL_SCANCODE_DOWN);
  display->getModeList()->select(1);
  // One frame passes before the boxes are checked, after the row was selected directly and not by
  // a click.
  frames(1);
  EXPECT_FALSE(display->getColourDepthBox()->isToggledOn());
  EXPECT_FALSE(display->getColourDepthBox()->isEnabled());
  EXPECT_TRUE(display->isRestartNeeded());
  back();
  EXPECT_TRUE(noticeShows("displayrestartmessage"));
  EXPECT_TRUE(display->isVisible()) << "stays until the notice's OK";
  // The message stands on the frame, not on a white box.
  PGUI::TextBox *message = display->getNotice()->getTextBox();
  frames(1);
  EXPECT_NE(pixelAt((int)message->canvasToScreenXf(message->getContentLeft() + 4.0f),
                    (int)message->canvasToScreenYf(message->getContentTop() + 4.0f)),
            0xffffffu);
  click(display->getNotice()->getOkButton());
  frames(1);
  EXPECT_FALSE(display->getNotice()->isVisible());
  waitSeconds(0.4);
  EXPECT_FALSE(display->isVisible());
  Options *read = readBack();
  EXPECT_EQ(read->getSavedWidth(), 1280);
  EXPECT_EQ(read->getSavedDepth(), 16);
}

// Which notice leaving shows, by the boxes clicked.
TEST_F(DisplayWindowTest, LeavingShowsTheNoticeTheChangesNeed) {
  struct Case {
    bool split, vsync, showPoints;
    // The restart notice outranks the level notice: with both split screen and vsync changed, just
    // the restart one appears. Showing points takes effect at once and needs neither.
    const char *notice;
  } cases[] = {{true, false, false, "restartleveldisplaychange"},
               {true, true, false, "displayrestartmessage"},
               {false, true, false, "displayrestartmessage"},
               {false, false, true, nullptr},
               {false, false, false, nullptr}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.notice ? c.notice : "none");
    DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32)});
    // Read before the clicks, since a click toggles: the expected stored value is the opposite of
    // the starting one when the box was clicked, and the starting one otherwise.
    const bool points = g_options->getShowPoints();
    const bool split = g_options->getSavedSplitScreen(), vsync = g_options->getSavedVsync();
    open();
    if (c.split)
      click(display->getSplitScreenBox());
    if (c.vsync)
      click(display->getVsyncBox());
    if (c.showPoints)
      click(display->getShowPointsBox());
    if (c.showPoints) {
      EXPECT_NE(g_options->getShowPoints(), points) << "at once";
    }
    back();
    if (c.notice) {
      EXPECT_TRUE(noticeShows(c.notice));
      click(display->getNotice()->getOkButton());
    } else {
      EXPECT_FALSE(display->getNotice()->isVisible());
    }
    waitSeconds(0.4);
    EXPECT_FALSE(display->isVisible());
    Options *read = readBack();
    EXPECT_EQ(read->getSavedSplitScreen(), c.split ? !split : split);
    EXPECT_EQ(read->getSavedVsync(), c.vsync ? !vsync : vsync);
    TearDown();
    SetUp();
  }
}

TEST_F(DisplayWindowTest, UncheckingSplitScreenDisablesTheHorizontalBox) {
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32)});
  // Set before opening so that the box starts ticked and the single click below unticks it.
  g_options->setSavedSplitScreen(true);
  open();
  EXPECT_TRUE(display->getHorizontalSplitBox()->isEnabled());
  click(display->getSplitScreenBox());
  EXPECT_FALSE(display->getSplitScreenBox()->isToggledOn());
  EXPECT_FALSE(display->getHorizontalSplitBox()->isEnabled());
  click(display->getHorizontalSplitBox());
  EXPECT_FALSE(display->getHorizontalSplitBox()->isToggledOn()) << "a disabled box ignores the click";
}

// With no mode for a window, the full-screen box stays disabled and a
// click on it changes nothing.
TEST_F(DisplayWindowTest, FullScreenBoxDisabledWhileAListIsEmpty) {
  // The headless desktop is 1024 x 768: no window of that size fits on it.
  DisplayModes::createInstance(1024, 768, {mode(1024, 768, 32)});
  // Guards the premise of the test: the box is disabled because there is no windowed mode to
  // switch to.
  ASSERT_TRUE(DisplayModes::getInstance()->getWindowedModes().empty());
  g_options->setSavedWindowed(false);
  open();
  EXPECT_TRUE(display->getFullScreenBox()->isToggledOn());
  EXPECT_FALSE(display->getFullScreenBox()->isEnabled());
  click(display->getFullScreenBox());
  EXPECT_TRUE(display->getFullScreenBox()->isToggledOn());
  EXPECT_FALSE(g_options->getSavedWindowed());
  // The test's dialog records each requested window switch in this list, true meaning full screen.
  // Empty means the click did not even lead to a request.
  EXPECT_TRUE(display->switches.empty());
}

// The size in effect exists for the other window state: the window
// switches at once and leaving needs no notice. A refused switch keeps
// the state in effect and asks for a restart.
TEST_F(DisplayWindowTest, FullScreenSwitchesAtOnceUnlessTheWindowRefuses) {
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "refused" : "switched");
    DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32), mode(800, 600, 32)});
    // Puts 800x600 in a window into effect, not just into the saved values. The immediate switch
    // depends on the selected size being the one in effect.
    restartWith(800, 600, true);
    // Must be set before the click, which asks for the switch straight away.
    display->refuse = refuse;
    open();
    EXPECT_EQ(selectedRow(), "800x600");
    EXPECT_FALSE(display->getFullScreenBox()->isToggledOn());
    click(display->getFullScreenBox());
    ASSERT_EQ(display->switches.size(), 1u);
    EXPECT_TRUE(display->switches[0]) << "to full screen";
    // The wish is saved whether or not the window takes it. When refused, the saved state says
    // full screen while the state in effect stays windowed, and that difference is what needs the
    // restart.
    EXPECT_FALSE(g_options->getSavedWindowed());
    EXPECT_EQ(g_options->getWindowed(), refuse) << "the state in effect";
    EXPECT_EQ(display->isRestartNeeded(), refuse);
    // The click also swaps the list to the full-screen modes, here both given sizes, and the
    // selection has to stay on 800x600 across the swap.
    EXPECT_EQ(display->getModeList()->getRowCount(), 2) << "the full-screen list";
    EXPECT_EQ(selectedRow(), "800x600");
    std::string log = logText();
    // Both entries are expected in the log in the refused run as well as in the switched one.
    EXPECT_NE(log.find("fullScreenCheckBoxA"), std::string::npos);
    EXPECT_NE(log.find("fullScreenCheckBoxI"), std::string::npos);
    back();
    EXPECT_EQ(noticeShows("displayrestartmessage"), refuse);
    if (refuse)
      click(display->getNotice()->getOkButton());
    waitSeconds(0.4);
    EXPECT_FALSE(display->isVisible());
    EXPECT_FALSE(readBack()->getSavedWindowed()) << "stored for the next start either way";
    TearDown();
    SetUp();
  }
}

// A selected size other than the one in effect waits for a restart.
TEST_F(DisplayWindowTest, FullScreenAtAnotherSizeWaitsForARestart) {
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32), mode(800, 600, 32)});
  restartWith(800, 600, true);
  g_options->setSavedWidth(1024);
  g_options->setSavedHeight(768);
  // The instance is created anew to add 1024x700. With the saved size set to it and 800x600 still
  // in effect from restartWith, the selected size differs from the running one.
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32), mode(800, 600, 32), mode(1024, 700, 32)});
  g_options->setSavedHeight(700);
  open();
  EXPECT_EQ(selectedRow(), "1024x700");
  click(display->getFullScreenBox());
  // No switch is even requested: the window stays as it is and the change is left to the next
  // start.
  EXPECT_TRUE(display->switches.empty());
  EXPECT_TRUE(g_options->getWindowed());
  EXPECT_TRUE(display->isRestartNeeded());
}

TEST_F(DisplayWindowTest, HighDetailAndTexturesTakeTheirEffect) {
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32)});
  // Both options start off, so one click on each box turns it on.
  g_options->setHighDetail(false);
  g_options->setSavedHighResTextures(false);
  open();
  click(display->getHighDetailBox());
  EXPECT_TRUE(g_options->getHighDetail()) << "at once";
  // High detail changes the live option but asks for a level restart; the textures ask for a full
  // restart. With both pending, leaving shows one notice, the stronger.
  EXPECT_TRUE(display->isLevelRestartNeeded());
  EXPECT_FALSE(display->isRestartNeeded());
  click(display->getHighResTexturesBox());
  EXPECT_TRUE(g_options->getSavedHighResTextures());
  EXPECT_TRUE(display->isRestartNeeded());
  back();
  EXPECT_TRUE(noticeShows("displayrestartmessage")) << "the restart notice alone";
}

TEST_F(DisplayWindowTest, TheNoticeIsHiddenAtTheFirstShowingAndTheVsyncTextsAreLiteral) {
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32)});
  open();
  EXPECT_FALSE(display->getNotice()->isVisible());
  // Compared as literal English, unlike the notices, which are looked up in the string table.
  EXPECT_EQ(display->getVsyncBox()->getText(), "VSync");
  EXPECT_EQ(display->getVsyncBox()->getTooltipText(),
            "Turn on to fix screen tearing. Might reduce responsiveness of controls.");
  EXPECT_FALSE(display->getColourDepthBox()->isVisible());
}

// Keyboard: the focus starts on a box of priority 10, Return ticks it,
// Escape presses back; the gamepad's accept and back do the same.
TEST_F(DisplayWindowTest, KeyboardAndGamepadTickABoxAndLeave) {
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32)});
  open();
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  tapKey(SDL_SCANCODE_DOWN);
  PGUI::Window *focused = nav->getFocused();
  ASSERT_TRUE(focused == display->getFullScreenBox() || focused == display->getVsyncBox());
  // The loop is bounded, so a focus that never reaches the box fails the assertion below and does
  // not hang the test.
  for (int i = 0; i < 4 && nav->getFocused() != display->getVsyncBox(); ++i)
    tapKey(SDL_SCANCODE_DOWN);
  ASSERT_EQ(nav->getFocused(), display->getVsyncBox());
  const bool vsync = display->getVsyncBox()->isToggledOn();
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_NE(display->getVsyncBox()->isToggledOn(), vsync);
  EXPECT_NE(g_options->getSavedVsync(), vsync);
  // The first Escape leaves the dialog and raises the notice because vsync changed; the second one
  // confirms that notice.
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(noticeShows("displayrestartmessage"));
  // The notice's OK has the back priority now.
  tapKey(SDL_SCANCODE_ESCAPE);
  frames(1);
  EXPECT_FALSE(display->getNotice()->isVisible());
  EXPECT_FALSE(display->isAlwaysActive());

  // The keyboard half has run by now, so a machine without a virtual gamepad skips just the rest.
  SDL_JoystickID pad = attachPad();
  if (pad < 0)
    GTEST_SKIP() << "no virtual gamepad: " << SDL_GetError();
  // Lets the dialog finish closing before it is opened again for the gamepad half.
  waitSeconds(0.4);
  openDialog(optionsScreen->getDisplayButton(), display);
  padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  frames(10); // the pad takes the control after a short delay
  for (int i = 0; i < 8 && nav->getFocused() != display->getSplitScreenBox(); ++i)
    padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(nav->getFocused(), display->getSplitScreenBox());
  padPress(pad, SDL_CONTROLLER_BUTTON_A);
  frames(1);
  EXPECT_TRUE(display->getSplitScreenBox()->isToggledOn());
  padPress(pad, SDL_CONTROLLER_BUTTON_B);
  // The vsync change of the keyboard half no longer counts: the reopened dialog starts without a
  // pending restart, so split screen alone decides the notice.
  EXPECT_TRUE(noticeShows("restartleveldisplaychange"));
}

} // namespace
