// The comic window: its panel layout, the comic record filled by the
// scripts' createComic, where its next button leads and what hiding frees.

#include "LevelEndScreensSupport.h"

#include <lua.hpp>

#include "CampaignEndArt.h"
#include "atlas/ImageMap.h"
#include "play/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "widgets/TextButton.h"

namespace {

using levelend::LevelEndFixture;

// A single panel fills the height less both margins: 949 - 15 - 15 = 919, centred at (1920 - 919)
// / 2 = 500.5. Neighbours stand 20 units apart: two panels take 2 * 919 + 20 = 1858, which leaves
// 31 at the left. Five go three above two, and the first row takes 3 * 450 + 2 * 20 = 1390 and
// starts at 265.
TEST(ComicLayoutTest, PanelsAreSquaresCentredInRows) {
  struct Case {
    int count, width, height;
    int side;
    std::vector<ComicWindow::Panel> corners;
  } cases[] = {
      // 1080 - 15 - 116 = 949 units above the button.
      {1, 1920, 1080, 919, {{500.5f, 15.0f}}},
      {2, 1920, 1080, 919, {{31.0f, 15.0f}, {970.0f, 15.0f}}},
      {4, 1920, 1080, 450, {{500.0f, 14.5f}, {970.0f, 14.5f}, {500.0f, 484.5f}, {970.0f, 484.5f}}},
      {5, 1920, 1080, 450, {{265.0f, 14.5f}, {735.0f, 14.5f}, {1205.0f, 14.5f}, {500.0f, 484.5f}, {970.0f, 484.5f}}},
      // A 16:10 display: taller panels.
      {1, 1920, 1200, 1039, {{440.5f, 15.0f}}},
      {0, 1920, 1080, 0, {}},
      {7, 1920, 1080, 0, {}},
      {-3, 1920, 1080, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " panels on " << c.width << " x " << c.height);
    // Starts at -1, so a side of 0 for counts outside 1 to 6 must have been written by
    // layoutPanels.
    int side = -1;
    const std::vector<ComicWindow::Panel> panels =
        ComicWindow::layoutPanels(c.count, c.width, c.height - 15 - 116, 15, 15, 15, side);
    EXPECT_EQ(side, c.side);
    // A wrong number of panels stops the test here, before the loop indexes the expected corners.
    ASSERT_EQ(panels.size(), c.corners.size());
    for (size_t i = 0; i < panels.size(); ++i) {
      EXPECT_FLOAT_EQ(panels[i].x, c.corners[i].x) << i;
      EXPECT_FLOAT_EQ(panels[i].y, c.corners[i].y) << i;
    }
  }
}

// Puts a real comic window and credits window beside a play screen, with a spy in the victory
// window's place, so a test can see where next leads.
class ComicWindowTest : public LevelEndFixture {
protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // asked for here before its objects are used.
    if (HasFatalFailure())
      return;
    std::vector<std::string> errors;
    ASSERT_TRUE(campaignend::writeComicPanels(dir + "/game/", errors));
    play = addPlayScreen();
    comicWindow = add(new ComicWindow());
    credits = add(new CreditsWindow());
    // The spy carries the real window's name, so it is what the comic window reaches when it goes
    // on to the victory window.
    victorySpy = new menutest::SpyScreen("victorywindow");
    spies.push_back(victorySpy);
    manager->addWindow(victorySpy);
  }

  // What a level's script does.
  void runScript(const std::string &code) {
    lua_State *state = ScriptManager::getInstance()->getState();
    // When the script fails, Lua leaves the error message on top of the stack, and index -1 reads
    // it for the report.
    ASSERT_EQ(luaL_dostring(state, code.c_str()), LUA_OK) << lua_tostring(state, -1);
  }

  // The comic shown as the play screen shows it: loaded, then brought in.
  void show(int mode) {
    Comic *comic = play->getComic();
    comic->loadImages();
    comicWindow->setMode(mode);
    comicWindow->setComic(comic);
    comicWindow->setVisible(true);
    comicWindow->setAlwaysActive(true);
    frames(2);
  }

  levelend::PlayScreen *play = nullptr;
  ComicWindow *comicWindow = nullptr;
  CreditsWindow *credits = nullptr;
  menutest::SpyScreen *victorySpy = nullptr;
};

TEST_F(ComicWindowTest, CreateComicSetsABareNameAndARoundedCount) {
  Comic *comic = play->getComic();
  // 2.6 must give 3; cutting off the fraction would give 2.
  runScript("createComic('pc_paperclip3part1_start', 2.6)");
  EXPECT_EQ(comic->getBaseName(), "pc_paperclip3part1_start");
  EXPECT_EQ(comic->getPanelCount(), 3);
  EXPECT_TRUE(comic->isSet());
  EXPECT_FALSE(comic->isLoaded()) << "nothing loads before the play screen asks";
  comic->loadImages();
  ASSERT_EQ(comic->getLoadedPanelCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(comic->getPanel(i)->isLoaded()) << i;
  // Panels are numbered 0 to 2 here, and the index just past them gives null.
  EXPECT_EQ(comic->getPanel(3), nullptr);

  for (const char *name : {"../secret", "panels/one", "co.goo", "a b"}) {
    SCOPED_TRACE(name);
    // The earlier comic is cleared first, so an unset comic afterwards shows that the name was
    // refused and not merely that nothing changed.
    comic->clear();
    runScript(std::string("createComic('") + name + "', 2)");
    EXPECT_FALSE(comic->isSet());
    EXPECT_NE(logText().find(std::string("createComic: not a comic name: ") + name), std::string::npos);
  }
}

TEST_F(ComicWindowTest, OnlyCountsTheWindowLaysOutLoadPanels) {
  Comic *comic = play->getComic();
  // Counts with no layout load no panels, yet the comic still counts as loaded: isLoaded tells
  // that loading was done, not that there is a picture.
  for (int count : {0, 7, -1, 1000000}) {
    SCOPED_TRACE(count);
    comic->set("co_goo1_end", count);
    comic->loadImages();
    EXPECT_TRUE(comic->isLoaded()) << "a white screen with the button";
    EXPECT_EQ(comic->getLoadedPanelCount(), 0);
  }
  comic->set("co_goo1_end", 4);
  comic->loadImages();
  EXPECT_EQ(comic->getLoadedPanelCount(), 4);
  // Only panels 0 to 3 have a picture here. Panels 4 and 5 still count, so the layout is that of
  // six.
  comic->set("co_goo1_end", 6);
  comic->loadImages();
  EXPECT_EQ(comic->getLoadedPanelCount(), 6) << "missing pictures still take their place";
  EXPECT_TRUE(comic->getPanel(3)->isLoaded());
  EXPECT_FALSE(comic->getPanel(4)->isLoaded());
}

TEST_F(ComicWindowTest, NextGoesBackToTheGameAndHidingFreesTheComic) {
  runScript("createComic('pc_paperclip3part1_start', 3)");
  // Paused beforehand, so that the running game below is the effect of the press.
  play->setPaused(true);
  show(ComicWindow::MODE_NONE);
  click(comicWindow->getNextButton());
  ASSERT_NE(comicWindow->getTransition(), nullptr);
  EXPECT_EQ(comicWindow->getTransition()->getType(), 10);
  EXPECT_FALSE(comicWindow->isAlwaysActive());
  EXPECT_FALSE(play->isPaused());
  EXPECT_TRUE(play->isAlwaysActive());
  EXPECT_TRUE(play->isVisible());
  // The press lets play go on at once, but the comic is cleared only when the window hides,
  // because its panels are still drawn during the fade.
  EXPECT_TRUE(play->getComic()->isSet()) << "kept while it fades";
  waitSeconds(0.6);
  EXPECT_FALSE(comicWindow->isVisible());
  EXPECT_FALSE(play->getComic()->isSet());
  EXPECT_FALSE(play->getComic()->isLoaded());
  EXPECT_EQ(play->getComic()->getLoadedPanelCount(), 0);
}

TEST_F(ComicWindowTest, AfterAVictoryNextLeadsToTheVictoryWindow) {
  runScript("createComic('co_goo1_end', 4)");
  show(ComicWindow::MODE_VICTORY);
  click(comicWindow->getNextButton());
  ASSERT_NE(comicWindow->getTransition(), nullptr);
  EXPECT_EQ(comicWindow->getTransition()->getType(), 5);
  EXPECT_EQ(comicWindow->getTransition()->getNextWindow(), victorySpy);
  // The victory window becomes active at the click; its own transition is checked after the wait,
  // once the comic's has run out.
  EXPECT_EQ(victorySpy->madeAlwaysActive, 1);
  EXPECT_FALSE(comicWindow->isAlwaysActive());
  waitSeconds(0.6);
  EXPECT_EQ(victorySpy->transitionKinds, std::vector<int>({6}));
  EXPECT_EQ(victorySpy->secondKinds, std::vector<int>({8}));
  EXPECT_FALSE(play->getComic()->isSet());
}

TEST_F(ComicWindowTest, BeforeTheCreditsNextLeadsToThem) {
  runScript("createComic('co_goo1_end', 4)");
  // Set to false first, so that the true found below comes from the press on next.
  credits->setAfterGameEnd(false);
  show(ComicWindow::MODE_CREDITS);
  click(comicWindow->getNextButton());
  ASSERT_NE(comicWindow->getTransition(), nullptr);
  EXPECT_EQ(comicWindow->getTransition()->getType(), 5);
  EXPECT_EQ(comicWindow->getTransition()->getNextWindow(), credits);
  // The credits' own transition hangs on the comic's as its successor, so it follows when that one
  // ends.
  PGUI::Transition *next = comicWindow->getTransition()->getNext();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getType(), 6);
  EXPECT_DOUBLE_EQ(next->getDuration(), 1.0);
  EXPECT_TRUE(credits->isAfterGameEnd());
  EXPECT_TRUE(credits->isAlwaysActive());
  EXPECT_TRUE(victorySpy->transitionKinds.empty());
}

} // namespace
