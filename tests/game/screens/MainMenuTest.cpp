/*
 * Drives the main menu with clicks, keys and a virtual pad among spy screens, and checks what it
 * shows and where it sends the player. A test builds the screens, shows the menu, presses
 * something and then reads the menu's transition and the counts the spies kept. Leaving has two
 * stages, so many tests look twice: right after the press, when the input has moved on and the
 * menu begins to fade, and again after settle(), when the menu is hidden and its target has begun
 * to fade in.
 */
#include "game/screens/MenuScreensSupport.h"

#include <algorithm>
#include <list>

#include "atlas/ImageMap.h"
#include "containers/FancyWindow.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"

using namespace menutest;

namespace {

class MainMenuTest : public MenuFixture {
protected:
  // Long enough for a 0.25 s fade out and the fade in after it.
  void settle() { waitSeconds(0.7); }
};

// The canvas keeps the design size on one axis and grows on the other, so it is never smaller than
// 1920x1080 in these cases. At 1024x768 the width stays and the height becomes 1920 * 768 / 1024 =
// 1440; at 3440x1440 the height stays and the width becomes 1080 * 3440 / 1440 = 2580. At 1280x720
// the aspect already matches, so nothing grows.
TEST(MainMenuCanvasTest, DesignSizeStretchedToTheDisplaysAspect) {
  struct Case {
    int displayWidth, displayHeight, width, height;
  };
  for (Case c : {Case{1920, 1080, 1920, 1080}, Case{1280, 720, 1920, 1080}, Case{1024, 768, 1920, 1440},
                 Case{1920, 1200, 1920, 1200}, Case{2560, 1080, 2560, 1080}, Case{3440, 1440, 2580, 1080}}) {
    int width = 0, height = 0;
    MainMenu::fitCanvas(1920, 1080, c.displayWidth, c.displayHeight, width, height);
    EXPECT_EQ(width, c.width) << c.displayWidth << "x" << c.displayHeight;
    EXPECT_EQ(height, c.height) << c.displayWidth << "x" << c.displayHeight;
  }
}

TEST_F(MainMenuTest, BuiltOnTheFittedCanvasWithItsFiveButtons) {
  buildScreens();
  int width = 0, height = 0;
  MainMenu::fitCanvas(1920, 1080, g_options->getWidth(), g_options->getHeight(), width, height);
  EXPECT_EQ(menu->getPixelWidth(), width);
  EXPECT_EQ(menu->getPixelHeight(), height);
  EXPECT_EQ(menu->getName(), "mainmenu");
  EXPECT_FALSE(menu->isAlwaysActive());
  // The content keeps the design width however wide the canvas around it has become.
  EXPECT_EQ(menu->getContent()->getPixelWidth(), 1920);
  EXPECT_EQ(menu->getButtonPanel()->getPixelHeight(), 680);
  // The panel ends at 374 + 680 = 1054, inside the design height of 1080.
  EXPECT_EQ(menu->getButtonPanel()->getPixelOffsetY(), 374);

  EXPECT_EQ(menu->getSinglePlayerButton()->getText(), "One Player");
  EXPECT_EQ(menu->getTwoPlayerButton()->getText(), "Two Players");
  EXPECT_EQ(menu->getGalleriesButton()->getText(), "Galleries");
  EXPECT_EQ(menu->getQuitButton()->getText(), "Quit");
  EXPECT_EQ(menu->getOptionsButton()->getText(), "Options") << "fixed in every language";
  // This priority is what puts the keyboard's and the pad's first focus on the one-player button,
  // which the focus tests below rely on.
  EXPECT_EQ(menu->getSinglePlayerButton()->getFocusPriority(), 10);
  EXPECT_EQ(menu->getCopyrightLabel()->getText(), "(c) The Munchora team");
}

// Each button's target: the menu fades out (kind 5) and gives up the input;
// when that ends the target fades in with its own kinds.
TEST_F(MainMenuTest, EachButtonLeavesForItsTarget) {
  struct Case {
    const char *button;
    const char *target;
    int secondKind;
    int players;
  };
  // A players value of 0 marks a button that chooses no player count, and the count checks are
  // then passed over.
  for (Case c : {Case{"single", "hubselect", 0, 1}, Case{"two", "hubselect", 0, 2},
                 Case{"galleries", "galleryselectwindow", 0, 0}, Case{"options", "optionswindow", 8, 0},
                 Case{"change", "changeplayerwindow", 8, 0}}) {
    SCOPED_TRACE(c.button);
    buildScreens();
    options->setMode(0); // only the options button puts the menu's mode
    MainMenu::ensureProfile(); // the change-player button shows only with a profile
    showMenu();
    std::string button = c.button;
    // The buttons are not all of one class, so each branch is cast to the common window type.
    PGUI::Window *pressed = button == "single"      ? (PGUI::Window *)menu->getSinglePlayerButton()
                            : button == "two"       ? (PGUI::Window *)menu->getTwoPlayerButton()
                            : button == "galleries" ? (PGUI::Window *)menu->getGalleriesButton()
                            : button == "options"   ? (PGUI::Window *)menu->getOptionsButton()
                                                    : (PGUI::Window *)menu->getChangePlayerButton();
    click(pressed);
    ASSERT_NE(menu->getTransition(), nullptr);
    EXPECT_EQ(menu->getTransition()->getType(), 5);
    EXPECT_DOUBLE_EQ(menu->getTransition()->getDuration(), 0.25);
    EXPECT_FALSE(menu->isAlwaysActive());
    SpyRecord *target = spy(c.target);
    ASSERT_NE(target, nullptr);
    // The target gets the input at the click, before anything of it is drawn.
    EXPECT_EQ(target->madeAlwaysActive, 1);
    EXPECT_TRUE(target->transitionKinds.empty()) << "the target waits for the fade out";
    // Runs past the 0.25 s fade out; its end hides the menu and starts the target's own
    // transition.
    settle();
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(target->transitionKinds.size(), 1u);
    EXPECT_EQ(target->transitionKinds[0], 6);
    EXPECT_EQ(target->secondKinds[0], c.secondKind);
    EXPECT_TRUE(target->window->isVisible());
    // No other screen may have been started by the same press.
    for (SpyRecord *other : spies) {
      if (other != target) {
        EXPECT_TRUE(other->transitionKinds.empty()) << other->window->getName();
      }
    }
    if (c.players) {
      EXPECT_EQ(g_options->getNumPlayers(), c.players);
      EXPECT_EQ(hub->getNumPlayers(), c.players) << "the hub is told the count";
    }
    // Each of these is work done for one target alone, so the other buttons must leave the counts
    // at 0.
    EXPECT_EQ(gallery->getRefreshCount(), button == "galleries" ? 1 : 0);
    EXPECT_EQ(options->getMode(), button == "options" ? 1 : 0);
    EXPECT_EQ(players->getRefreshCount(), button == "change" ? 1 : 0);
    EXPECT_EQ(players->getSelectCount(), button == "change" ? 1 : 0);
    // One and two players do set this flag at the click, but by now the menu has been hidden, so
    // it reads false for every button.
    EXPECT_EQ(menu->isLeftForGame(), false) << "cleared when the menu was hidden";
    // Each pass needs spies with fresh counts. The closing SetUp() leaves a fixture for the
    // framework's own TearDown() to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(MainMenuTest, AMissingTargetIsSkippedWithALogLine) {
  // Built without the target screens, so that the menu's search for them by name fails.
  buildScreens(false);
  showMenu();
  click(menu->getSinglePlayerButton());
  // This click arrives only because the first one left the menu active: a missing target is
  // noticed before any fade starts or the input is given up.
  click(menu->getOptionsButton());
  EXPECT_EQ(menu->getTransition(), nullptr);
  EXPECT_TRUE(menu->isAlwaysActive());
  EXPECT_TRUE(menu->isVisible());
  std::string log = logText();
  EXPECT_NE(log.find("MainMenu: no window hubselect"), std::string::npos);
  EXPECT_NE(log.find("MainMenu: no window optionswindow"), std::string::npos);
}

TEST_F(MainMenuTest, ProfileCornerGreetsTheActivePlayer) {
  buildScreens();
  // The corner stays hidden until a profile exists, so the test must start without one.
  ASSERT_FALSE(Profiles::getInstance()->hasActiveProfile());
  showMenu();
  EXPECT_FALSE(menu->getProfileLabel()->isVisible());
  EXPECT_FALSE(menu->getChangePlayerButton()->isVisible());

  // The galleries create and activate the default profile before leaving.
  click(menu->getGalleriesButton());
  ASSERT_TRUE(Profiles::getInstance()->hasActiveProfile());
  // Gives the corner a frame to catch up with the new profile. One frame is far shorter than the
  // 0.25 s fade, so the menu is still on the screen.
  frames(1);
  EXPECT_TRUE(menu->getProfileLabel()->isVisible());
  EXPECT_TRUE(menu->getChangePlayerButton()->isVisible());
  EXPECT_EQ(menu->getProfileLabel()->getText(), "Welcome, " + Profiles::getInstance()->getActiveName() + "!");
}

// The picture is freed only when the menu was left for a game.
TEST_F(MainMenuTest, TitlePictureReloadedAfterAGameOnly) {
  buildScreens();
  MainMenu::ensureProfile();
  showMenu();
  ImageMap *first = menu->getTitlePicture();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isLoaded());

  click(menu->getOptionsButton());
  settle();
  ASSERT_FALSE(menu->isVisible());
  // The same pointer shows that the picture was neither freed nor loaded again.
  EXPECT_EQ(menu->getTitlePicture(), first) << "kept while the options are open";
  showMenu();
  EXPECT_EQ(menu->getTitlePicture(), first);

  click(menu->getSinglePlayerButton());
  // The click only marks the menu as left for a game; the picture goes later, when the fade ends
  // and the menu is hidden, so it can still be drawn while fading.
  EXPECT_TRUE(menu->isLeftForGame());
  settle();
  EXPECT_EQ(menu->getTitlePicture(), nullptr) << "freed when the menu was hidden for the game";
  showMenu();
  // Not compared with the first pointer: that picture has been freed, and a new one may be given
  // the same address.
  ASSERT_NE(menu->getTitlePicture(), nullptr);
  EXPECT_TRUE(menu->getTitlePicture()->isLoaded());
}

TEST_F(MainMenuTest, HighResTitleWhenTheSettingAsksForIt) {
  buildScreens();
  showMenu();
  ASSERT_NE(menu->getTitlePicture(), nullptr);
  menu->getTitlePicture()->setCell(0);
  // The expected width follows the setting in force, so one run checks one of the two pictures.
  EXPECT_EQ(menu->getTitlePicture()->getWidth(),
            g_options->getHighResTextures() ? MENU_TITLE_HIGH_RES_WIDTH : MENU_TITLE_WIDTH);
}

TEST_F(MainMenuTest, QuitLeavesTheMenuDrawnUnderTheQuestion) {
  buildScreens();
  showMenu();
  click(menu->getQuitButton());
  EXPECT_TRUE(menu->isVisible());
  // Unlike the other buttons, Quit starts no fade on the menu; it only hands the input to the
  // question.
  EXPECT_EQ(menu->getTransition(), nullptr);
  EXPECT_FALSE(menu->isAlwaysActive());
  ASSERT_NE(confirm->getTransition(), nullptr);
  EXPECT_EQ(confirm->getTransition()->getType(), 8);
  EXPECT_EQ(confirm->getTransition()->getSecondType(), 9);
  EXPECT_DOUBLE_EQ(confirm->getTransition()->getDuration(), 0.3);
  EXPECT_TRUE(confirm->isAlwaysActive());
  // The root keeps its front windows first, so a smaller distance from the start means nearer the
  // top. Were the question not among the children, its distance would be the list's full length
  // and the comparison would fail.
  const std::list<PGUI::Window *> &children = manager->getRoot()->getChildren();
  auto confirmAt = std::find(children.begin(), children.end(), (PGUI::Window *)confirm);
  for (PGUI::Window *screen : {(PGUI::Window *)menu, spy("hubselect")->window})
    EXPECT_LT(std::distance(children.begin(), confirmAt),
              std::distance(children.begin(), std::find(children.begin(), children.end(), screen)))
        << "raised above the screens";
}

// The keyboard's focus starts on the one-player button.
TEST_F(MainMenuTest, ReturnPressesTheOnePlayerButton) {
  buildScreens();
  showMenu();
  // No arrow key goes first: Return works even before the focus has been brought up.
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_EQ(spy("hubselect")->madeAlwaysActive, 1);
  EXPECT_EQ(g_options->getNumPlayers(), 1);
}

TEST_F(MainMenuTest, ArrowKeysWalkTheColumn) {
  buildScreens();
  showMenu();
  tapKey(SDL_SCANCODE_DOWN); // brings up the focus on the first button
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  EXPECT_EQ(nav->getFocused(), menu->getSinglePlayerButton());
  tapKey(SDL_SCANCODE_DOWN);
  tapKey(SDL_SCANCODE_DOWN);
  // The first press only showed the focus, so these two moved it from one player past two players
  // to the galleries.
  EXPECT_EQ(nav->getFocused(), menu->getGalleriesButton());
  tapKey(SDL_SCANCODE_UP);
  EXPECT_EQ(nav->getFocused(), menu->getTwoPlayerButton());
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  // A count of 2 shows that Return pressed the button walked to, not the one the focus starts on.
  EXPECT_EQ(g_options->getNumPlayers(), 2);
}

// The pad takes over the menu a moment after it is first moved, walks the
// column as the arrows do, and its accept presses the focused button.
TEST_F(MainMenuTest, ThePadWalksTheColumnAndItsAcceptPresses) {
  // SDL drops pad events while the window lacks the input focus, as a headless one does, unless
  // this hint allows them.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  std::vector<SDL_JoystickID> pads;
  buildScreens();
  showMenu();
  SDL_JoystickID pad = synthetic::attachPad(window, pads);
  ASSERT_GE(pad, 0) << SDL_GetError();
  // A frame runs after the press and another after the release, so the menu sees two separate
  // changes and not a button that went down and up between frames.
  auto press = [&](int button) {
    synthetic::button(pad, button, true);
    frames(1);
    synthetic::button(pad, button, false);
    frames(1);
  };
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  // The pad's takeover is not immediate, so the focus is read only after this wait.
  waitSeconds(0.2);
  EXPECT_EQ(nav->getFocused(), menu->getSinglePlayerButton()) << "the pad's first move brings up the focus";
  // With the focus already up, the same button now moves it one place down.
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(nav->getFocused(), menu->getTwoPlayerButton());
  EXPECT_EQ(spy("hubselect")->madeAlwaysActive, 0) << "moving presses nothing";
  press(SDL_CONTROLLER_BUTTON_A);
  frames(1);
  EXPECT_EQ(spy("hubselect")->madeAlwaysActive, 1);
  EXPECT_EQ(g_options->getNumPlayers(), 2);
  // Virtual pads belong to SDL and not to the fixture; one left attached would still be there for
  // the tests that follow.
  for (SDL_JoystickID id : pads)
    synthetic::detach(id);
}

} // namespace
