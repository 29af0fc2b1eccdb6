/*
 * Checks when the loading window, which covers the whole display, may start a level and what it
 * hands over to. A start needs full opacity and a hidden screen behind it: the level select in the
 * start and retry modes, the play screen in the reload mode. It happens once per setLevel call,
 * makes the play screen active and fades the window out. The tests hold back one condition at a
 * time and step frames to see the window wait and then go.
 */
#include "game/screens/WorldScreensSupport.h"

#include "core/audio/IntroLoop.h"

using namespace worldtest;

namespace {

class LevelLoadingWindowTest : public WorldFixture {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    if (HasFatalFailure())
      return;
    buildWorldScreens();
  }

  // As a caller hands over: mode and level set, the window shown at alpha.
  void startLoading(int mode, double alpha = 1.0) {
    // setLevel clears the started and fully shown marks, so it comes before the showing that may
    // set them.
    loading->setMode(mode);
    loading->setLevel("pc_paperclip3part1", 2, 0);
    loading->setAlpha(alpha);
    show(loading);
  }
};

TEST_F(LevelLoadingWindowTest, FillsTheDisplayAndTakesEveryPoint) {
  EXPECT_EQ(loading->getName(), "levelloadingwindow");
  EXPECT_EQ(loading->getPixelWidth(), g_options->getWidth());
  EXPECT_EQ(loading->getPixelHeight(), g_options->getHeight());
  EXPECT_TRUE(loading->isAlwaysOnTop());
  EXPECT_EQ(loading->getMode(), 0);
  EXPECT_EQ(loading->getWorld(), -1);
  loading->setVisible(true);
  EXPECT_TRUE(loading->containsPoint(-5000, -5000));
}

TEST_F(LevelLoadingWindowTest, NothingStartsBelowFullOpacity) {
  // Five frames at 0.99 change nothing: nearly opaque is not enough.
  startLoading(LevelLoadingWindow::MODE_START, 0.99);
  frames(5);
  EXPECT_FALSE(loading->isFullyShown());
  EXPECT_FALSE(loading->isStarted());
  EXPECT_EQ(game->madeAlwaysActive, 0);
  loading->setAlpha(1.0);
  frames(2);
  EXPECT_TRUE(loading->isFullyShown());
  EXPECT_TRUE(loading->isStarted());
}

// Modes 0 and 2 wait for the level select's own fade-out to end, then start
// the level through the shared start: the loading window fades out into the
// play screen.
TEST_F(LevelLoadingWindowTest, StartModesWaitForTheLevelSelect) {
  for (int mode : {LevelLoadingWindow::MODE_START, LevelLoadingWindow::MODE_RETRY}) {
    SCOPED_TRACE(mode);
    // Keeping the level select visible separates the two conditions: full opacity is reached, the
    // start is not.
    select->setVisible(true);
    startLoading(mode);
    frames(3);
    EXPECT_TRUE(loading->isFullyShown());
    EXPECT_FALSE(loading->isStarted()) << "the level select is still visible";
    EXPECT_EQ(game->madeAlwaysActive, 0);
    select->setVisible(false);
    frames(1);
    EXPECT_TRUE(loading->isStarted());
    EXPECT_TRUE(game->isAlwaysActive());
    ASSERT_NE(loading->getTransition(), nullptr);
    EXPECT_EQ(loading->getTransition()->getType(), 5);
    EXPECT_FALSE(loading->isAlwaysActive());
    waitSeconds(0.7);
    EXPECT_FALSE(loading->isVisible());
    ASSERT_EQ(game->transitionKinds.size(), 1u);
    EXPECT_EQ(game->transitionKinds[0], 6);
    // A fresh fixture for the next mode, so that its counts begin at zero and transitionKinds
    // again ends with one entry, not two. The SetUp after the last mode leaves a whole fixture for
    // the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

// The pause menu's restart: the play screen reloads the level itself, with
// no comic and no change of music.
TEST_F(LevelLoadingWindowTest, ReloadModeWaitsForThePlayScreenAndSkipsTheComic) {
  select->setVisible(true); // not looked at in this mode
  paused->setVisible(true);
  paused->setAlwaysActive(true);
  game->setVisible(true);
  startLoading(LevelLoadingWindow::MODE_RELOAD);
  frames(3);
  EXPECT_TRUE(loading->isFullyShown());
  EXPECT_FALSE(loading->isStarted()) << "the play screen is still visible";
  game->setVisible(false);
  // Compared with the count at this point, not with zero, as only calls made by the start matter.
  const int before = game->madeAlwaysActive;
  frames(1);
  EXPECT_TRUE(loading->isStarted());
  EXPECT_FALSE(paused->isVisible());
  EXPECT_FALSE(paused->isAlwaysActive());
  EXPECT_GT(game->madeAlwaysActive, before);
  EXPECT_TRUE(game->isAlwaysActive());
  ASSERT_NE(loading->getTransition(), nullptr);
  EXPECT_EQ(loading->getTransition()->getType(), 5);
  EXPECT_EQ(manager->getRoot()->getChildren().front(), loading) << "brought to the front";
  waitSeconds(0.7);
  ASSERT_EQ(game->transitionKinds.size(), 1u);
  EXPECT_EQ(game->transitionKinds[0], 6);
  EXPECT_TRUE(comic->transitionKinds.empty());
  EXPECT_EQ(comic->madeAlwaysActive, 0);
  EXPECT_FALSE(IntroLoop::getInstance()->isFadingOut()) << "the music is left alone";
}

// Full opacity alone starts nothing: without a known mode there is no hand-over and no fade-out,
// so the window stays up.
TEST_F(LevelLoadingWindowTest, AnUnknownModeDoesNothing) {
  startLoading(7);
  frames(3);
  EXPECT_TRUE(loading->isFullyShown());
  EXPECT_FALSE(loading->isStarted());
  EXPECT_EQ(loading->getTransition(), nullptr);
  EXPECT_EQ(game->madeAlwaysActive, 0);
}

TEST_F(LevelLoadingWindowTest, ANewLevelAfterAStartStartsAgain) {
  startLoading(LevelLoadingWindow::MODE_START);
  frames(2);
  ASSERT_TRUE(loading->isStarted());
  waitSeconds(0.7);
  const int starts = game->madeAlwaysActive;
  frames(3);
  EXPECT_EQ(game->madeAlwaysActive, starts) << "one start per level set";
  // Rearms the window: both marks drop at once, before any frame runs.
  loading->setLevel("pc_level2", 1, 0);
  EXPECT_FALSE(loading->isStarted());
  EXPECT_FALSE(loading->isFullyShown());
  EXPECT_EQ(loading->getLevelName(), "pc_level2");
  // The first start showed the play screen and faded this window out, so both are put back before
  // the second hand-over.
  game->setVisible(false);
  loading->setAlpha(1.0);
  show(loading);
  EXPECT_TRUE(loading->isStarted());
  EXPECT_GT(game->madeAlwaysActive, starts);
  ASSERT_NE(loading->getTransition(), nullptr);
  EXPECT_EQ(loading->getTransition()->getType(), 5);
}

} // namespace
