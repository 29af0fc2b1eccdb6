// The rolling credits: their speed on the game clock, the three ways they
// end, where they lead and the credits file they read.

#include "LevelEndScreensSupport.h"

#include <cstdio>

#include "CampaignEndArt.h"
#include "screens/CreditsWindow.h"
#include "screens/TextBlock.h"
#include "widgets/TextButton.h"

namespace {

using levelend::LevelEndFixture;

// The credits window is not built in SetUp: the tests first write or remove the credits file, and
// open then creates the window.
class CreditsWindowTest : public LevelEndFixture {
protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    if (HasFatalFailure())
      return;
    victorySpy = new menutest::SpyScreen("victorywindow");
    spies.push_back(victorySpy);
    manager->addWindow(victorySpy);
  }

  void writeCredits() {
    std::vector<std::string> errors;
    ASSERT_TRUE(campaignend::writeCredits(dir + "/game/", errors));
  }

  // Brought in as the play screen or the options screen brings it in.
  void open(bool afterGameEnd) {
    // Created on the first call and reused later, so a second open tests that the same window
    // resets itself.
    if (!credits)
      credits = add(new CreditsWindow());
    credits->setAfterGameEnd(afterGameEnd);
    credits->setVisible(true);
    credits->setAlwaysActive(true);
    frames(1);
  }

  // Counts from 1, so the result is the number of frames run. When the limit passes it is -1,
  // which lies far from the lengths the callers expect.
  int framesUntilFinished(int limit) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (credits->isFinished())
        return n;
    }
    return -1;
  }

  CreditsWindow *credits = nullptr;
  menutest::SpyScreen *victorySpy = nullptr;
};

TEST_F(CreditsWindowTest, ScrollsAHundredAndFiftyUnitsASecondOfGameTime) {
  writeCredits();
  open(true);
  ASSERT_NE(credits->getTextBlock(), nullptr);
  EXPECT_EQ(credits->getTextBlock()->getText(), campaignend::creditsText());
  const float start = credits->getScrollPosition();
  // open has already run one frame of 0.016 s, so the text has moved 150 * 0.016 = 2.4 units. The
  // 50 frames below add another 120.
  EXPECT_NEAR(start, credits->getPixelHeight() - 150.0 * 0.016, 1e-3) << "starts just below the bottom";
  frames(50);
  EXPECT_NEAR(credits->getScrollPosition(), start - 50 * 150.0 * 0.016, 1e-2);
  Timer::getInstance()->setSpeed(2.0);
  // One frame passes at the new speed before measuring. Each later frame moves 150 * 0.032 = 4.8
  // units, so ten of them make 48.
  frames(1);
  const float before = credits->getScrollPosition();
  frames(10);
  EXPECT_NEAR(credits->getScrollPosition(), before - 10 * 150.0 * 0.032, 1e-2) << "a doubled game speed";
  // The timer is shared, so normal speed is put back for whatever runs next.
  Timer::getInstance()->setSpeed(1.0);
}

TEST_F(CreditsWindowTest, EndByThemselvesIntoTheVictoryWindowAndRecordThePlay) {
  writeCredits();
  EXPECT_FALSE(g_options->getPlayedCredits());
  open(true);
  const int height = credits->getTextBlock()->getHeight();
  EXPECT_GT(height, 300) << "every line of the file";
  // The text travels the screen's height plus its own at 2.4 units a frame: with 1080 and 300
  // units that would be 1380 / 2.4 = 575 frames.
  const int expected = (int)((credits->getPixelHeight() + height) / (150.0 * 0.016));
  const int taken = framesUntilFinished(expected + 20);
  EXPECT_NEAR(taken, expected, 2);
  EXPECT_TRUE(g_options->getPlayedCredits());
  ASSERT_NE(credits->getTransition(), nullptr);
  EXPECT_EQ(credits->getTransition()->getType(), 5);
  EXPECT_DOUBLE_EQ(credits->getTransition()->getDuration(), 1.0);
  EXPECT_EQ(credits->getTransition()->getNextWindow(), victorySpy);
  EXPECT_FALSE(credits->isAlwaysActive());
  EXPECT_EQ(victorySpy->madeAlwaysActive, 1);
  // Outlasts the fade of 1.0 s, after which the victory window's transition has started and the
  // credits are hidden.
  waitSeconds(1.1);
  EXPECT_EQ(victorySpy->transitionKinds, std::vector<int>({9}));
  EXPECT_EQ(victorySpy->secondKinds, std::vector<int>({8}));
  EXPECT_FALSE(credits->isVisible());
}

TEST_F(CreditsWindowTest, SkipFromTheOptionsLeadsBackThereAndReopensAtTheBottom) {
  writeCredits();
  open(false);
  frames(30);
  click(credits->getSkipButton());
  EXPECT_TRUE(credits->isFinished());
  // The credits were opened with afterGameEnd false, and finishing them then leaves the option
  // untouched.
  EXPECT_FALSE(g_options->getPlayedCredits()) << "only the game's end records it";
  ASSERT_NE(credits->getTransition(), nullptr);
  EXPECT_DOUBLE_EQ(credits->getTransition()->getDuration(), 0.25);
  EXPECT_EQ(credits->getTransition()->getNextWindow(), optionsSpy->window);
  waitSeconds(0.3);
  EXPECT_EQ(optionsSpy->transitionKinds, std::vector<int>({6}));
  EXPECT_TRUE(victorySpy->transitionKinds.empty());

  // Opening again has to clear the finished state and put the text back at its starting place,
  // less the one frame that open runs.
  open(false);
  EXPECT_FALSE(credits->isFinished());
  EXPECT_NEAR(credits->getScrollPosition(), credits->getPixelHeight() - 150.0 * 0.016, 1e-3);
}

TEST_F(CreditsWindowTest, AnUntakenBackPressEndsThem) {
  writeCredits();
  open(true);
  // Five frames move the text only a few units, so the end that follows can come only from the
  // key.
  frames(5);
  EXPECT_FALSE(credits->isFinished());
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(credits->isFinished());
  EXPECT_TRUE(g_options->getPlayedCredits());
}

TEST_F(CreditsWindowTest, WithoutTheFileOnlyTheButtonShowsUntilTheScrollHasPassed) {
  // Removed before open, because the window is built there.
  std::remove((dir + "/game/assets/editabledirect/strings/credits.txt").c_str());
  open(true);
  EXPECT_EQ(credits->getTextBlock()->getText(), "");
  // The font measures an empty text as one line.
  const int height = credits->getTextBlock()->getHeight();
  EXPECT_LT(height, 100);
  // Even an empty text has a height, so the scroll takes slightly longer than the screen's height
  // alone would.
  const int expected = (int)((credits->getPixelHeight() + height) / (150.0 * 0.016));
  EXPECT_NEAR(framesUntilFinished(expected + 20), expected, 2);
}

} // namespace
