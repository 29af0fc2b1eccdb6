/*
 * Drives the level-failed dialog, the play screen's tip and the pause button through real windows,
 * then reads back texts, flags and transitions. The fixture's helpers load a level, stop play and
 * bring the dialog up; a test then presses a button by mouse or keys. Transitions are checked
 * right after the press, while they are still set on the window, and visibility only after a wait
 * long enough for them to end. The pause button is checked by reloading a level under changed
 * split-screen options.
 */
#include "game/screens/PromptsSupport.h"
#include "game/screens/DrawnPixels.h"

#include "containers/FancyWindow.h"
#include "input/InputEvent.h"
#include "play/PauseButton.h"
#include "play/TipWindow.h"
#include "widgets/TextBox.h"
#include "world/MultiLevel.h"
#include "widgets/TextButton.h"

using namespace promptstest;

namespace {

class FailureWindowTest : public PromptsFixture {
protected:
  void show(PGUI::Window *w) {
    w->setVisible(true);
    w->setAlwaysActive(true);
    frames(2);
  }
  // The level lost, its dialog shown.
  void lose(const char *name) {
    game->loadLevel(name, 1, 0);
    // A fatal assertion returns from this helper alone, before the dialog is shown, and the
    // calling test goes on.
    ASSERT_TRUE(game->hasMultiLevel());
    // Play is paused and made inactive here so that the retry test can tell that the button undoes
    // both.
    game->setPaused(true);
    game->setAlwaysActive(false);
    failure->setReason(0);
    show(failure);
  }
};

TEST_F(FailureWindowTest, TheReasonIsAKnownKindOrAnyKey) {
  StringTable *strings = StringTable::getInstance();
  EXPECT_EQ(failure->getFrame()->getTitle(), "LEVEL FAILED");
  EXPECT_EQ(failure->getRetryButton()->getText(), "Retry");
  EXPECT_EQ(failure->getLevelSelectButton()->getText(), "Level Select");
  // Numbers without a text of their own still give one: -1 reads like 1, and 100 reads like 2.
  // Kinds 0 and 3 share a text as well.
  struct Case {
    int kind;
    const char *key; // the text expected after it, by key
  } cases[] = {{0, "failureeaten"}, {3, "failureeaten"}, {1, "failuretimeout"}, {-1, "failuretimeout"},
               {2, "failurenothingsmaller"}, {100, "failurenothingsmaller"}};
  for (const Case &c : cases) {
    failure->setReason(c.kind);
    EXPECT_EQ(failure->getReasonText(), strings->getString(c.key)) << c.kind;
    EXPECT_EQ(failure->getReasonBox()->getText(), failure->getReasonText()) << c.kind;
  }
  // The argument is a string-table key, not the text itself. A key the table lacks shows as
  // "#####" instead of leaving the last reason standing.
  failure->setReasonText("torpedofail");
  EXPECT_EQ(failure->getReasonBox()->getText(), "The torpedo got you!");
  failure->setReasonText("no_such_failure_key");
  EXPECT_EQ(failure->getReasonBox()->getText(), "#####");
}

TEST_F(FailureWindowTest, RetryingOneRoomRestartsInPlaceBehindTheDialog) {
  lose(Paperclip3Demo::kMultiLevelName);
  // Switched off so that the check further down proves the retry switched it on again.
  MusicSystem::getInstance()->setAutoPlay(false);
  // A marker on the loaded level object: its one allowed song becomes two, and the count stays at
  // two only if the retry keeps this object.
  game->getMultiLevel()->addAllowedSong(7);
  click(failure->getRetryButton());
  ASSERT_NE(failure->getTransition(), nullptr);
  EXPECT_EQ(failure->getTransition()->getType(), PGUI::Transition::SLIDE_OUT);
  EXPECT_FALSE(failure->isAlwaysActive());
  ASSERT_NE(game->getTransition(), nullptr);
  EXPECT_EQ(game->getTransition()->getType(), PGUI::Transition::OVERLAY_OUT);
  EXPECT_TRUE(game->isAlwaysActive());
  EXPECT_FALSE(game->isPaused());
  EXPECT_EQ(game->getMultiLevelName(), Paperclip3Demo::kMultiLevelName);
  EXPECT_EQ(game->getMultiLevel()->getAllowedSongs().size(), 2u) << "the level was loaded again";
  EXPECT_TRUE(MusicSystem::getInstance()->isAutoPlay());
  EXPECT_TRUE(loading->transitionKinds.empty());
  waitSeconds(0.7);
  EXPECT_FALSE(failure->isVisible());
  EXPECT_TRUE(game->isVisible());
}

TEST_F(FailureWindowTest, RetryingSeveralRoomsGoesThroughTheLoadingScreenByKeys) {
  lose(OfficeDemo::kMultiLevelName);
  // Nothing has the focus set by the test, so the first Down has to land on the retry button for
  // Return to press it.
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), failure->getRetryButton());
  tapKey(SDL_SCANCODE_RETURN);
  // The loading screen is handed the level name and player count, because here the restart is its
  // work and the game stays paused until then.
  EXPECT_EQ(loading->getMode(), 2);
  EXPECT_EQ(loading->getLevelName(), OfficeDemo::kMultiLevelName);
  EXPECT_EQ(loading->getNumPlayers(), 1);
  EXPECT_EQ(lastKind(loading), PGUI::Transition::FADE_IN);
  EXPECT_TRUE(loading->isAlwaysActive());
  ASSERT_NE(failure->getTransition(), nullptr);
  EXPECT_EQ(failure->getTransition()->getType(), PGUI::Transition::HIDE);
  EXPECT_FALSE(failure->isAlwaysActive());
  EXPECT_TRUE(game->isPaused()) << "the loading screen restarts it";
}

TEST_F(FailureWindowTest, TheLevelSelectButtonSlidesAwayToTheLevelSelect) {
  lose(Paperclip3Demo::kMultiLevelName);
  click(failure->getLevelSelectButton());
  PGUI::Transition *t = failure->getTransition();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getType(), PGUI::Transition::SLIDE_OUT);
  EXPECT_EQ(t->getSecondType(), PGUI::Transition::OVERLAY_IN);
  EXPECT_DOUBLE_EQ(t->getDuration(), 0.3);
  // The chain spans two windows: the first transition belongs to the dialog, and its successor
  // plays on the level select.
  ASSERT_NE(t->getNext(), nullptr);
  EXPECT_EQ(t->getNext()->getType(), PGUI::Transition::OVERLAY_OUT);
  EXPECT_EQ(t->getNextWindow(), select);
  EXPECT_TRUE(select->isAlwaysActive());
  EXPECT_FALSE(failure->isAlwaysActive());
  // Covers the first 0.3 s and leaves half a second for the chained transition.
  waitSeconds(0.8);
  EXPECT_TRUE(select->isVisible());
  EXPECT_FALSE(failure->isVisible());
}

// The tip of the play screen, opened as its script opens it.
TEST_F(FailureWindowTest, TheTipClosesOnEscapeOrReturnLetGoAndGivesPlayBack) {
  TipWindow *tip = game->getTipWindow();
  // Closing happens on release: 24 and 7 do nothing on KEY_DOWN, and 5 does nothing even on
  // KEY_UP.
  struct Case {
    int kind, key;
    bool closes;
  } cases[] = {{PGUI::InputEvent::KEY_DOWN, 24, false}, {PGUI::InputEvent::KEY_UP, 5, false},
               {PGUI::InputEvent::KEY_UP, 24, true},    {PGUI::InputEvent::KEY_DOWN, 7, false},
               {PGUI::InputEvent::KEY_UP, 7, true}};
  for (const Case &c : cases) {
    // A case that closed the tip leaves its transition behind; clearing it means the check below
    // can be met only by this case's key.
    tip->setTransition(nullptr);
    tip->setVisible(true);
    tip->setAlwaysActive(true);
    game->setTipShown(true);
    game->setAlwaysActive(false);
    PGUI::InputEvent event;
    event.kind = c.kind;
    event.key = c.key;
    tip->onKey(event);
    EXPECT_EQ(!game->isTipShown(), c.closes) << c.kind << " " << c.key;
    EXPECT_EQ(game->isAlwaysActive(), c.closes);
    EXPECT_EQ(tip->isAlwaysActive(), !c.closes);
    if (c.closes) {
      ASSERT_NE(tip->getTransition(), nullptr);
      EXPECT_EQ(tip->getTransition()->getType(), PGUI::Transition::SLIDE_OUT);
      EXPECT_EQ(tip->getTransition()->getSecondType(), PGUI::Transition::FADE_OUT);
    }
  }
}

TEST_F(FailureWindowTest, AnUnknownTipCreatureAddsNothingAndIsLogged) {
  TipWindow *tip = game->getTipWindow();
  tip->addEatEntity("no_such_creature", 1.0, 1, 1, 1, 1);
  tip->addDontEatEntity("no_such_creature_either", 1.0, 1, 1, 1, 1);
  EXPECT_EQ(tip->getEatEntityCount(), 0);
  EXPECT_EQ(tip->getDontEatEntityCount(), 0);
  const std::string log = logText();
  // The line end is part of the search, since the first name is also the start of the second and
  // would otherwise be found in the other message.
  EXPECT_NE(log.find("Tip entity definition not found: no_such_creature\n"), std::string::npos);
  EXPECT_NE(log.find("Tip entity definition not found: no_such_creature_either\n"), std::string::npos);
}

// Where the HUD's pause button stands for the views of the level started.
TEST_F(FailureWindowTest, ThePauseButtonFollowsTheSplitOfTheViews) {
  PauseButton *pause = game->getPauseButton();
  ASSERT_NE(pause, nullptr);
  const int top = Manager::getTopMargin(pause->getCanvasScaler());
  // One view comes after each kind of split, so the button must return home from both places and
  // not just start there.
  struct Case {
    const char *what;
    int players;
    bool sideBySide;
    int horizontal, vertical, x, y;
  } cases[] = {
      {"side by side", 2, true, PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP, 0, top + 102},
      {"one view", 1, true, PGUI::Window::ALIGN_RIGHT, PGUI::Window::ALIGN_TOP, pause->getHomeX(),
       pause->getHomeY()},
      {"one above the other", 2, false, PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE, 0, 0},
      {"one view again", 1, false, PGUI::Window::ALIGN_RIGHT, PGUI::Window::ALIGN_TOP, pause->getHomeX(),
       pause->getHomeY()},
  };
  // With a right margin of 0 this is 286; a wider margin moves the button further in.
  EXPECT_EQ(pause->getHomeX(), 280 + 6 + Manager::getRightMargin(pause->getCanvasScaler()));
  EXPECT_EQ(pause->getHomeY(), top);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Options *options = Options::getInstance();
    // The options go in before the load, which places the views and the button. The saved flag is
    // the reverse of the case's: side by side is stored as not horizontal.
    options->setSavedSplitScreen(c.players > 1);
    options->setSavedSplitScreenHorizontal(!c.sideBySide);
    game->loadLevel(OfficeDemo::kMultiLevelName, c.players, -1);
    ASSERT_EQ(game->getCameraCount(), c.players);
    EXPECT_EQ(pause->getHorizontalAlignment(), c.horizontal);
    EXPECT_EQ(pause->getVerticalAlignment(), c.vertical);
    EXPECT_EQ(pause->getPixelOffsetX(), c.x);
    EXPECT_EQ(pause->getPixelOffsetY(), c.y);
  }
  EXPECT_EQ(pause->getPixelWidth(), 47);
  EXPECT_EQ(pause->getPixelHeight(), 47);
}

// Inherits the helpers of the fixture above; its tests are not run a second time.
class FailurePictureTest : public drawn::AtGameDisplay<FailureWindowTest> {};

TEST_F(FailurePictureTest, TheTitleSitsInsideTheFrame) {
  failure->setReason(0);
  show(failure);
  drawn::expectTitleInsideRim(window, failure->getFrame());
}

} // namespace
