/*
 * Tests the question that asks whether the player uses a tablet or a mouse, both by calling its
 * methods directly and through real mouse, keyboard and gamepad input. Showing the window clears
 * its timer and any answer, updates advance the timer, and a press counts once enough updates have
 * passed. After that the first answer stands until the window is shown again. The fixture keeps
 * the window inside a holder in the live manager, so that clicks and focus reach it as they would
 * in play.
 */
#include "game/screens/MenuScreensSupport.h"

#include "graphics/CanvasScaler.h"
#include "play/SwitchToTabletWindow.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"

using namespace menutest;

namespace {

// The question on a design-size canvas in a live manager, as the play
// screen holds it among its HUD widgets.
class SwitchToTabletWindowTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    // The holder comes first because the question is constructed from its canvas scaler.
    holder = new PGUI::Window();
    holder->createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
    holder->setSizeRelativeFlags(false, false);
    holder->setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
    holder->setAlwaysActive(true);
    question = new SwitchToTabletWindow(holder->getCanvasScaler());
    holder->addChild(question);
    manager->addWindow(holder);
  }
  void TearDown() override {
    // The holder is still null if SetUp stopped early. Otherwise both windows are detached from
    // their parents before being deleted, so that neither parent is left with a pointer to a
    // deleted child.
    if (holder) {
      manager->getRoot()->removeChild(holder);
      holder->removeChild(question);
      delete question;
      delete holder;
      holder = nullptr;
    }
    // SDL hints last for the whole process. Resetting here covers a skipped or failed gamepad part
    // too, since TearDown still runs.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    MenuFixture::TearDown();
  }
  void show() {
    // Hiding first makes this a fresh showing even when the window is already up, which is what
    // clears the time and the answer.
    question->setVisible(false);
    question->setVisible(true);
    question->setAlwaysActive(true);
  }
  // Bypasses the manager's frames, so the number of updates is exact.
  void updates(int n) {
    for (int i = 0; i < n; ++i)
      question->updateSelf();
  }

  PGUI::Window *holder = nullptr;
  SwitchToTabletWindow *question = nullptr;
};

TEST_F(SwitchToTabletWindowTest, BuiltHiddenWithTheQuestionAndTwoAnswers) {
  EXPECT_EQ(question->getName(), "switchtotabletwindow");
  EXPECT_FALSE(question->isVisible());
  EXPECT_TRUE(question->isModal());
  EXPECT_TRUE(question->isAlwaysOnTop());
  EXPECT_EQ(question->getPixelWidth(), 700);
  EXPECT_EQ(question->getPixelHeight(), 460);
  EXPECT_EQ(question->getMessage()->getText(), StringTable::getInstance()->getString("usingtabletswitch"));
  EXPECT_EQ(question->getTabletButton()->getText(), StringTable::getInstance()->getString("nottablettablet"));
  EXPECT_EQ(question->getMouseButton()->getText(), StringTable::getInstance()->getString("nottabletmouse"));
}

// 0.01 a step whatever the frame time: a press counts from the 75th update.
TEST_F(SwitchToTabletWindowTest, APressCountsFromTheSeventyFifthUpdate) {
  // At 0.01 an update, 74 give 0.74 and 75 reach 0.75. The row of 200 shows that waiting longer
  // does no harm.
  struct Case {
    int updates;
    bool counts;
  } cases[] = {{0, false}, {1, false}, {74, false}, {75, true}, {200, true}};
  for (const Case &c : cases) {
    for (bool tablet : {true, false}) {
      show();
      // If the window used the frame time, 74 updates would add up to 3.7 and the press would
      // wrongly count.
      g_stepTime = 0.05; // a slow frame changes nothing
      updates(c.updates);
      g_stepTime = 0.016;
      question->onButtonClicked(tablet ? (PGUI::Window *)question->getTabletButton()
                                       : (PGUI::Window *)question->getMouseButton());
      // An early press sets neither flag, and a counted one sets the flag of its own button alone.
      EXPECT_EQ(question->isTabletChosen(), c.counts && tablet) << c.updates;
      EXPECT_EQ(question->isMouseChosen(), c.counts && !tablet) << c.updates;
    }
  }
}

TEST_F(SwitchToTabletWindowTest, TheFirstAnswerWinsUntilShownAgain) {
  show();
  // Five updates past the threshold, so the second press below is refused because of the first
  // answer and not because of the time.
  updates(80);
  question->onButtonClicked(question->getMouseButton());
  question->onButtonClicked(question->getTabletButton());
  EXPECT_TRUE(question->isMouseChosen());
  EXPECT_FALSE(question->isTabletChosen());
  show();
  EXPECT_FALSE(question->isAnswered()) << "showing forgets the answer";
  EXPECT_DOUBLE_EQ(question->getShownTime(), 0.0);
  // Showing also restarted the timer, so the wait has to be served again before a press counts.
  updates(80);
  question->onButtonClicked(question->getTabletButton());
  question->onButtonClicked(question->getMouseButton());
  EXPECT_TRUE(question->isTabletChosen());
  EXPECT_FALSE(question->isMouseChosen());
}

// By mouse: a click at once does nothing; once it has been up long enough
// the click answers.
TEST_F(SwitchToTabletWindowTest, AnsweredByMouseKeyboardAndGamepad) {
  show();
  frames(1);
  click(question->getTabletButton());
  EXPECT_FALSE(question->isAnswered()) << "too early";
  // Together with the frame before the first click, this passes the 75 updates needed. The refused
  // click did not restart the wait.
  frames(75);
  click(question->getTabletButton());
  EXPECT_TRUE(question->isTabletChosen());

  // The keyboard: Tab to the mouse answer, Return presses it.
  show();
  frames(80);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  tapKey(SDL_SCANCODE_TAB);
  // Where the focus starts is left open, so Tab is tried a few more times; the bound keeps a lost
  // focus from looping for ever.
  for (int i = 0; i < 4 && nav->getFocused() != question->getMouseButton(); ++i)
    tapKey(SDL_SCANCODE_TAB);
  ASSERT_EQ(nav->getFocused(), question->getMouseButton());
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_TRUE(question->isMouseChosen());

  // Without this hint SDL drops joystick events while the window lacks the input focus, as it may
  // in a test run.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_JoystickID pad = synthetic::attachPad(window, pads);
  // The skip leaves the test here, after the mouse and keyboard checks have already run.
  if (pad < 0)
    GTEST_SKIP() << "no virtual gamepad: " << SDL_GetError();
  show();
  frames(80);
  // The button is held over a frame before release, so that the press is there when the frame
  // reads the pad.
  synthetic::button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  frames(1);
  synthetic::button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  frames(10); // the pad takes the control after a short delay
  for (int i = 0; i < 4 && nav->getFocused() != question->getTabletButton(); ++i) {
    synthetic::button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    frames(1);
    synthetic::button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    frames(1);
  }
  ASSERT_EQ(nav->getFocused(), question->getTabletButton());
  synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, true);
  frames(1);
  synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, false);
  frames(2);
  EXPECT_TRUE(question->isTabletChosen());
}

} // namespace
