// The whole program on the demo tree, leaving a level in the ways a player
// does: by the pause menu, the failure window and the victory window.

#include "WalkTreeSupport.h"

#include "RunPictures.h"

#include <functional>

#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "screens/ComicWindow.h"
#include "screens/ContinueLevelWindow.h"
#include "core/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "screens/HubSelect.h"
#include "screens/LevelButton.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "play/PauseButton.h"
#include "screens/PlayLevelWindow.h"
#include "play/TipWindow.h"
#include "screens/VictoryWindow.h"
#include "widgets/TextButton.h"

namespace {

using startuprun::screen;
using startuprun::settled;

// Every screen a case passes, put away when a case has to be given up.
const char *const kScreens[] = {"levelselect",    "playlevelwindow", "continuelevelwindow", "levelloadingwindow",
                                "comicwindow",    "victorywindow",   "failurewindow",       "gamepaused",
                                "hubselect",      "mainmenu"};

class LeavingALevelRunTest : public startuprun::StartupRunFixture {
protected:
  void TearDown() override {
    LevelProgress::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    Profiles::deleteInstance();
    Options::deleteInstance();
    Cheats::deleteInstance();
    DisplayModes::deleteInstance();
    StartupRunFixture::TearDown();
  }
  int runOnWalkTree() {
    // A small display: the software renderer's pixels are most of a frame's cost.
    DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
    return runOn(walktree::walkTree());
  }
};

// A level is left for the level select and a level is clicked while the
// hand-over still fades. The level select is active from the start of the
// hand-over, with its own fade-in still to come; the clicked level must
// start and the level select stay hidden. The pause menu's way to the main
// menu has the same shape.
TEST_F(LeavingALevelRunTest, ALevelClickedDuringTheHandOverStartsAndTheLevelSelectStaysHidden) {
  // The last leaves for the main menu, where the one-player game is picked.
  enum Source { PAUSE, FAILURE, VICTORY, PAUSE_TO_MENU };
  struct Case {
    Source source;
    const char *target;
  };
  const char *oneRoom = Paperclip3Demo::kMultiLevelName, *twoRooms = OfficeDemo::kMultiLevelName;
  const Case cases[] = {{PAUSE, twoRooms}, {PAUSE, oneRoom},   {FAILURE, twoRooms},
                        {FAILURE, oneRoom}, {VICTORY, twoRooms}, {VICTORY, oneRoom},
                        {PAUSE_TO_MENU, "hubselect"}};
  const int caseCount = (int)(sizeof(cases) / sizeof(cases[0]));
  const char *const sourceNames[] = {"pause", "failure", "victory", "pause and main menu"};

  enum Phase { SETUP, START, RUN, LEAVE, HAND_OVER, PROMPT, STARTING, HOLD, FINISHED } phase = SETUP;
  int current = 0, waited = 0, held = 0, finishedCases = 0;
  std::vector<std::string> problems;
  services.quitAfter = 20000;

  services.onFrame = [&](int frame) {
    Manager *manager = Manager::getInstance();
    GameWindow *game = screen<GameWindow>("gamewindow");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    ContinueLevelWindow *resume = screen<ContinueLevelWindow>("continuelevelwindow");
    LevelLoadingWindow *loading = screen<LevelLoadingWindow>("levelloadingwindow");
    ComicWindow *comic = screen<ComicWindow>("comicwindow");
    GamePaused *paused = screen<GamePaused>("gamepaused");
    FailureWindow *failure = screen<FailureWindow>("failurewindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    MainMenu *menu = screen<MainMenu>("mainmenu");
    HubSelect *hub = screen<HubSelect>("hubselect");
    if (!game || !select || !prompt || !resume || !loading || !comic || !paused || !failure || !victory || !menu ||
        !hub)
      return;
    const Case &c = cases[current < caseCount ? current : caseCount - 1];
    const std::string label = std::string(sourceNames[c.source]) + " to " + c.target;
    const auto nextCase = [&] {
      ++current;
      waited = 0;
      phase = current == caseCount ? FINISHED : START;
      if (phase == FINISHED)
        startuprun::HookedServices::quit();
    };
    // The tip and the start comic are read through, once the screen that
    // started the level has handed over.
    const auto readThrough = [&] {
      if (loading->isVisible() || prompt->isVisible() || resume->isVisible())
        return;
      if (settled(comic) && comic->getComic())
        comic->onButtonClicked(comic->getNextButton());
      TipWindow *tip = game->getTipWindow();
      if (game->isTipShown() && tip && tip->isVisible() && !tip->getTransition())
        tip->onButtonClicked(tip->getContinueButton());
    };
    if (phase != SETUP && phase != FINISHED && ++waited > 600) {
      problems.push_back(label + ": stuck in phase " + std::to_string(phase));
      // Put away, so that the next case starts from a quiet screen.
      for (const char *name : kScreens)
        if (PGUI::Window *w = manager->findWindow(name)) {
          w->setTransition(nullptr);
          w->setVisible(false);
          w->setAlwaysActive(false);
        }
      nextCase();
      return;
    }
    switch (phase) {
    case SETUP:
      if (frame < 3)
        return;
      manager->getLogoScreens()->setVisible(false);
      manager->getLogoScreens()->setAlwaysActive(false);
      MainMenu::ensureProfile();
      Cheats::getInstance()->unlockAllLevels();
      select->setWorld(0);
      select->setNumPlayers(1);
      phase = START;
      return;
    case START:
      // Every case leaves the one-room level, started straight into play.
      MidLevelProgress::getInstance()->remove(oneRoom, Options::getInstance()->getDifficulty(), 1);
      MidLevelProgress::getInstance()->remove(twoRooms, Options::getInstance()->getDifficulty(), 1);
      game->loadLevel(oneRoom, 1, 0);
      game->setTransition(nullptr);
      game->setVisible(true);
      game->setAlwaysActive(true);
      game->setPaused(false);
      phase = RUN;
      return;
    case RUN:
      readThrough();
      if (!settled(game) || game->isPaused() || game->isTipShown())
        return;
      if (c.source == PAUSE || c.source == PAUSE_TO_MENU) {
        game->pause();
        phase = LEAVE;
      } else if (c.source == FAILURE) {
        game->setFailedByScript("failuretimeout");
        phase = LEAVE;
      } else if (boost::shared_ptr<ElementEntity> player = game->getPlayer(0)) {
        player->setArea(OfficeDemo::kSideTriggerArea + 10);
        phase = LEAVE;
      }
      return;
    case LEAVE:
      if (c.source == PAUSE && settled(paused)) {
        paused->onButtonClicked(paused->getLevelSelectButton());
        phase = HAND_OVER;
      } else if (c.source == PAUSE_TO_MENU && settled(paused)) {
        paused->onButtonClicked(paused->getMainMenuButton());
        phase = HAND_OVER;
      } else if (c.source == FAILURE && settled(failure)) {
        failure->onButtonClicked(failure->getLevelSelectButton());
        phase = HAND_OVER;
      } else if (c.source == VICTORY && victory->isVisible()) {
        // Presses hurry the count; the last one leaves once it is done.
        victory->onButtonClicked(victory->getContinueButton());
        if (victory->hasLeft())
          phase = HAND_OVER;
      }
      return;
    case HAND_OVER:
      if (c.source == PAUSE_TO_MENU) {
        if (!menu->isAlwaysActive() || menu->isVisible())
          problems.push_back(label + ": the main menu was not waiting for its fade-in");
        menu->onButtonClicked(menu->getSinglePlayerButton());
        phase = STARTING;
        return;
      }
      // Active at once, its fade-in still chained to the fade-out before it.
      if (!select->isAlwaysActive() || select->isVisible())
        problems.push_back(label + ": the level select was not waiting for its fade-in");
      for (LevelButton *button : select->getButtons())
        if (button->getLevelName() == c.target) {
          select->onButtonClicked(button);
          phase = PROMPT;
        }
      if (phase != PROMPT) {
        problems.push_back(label + ": no button for the level");
        waited = 100000;
      }
      return;
    case PROMPT:
      if (settled(prompt)) {
        prompt->onButtonClicked(prompt->getPlayButton());
        phase = STARTING;
      } else if (settled(resume)) {
        resume->onButtonClicked(resume->getContinueButton());
        phase = STARTING;
      }
      return;
    case STARTING:
      if (c.source == PAUSE_TO_MENU) {
        if (settled(hub)) {
          held = 0;
          phase = HOLD;
        }
        return;
      }
      readThrough();
      if (game->getMultiLevelName() == c.target && settled(game) && !game->isPaused() && !game->isTipShown() &&
          !loading->isVisible() && !comic->isVisible()) {
        held = 0;
        phase = HOLD;
      }
      return;
    case HOLD:
      // Long past any fade the hand-over left behind.
      if (c.source == PAUSE_TO_MENU) {
        if (held == 10)
          runpictures::keepFrame("handover-" + std::to_string(current));
        if (menu->isVisible()) {
          problems.push_back(label + ": the main menu is shown over the hub");
          menu->setVisible(false);
        }
        if (++held == 20) {
          ++finishedCases;
          hub->setVisible(false);
          hub->setAlwaysActive(false);
          nextCase();
        }
        return;
      }
      // With CAMPAIGN_PNG set, what the player sees once the level is under way.
      if (held == 10)
        runpictures::keepFrame("handover-" + std::to_string(current));
      if (select->isVisible()) {
        problems.push_back(label + ": the level select is shown over play");
        select->setVisible(false);
        select->setAlwaysActive(false);
      }
      if (++held == 20) {
        ++finishedCases;
        game->pause();
        paused->setTransition(nullptr);
        paused->setVisible(false);
        paused->setAlwaysActive(false);
        nextCase();
      }
      return;
    case FINISHED:
      return;
    }
  };
  ASSERT_EQ(runOnWalkTree(), 0);
  EXPECT_EQ(phase, FINISHED);
  EXPECT_EQ(finishedCases, caseCount);
  for (const std::string &problem : problems)
    ADD_FAILURE() << problem;
}

// The half second between the end of a level and its window: the pause keys
// and the pause button open nothing, the level's end goes on and a win is
// kept. Had the pause menu opened, its level select would leave the level
// with the mid-level save already gone and no result.
TEST_F(LeavingALevelRunTest, NoPauseOnceTheLevelIsWonOrLost) {
  enum Pause { ESCAPE, P_KEY, BUTTON };
  struct Case {
    bool won;
    Pause pause;
  };
  const Case cases[] = {{true, ESCAPE}, {true, P_KEY}, {true, BUTTON}, {false, ESCAPE}, {false, BUTTON}};
  const int caseCount = (int)(sizeof(cases) / sizeof(cases[0]));
  const char *const pauseNames[] = {"Escape", "P", "the pause button"};
  const char *level = Paperclip3Demo::kMultiLevelName;

  enum Phase { SETUP, START, RUN, ENDING, END_WINDOW, LEFT, FINISHED } phase = SETUP;
  int current = 0, waited = 0, finishedCases = 0;
  std::vector<std::string> problems;
  services.quitAfter = 20000;

  services.onFrame = [&](int frame) {
    Manager *manager = Manager::getInstance();
    GameWindow *game = screen<GameWindow>("gamewindow");
    GamePaused *paused = screen<GamePaused>("gamepaused");
    FailureWindow *failure = screen<FailureWindow>("failurewindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    if (!game || !paused || !failure || !victory)
      return;
    const Case &c = cases[current < caseCount ? current : caseCount - 1];
    // Each win at a difficulty of its own: no earlier case's result counts.
    const int difficulty = current;
    const std::string label = std::string(c.won ? "won" : "lost") + ", then " + pauseNames[c.pause];
    const auto nextCase = [&] {
      for (const char *name : kScreens)
        if (PGUI::Window *w = manager->findWindow(name)) {
          w->setTransition(nullptr);
          w->setVisible(false);
          w->setAlwaysActive(false);
        }
      ++current;
      waited = 0;
      phase = current == caseCount ? FINISHED : START;
      if (phase == FINISHED)
        startuprun::HookedServices::quit();
    };
    if (phase != SETUP && phase != FINISHED && ++waited > 600) {
      problems.push_back(label + ": stuck in phase " + std::to_string(phase));
      nextCase();
      return;
    }
    if (paused->isVisible() && phase != LEFT) {
      // As the player would: off to the level select.
      if (settled(paused)) {
        problems.push_back(label + ": the pause menu opened");
        paused->onButtonClicked(paused->getLevelSelectButton());
        phase = LEFT;
      }
      return;
    }
    switch (phase) {
    case SETUP:
      if (frame < 3)
        return;
      manager->getLogoScreens()->setVisible(false);
      manager->getLogoScreens()->setAlwaysActive(false);
      MainMenu::ensureProfile();
      phase = START;
      return;
    case START:
      Options::getInstance()->setDifficulty(difficulty);
      MidLevelProgress::getInstance()->remove(level, difficulty, 1);
      game->loadLevel(level, 1, 0);
      game->setTransition(nullptr);
      game->setVisible(true);
      game->setAlwaysActive(true);
      game->setPaused(false);
      phase = RUN;
      return;
    case RUN: {
      TipWindow *tip = game->getTipWindow();
      if (game->isTipShown() && tip && tip->isVisible() && !tip->getTransition())
        tip->onButtonClicked(tip->getContinueButton());
      if (!settled(game) || game->isPaused() || game->isTipShown())
        return;
      if (!c.won)
        game->setFailedByScript("failuretimeout");
      else if (boost::shared_ptr<ElementEntity> player = game->getPlayer(0))
        player->setArea(OfficeDemo::kSideTriggerArea + 10);
      phase = ENDING;
      return;
    }
    case ENDING:
      if (!(c.won ? game->isWon() : game->isFailed()))
        return;
      // Within the half second before the end's window.
      if (c.pause == BUTTON) {
        game->onButtonClicked(game->getPauseButton());
      } else {
        const SDL_Scancode key = c.pause == ESCAPE ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_P;
        for (bool down : {true, false}) {
          SDL_Event e;
          SDL_zero(e);
          e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
          e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
          e.key.keysym.scancode = key;
          SDL_PushEvent(&e);
        }
      }
      phase = END_WINDOW;
      return;
    case END_WINDOW:
      if (c.won && victory->getState() >= VictoryWindow::STATE_SCORED && victory->isVisible()) {
        if (!LevelProgress::getInstance()->isLevelCompleted(difficulty, level, 1))
          problems.push_back(label + ": the win was not recorded");
        ++finishedCases;
        nextCase();
      } else if (!c.won && settled(failure)) {
        ++finishedCases;
        nextCase();
      }
      return;
    case LEFT:
      // The level select has taken over.
      if (c.won && !LevelProgress::getInstance()->isLevelCompleted(difficulty, level, 1))
        problems.push_back(label + ": the win was lost");
      nextCase();
      return;
    case FINISHED:
      return;
    }
  };
  ASSERT_EQ(runOnWalkTree(), 0);
  EXPECT_EQ(phase, FINISHED);
  EXPECT_EQ(finishedCases, caseCount);
  for (const std::string &problem : problems)
    ADD_FAILURE() << problem;
}

} // namespace
