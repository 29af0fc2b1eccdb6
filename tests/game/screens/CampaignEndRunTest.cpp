// The whole program on a tree with the last level's demo: the level won,
// its end comic, the credits and the victory window, with the results, the
// stars and the played credits read back from the files the run left.

#include "StartupRunSupport.h"

#include "GooEndLevel.h"
#include "OfficeDemoLevel.h"
#include "RunPictures.h"
#include "atlas/ImageMaps.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelResult.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "play/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/VictoryWindow.h"
#include "shell/Timer.h"
#include "widgets/TextButton.h"

namespace {

// The start-up's tree with the demo levels, written once a build.
const std::string &levelTree() {
  static std::string base;
  // base stays empty when no directory could be made, so the next call tries again; once set,
  // later calls return the same tree.
  if (base.empty()) {
    char pattern[] = "/tmp/campaignend_XXXXXX";
    if (!mkdtemp(pattern))
      return base;
    // Static, because the exit handler captures nothing and reads it after this function has
    // returned. It is built before the handler is registered, so it is destroyed only after the
    // handler has run.
    static std::string dir = pattern;
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
    const bool ok = sharedtree::copyTree("campaignend", dir + "/game/", [](const std::string &into) {
      AssetTreeWriter tree(into);
      std::vector<std::string> errors;
      // The demo levels are written only after the assets succeed; the first failure ends the
      // chain.
      return tree.writeAll() && OfficeDemo::writeLevels(into, errors) && GooEndLevel::write(into, errors);
    });
    if (!ok)
      ADD_FAILURE() << "the tree was not written";
    base = dir + "/game/";
  }
  return base;
}

class CampaignEndRunTest : public startuprun::StartupRunFixture {
protected:
  int runOnLevelTree() {
    runpictures::fitDisplayForPictures();
    return runOn(levelTree());
  }
};

using startuprun::screen;

// The frame hook drives the run as a chain of phases, each waiting for its window to settle before
// it acts and hands over to the next. Values are copied into locals on the way, since the windows
// are looked up only inside the hook and the checks come after the run has ended.
TEST_F(CampaignEndRunTest, TheLastLevelWonShowsItsComicTheCreditsAndTheVictory) {
  enum Phase { START, PLAY, COMIC, CREDITS, VICTORY, DONE } phase = START;
  int comicPanels = -1, comicMode = -1, difficulty = -1, total = 0, starTotal = -1, wonAtFrame = -1;
  bool creditsAfterGameEnd = false, sawVictoryCount = false;
  runpictures::Album album;
  services.quitAfter = 6000;
  services.onFrame = [&](int frame) {
    GameWindow *game = screen<GameWindow>("gamewindow");
    ComicWindow *comic = screen<ComicWindow>("comicwindow");
    CreditsWindow *credits = screen<CreditsWindow>("creditswindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    // The windows are looked up anew each frame, and no phase runs until all four exist, so the
    // phases below use them without further checks.
    if (!game || !comic || !credits || !victory)
      return;
    switch (phase) {
    case START:
      if (frame < 5)
        return;
      game->loadLevel(GooEndLevel::kName, 1, 5);
      game->setVisible(true);
      game->setAlwaysActive(true);
      Manager::getInstance()->bringWindowToFront(game);
      phase = PLAY;
      return;
    case PLAY:
      // A little growth wins it.
      if (boost::shared_ptr<ElementEntity> player = game->getPlayer(0))
        if (player->getArea() < GooEndLevel::kTriggerArea + 10)
          player->setArea(GooEndLevel::kTriggerArea + 10);
      // Keeps the first winning frame; -1 means not won yet.
      if (game->isWon() && wonAtFrame < 0)
        wonAtFrame = frame;
      // The shot comes last in the condition, so it is asked for only once the comic is loaded and
      // its transition is over. Panels and mode are read before the click that moves the comic on.
      if (comic->isVisible() && comic->getComic() && !comic->getTransition() && album.shot("comic-end")) {
        comicPanels = comic->getComic()->getLoadedPanelCount();
        comicMode = comic->getMode();
        comic->onButtonClicked(comic->getNextButton());
        phase = COMIC;
      }
      return;
    case COMIC:
      if (credits->isVisible() && !credits->getTransition()) {
        creditsAfterGameEnd = credits->isAfterGameEnd();
        // The credits at eight times the game speed.
        Timer::getInstance()->setSpeed(8.0);
        phase = CREDITS;
      }
      return;
    case CREDITS:
      // Some way into the scroll.
      if (!credits->isFinished())
        album.shot("credits", 60);
      if (credits->isFinished()) {
        // Back to normal speed before the victory window's count is watched.
        Timer::getInstance()->setSpeed(1.0);
        phase = VICTORY;
      }
      return;
    case VICTORY:
      // The eating count is a passing state, so seeing it once is remembered.
      if (victory->getState() == VictoryWindow::STATE_EAT)
        sawVictoryCount = true;
      if (victory->getState() == VictoryWindow::STATE_DONE && !victory->isStarFillRunning() &&
          album.shot("victory-after-credits", 10)) {
        // Read before the continue button is pressed, as that makes the window leave.
        difficulty = game->getDifficulty();
        total = victory->getTotalScore();
        starTotal = victory->getNewStarTotal();
        victory->onButtonClicked(victory->getContinueButton());
      }
      if (victory->hasLeft()) {
        phase = DONE;
        startuprun::HookedServices::quit();
      }
      return;
    case DONE:
      return;
    }
  };
  ASSERT_EQ(runOnLevelTree(), 0);
  // A run that ended early shows here the number of the phase it was stuck in, from 0 for START to
  // 5 for DONE.
  ASSERT_EQ(phase, DONE) << "stopped in phase " << phase;
  EXPECT_GE(wonAtFrame, 0);
  EXPECT_EQ(comicMode, ComicWindow::MODE_CREDITS);
  EXPECT_EQ(comicPanels, 4);
  EXPECT_TRUE(creditsAfterGameEnd);
  EXPECT_TRUE(sawVictoryCount);
  EXPECT_GT(total, 0);

  // What the run left on disk, through the game's own readers.
  KMiscTools::setBasePath(levelTree().c_str());
  Paths::deleteInstance();
  // The stars of the tree's thresholds: a win all but at once, no meal
  // eaten, earns at least one.
  const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(GooEndLevel::kName);
  ASSERT_NE(entry, nullptr);
  // Worked out anew from the score, then held against both the window's star count and the total
  // read from disk.
  const int stars = entry->starsForScore(difficulty, total);
  EXPECT_GE(stars, 1);
  EXPECT_EQ(starTotal, stars);
  EXPECT_TRUE(Options::getInstance()->getPlayedCredits());
  const std::string profile = Profiles::getInstance()->getActiveName();
  ASSERT_FALSE(profile.empty());
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(profile, "");
  const LevelResult *result = progress->findLevelResult(difficulty, GooEndLevel::kName, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isCompleted());
  EXPECT_EQ(result->getScore(), total);
  // The only level won in this run, so the profile's star total equals this level's stars.
  EXPECT_EQ(progress->getStarTotal(difficulty, 1), stars);
  // These instances were filled from this test's tree; dropping them makes the next user build its
  // own.
  LevelProgress::deleteInstance();
  LevelDefinitions::deleteInstance();
  Profiles::deleteInstance();
  Options::deleteInstance();
  Cheats::deleteInstance();
}

} // namespace
