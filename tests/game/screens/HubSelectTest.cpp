/*
 * Drives the hub, where a player picks one of six worlds, in a live set of screens: button layout,
 * lock texts, locks and new marks, and the ways out to the level select and the main menu. Tests
 * that depend on progress store level results first, then show the hub for one or two players, and
 * then read or click its buttons. That order matters, because showing the hub is when the locks
 * are read.
 */
#include "game/screens/WorldScreensSupport.h"

#include "containers/FancyWindow.h"
#include "core/WorldNames.h"
#include "widgets/GraphicButton.h"

using namespace worldtest;

namespace {

class HubSelectTest : public WorldFixture {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // screens would be built on a half-made fixture.
    if (HasFatalFailure())
      return;
    buildWorldScreens();
  }

  void showHub(int players) {
    // The count goes in before the showing, so that the locks are read for it.
    hubScreen->setNumPlayers(players);
    show(hubScreen);
  }
};

TEST_F(HubSelectTest, SixWorldButtonsInTwoRowsOfTheFrame) {
  EXPECT_EQ(hubScreen->getName(), "hubselect");
  EXPECT_FALSE(hubScreen->isAlwaysActive());
  EXPECT_EQ(hubScreen->getFrame()->getPixelWidth(), 1300);
  EXPECT_EQ(hubScreen->getFrame()->getPixelHeight(), 930);
  const int xs[3] = {50, 470, 890}, ys[2] = {75, 495};
  // The column is world % 3 and the row world / 3: world 4 gives column 1 and row 1, so (470,
  // 495). Buttons 360 wide at a step of 420 leave gaps of 60, and 50 at either side of the 1300
  // frame.
  for (int world = 0; world < HubSelect::WORLD_COUNT; ++world) {
    HubButton *button = hubScreen->getButton(world);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getWorld(), world);
    EXPECT_EQ(button->getPixelOffsetX(), xs[world % 3]) << world;
    EXPECT_EQ(button->getPixelOffsetY(), ys[world / 3]) << world;
    EXPECT_EQ(button->getPixelWidth(), 360);
    EXPECT_EQ(button->getFocusPriority(), world == 0 ? 5 : 0);
  }
  // One index past the last world yields null, and -1 stands for no world picked yet.
  EXPECT_EQ(hubScreen->getButton(6), nullptr);
  EXPECT_EQ(hubScreen->getSelectedWorld(), -1);
}

TEST_F(HubSelectTest, LockTextQuotesTheWorldBeforeAndTheWorldItself) {
  struct Case {
    int world;
    std::string before;
  };
  for (const Case &c : {Case{1, worldHubName(0)}, Case{5, worldHubName(4)}, Case{0, "none"}}) {
    SCOPED_TRACE(c.world);
    EXPECT_EQ(HubSelect::lockText(c.world),
              "Beat the main \"" + c.before + "\" levels to unlock \"" + worldHubName(c.world) + "\" levels.");
  }
  // The loop takes its expected names from worldHubName; these literals pin the names as well.
  EXPECT_EQ(HubSelect::lockText(1), "Beat the main \"Paperclip Hub\" levels to unlock \"Atlantis Hub\" levels.");
}

TEST_F(HubSelectTest, ClickOnALockedWorldExplainsAndGoesNowhere) {
  showHub(1);
  ASSERT_FALSE(hubScreen->getButton(0)->isLocked());
  ASSERT_TRUE(hubScreen->getButton(1)->isLocked());
  click(hubScreen->getButton(1));
  EXPECT_TRUE(hubScreen->getNotifyDialog()->isVisible());
  EXPECT_EQ(hubScreen->getNotifyDialog()->getTextBox()->getText(), HubSelect::lockText(1));
  EXPECT_EQ(hubScreen->getTransition(), nullptr);
  EXPECT_FALSE(select->isAlwaysActive());
  click(hubScreen->getNotifyDialog()->getBackButton());
  frames(1);
  EXPECT_FALSE(hubScreen->getNotifyDialog()->isVisible());
}

// Locks are read for the hub's player count each time it is shown.
TEST_F(HubSelectTest, OneAndTwoPlayerLocksApart) {
  completeWorld(0, 1);
  showHub(1);
  EXPECT_FALSE(hubScreen->getButton(1)->isLocked());
  EXPECT_TRUE(hubScreen->getButton(2)->isLocked());
  EXPECT_EQ(hubScreen->getButton(1)->getNumPlayers(), 1);
  // Hidden for a frame, so that the next call is a new showing and reads the locks for two
  // players.
  hubScreen->setVisible(false);
  frames(1);
  showHub(2);
  EXPECT_TRUE(hubScreen->getButton(1)->isLocked());
  EXPECT_EQ(hubScreen->getButton(1)->getNumPlayers(), 2);
  EXPECT_FALSE(hubScreen->getButton(0)->isLocked());
}

TEST_F(HubSelectTest, NewMarkFollowsTheWorldsNewLevels) {
  showHub(1);
  EXPECT_TRUE(hubScreen->getButton(0)->hasNew()) << "its first main level is new";
  EXPECT_FALSE(hubScreen->getButton(1)->hasNew());
  hubScreen->setVisible(false);
  frames(1);
  // Every main level done: the mark stays only while an open bonus level
  // was never played.
  hubLevels(0)->getSideLevel(1)->setStarsRequired(0);
  completeWorld(0, 1);
  showHub(1);
  HubLevels *world = hubLevels(0);
  // A bonus level with flag 1 unset counts as open here; without one, the mark expected below
  // would have no cause.
  bool openUnplayedBonus = false;
  for (int i = 0; i < world->getSideLevelCount(); ++i)
    if (!world->getSideLevel(i)->getStateFlag(1))
      openUnplayedBonus = true;
  ASSERT_TRUE(openUnplayedBonus);
  EXPECT_TRUE(hubScreen->getButton(0)->hasNew());
  EXPECT_TRUE(hubScreen->getButton(1)->hasNew()) << "the next world's first level";
  for (int i = 0; i < world->getSideLevelCount(); ++i)
    if (!world->getSideLevel(i)->getStateFlag(1))
      LevelProgress::getInstance()->addLevelResult(kNormal, world->getSideLevel(i)->getName(), 1);
  // Brings the level states up to date with the results just added; refreshState then returns the
  // mark without another showing.
  LevelDefinitions::getInstance()->refreshLevelStates();
  EXPECT_FALSE(hubScreen->getButton(0)->refreshState(1)) << "every open bonus level played";
}

TEST_F(HubSelectTest, OpenWorldOpensTheLevelSelectWithTheHubsPlayerCount) {
  completeWorld(0, 2);
  showHub(2);
  click(hubScreen->getButton(1));
  EXPECT_EQ(select->getWorld(), 1);
  EXPECT_EQ(select->getNumPlayers(), 2);
  // The active flags change hands with the click, while the hub is still fading; it is hidden only
  // once the fade is over.
  EXPECT_TRUE(select->isAlwaysActive());
  EXPECT_FALSE(hubScreen->isAlwaysActive());
  ASSERT_FALSE(select->getButtons().empty()) << "refreshed before it shows";
  EXPECT_EQ(select->getButtons()[0]->getLevelName(), hubLevels(1)->getMainLevel(0)->getName());
  EXPECT_EQ(select->getButtons()[0]->getNumPlayers(), 2);
  EXPECT_FALSE(select->getButtons()[0]->isLocked());
  ASSERT_NE(hubScreen->getTransition(), nullptr);
  EXPECT_EQ(hubScreen->getTransition()->getType(), 5);
  waitSeconds(0.7);
  EXPECT_FALSE(hubScreen->isVisible());
  EXPECT_TRUE(select->isVisible());
  EXPECT_TRUE(select->hasBeenShown());
}

TEST_F(HubSelectTest, BackButtonReturnsToTheMainMenu) {
  showHub(1);
  click(hubScreen->getFrame()->getBackButton());
  EXPECT_EQ(mainMenu->madeAlwaysActive, 1);
  waitSeconds(0.7);
  ASSERT_EQ(mainMenu->transitionKinds.size(), 1u);
  EXPECT_EQ(mainMenu->transitionKinds[0], 6);
  EXPECT_FALSE(hubScreen->isVisible());
}

TEST_F(HubSelectTest, PressesAreLoggedInTheHubsOwnUnitsRoundedToEven) {
  showHub(1);
  // A screen point for the canvas point (301, 207): logged as even numbers.
  const int x = (int)hubScreen->canvasToScreenXf(301.0f), y = (int)hubScreen->canvasToScreenYf(207.0f);
  hubScreen->onMouseDown(x, y, 1);
  // The int casts dropped fractions, so the point is converted back instead of taking 301 and 207
  // as given.
  const int cx = hubScreen->screenToCanvasX(x), cy = hubScreen->screenToCanvasY(y);
  // std::lround takes halves away from zero, so an odd coordinate goes up: 301 / 2.0 is 150.5,
  // which gives 151 and then 302.
  const std::string line = std::to_string(2 * (int)std::lround(cx / 2.0)) + ", " +
                           std::to_string(2 * (int)std::lround(cy / 2.0));
  EXPECT_NE(logText().find(line), std::string::npos) << line;
}

// The pad's focus starts on the first world.
TEST_F(HubSelectTest, PadAcceptOnTheFirstWorldOpensItsLevels) {
  showHub(1);
  // The first arrow press only places the focus: it lands on world 0, not on world 3 in the row
  // below.
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), hubScreen->getButton(0));
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_EQ(select->getWorld(), 0);
  EXPECT_TRUE(select->isAlwaysActive());
}

} // namespace
