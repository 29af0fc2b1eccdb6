#include "game/screens/MenuScreensSupport.h"

#include "shell/ShellAccess.h"
#include "widgets/TextBox.h"

using namespace menutest;

namespace {

// The gamepad's back button over the real shell: down for the frames it is set.
struct PadBack : PGUI::ShellAccess {
  bool pressed = false;
  bool wasBackPressed() override { return pressed; }
};

class ConfirmExitWindowTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    buildScreens();
    showMenu();
  }
  void TearDown() override {
    PGUI::setShell(nullptr);
    MenuFixture::TearDown();
  }
  // The quit button, then the slide-in.
  void open() {
    click(menu->getQuitButton());
    waitSeconds(0.45);
    ASSERT_TRUE(confirm->isVisible());
    ASSERT_EQ(confirm->getTransition(), nullptr);
  }
  bool quitRequested() { return window->isQuitRequested() || manager->areEventsBlocked(); }
};

TEST_F(ConfirmExitWindowTest, BuiltWithTheQuestionAndTwoAnswers) {
  EXPECT_EQ(confirm->getName(), "confirmexitwindow");
  EXPECT_EQ(confirm->getMessage()->getText(), "Do you really want to quit?");
  EXPECT_EQ(confirm->getYesButton()->getText(), "Yes");
  EXPECT_EQ(confirm->getNoButton()->getText(), "No");
  EXPECT_EQ(confirm->getYesButton()->getFocusPriority(), 10);
  EXPECT_EQ(confirm->getNoButton()->getBackPriority(), 10);
  EXPECT_FALSE(confirm->isAlwaysActive());
}

TEST_F(ConfirmExitWindowTest, TheQuestionCanBeRead) {
  open();
  // White letters over the panel, not one white box.
  EXPECT_LT(whiteShare(confirm->getMessage()), 0.5);
}

TEST_F(ConfirmExitWindowTest, YesQuitsOnlyWhenTheFadeEnds) {
  open();
  click(confirm->getYesButton());
  EXPECT_TRUE(confirm->isQuitting());
  ASSERT_NE(menu->getTransition(), nullptr);
  EXPECT_EQ(menu->getTransition()->getType(), 10);
  ASSERT_NE(confirm->getTransition(), nullptr);
  EXPECT_EQ(confirm->getTransition()->getType(), 5);
  EXPECT_FALSE(quitRequested()) << "not at the click";
  waitSeconds(0.2);
  EXPECT_FALSE(quitRequested()) << "not before the 0.5 s fade has ended";
  waitSeconds(0.5);
  EXPECT_FALSE(confirm->isVisible());
  EXPECT_TRUE(quitRequested());
}

TEST_F(ConfirmExitWindowTest, NoReturnsTheMenuAndCanBeAskedAgain) {
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round);
    open();
    EXPECT_FALSE(menu->isAlwaysActive()) << "the menu has no input under the question";
    click(confirm->getNoButton());
    ASSERT_NE(confirm->getTransition(), nullptr);
    EXPECT_EQ(confirm->getTransition()->getType(), 10);
    EXPECT_EQ(confirm->getTransition()->getSecondType(), 7);
    EXPECT_TRUE(menu->isAlwaysActive());
    waitSeconds(0.45);
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(quitRequested());
  }
}

TEST_F(ConfirmExitWindowTest, PadBackAndEscapePressNo) {
  open();
  // Escape: the keyboard's back button.
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(menu->isAlwaysActive());
  EXPECT_FALSE(confirm->isQuitting());
  waitSeconds(0.45);
  ASSERT_FALSE(confirm->isVisible());

  open();
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  // The click on quit gave the control to the mouse; a key brings up the focus.
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(nav->getFocused(), confirm->getYesButton()) << "the focus starts on yes";
  menu->setAlwaysActive(false);
  PadBack pad;
  pad.pressed = true;
  PGUI::setShell(&pad);
  frames(1);
  pad.pressed = false;
  frames(1);
  PGUI::setShell(nullptr);
  EXPECT_TRUE(menu->isAlwaysActive()) << "the pad's back button pressed no";
  EXPECT_FALSE(confirm->isQuitting());
}

TEST_F(ConfirmExitWindowTest, WhileOpenItTakesEveryPoint) {
  open();
  EXPECT_TRUE(confirm->containsPoint(1, 1));
  EXPECT_TRUE(confirm->containsPoint(100000, -5000));
  // A click where the one-player button lies does not reach the menu.
  click(menu->getSinglePlayerButton());
  EXPECT_EQ(spy("hubselect")->madeAlwaysActive, 0);
  EXPECT_EQ(menu->getTransition(), nullptr);

  click(confirm->getNoButton());
  waitSeconds(0.45);
  confirm->setAlwaysActive(false);
  EXPECT_FALSE(confirm->containsPoint(100000, -5000)) << "hidden, it takes only its own rectangle";
}

} // namespace

namespace {

// The cheats as a player types on the live program: the events go through
// the pump, the dispatcher and the game's global hook.
class CheatsTypedTest : public MenuFixture {};

TEST_F(CheatsTypedTest, CodeWordAndTheConsoleKey) {
  buildScreens();
  showMenu();
  tapKey(SDL_SCANCODE_GRAVE);
  EXPECT_FALSE(manager->isConsoleVisible()) << "no console outside developer mode";
  typeText("quirmab");
  ASSERT_TRUE(g_cheats->developerMode);

  tapKey(SDL_SCANCODE_GRAVE);
  EXPECT_TRUE(manager->isConsoleVisible());
  EXPECT_EQ(g_cheats->getTypedKeys(), std::string(8, ' '));
  tapKey(SDL_SCANCODE_GRAVE);
  EXPECT_FALSE(manager->isConsoleVisible());

}

} // namespace
