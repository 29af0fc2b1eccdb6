/*
 * Drives the options screen and its four dialogs with clicks, keys and pad presses, then checks
 * who holds the input, who is drawn and which transition runs. openOptions(1) stands for arriving
 * from the main menu and openOptions(0) for arriving from the pause menu, and that mode decides
 * where the back button leads. Input changes hands at the moment of the press, while visibility
 * changes over the following frames, so tests look once right after a click and again after
 * waitSeconds. The picture tests at the end measure what is drawn instead of reading widget state.
 */
#include "game/screens/OptionsScreensSupport.h"
#include "game/screens/DrawnPixels.h"

#include "KMiscTools.h"
#include "containers/FancyWindow.h"
#include "input/ControllerOnMenus.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/CheckBox.h"
#include "widgets/Slider.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "widgets/Tooltip.h"

using namespace optionstest;

namespace {

class OptionsWindowTest : public OptionsFixture {};

// Neither openOptions nor setMode is called here, so mode 1 and the hidden button are the state
// the fixture leaves behind.
TEST_F(OptionsWindowTest, BuiltWithItsButtonsAndThePlatformsVersion) {
  EXPECT_EQ(optionsScreen->getName(), "optionswindow");
  EXPECT_EQ(optionsScreen->getFrame()->getTitle(), "OPTIONS");
  EXPECT_EQ(optionsScreen->getFrame()->getPixelWidth(), 1100);
  EXPECT_EQ(optionsScreen->getDisplayButton()->getText(), "Display");
  EXPECT_EQ(optionsScreen->getSoundButton()->getFocusPriority(), 10);
  EXPECT_EQ(optionsScreen->getControlsButton()->getHorizontalAlignment(), PGUI::Window::ALIGN_RIGHT);
  EXPECT_FALSE(optionsScreen->getMoreGamesButton()->isVisible()) << "nothing shows it";
  EXPECT_EQ(optionsScreen->getMode(), 1);
  // The renderer's name is inserted at run time, so the expected text follows the renderer in use.
  // The label must carry exactly the same string after its "Version " prefix.
  const std::string version = std::string("1.0.4.0.st.linuxsdl_") + KMiscTools::getRendererName() + "_r";
  EXPECT_EQ(OptionsWindow::versionText(), version);
  EXPECT_EQ(optionsScreen->getVersionLabel()->getText(), "Version " + version);
}

// The difficulty button shows from the main menu only; the frame is tall
// while it shows.
TEST_F(OptionsWindowTest, FrameHeightAndDifficultyButtonFollowTheMode) {
  struct Case {
    int mode;
    bool difficultyShown;
    // Mode 1 returns after 0 to prove the change works in both directions: the frame shrinks by
    // 130 pixels and grows back. Mode 7 shows that a value other than 0 and 1 gets the tall layout
    // too.
    int height;
  } cases[] = {{1, true, 510}, {0, false, 380}, {1, true, 510}, {7, true, 510}};
  for (const Case &c : cases) {
    optionsScreen->setMode(c.mode);
    EXPECT_EQ(optionsScreen->getDifficultyButton()->isVisible(), c.difficultyShown) << c.mode;
    EXPECT_EQ(optionsScreen->getFrame()->getPixelHeight(), c.height) << c.mode;
  }
}

TEST_F(OptionsWindowTest, DifficultyButtonsSecondLineFollowsTheSetting) {
  openOptions(1);
  const char *names[] = {"Very Easy", "Easy", "Normal", "Hard", "Very Hard"};
  for (int d = 0; d < 5; ++d) {
    // The setting is changed directly while the screen is open, with no notice to the button. One
    // frame has to be enough for the second line to catch up, with 0 giving "Very Easy" and 4
    // "Very Hard".
    g_options->setDifficulty(d);
    frames(1);
    EXPECT_EQ(optionsScreen->getDifficultyButton()->getSubText(), names[d]);
  }
  EXPECT_TRUE(manager->isBackgroundFillRequested());
}

// Each button slides its dialog in; the screen gives up its input, stays
// drawn during the slide and stops drawing once the dialog covers it.
TEST_F(OptionsWindowTest, EachButtonOpensItsDialogOverTheScreen) {
  struct Case {
    const char *name;
  } cases[] = {{"difficultywindow"}, {"displaywindow"}, {"soundwindow"}, {"controlswindow"}};
  // The mode list is filled by hand before the display dialog is opened, so the test brings its
  // own resolutions.
  DisplayModes::createInstance(1920, 1080, {mode(1024, 768, 32), mode(800, 600, 32)});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    // The casts give every branch of the conditional the same type; click needs no more than the
    // base window.
    PGUI::Window *button = name == "difficultywindow" ? (PGUI::Window *)optionsScreen->getDifficultyButton()
                           : name == "displaywindow"  ? (PGUI::Window *)optionsScreen->getDisplayButton()
                           : name == "soundwindow"    ? (PGUI::Window *)optionsScreen->getSoundButton()
                                                      : (PGUI::Window *)optionsScreen->getControlsButton();
    PGUI::Window *dialog = manager->findWindow(name);
    openOptions(1);
    click(button);
    // Checked with ASSERT because the lines below read through the pointer.
    ASSERT_NE(dialog->getTransition(), nullptr);
    EXPECT_EQ(dialog->getTransition()->getType(), 8);
    EXPECT_EQ(dialog->getTransition()->getSecondType(), 9);
    EXPECT_DOUBLE_EQ(dialog->getTransition()->getDuration(), 0.25);
    EXPECT_TRUE(dialog->isAlwaysActive());
    // Input has already moved to the dialog here, before a single frame of the slide has run.
    // Otherwise both windows would answer input during the slide.
    EXPECT_FALSE(optionsScreen->isAlwaysActive());
    // The draw count is compared with an earlier reading and not with a fixed number, since it
    // keeps growing from one dialog to the next.
    const int before = counter->draws;
    frames(1);
    EXPECT_GT(counter->draws, before) << "drawn under the slide-in";
    // 0.4 s outlasts the 0.25 s slide, so the dialog has reached its final place when the covered
    // state is read.
    waitSeconds(0.4);
    EXPECT_TRUE(optionsScreen->isCovered());
    // The screen keeps its visible flag while covered. Drawing is stopped by the covered state
    // alone, which is why going back only has to clear that state.
    EXPECT_TRUE(optionsScreen->isVisible());
    const int covered = counter->draws;
    frames(2);
    EXPECT_EQ(counter->draws, covered) << "not drawn while covered";

    // Relies on the dialog's frame being its last child, because the result of the cast is used
    // directly. A widget added after the frame in one of these dialogs would break this lookup.
    PGUI::Window *back = dynamic_cast<PGUI::FancyWindow *>(dialog->getChildren().back())->getBackButton();
    click(back);
    // Read straight after the click: the cover must be lifted before the dialog starts to move, or
    // the area it uncovers would stay undrawn during the slide away.
    EXPECT_FALSE(optionsScreen->isCovered());
    EXPECT_TRUE(optionsScreen->isAlwaysActive());
    frames(1);
    EXPECT_GT(counter->draws, covered) << "drawn again under the slide-away";
    // Lets the slide away finish, so that the next pass starts with this dialog hidden.
    waitSeconds(0.4);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(optionsScreen->isCovered());
  }
  // Only the first pass opens the difficulty dialog, from a screen in mode 1; the later dialogs
  // must leave that value alone.
  EXPECT_EQ(difficulty->getMode(), 1) << "the difficulty dialog got the screen's mode";
}

// Leaving for the main menu writes options.xml, raises the menu and fades
// it in when the screen's own fade has ended.
TEST_F(OptionsWindowTest, LeavingWritesTheSettingsAndReturnsToTheMainMenu) {
  openOptions(1);
  // The values are set without any dialog, so finding them in the file proves that leaving the
  // screen wrote them.
  g_options->setSensitivity(0.25);
  g_options->setDifficulty(3);
  click(optionsScreen->getFrame()->getBackButton());
  ASSERT_NE(optionsScreen->getTransition(), nullptr);
  EXPECT_EQ(optionsScreen->getTransition()->getType(), 5);
  EXPECT_EQ(optionsScreen->getTransition()->getSecondType(), 7);
  EXPECT_FALSE(optionsScreen->isAlwaysActive());
  // The main menu takes the input at the click, but its fade-in is recorded only after the wait
  // below.
  EXPECT_TRUE(mainMenu->isAlwaysActive());
  waitSeconds(0.5);
  EXPECT_FALSE(optionsScreen->isVisible());
  // Exactly one transition: a second entry would mean the menu's fade had been started twice.
  ASSERT_EQ(mainMenu->transitionKinds.size(), 1u);
  EXPECT_EQ(mainMenu->transitionKinds[0], 6);
  EXPECT_TRUE(mainMenu->isVisible());
  // In mode 1 the play screen must not be touched; the pause menu's case below is the reverse.
  EXPECT_TRUE(game->transitionKinds.empty());

  // The settings are compared through the Options that readBack returns, not through g_options,
  // which holds the new values whether or not they were saved.
  Options *read = readBack();
  EXPECT_DOUBLE_EQ(read->getSensitivity(), 0.25);
  EXPECT_EQ(read->getDifficulty(), 3);
}

// From the pause menu: the play screen and the pause menu get the input
// back; the pause menu fades in over 0.5 s, the play screen after the
// screen's own 0.25 s fade.
TEST_F(OptionsWindowTest, LeavingForThePauseMenuFadesBothBackIn) {
  openOptions(0);
  g_options->setMusicVolume(0.125);
  click(optionsScreen->getFrame()->getBackButton());
  ASSERT_NE(optionsScreen->getTransition(), nullptr);
  EXPECT_EQ(optionsScreen->getTransition()->getType(), 5);
  // The screen's own fade starts with type 5 on both ways out, but the second type is 0 here and 7
  // on the way to the main menu.
  EXPECT_EQ(optionsScreen->getTransition()->getSecondType(), 0);
  EXPECT_TRUE(game->isAlwaysActive());
  EXPECT_TRUE(paused->isAlwaysActive());
  ASSERT_EQ(paused->transitionKinds.size(), 1u);
  EXPECT_EQ(paused->transitionKinds[0], 6);
  ASSERT_NE(paused->getTransition(), nullptr);
  EXPECT_DOUBLE_EQ(paused->getTransition()->getDuration(), 0.5);
  EXPECT_TRUE(game->transitionKinds.empty()) << "waits for the screen's fade";
  // 0.35 s lies between the two fades: the screen's 0.25 s is over, so the play screen must have
  // started its own, while the pause menu's 0.5 s is still running.
  waitSeconds(0.35);
  ASSERT_EQ(game->transitionKinds.size(), 1u);
  EXPECT_EQ(game->transitionKinds[0], 6);
  EXPECT_TRUE(mainMenu->transitionKinds.empty());
  // The main menu must get neither a fade nor the input, or it would react underneath the pause
  // menu.
  EXPECT_FALSE(mainMenu->isAlwaysActive());
  EXPECT_DOUBLE_EQ(readBack()->getMusicVolume(), 0.125);
}

TEST_F(OptionsWindowTest, CreditsFadeInAfterTheScreenFadesOut) {
  // Set to true first, so that the false expected after the click can only come from the credits
  // button.
  credits->setAfterGameEnd(true);
  openOptions(1);
  click(optionsScreen->getCreditsButton());
  EXPECT_FALSE(credits->isAfterGameEnd());
  EXPECT_EQ(credits->madeAlwaysActive, 1);
  ASSERT_NE(optionsScreen->getTransition(), nullptr);
  EXPECT_EQ(optionsScreen->getTransition()->getType(), 5);
  // The credits hold the input from the click on, yet their fade-in waits until the options screen
  // has faded out.
  EXPECT_TRUE(credits->transitionKinds.empty());
  waitSeconds(0.35);
  ASSERT_EQ(credits->transitionKinds.size(), 1u);
  EXPECT_EQ(credits->transitionKinds[0], 6);
  EXPECT_FALSE(optionsScreen->isVisible());
}

TEST_F(OptionsWindowTest, WhileShownItTakesEveryClick) {
  openOptions(1);
  // The point is far outside the window on both axes, so a true answer shows that position is not
  // considered while the screen is up.
  EXPECT_TRUE(optionsScreen->containsPoint(-5000, 9000));
  mainMenu->setVisible(true);
  optionsScreen->setAlwaysActive(false);
  optionsScreen->setVisible(false);
  // Once hidden the screen must let go of the point, or it would go on swallowing clicks meant for
  // the windows below.
  EXPECT_FALSE(optionsScreen->containsPoint(-5000, 9000));
}

// The keyboard: an arrow brings up the focus on the sound button, Tab
// walks on, Return presses, Escape is the back button.
TEST_F(OptionsWindowTest, KeyboardOpensADialogAndEscapeLeaves) {
  openOptions(1);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(nav->getFocused(), optionsScreen->getSoundButton());
  tapKey(SDL_SCANCODE_TAB);
  EXPECT_NE(nav->getFocused(), optionsScreen->getSoundButton()) << "Tab moved on";
  // Tab goes round the screen's buttons and comes back.
  for (int i = 0; i < 12 && nav->getFocused() != optionsScreen->getSoundButton(); ++i)
    tapKey(SDL_SCANCODE_TAB);
  // The loop above also ends after 12 presses without success, so the focus is checked again
  // before Return is sent; otherwise Return could press a different button.
  ASSERT_EQ(nav->getFocused(), optionsScreen->getSoundButton());
  tapKey(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(sound->isAlwaysActive()) << "Return pressed the sound button";
  waitSeconds(0.4);
  ASSERT_TRUE(sound->isVisible());
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(sound->isAlwaysActive()) << "Escape pressed the dialog's back button";
  EXPECT_TRUE(optionsScreen->isAlwaysActive());
  // The dialog's slide away is given time to end before the second Escape, which is meant for the
  // options screen's own back button.
  waitSeconds(0.4);
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(mainMenu->isAlwaysActive()) << "Escape left the screen";
  EXPECT_FALSE(optionsScreen->isAlwaysActive());
}

TEST_F(OptionsWindowTest, GamepadOpensADialogAndBackLeaves) {
  SDL_JoystickID pad = attachPad();
  // A machine that can't provide a virtual pad skips the test instead of failing it.
  if (pad < 0)
    GTEST_SKIP() << "no virtual gamepad: " << SDL_GetError();
  openOptions(1);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  frames(10); // the pad takes the control after a short delay
  // The pad's first press lands on the same button as the keyboard's first arrow, the one with
  // focus priority 10.
  ASSERT_EQ(nav->getFocused(), optionsScreen->getSoundButton());
  padPress(pad, SDL_CONTROLLER_BUTTON_A);
  frames(1);
  EXPECT_TRUE(sound->isAlwaysActive()) << "accept pressed the focused button";
  waitSeconds(0.4);
  padPress(pad, SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(sound->isAlwaysActive()) << "back pressed the dialog's back button";
  waitSeconds(0.4);
  padPress(pad, SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(mainMenu->isAlwaysActive());
}

} // namespace

namespace {

// Every text of the options screens as the generated tree has it: no
// caption, title, tooltip or line shows the missing-key mark.
void collectTexts(PGUI::Window *window, std::vector<std::string> &texts) {
  // The checks are separate and not an else chain, so a widget that matches several of these types
  // adds a text for each. A window's own texts come before those of its children.
  if (PGUI::FancyWindow *frame = dynamic_cast<PGUI::FancyWindow *>(window))
    texts.push_back(frame->getTitle());
  if (PGUI::TextButton *button = dynamic_cast<PGUI::TextButton *>(window)) {
    texts.push_back(button->getText());
    texts.push_back(button->getSubText());
  }
  if (PGUI::CheckBox *box = dynamic_cast<PGUI::CheckBox *>(window))
    texts.push_back(box->getText());
  if (PGUI::Label *label = dynamic_cast<PGUI::Label *>(window))
    texts.push_back(label->getText());
  if (PGUI::TextBox *box = dynamic_cast<PGUI::TextBox *>(window))
    texts.push_back(box->getText());
  if (PGUI::Slider *slider = dynamic_cast<PGUI::Slider *>(window)) {
    texts.push_back(slider->getStartLabel());
    texts.push_back(slider->getEndLabel());
  }
  // Tooltips are asked of every window, whatever its type, since the base class carries them.
  if (window->hasTooltip())
    texts.push_back(window->getTooltipText());
  for (PGUI::Window *child : window->getChildren())
    collectTexts(child, texts);
}

TEST_F(OptionsWindowTest, EveryTextIsInTheGeneratedTree) {
  openOptions(1);
  std::vector<std::string> texts;
  for (PGUI::Window *screen : screens)
    collectTexts(screen, texts);
  // Guards the loop below, which would pass without checking anything if the walk found no texts.
  EXPECT_GT(texts.size(), 60u);
  for (const std::string &text : texts)
    EXPECT_EQ(text.find("#####"), std::string::npos) << text;
  // Some texts can't all be met in the walk, for instance the difficulty button shows one name at
  // a time, so these keys are looked up directly.
  StringTable *strings = StringTable::getInstance();
  for (const char *key : {"displayrestartmessage", "restartleveldisplaychange", "difficultychange", "veryeasy", "easy",
                          "normal", "hard", "veryhard", "usingtabletswitch"})
    EXPECT_TRUE(strings->hasString(key)) << key;
}

// Only the tests declared on this class run at the game's display; googletest does not repeat
// those of the base fixture.
class OptionsPictureTest : public drawn::AtGameDisplay<OptionsWindowTest> {};

TEST_F(OptionsPictureTest, EveryDialogsTitleSitsInsideItsFrame) {
  openOptions(1);
  drawn::expectTitleInsideRim(window, optionsScreen->getFrame());
  // The options screen is put away so that its frame and title can't mix with those of the dialog
  // being measured.
  optionsScreen->setVisible(false);
  for (PGUI::Window *dialog : {(PGUI::Window *)difficulty, (PGUI::Window *)display, (PGUI::Window *)sound,
                               (PGUI::Window *)controls}) {
    SCOPED_TRACE(dialog->getName());
    // Each dialog is switched on directly, without its button, so there is no slide to wait for.
    // It is switched off again at the end of the pass, before the next one is drawn.
    dialog->setVisible(true);
    dialog->setAlwaysActive(true);
    frames(2);
    PGUI::FancyWindow *frame = drawn::titledFrame(dialog);
    ASSERT_NE(frame, nullptr);
    drawn::expectTitleInsideRim(window, frame);
    dialog->setVisible(false);
    dialog->setAlwaysActive(false);
  }
}

// The options screen's version line stands inside its frame's rim.
TEST_F(OptionsPictureTest, TheVersionLineSitsInsideTheFrame) {
  // Both layouts are measured, the frame of 510 pixels in mode 1 and that of 380 in mode 0.
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    openOptions(mode);
    drawn::keepPicture(window, "options_mode" + std::to_string(mode));
    PGUI::FancyWindow *frame = optionsScreen->getFrame();
    // The rim is measured on a second frame of the same size, so the screen's own widgets don't
    // enter into it. The size has to match before rimInsets is called.
    PGUI::FancyWindow bare(frame->getCanvasScaler(), 1, false, "");
    bare.setPixelSize(frame->getPixelWidth(), frame->getPixelHeight());
    const drawn::Box inside = drawn::insideRim(drawn::screenBox(frame), drawn::rimInsets(window, bare));
    PGUI::Label *version = optionsScreen->getVersionLabel();
    // The text is copied before measuring, because the callback below overwrites the label's text
    // and needs the copy to put it back.
    const std::string text = version->getText();
    const drawn::Box ink = drawn::drawnBy(window, [&](bool shown) { version->setText(shown ? text : ""); });
    // An empty box would mean no drawn text was found, and its position would then say nothing
    // about the label.
    ASSERT_FALSE(ink.empty());
    EXPECT_TRUE(inside.contains(ink)) << "the version drawn over " << ink << ", the frame inside its rim is "
                                      << inside;
  }
}

// Every caption of the display dialog stands inside the frame's rim.
TEST_F(OptionsPictureTest, EveryDisplayCaptionSitsInsideTheFrame) {
  openOptions(1);
  openDialog(optionsScreen->getDisplayButton(), display);
  drawn::keepPicture(window, "display");
  PGUI::FancyWindow *frame = display->getFrame();
  PGUI::FancyWindow bare(frame->getCanvasScaler(), 1, false, "");
  bare.setPixelSize(frame->getPixelWidth(), frame->getPixelHeight());
  const drawn::Box inside = drawn::insideRim(drawn::screenBox(frame), drawn::rimInsets(window, bare));
  // The captions are measured one at a time, each restored from its copy, so the box belongs to a
  // single caption and a failure names it.
  for (PGUI::CheckBox *box : {display->getFullScreenBox(), display->getVsyncBox(), display->getHighResTexturesBox(),
                              display->getHighDetailBox(), display->getShowPointsBox(), display->getSplitScreenBox(),
                              display->getHorizontalSplitBox()}) {
    const std::string caption = box->getText();
    const drawn::Box ink = drawn::drawnBy(window, [&](bool shown) { box->setText(shown ? caption : ""); });
    ASSERT_FALSE(ink.empty()) << caption;
    EXPECT_TRUE(inside.contains(ink)) << "\"" << caption << "\" drawn over " << ink
                                      << ", the frame inside its rim is " << inside;
  }
}

// A difficulty's tooltip leaves the button under the pointer in sight,
// wherever on the button the pointer rests.
TEST_F(OptionsPictureTest, TheDifficultyTooltipLeavesItsButtonInSight) {
  openOptions(1);
  openDialog(optionsScreen->getDifficultyButton(), difficulty);
  PGUI::Tooltip *tooltip = manager->getTooltip();
  PGUI::Window *root = manager->getRoot();
  for (int i : {0, 3, 4}) {
    PGUI::TextButton *button = difficulty->getButton(i);
    // The delay is not what is looked at here.
    button->setTooltipDelay(0.0);
    const drawn::Box rect = drawn::screenBox(button);
    // Three heights just inside the button: with top 100 and bottom 140 they are 102, 120 and 137.
    for (int y : {rect.top + 2, (rect.top + rect.bottom) / 2, rect.bottom - 3}) {
      SCOPED_TRACE(button->getText() + " at y " + std::to_string(y));
      const int x = (rect.left + rect.right) / 2;
      // The pointer is moved too, for a run on a display that routes it.
      SDL_WarpMouseInWindow(window->getSDLWindow(), 0, 0);
      // The pointer first leaves for the corner and a frame passes, so every height is a new
      // arrival on the button and not a move within it with the previous tooltip still up.
      root->onMouseMove(0, 0, 0, true);
      frames(1);
      SDL_WarpMouseInWindow(window->getSDLWindow(), x, y);
      root->onMouseMove(x, y, 0, true);
      frames(2);
      ASSERT_TRUE(tooltip->isShown());
      // Nine combinations are tried, three buttons at three heights, and a picture is kept of just
      // this one.
      if (i == 3 && y == rect.top + 2)
        drawn::keepPicture(window, "difficulty_tooltip");
      drawn::Box box;
      // The box is taken slightly larger than the tooltip's reported size, one pixel at the left
      // and top and two at the right and bottom. With left 200 and width 150 it runs from 199 to
      // 352, so a tooltip that merely touches the button fails too.
      box.left = tooltip->getLeft() - 1;
      box.top = tooltip->getTop() - 1;
      box.right = tooltip->getLeft() + tooltip->getBoxWidth() + 2;
      box.bottom = tooltip->getTop() + tooltip->getBoxHeight() + 2;
      EXPECT_FALSE(box.overlaps(rect)) << "the tooltip " << box << " over its button " << rect;
    }
  }
}

} // namespace
