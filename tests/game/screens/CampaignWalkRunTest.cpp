// The whole program on the demo tree, walked the way a player goes: the
// main menu, the hub, the level select, the play prompt, the loading
// window, the start comic, the first paperclip level won, the victory
// count and back to the level select, with the result and the stars read
// back from the files the run left. Then the same level lost, retried from
// the failure window and won.

#include "WalkTreeSupport.h"

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "RunPictures.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "entity/ElementEntity.h"
#include "entity/looks/ParticleEngine.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "play/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/FailureWindow.h"
#include "screens/HubButton.h"
#include "screens/HubSelect.h"
#include "screens/LevelButton.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/PlayLevelWindow.h"
#include "play/TipWindow.h"
#include "screens/VictoryWindow.h"
#include "widgets/TextButton.h"

namespace {

using startuprun::screen;
using startuprun::settled;

// Runs the program from start to exit with a per-frame callback in the player's place. A test sets
// services.onFrame, starts the run, and only afterwards judges what the callback wrote into its
// local variables.
class CampaignWalkRunTest : public startuprun::StartupRunFixture {
protected:
  // The display is fitted for pictures before the run starts, since the callback takes its
  // pictures while the run is going. The return value is that of runOn, and both tests require 0
  // before they look at anything else.
  int runOnWalkTree() {
    runpictures::fitDisplayForPictures();
    return runOn(walktree::walkTree());
  }
};

// The callback is a state machine that never waits: a phase whose window is not ready returns and
// is tried again on the next frame. Each phase ends in a return, so the screen that a press leads
// to is first looked at one frame later.
TEST_F(CampaignWalkRunTest, MenuToAWonLevelAndBackToTheLevelSelect) {
  // The order matters for reading a failure, as the phase is printed as a number counted from
  // LOGOS = 0.
  enum Phase { LOGOS, MENU, HUB, SELECT, PROMPT, LOADING, COMIC, PLAY, VICTORY, BACK, DONE } phase = LOGOS;
  bool loadingShown = false, burstSetMissing = false, sawCount = false, tipClosed = false;
  // The counts start at -1 to tell a step that was never reached from one that found zero. A total
  // still at -1 fails the check for a positive score after the run.
  int comicPanels = -1, total = -1, starTotal = -1, difficulty = -1, countPresses = 0, buttonStars = -1, levelStars = -1, lastFrame = -1;
  runpictures::Album album;
  services.quitAfter = 5000;
  // The locals are captured by reference. That holds because the run begins and ends inside this
  // test body, while they are still alive.
  services.onFrame = [&](int frame) {
    Manager *manager = Manager::getInstance();
    // The windows are looked up by name on each frame instead of being kept. Until all eight exist
    // the guard below returns, so the phases can use the pointers without further null checks.
    MainMenu *menu = screen<MainMenu>("mainmenu");
    HubSelect *hub = screen<HubSelect>("hubselect");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    LevelLoadingWindow *loading = screen<LevelLoadingWindow>("levelloadingwindow");
    ComicWindow *comic = screen<ComicWindow>("comicwindow");
    GameWindow *game = screen<GameWindow>("gamewindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    if (!menu || !hub || !select || !prompt || !loading || !comic || !game || !victory)
      return;
    // Noted outside the switch, so the loading window counts in whichever phase it appears.
    if (loading->isVisible())
      loadingShown = true;
    switch (phase) {
    case LOGOS:
      if (frame < 3)
        return;
      // Past the logos, as their end leaves the menu.
      manager->getLogoScreens()->setVisible(false);
      // Visibility and the active flag are separate: hiding the logos does not clear the flag, and
      // a menu that is shown without it would get no input. Both are therefore moved from the
      // logos to the menu.
      manager->getLogoScreens()->setAlwaysActive(false);
      menu->setVisible(true);
      menu->setAlwaysActive(true);
      phase = MENU;
      return;
    case MENU:
      // The picture is asked for only once the window has settled, and a false from shot holds the
      // phase for another frame. The press thus comes after the picture, which would otherwise
      // show the menu already leaving.
      if (!settled(menu) || !album.shot("menu"))
        return;
      // The press goes straight to the window's own handler, without pointer events or a hit test.
      menu->onButtonClicked(menu->getSinglePlayerButton());
      phase = HUB;
      return;
    case HUB:
      if (!settled(hub) || !album.shot("hub"))
        return;
      hub->onButtonClicked(hub->getButton(0));
      phase = SELECT;
      return;
    case SELECT:
      if (!settled(select) || !album.shot("levelselect"))
        return;
      // The button is found by its level name, so the walk does not depend on where the level
      // stands in the list.
      for (LevelButton *button : select->getButtons())
        if (button->getLevelName() == Paperclip3Demo::kMultiLevelName) {
          select->onButtonClicked(button);
          phase = PROMPT;
        }
      // Without a match the phase goes to DONE, so a missing button is reported once and not again
      // on each later frame.
      EXPECT_EQ(phase, PROMPT) << "no button for the first level";
      if (phase != PROMPT)
        phase = DONE;
      return;
    case PROMPT:
      if (!settled(prompt) || !album.shot("playlevel-prompt"))
        return;
      // Shows that the level select handed the chosen level on to the prompt before play is
      // pressed.
      EXPECT_EQ(prompt->getLevelName(), Paperclip3Demo::kMultiLevelName);
      prompt->onButtonClicked(prompt->getPlayButton());
      phase = LOADING;
      return;
    case LOADING:
      // The first start after launch goes through the loading window, which
      // hands over to the start comic.
      if (loading->isVisible())
        album.shot("loading", 1);
      // The comic window has to be at rest, hold a comic and be free of the loading window before
      // its picture and its panel count mean anything. shot stands last, so it is not tried before
      // the rest is true.
      if (!settled(comic) || !comic->getComic() || loading->isVisible() || !album.shot("comic-start"))
        return;
      // Read before the first press on next, because the comic is cleared when its window is
      // hidden and the count would then be 0.
      comicPanels = comic->getComic()->getLoadedPanelCount();
      comic->onButtonClicked(comic->getNextButton());
      phase = COMIC;
      return;
    case COMIC:
      // Next shows the remaining panels, then leaves for play.
      if (comic->isVisible()) {
        // At most one press in ten frames, on frame 120, then 130 and so on, and none while a
        // transition runs, so a comic that is already sliding away is not pressed again.
        if (!comic->getTransition() && frame % 10 == 0)
          comic->onButtonClicked(comic->getNextButton());
        // A comic window that is fading still counts as visible, so play is not looked at until it
        // is gone.
        return;
      }
      phase = PLAY;
      return;
    // The player's area is set, not added to: below kSideTriggerArea + 10 it is raised to exactly
    // that, and a larger player is left as it is. Repeating this on later frames therefore changes
    // nothing more.
    case PLAY: {
      TipWindow *tip = game->getTipWindow();
      // The level's tip stops play until it is closed.
      if (game->isTipShown()) {
        // tipClosed limits this to one press, although the tip may stay shown for some frames
        // afterwards while it leaves.
        if (tip && tip->isVisible() && !tip->getTransition() && !tipClosed && album.shot("tip")) {
          tip->onButtonClicked(tip->getContinueButton());
          tipClosed = true;
        }
        // As long as the tip is shown, neither the growth nor the check for victory below is
        // reached.
        return;
      }
      // A little growth reaches the room's trigger area.
      if (boost::shared_ptr<ElementEntity> player = game->getPlayer(0))
        if (!game->isPaused() && player->getArea() < OfficeDemo::kSideTriggerArea + 10)
          player->setArea(OfficeDemo::kSideTriggerArea + 10);
      // Play under way, its pause button in the corner.
      if (!game->isPaused() && !game->getTransition())
        album.shot("play-pausebutton", 20);
      if (victory->isVisible())
        phase = VICTORY;
      return;
    }
    // The image sets are looked at on each frame of this phase, and burstSetMissing is never
    // cleared, so a set that is missing or empty on a single frame fails the test.
    case VICTORY:
      // The bursts of the count draw from these sets of the manager's engine.
      if (ParticleEngine *engine = manager->getParticleEngine())
        for (int set : {13, 15})
          if (!engine->getImageSet(set) || engine->getImageSet(set)->getCount() == 0)
            burstSetMissing = true;
      // Seeing this state once is what allows the hurrying presses further down. The result of
      // shot is ignored here, so the picture cannot hold up the count.
      if (victory->getState() == VictoryWindow::STATE_EAT) {
        sawCount = true;
        album.shot("victory-counting", 10);
      }
      // The score must be final and the star fill finished. A running transition is waited for
      // only when pictures are wanted; without them the walk goes on at once.
      if (victory->getState() == VictoryWindow::STATE_DONE && !victory->isStarFillRunning() &&
          (!runpictures::wanted() || !victory->getTransition()) && album.shot("victory-done", 10)) {
        // All four values are taken before continue is pressed, since that press leaves the
        // window. The difficulty is kept because the stored result is looked up by it after the
        // run.
        difficulty = game->getDifficulty();
        total = victory->getTotalScore();
        starTotal = victory->getNewStarTotal();
        levelStars = victory->getNewStars();
        victory->onButtonClicked(victory->getContinueButton());
        phase = BACK;
      } else if (sawCount && frame % 20 == 0 && countPresses < 20) {
        // Presses hurry the count along.
        victory->onButtonClicked(victory->getContinueButton());
        // One press on each twentieth frame and no more than 20 of them, so the hurrying spans
        // about 400 frames. After that the count has to finish by itself.
        ++countPresses;
      }
      return;
    case BACK:
      // The victory window must have left and the level select be at rest, so that the stars are
      // read from the button as the player sees it on returning.
      if (victory->hasLeft() && settled(select) && album.shot("levelselect-after")) {
        // The level select shows the stars just won on the level's button.
        for (LevelButton *button : select->getButtons())
          if (button->getLevelName() == Paperclip3Demo::kMultiLevelName)
            buttonStars = button->getStars();
        lastFrame = frame;
        phase = DONE;
        // Asks for the end of the run. Frames that still arrive after this fall into DONE and do
        // nothing.
        startuprun::HookedServices::quit();
      }
      return;
    case DONE:
      return;
    }
  };
  ASSERT_EQ(runOnWalkTree(), 0);
  // A walk that stalled shows here as a number: 7 is PLAY, meaning the victory window never
  // appeared, and 3 is SELECT.
  ASSERT_EQ(phase, DONE) << "stopped in phase " << phase;
  EXPECT_TRUE(loadingShown) << "the first start goes through the loading window";
  EXPECT_EQ(comicPanels, Paperclip3Demo::kComicPanels);
  EXPECT_TRUE(tipClosed) << "the level's tip showed as play began";
  EXPECT_TRUE(sawCount);
  EXPECT_FALSE(burstSetMissing);
  EXPECT_GT(total, 0);
  // The two numbers come from different windows: the victory window's count for this level, and
  // the level's button after the return.
  EXPECT_EQ(buttonStars, levelStars);
  std::printf("the walk took %d frames\n", lastFrame);

  // What the run left on disk, through the game's own readers.
  KMiscTools::setBasePath(walktree::walkTree().c_str());
  // The new base path is set first and the old Paths object dropped after it, so that the readers
  // below build their paths from the walk tree.
  Paths::deleteInstance();
  const std::string profile = Profiles::getInstance()->getActiveName();
  ASSERT_FALSE(profile.empty());
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(profile, "");
  // The pointer is null when no such result is stored, hence the assertion before it is used.
  const LevelResult *result = progress->findLevelResult(difficulty, Paperclip3Demo::kMultiLevelName, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isCompleted());
  // The score on disk has to be the total that the victory window showed, and the star total below
  // the one it announced.
  EXPECT_EQ(result->getScore(), total);
  EXPECT_EQ(progress->getStarTotal(difficulty, 1), starTotal);
  // These five singletons outlive the test body, so they are deleted here to keep this run's
  // profile and progress out of the next test in the process.
  LevelProgress::deleteInstance();
  LevelDefinitions::deleteInstance();
  Profiles::deleteInstance();
  Options::deleteInstance();
  Cheats::deleteInstance();
}

// The level started from the menu as a player starts it, lost, retried in
// place from the failure window and won on the second go; only the win is
// kept on disk.
TEST_F(CampaignWalkRunTest, ALossIsRetriedFromTheFailureWindowAndThenWon) {
  // START lasts until the loss has been triggered, PLAY waits for the failure window, LOST waits
  // for that window to go, and RETRY is the second go.
  enum Phase { LOGOS, MENU, HUB, SELECT, PROMPT, START, PLAY, LOST, RETRY, VICTORY, DONE } phase = LOGOS;
  // completedAtLoss starts true, and pausedAtLoss and restartedInPlace start false. These are the
  // values the checks reject, so a step that never ran cannot pass as a good one.
  bool completedAtLoss = true, pausedAtLoss = false, restartedInPlace = false, comicOverLoss = false;
  std::string reason;
  int difficulty = -1, total = -1, retries = 0;
  runpictures::Album album;
  services.quitAfter = 6000;
  // Past the start's comic and tip, as a player reads them through, once
  // the window that started the level has handed over to them.
  const auto readThrough = [](GameWindow *game, ComicWindow *comic) {
    // The return leaves the whole helper, not just the loop: while either window is still visible,
    // neither the comic nor the tip is pressed.
    for (const char *starter : {"levelloadingwindow", "playlevelwindow"})
      if (PGUI::Window *w = Manager::getInstance()->findWindow(starter))
        if (w->isVisible())
          return;
    if (settled(comic) && comic->getComic())
      comic->onButtonClicked(comic->getNextButton());
    TipWindow *tip = game->getTipWindow();
    if (game->isTipShown() && tip && tip->isVisible() && !tip->getTransition())
      tip->onButtonClicked(tip->getContinueButton());
  };
  services.onFrame = [&](int frame) {
    Manager *manager = Manager::getInstance();
    MainMenu *menu = screen<MainMenu>("mainmenu");
    HubSelect *hub = screen<HubSelect>("hubselect");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    ComicWindow *comic = screen<ComicWindow>("comicwindow");
    GameWindow *game = screen<GameWindow>("gamewindow");
    FailureWindow *failure = screen<FailureWindow>("failurewindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    if (!menu || !hub || !select || !prompt || !comic || !game || !failure || !victory)
      return;
    switch (phase) {
    case LOGOS:
      if (frame < 3)
        return;
      manager->getLogoScreens()->setVisible(false);
      manager->getLogoScreens()->setAlwaysActive(false);
      menu->setVisible(true);
      menu->setAlwaysActive(true);
      phase = MENU;
      return;
    case MENU:
      if (settled(menu)) {
        menu->onButtonClicked(menu->getSinglePlayerButton());
        phase = HUB;
      }
      return;
    case HUB:
      if (settled(hub)) {
        hub->onButtonClicked(hub->getButton(0));
        phase = SELECT;
      }
      return;
    case SELECT:
      if (!settled(select))
        return;
      for (LevelButton *button : select->getButtons())
        if (button->getLevelName() == Paperclip3Demo::kMultiLevelName) {
          select->onButtonClicked(button);
          phase = PROMPT;
        }
      if (phase != PROMPT)
        phase = DONE;
      return;
    case PROMPT:
      if (settled(prompt)) {
        prompt->onButtonClicked(prompt->getPlayButton());
        phase = START;
      }
      return;
    case START:
    case PLAY:
      // START and PLAY share this call, so the comic and the tip are closed without phases of
      // their own.
      readThrough(game, comic);
      if (phase == START) {
        // Under way: the level's script gives it up as lost.
        if (game->hasMultiLevel() && settled(game) && !game->isPaused() && !game->isTipShown() &&
            !comic->isVisible()) {
          // The loss is forced only when the room is running with no tip, pause or comic over it.
          // The key given here is what the failure window later turns into the text "You ran out
          // of time!".
          game->setFailedByScript("failuretimeout");
          phase = PLAY;
        }
        return;
      }
      if (settled(failure) && album.shot("failure")) {
        comicOverLoss = comic->isVisible();
        reason = failure->getReasonText();
        pausedAtLoss = game->isPaused();
        bool completed = false;
        int score = 0;
        // Both the lookup and the completed flag have to be true to count as completed; a level
        // with no stored result therefore counts as not completed.
        completedAtLoss = LevelProgress::getInstance()->getLevelResult(game->getDifficulty(),
                                                                       Paperclip3Demo::kMultiLevelName, 1,
                                                                       completed, score) &&
                          completed;
        // Pressed last, since the retry restarts the level and would change the pause, the reason
        // and the comic noted above.
        failure->onButtonClicked(failure->getRetryButton());
        ++retries;
        phase = LOST;
      }
      return;
    case LOST:
      // One room restarts in place behind the dialog as it slides away.
      if (failure->isVisible() || failure->getTransition())
        return;
      // In place means that the game window stayed visible, its failed state is gone and it still
      // holds the same level.
      restartedInPlace = game->isVisible() && !game->isFailed() &&
                         game->getMultiLevelName() == Paperclip3Demo::kMultiLevelName;
      phase = RETRY;
      return;
    case RETRY:
      readThrough(game, comic);
      if (boost::shared_ptr<ElementEntity> player = game->getPlayer(0))
        if (!game->isPaused() && player->getArea() < OfficeDemo::kSideTriggerArea + 10)
          player->setArea(OfficeDemo::kSideTriggerArea + 10);
      // A second loss ends the walk with total still at -1, which the check after the run then
      // reports.
      if (game->isFailed() || failure->isVisible())
        phase = DONE;
      if (victory->isVisible())
        phase = VICTORY;
      return;
    case VICTORY:
      // Reads the total before the press, as the first test does. This walk ends when the victory
      // window has left and does not wait for the level select.
      if (victory->getState() == VictoryWindow::STATE_DONE && !victory->isStarFillRunning()) {
        difficulty = game->getDifficulty();
        total = victory->getTotalScore();
        victory->onButtonClicked(victory->getContinueButton());
      }
      if (victory->hasLeft()) {
        phase = DONE;
        startuprun::HookedServices::quit();
      } else if (frame % 20 == 0) {
        victory->onButtonClicked(victory->getContinueButton());
      }
      return;
    case DONE:
      // DONE is also reached when the level has no button or the second go is lost; this call then
      // ends the run early.
      startuprun::HookedServices::quit();
      return;
    }
  };
  ASSERT_EQ(runOnWalkTree(), 0);
  ASSERT_EQ(phase, DONE);
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(reason, "You ran out of time!");
  EXPECT_TRUE(pausedAtLoss) << "the failure window stops play";
  EXPECT_FALSE(completedAtLoss) << "a loss completes nothing";
  EXPECT_TRUE(restartedInPlace);
  EXPECT_FALSE(comicOverLoss);
  ASSERT_GT(total, 0) << "the retried level was not won";

  KMiscTools::setBasePath(walktree::walkTree().c_str());
  Paths::deleteInstance();
  const std::string profile = Profiles::getInstance()->getActiveName();
  ASSERT_FALSE(profile.empty());
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(profile, "");
  const LevelResult *result = progress->findLevelResult(difficulty, Paperclip3Demo::kMultiLevelName, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isCompleted());
  // The stored score is that of the second go, so the loss before it did not keep the win from
  // being recorded.
  EXPECT_EQ(result->getScore(), total);
  LevelProgress::deleteInstance();
  LevelDefinitions::deleteInstance();
  Profiles::deleteInstance();
  Options::deleteInstance();
  Cheats::deleteInstance();
}

} // namespace
