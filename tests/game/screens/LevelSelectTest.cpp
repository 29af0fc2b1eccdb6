/*
 * Builds the level select among spy screens and checks its button layout, its star and lock marks,
 * and where each way out of it leads. Most tests choose a world, call refresh() to turn the
 * catalogue and the recorded progress into buttons, then look the buttons up by level name. Those
 * that click, type or run a script show the screen first and let frames pass, because input
 * changes hands at once while the next screen fades in only after this one has faded out. Buttons
 * travel between the frame and a pool, so a pointer to one should not be kept across a refresh.
 */
#include "game/screens/WorldScreensSupport.h"

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/Difficulty.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"

using namespace worldtest;

namespace {

class LevelSelectTest : public WorldFixture {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // A fatal assertion in the base SetUp() only returns from that function, so control comes back
    // here; building the screens on a half-made fixture would hide the first error behind later
    // ones.
    if (HasFatalFailure())
      return;
    buildWorldScreens();
  }

  // Made-up level names, level0 onwards, which let the layout be tried with any list length,
  // whatever the catalogue holds.
  std::vector<std::string> names(int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i)
      list.push_back("level" + std::to_string(i));
    return list;
  }
};

TEST_F(LevelSelectTest, BuiltOnTheFittedCanvasWithItsTwoBoxes) {
  int width = 0, height = 0;
  // The expected size comes from the same fitting function and the options in force, so the test
  // holds at any configured resolution.
  MainMenu::fitCanvas(1920, 1080, g_options->getWidth(), g_options->getHeight(), width, height);
  EXPECT_EQ(select->getName(), "levelselect");
  EXPECT_EQ(select->getPixelWidth(), width);
  EXPECT_EQ(select->getPixelHeight(), height);
  EXPECT_FALSE(select->isAlwaysActive());
  EXPECT_EQ(select->getFrame()->getPixelWidth(), 1770);
  EXPECT_EQ(select->getFrame()->getPixelHeight(), 930);
  EXPECT_EQ(select->getMainBox()->getPixelOffsetX(), 440);
  EXPECT_EQ(select->getMainBox()->getPixelOffsetY(), 50);
  EXPECT_EQ(select->getBonusBox()->getPixelOffsetY(), 480);
  EXPECT_EQ(select->getMainLabel()->getText(), "Main Levels");
  EXPECT_EQ(select->getBonusLabel()->getText(), "Bonus Levels");
  EXPECT_FALSE(select->getNotifyDialog()->isVisible());
  EXPECT_FALSE(select->hasBeenShown());
}

// Positions in the frame for lists of 5, 7, 10 and 13 buttons between the
// main box's ends: a short first row keeps the places of a full one; the
// second row is centred on its own length.
TEST_F(LevelSelectTest, LayoutTable) {
  struct Case {
    int count;
    std::vector<std::pair<int, int>> expected; // index: (x, y)
  };
  // Columns are 176 apart, a 140 wide button and a gap of 36. Seven take 7 * 140 + 6 * 36 = 1196
  // pixels, and centred between 440 and 1740, whose middle is 1090, they start at 1090 - 598 =
  // 492.
  const int firstRow[7] = {492, 668, 844, 1020, 1196, 1372, 1548};
  const Case cases[] = {
      {5, {{0, 0}, {4, 0}}},
      {7, {{0, 0}, {6, 0}}},
      {10, {{0, 0}, {6, 0}, {7, 1}, {9, 1}}},
      {13, {{0, 0}, {6, 0}, {7, 1}, {12, 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    // The buttons of the case before go back first, so that the count below is this list's alone.
    select->releaseButtons();
    select->layoutButtons(names(c.count), 1, false, 440, 50, 1740);
    ASSERT_EQ((int)select->getButtons().size(), c.count);
    for (int i = 0; i < c.count; ++i) {
      LevelButton *button = select->getButtons()[i];
      // Numbering starts from the 1 passed to layoutButtons(), not from the index.
      EXPECT_EQ(button->getNumber(), i + 1);
      EXPECT_EQ(button->getPixelWidth(), 140);
      EXPECT_EQ(button->getParent(), select->getFrame());
      if (i < 7) {
        EXPECT_EQ(button->getPixelOffsetX(), firstRow[i]) << i;
        EXPECT_EQ(button->getPixelOffsetY(), 100) << i;
      } else {
        // Buttons left for the second row. With ten there are m = 3, a row of 2 * 36 + 3 * 140 =
        // 492 pixels, so it starts at 1090 - 246 = 844. The row lies one step of 176 below the
        // first: 100 + 176 = 276.
        const int m = c.count - 7;
        EXPECT_EQ(button->getPixelOffsetX(), 1090 + 176 * (i - 7) - ((m - 1) * 36 + m * 140) / 2) << i;
        EXPECT_EQ(button->getPixelOffsetY(), 276) << i;
      }
    }
  }
  // Spot values: ten buttons leave three in a centred second row.
  select->releaseButtons();
  select->layoutButtons(names(10), 1, false, 440, 50, 1740);
  // Written out as plain numbers, these hold the layout to fixed places apart from the formula
  // above.
  EXPECT_EQ(select->getButtons()[7]->getPixelOffsetX(), 844);
  EXPECT_EQ(select->getButtons()[9]->getPixelOffsetX(), 1196);
  // An empty list adds nothing.
  select->releaseButtons();
  select->layoutButtons({}, 1, false, 440, 50, 1740);
  EXPECT_TRUE(select->getButtons().empty());
}

TEST_F(LevelSelectTest, RefreshNumbersBonusLevelsOnFromTheMainLevels) {
  select->setWorld(0);
  select->refresh();
  HubLevels *world = hubLevels(0);
  // The counts are read from the catalogue, so adding a level to the world does not break the
  // test; it does need at least one side level for the bonus checks below.
  const int mains = world->getMainLevelCount(), sides = world->getSideLevelCount();
  ASSERT_EQ((int)select->getButtons().size(), mains + sides);
  for (int i = 0; i < mains + sides; ++i) {
    LevelButton *button = select->getButtons()[i];
    EXPECT_EQ(button->getNumber(), i + 1);
    // Main levels come first in the list and bonus levels follow without a gap: with 10 main
    // levels, index 10 would be side level 0 and carry the number 11.
    EXPECT_EQ(button->isBonus(), i >= mains);
    EXPECT_EQ(button->getLevelName(),
              i < mains ? world->getMainLevel(i)->getName() : world->getSideLevel(i - mains)->getName());
    EXPECT_EQ(button->getWorld(), 0);
  }
  // The bonus row starts in the bonus box.
  EXPECT_EQ(select->getButtons()[mains]->getPixelOffsetY(), 530);
  // A row starts 50 below its box's top, so the main one is at 50 + 50 = 100 and the bonus one at
  // 480 + 50 = 530. The first column is the same 492 even when the bonus row is short.
  EXPECT_EQ(select->getButtons()[mains]->getPixelOffsetX(), 492);
  // A world outside the catalogue shows nothing.
  select->setWorld(-1);
  select->refresh();
  EXPECT_TRUE(select->getButtons().empty());
}

TEST_F(LevelSelectTest, StarsLocksAndMarksFromProgress) {
  HubLevels *world = hubLevels(0);
  LevelEntry *first = world->getMainLevel(0);
  LevelEntry *second = world->getMainLevel(1);
  // A later level finished out of order with two stars' worth.
  LevelEntry *twoStars = world->getMainLevel(5);
  for (LevelEntry *entry : {first, twoStars})
    entry->setStarScores(kNormal, 3000, 2000, 1000);
  // 3000 just reaches the three-star score, and 2999 misses it by one and earns two.
  complete(first->getName(), 3000);
  complete(twoStars->getName(), 2999);
  // Played but never finished: no stars.
  LevelProgress::getInstance()->recordLevelResult(kNormal, second->getName(), 1, false, 500);
  // Comes after the results are recorded and before the screen is refreshed, so that the lock
  // checks below see the new progress.
  LevelDefinitions::getInstance()->refreshLevelStates();
  select->setWorld(0);
  select->refresh();

  LevelButton *done = buttonFor(first->getName());
  // Fatal, because the lines after it use the pointer.
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getStars(), 3);
  EXPECT_FALSE(done->isLocked());
  EXPECT_FALSE(done->isNew());
  EXPECT_EQ(buttonFor(twoStars->getName())->getStars(), 2);
  LevelButton *next = buttonFor(second->getName());
  // -1 stands apart from 0: a level completed below its one-star score shows 0, one never
  // completed shows -1.
  EXPECT_EQ(next->getStars(), -1) << "played, never completed";
  EXPECT_FALSE(next->isLocked());
  EXPECT_TRUE(next->isNew());
  LevelButton *third = buttonFor(world->getMainLevel(2)->getName());
  // The second level was played but not won, so the third stays shut; the win on the sixth does
  // not open levels before it.
  EXPECT_TRUE(third->isLocked());
  EXPECT_EQ(third->getStarsNeeded(), -1) << "main levels need no stars";
  LevelButton *bonus = buttonFor(world->getSideLevel(0)->getName());
  EXPECT_TRUE(bonus->isLocked());
  // The button gives the level's whole requirement, not what is left of it after the 3 + 2 stars
  // earned above.
  EXPECT_EQ(bonus->getStarsNeeded(), world->getSideLevel(0)->getStarsRequired());
  EXPECT_GT(bonus->getStarsNeeded(), 0);
  // The gamepad starts on the newest open main level.
  EXPECT_EQ(next->getFocusPriority(), 10);
  EXPECT_EQ(done->getFocusPriority(), 0);

  // The other player count keeps its own path.
  select->setNumPlayers(2);
  select->refresh();
  // The results above were for one player. With two, the first level is unplayed again and the
  // second is locked behind it.
  EXPECT_EQ(buttonFor(first->getName())->getStars(), -1);
  EXPECT_TRUE(buttonFor(first->getName())->isNew());
  EXPECT_TRUE(buttonFor(second->getName())->isLocked());
}

// A completed level shows its stars by the thresholds of the difficulty;
// below the one-star score it still shows three unlit ones.
TEST_F(LevelSelectTest, StarsByTheThresholdsOfTheDifficulty) {
  LevelEntry *first = hubLevels(0)->getMainLevel(0);
  first->setStarScores(kNormal, 3000, 2000, 1000);
  // Thresholds of another difficulty, set low on purpose: judged by these, a score of 999 would
  // show three stars instead of none.
  first->setStarScores(0, 10, 10, 10);
  // Rising scores: the result keeps the best.
  const std::pair<int, int> cases[] = {{-50, 0}, {999, 0}, {1000, 1}, {2000, 2}, {2999, 2}, {3000, 3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    complete(first->getName(), c.first);
    select->setWorld(0);
    select->refresh();
    // Even -50 gives 0 here and not -1, since the level counts as completed.
    EXPECT_EQ(buttonFor(first->getName())->getStars(), c.second);
  }
}

TEST_F(LevelSelectTest, LockedLevelsExplainThemselvesAndStartNothing) {
  HubLevels *world = hubLevels(0);
  showLevelSelect(0);
  struct Case {
    std::string level;
    std::string text;
  };
  const Case cases[] = {
      {world->getMainLevel(3)->getName(), "Beat the previous levels to unlock this one."},
      {world->getSideLevel(0)->getName(),
       "Earn " + std::to_string(world->getSideLevel(0)->getStarsRequired()) + " stars to unlock this level."},
  };
  // Both cases run on the same shown screen, so the second also proves that closing the dialog
  // leaves the select able to take clicks.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    LevelButton *button = buttonFor(c.level);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isLocked());
    click(button);
    EXPECT_TRUE(select->getNotifyDialog()->isVisible());
    EXPECT_EQ(select->getNotifyDialog()->getTextBox()->getText(), c.text);
    // No fade has begun and the prompt was not given the input, so the click ended at the dialog.
    EXPECT_EQ(select->getTransition(), nullptr);
    EXPECT_TRUE(play->transitionKinds.empty());
    EXPECT_EQ(play->madeAlwaysActive, 0);
    // Its close button hides it at the next update.
    click(select->getNotifyDialog()->getBackButton());
    frames(1);
    EXPECT_FALSE(select->getNotifyDialog()->isVisible());
  }
}

TEST_F(LevelSelectTest, OpenLevelGoesToThePromptOrToTheContinuePrompt) {
  // A copy of the name, because the loop below tears the fixture down and builds it again between
  // its passes.
  const std::string level = hubLevels(0)->getMainLevel(0)->getName();
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    if (saved) {
      // A save of this level at the difficulty and player count shown.
      std::ofstream(Paths::getInstance()->getUserFolder() + "fixturemid.xml")
          << "<midlevelprogress><midlevel multilevelname=\"" << level << "\" difficulty=\""
          << difficultyToName(kNormal) << "\" numplayers=\"2\" levelname=\"" << level << "\"/></midlevelprogress>";
      // The file was written with the user folder in its path, but is read by its bare name.
      MidLevelProgress::getInstance()->readXML("fixturemid.xml");
      // The save must match the level, the difficulty and the two players asked for below; if it
      // did not, the second pass would go to the wrong prompt for a reason that has nothing to do
      // with the select.
      ASSERT_TRUE(MidLevelProgress::getInstance()->has(level, kNormal, 2));
    }
    showLevelSelect(0, 2);
    click(buttonFor(level));
    // The two spies are of different classes, so both branches are cast to the record they share
    // to give the expression one type.
    SpyRecord *target = saved ? (SpyRecord *)resume : (SpyRecord *)play;
    SpyRecord *other = saved ? (SpyRecord *)play : (SpyRecord *)resume;
    // The target takes the input in the click itself, while its fade in waits for the select's
    // fade out to end.
    EXPECT_EQ(target->madeAlwaysActive, 1);
    EXPECT_EQ(other->madeAlwaysActive, 0);
    ASSERT_NE(select->getTransition(), nullptr);
    EXPECT_EQ(select->getTransition()->getType(), 5);
    EXPECT_FALSE(select->isAlwaysActive());
    // Long enough for the select's fade to end, which is what hides it and starts the target's.
    waitSeconds(0.7);
    EXPECT_FALSE(select->isVisible());
    ASSERT_EQ(target->transitionKinds.size(), 1u);
    EXPECT_EQ(target->transitionKinds[0], 6);
    EXPECT_TRUE(other->transitionKinds.empty());
    if (saved) {
      EXPECT_EQ(resume->getLevelName(), level);
      EXPECT_EQ(resume->getNumPlayers(), 2);
      EXPECT_EQ(resume->getWorld(), 0);
    } else {
      EXPECT_EQ(play->getLevelName(), level);
      EXPECT_EQ(play->getNumPlayers(), 2);
    }
    // Leaving hands every button back to the pool.
    EXPECT_TRUE(select->getButtons().empty());
    // Every button ever made is in the pool, so none was lost on the way out.
    EXPECT_EQ((int)select->getButtonPool().size(), select->getButtonsMade());
    // The second pass needs spies with fresh counts. SetUp() comes last because the framework runs
    // TearDown() once more after the test.
    TearDown();
    SetUp();
  }
}

TEST_F(LevelSelectTest, BackButtonReturnsToTheHub) {
  // Stands in for the hub under the window name the back button leads to.
  SpyScreen *hubSpy = new SpyScreen("hubselect");
  spies.push_back(hubSpy);
  manager->addWindow(hubSpy);
  showLevelSelect(0);
  click(select->getFrame()->getBackButton());
  EXPECT_EQ(hubSpy->madeAlwaysActive, 1);
  EXPECT_FALSE(select->isAlwaysActive());
  waitSeconds(0.7);
  ASSERT_EQ(hubSpy->transitionKinds.size(), 1u);
  EXPECT_EQ(hubSpy->transitionKinds[0], 6);
  EXPECT_TRUE(hubSpy->isVisible());
}

TEST_F(LevelSelectTest, ReturnOnThePadFocusOpensTheNewestLevel) {
  // Winning the first level opens the second, which then is the newest open one and holds the
  // focus priority.
  complete(hubLevels(0)->getMainLevel(0)->getName(), 10);
  LevelDefinitions::getInstance()->refreshLevelStates();
  showLevelSelect(0);
  tapKey(SDL_SCANCODE_DOWN); // brings the focus up
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  EXPECT_EQ(nav->getFocused(), buttonFor(hubLevels(0)->getMainLevel(1)->getName()));
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_EQ(play->madeAlwaysActive, 1);
  EXPECT_EQ(play->getLevelName(), hubLevels(0)->getMainLevel(1)->getName());
}

TEST_F(LevelSelectTest, SecondRefreshAndAnotherWorldReuseTheButtons) {
  select->setWorld(0);
  select->refresh();
  const int made = select->getButtonsMade();
  // The pool starts empty, so the first refresh makes one button for each level.
  EXPECT_EQ(made, hubLevels(0)->getMainLevelCount() + hubLevels(0)->getSideLevelCount());
  select->refresh();
  EXPECT_EQ(select->getButtonsMade(), made);
  // The second refresh returned all the buttons and took the same number out again.
  EXPECT_TRUE(select->getButtonPool().empty());
  // World 1 has fewer levels: all come from the pool, some stay there.
  select->setWorld(1);
  select->refresh();
  EXPECT_EQ(select->getButtonsMade(), made);
  const int inUse = hubLevels(1)->getMainLevelCount() + hubLevels(1)->getSideLevelCount();
  EXPECT_EQ((int)select->getButtons().size(), inUse);
  // If world 0 had 15 levels and world 1 had 12, the pool would keep 3.
  EXPECT_EQ((int)select->getButtonPool().size(), made - inUse);
  // Pooled buttons are out of the frame and out of the pad's reach.
  for (LevelButton *pooled : select->getButtonPool()) {
    EXPECT_EQ(pooled->getParent(), nullptr);
    EXPECT_EQ(pooled->getFocusPriority(), 0);
  }
}

TEST_F(LevelSelectTest, ScriptLoadLevelStartsOnlyWhileShownAndOnlyText) {
  const std::string level = hubLevels(0)->getMainLevel(0)->getName();
  // The screen has its world and buttons but is not shown, so being hidden is the one thing that
  // stops the first call.
  select->setWorld(0);
  select->refresh();
  runLua("loadLevel('" + level + "')");
  frames(1);
  EXPECT_EQ(select->getTransition(), nullptr) << "hidden: nothing";
  EXPECT_EQ(game->madeAlwaysActive, 0);

  show(select);
  // Lua turns numbers into strings readily, so a number has to be refused by its type; the table
  // and the missing argument must start nothing either.
  for (const char *call : {"loadLevel(12)", "loadLevel({})", "loadLevel()"}) {
    SCOPED_TRACE(call);
    runLua(call);
    EXPECT_EQ(select->getTransition(), nullptr);
    EXPECT_EQ(game->madeAlwaysActive, 0);
  }
  EXPECT_NE(logText().find("loadLevel: the level name is a number value, not text"), std::string::npos);
  EXPECT_NE(logText().find("loadLevel: the level name is a table value, not text"), std::string::npos);

  runLua("loadLevel('" + level + "')");
  ASSERT_NE(select->getTransition(), nullptr);
  EXPECT_EQ(select->getTransition()->getType(), 5);
  EXPECT_FALSE(select->isAlwaysActive());
  // The game has the input before its fade in begins.
  EXPECT_TRUE(game->isAlwaysActive());
  waitSeconds(0.7);
  ASSERT_EQ(game->transitionKinds.size(), 1u);
  EXPECT_EQ(game->transitionKinds[0], 6);
  EXPECT_TRUE(play->transitionKinds.empty()) << "straight into the game";
}

TEST_F(LevelSelectTest, UnlockCheatRebuildsAShownLevelSelectOnly) {
  select->setWorld(0);
  select->refresh();
  const std::string locked = hubLevels(0)->getMainLevel(4)->getName();
  ASSERT_TRUE(buttonFor(locked)->isLocked());
  // Never shown: only the catalogue changes.
  Cheats::getInstance()->unlockAllLevels();
  EXPECT_FALSE(hubLevels(0)->getMainLevel(4)->getStateFlag(1));
  // The button was built before the cheat and the hidden screen is not rebuilt, so it still shows
  // the old state.
  EXPECT_TRUE(buttonFor(locked)->isLocked());

  show(select);
  Cheats::getInstance()->unlockAllLevels();
  // Looked up afresh: the rebuild passes buttons through the pool, and an old pointer could now
  // belong to another level.
  ASSERT_NE(buttonFor(locked), nullptr);
  EXPECT_FALSE(buttonFor(locked)->isLocked());
  for (LevelButton *button : select->getButtons())
    EXPECT_FALSE(button->isLocked()) << button->getLevelName();
}

// The level word typed on the shown screen, key by key.
TEST_F(LevelSelectTest, TypedLevelWordOpensTheButtonsAtOnce) {
  showLevelSelect(0);
  // Makes sure the level starts out locked, or the check at the end would pass without the word
  // doing anything.
  ASSERT_TRUE(buttonFor(hubLevels(0)->getMainLevel(4)->getName())->isLocked());
  // The word is taken from the cheats themselves, so changing it there needs no change here.
  typeText(Cheats::levelWord());
  frames(1);
  EXPECT_FALSE(buttonFor(hubLevels(0)->getMainLevel(4)->getName())->isLocked());
}

} // namespace
