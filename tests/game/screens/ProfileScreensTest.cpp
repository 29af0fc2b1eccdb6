/*
 * Drives the profile list, the name dialog and the delete dialog through mouse, keyboard and
 * virtual gamepad input, and checks the rows, the focus, the singletons and the files that result.
 * A test usually makes profiles, opens the list, opens a dialog from one of its buttons, and lets
 * the slide run out before it looks. The dialogs put some work off to a later frame, so frames
 * must run between an action and the check on its outcome. Selected row and active profile are
 * separate states, and several tests pin down that one can change without the other. What reached
 * the disk is checked by dropping a singleton and reading its file anew, which also throws away
 * the state in memory, so such checks come after those on the live object.
 */
#include "game/screens/ProfileScreensSupport.h"

#include "input/InputEvent.h"
#include "containers/FancyWindow.h"
#include "widgets/Label.h"
#include "widgets/TextBox.h"

using namespace profiletest;

namespace {

// The helpers return void because the fatal ASSERT macros need it. A failed ASSERT leaves the
// helper alone, and the calling test carries on with its next line.
class ProfileScreensTest : public ProfileFixture {
protected:
  void clickRow(int index) {
    PGUI::Window *row = list->getRow(index);
    ASSERT_NE(row, nullptr) << index;
    click(row);
  }
  // The dialog over the list, opened by a click and slid in.
  void openNameDialog(PGUI::Window *button) {
    click(button);
    // The click only starts the slide. Once it has run out the dialog must be the active window
    // and the list must not be, or both would answer the same key.
    settle();
    ASSERT_TRUE(enterName->isVisible());
    ASSERT_TRUE(enterName->isAlwaysActive());
    ASSERT_FALSE(list->isAlwaysActive());
  }
  // The question is about the selected row, so a row must be selected first. On an empty list the
  // delete button is hidden.
  void openDeleteDialog() {
    click(list->getDeletePlayerButton());
    settle();
    ASSERT_TRUE(deletePlayer->isVisible());
    ASSERT_FALSE(list->isAlwaysActive());
  }
  // Names come in row order, so a comparison with a vector checks the order as well as the
  // content.
  std::vector<std::string> rowNames() {
    std::vector<std::string> names;
    for (int i = 0; i < list->getRowCount(); i++)
      names.push_back(list->getRowName(i));
    return names;
  }
};

TEST_F(ProfileScreensTest, ButtonsFollowTheNumberOfProfiles) {
  struct Case {
    int count;
    bool editDeleteDone;
    bool newPlayer;
  };
  // The counts sit on both sides of the two limits: with 0 profiles there is nothing to edit,
  // delete or confirm, and with 7 the list is full and offers no new player, while 1 and 6 show
  // all four buttons.
  for (Case c : {Case{0, false, true}, Case{1, true, true}, Case{6, true, true}, Case{7, true, false}}) {
    SCOPED_TRACE(c.count);
    std::vector<std::string> names;
    for (int i = 0; i < c.count; i++)
      names.push_back("Player" + std::to_string(i));
    makeProfiles(names);
    openList();
    ASSERT_EQ(list->getRowCount(), c.count);
    EXPECT_EQ(rowNames(), names);
    EXPECT_EQ(list->getEditNameButton()->isVisible(), c.editDeleteDone);
    EXPECT_EQ(list->getDeletePlayerButton()->isVisible(), c.editDeleteDone);
    EXPECT_EQ(list->getDoneButton()->isVisible(), c.editDeleteDone);
    EXPECT_EQ(list->getNewPlayerButton()->isVisible(), c.newPlayer);
    // Rows start at 90 and lie 50 apart, so the seventh row, index 6, is expected at 90 + 50 * 6 =
    // 390.
    for (int i = 0; i < c.count; i++)
      EXPECT_EQ(list->getRow(i)->getPixelOffsetY(), 90 + 50 * i);
    // makeProfiles makes the first name active and openList selects the active one, hence row 0.
    // Without profiles the index is -1.
    EXPECT_EQ(list->getSelectedIndex(), c.count ? 0 : -1);
    // Rebuilds the fixture by hand so that the next case starts with new windows and new
    // singletons. The loop has to end on SetUp, because the framework calls TearDown once more
    // after the test, and that call would otherwise delete the same windows twice.
    TearDown();
    SetUp();
  }
}

TEST_F(ProfileScreensTest, DoneShowsTheLoadingNoticeForOneFrameThenSwitches) {
  makeProfiles({"Anna", "Bert"});
  openList();
  EXPECT_EQ(list->getSelectedName(), "Anna") << "the active profile's row";
  clickRow(1);
  ASSERT_EQ(list->getSelectedName(), "Bert");

  // The handler is called directly and update and draw are stepped one by one, so that the test
  // decides what happens between the press and the switch. The first update must leave the switch
  // pending, because nothing has been drawn yet; the update after the draw carries it out.
  list->onButtonClicked(list->getDoneButton());
  ASSERT_TRUE(list->isSwitchPending());
  manager->update();
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna") << "not before the notice was drawn";
  manager->draw();
  // Clicks in the frame with the notice do nothing.
  list->onButtonClicked(list->getNewPlayerButton());
  list->onButtonClicked(list->getDeletePlayerButton());
  EXPECT_FALSE(enterName->isAlwaysActive());
  EXPECT_FALSE(deletePlayer->isAlwaysActive());
  manager->update();
  EXPECT_FALSE(list->isSwitchPending());
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Bert");
  // The switch includes loading the new profile's saves, so all three save singletons must report
  // themselves loaded in that same update.
  EXPECT_TRUE(TotalEntitiesEaten::getInstance()->isLoaded());
  EXPECT_TRUE(LevelProgress::getInstance()->isLoaded());
  EXPECT_TRUE(MidLevelProgress::getInstance()->isLoaded());
  ASSERT_NE(list->getTransition(), nullptr);
  EXPECT_EQ(list->getTransition()->getType(), 7);
  EXPECT_EQ(list->getTransition()->getSecondType(), 5);
  // Checked before settle, so the main menu has to become active without waiting for the list to
  // finish sliding out.
  EXPECT_EQ(mainMenu->madeAlwaysActive, 1);
  settle();
  EXPECT_FALSE(list->isVisible());
  ASSERT_EQ(mainMenu->transitionKinds.size(), 1u);
  EXPECT_EQ(mainMenu->transitionKinds[0], 6);
  // storedNames replaces the Profiles singleton with one read from the file, so a switch that
  // happened only in memory would show up here as Anna.
  std::string active;
  EXPECT_EQ(storedNames(&active), (std::vector<std::string>{"Anna", "Bert"}));
  EXPECT_EQ(active, "Bert") << "the list was written";
}

TEST_F(ProfileScreensTest, EscapeAndThePadsBackConfirmTheSelection) {
  // Round 0 confirms with the keyboard and round 1 with the gamepad; both must end in the same
  // state.
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round);
    makeProfiles({"Anna", "Bert"});
    openList();
    if (round == 0) {
      // The first arrow shows the focus, Tab steps to the next widget.
      tapKey(SDL_SCANCODE_DOWN);
      PGUI::Window *first = PGUI::ControllerOnMenus::getInstance()->getFocused();
      ASSERT_NE(first, nullptr);
      tapKey(SDL_SCANCODE_TAB);
      EXPECT_NE(PGUI::ControllerOnMenus::getInstance()->getFocused(), first);
      tapKey(SDL_SCANCODE_ESCAPE);
    } else {
      padButton(SDL_CONTROLLER_BUTTON_B);
    }
    frames(2);
    EXPECT_EQ(mainMenu->madeAlwaysActive, 1) << "done has the back priority";
    // Anna's row was selected when the list opened and nothing moved the selection, so confirming
    // keeps her active.
    EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna");
    TearDown();
    SetUp();
  }
}

TEST_F(ProfileScreensTest, DeletionsKeepARowSelected) {
  makeProfiles({"Anna", "Bert", "Cleo"});
  openList();
  // By mouse: the selected last row goes, the new last row is selected.
  clickRow(2);
  openDeleteDialog();
  EXPECT_EQ(deletePlayer->getPlayer(), "Cleo");
  EXPECT_NE(deletePlayer->getMessageBox()->getText().find("Cleo"), std::string::npos);
  EXPECT_LT(whiteShare(deletePlayer->getMessageBox()), 0.5) << "the question can be read";
  click(deletePlayer->getYesButton());
  settle();
  EXPECT_FALSE(deletePlayer->isVisible());
  EXPECT_TRUE(list->isAlwaysActive());
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Bert"}));
  // Cleo was row 2. Two rows remain, with indices 0 and 1, so the selection has to drop to 1 to
  // stay on a row.
  EXPECT_EQ(list->getSelectedIndex(), 1);

  // By keys: the focus starts on no; the arrow moves it to yes, Return presses.
  clickRow(0);
  openDeleteDialog();
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), deletePlayer->getNoButton());
  tapKey(SDL_SCANCODE_LEFT);
  ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), deletePlayer->getYesButton());
  tapKey(SDL_SCANCODE_RETURN);
  settle();
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bert"}));
  // Row 0 went and Bert moved up into it, so the index stays 0 although the name under it changed.
  // Bert is selected by this but not made active.
  EXPECT_EQ(list->getSelectedIndex(), 0) << "the deleted row's place";
  EXPECT_FALSE(Profiles::getInstance()->hasActiveProfile()) << "the active one was deleted";
  std::string active;
  EXPECT_EQ(storedNames(&active), (std::vector<std::string>{"Bert"}));
}

TEST_F(ProfileScreensTest, NoDeletesAndWritesNothing) {
  makeProfiles({"Anna", "Bert"});
  // Taken after makeProfiles has written the list. The comparison at the end is by bytes, so a
  // rewrite with different content would be noticed even if the names were the same.
  const std::string before = readFile(Profiles::profileListFileName());
  openList();
  // Three ways to decline: the no button, Escape and the pad's B. The rounds share one set of
  // windows, so the dialog must also open again properly after each refusal.
  for (int round = 0; round < 3; round++) {
    SCOPED_TRACE(round);
    openDeleteDialog();
    if (round == 0)
      click(deletePlayer->getNoButton());
    else if (round == 1)
      tapKey(SDL_SCANCODE_ESCAPE);
    else
      padButton(SDL_CONTROLLER_BUTTON_B);
    settle();
    EXPECT_FALSE(deletePlayer->isVisible());
    EXPECT_TRUE(list->isAlwaysActive());
    EXPECT_EQ(list->getRowCount(), 2);
  }
  EXPECT_EQ(readFile(Profiles::profileListFileName()), before);
}

TEST_F(ProfileScreensTest, DeletingTheOnlyProfileLeavesOnlyNewPlayer) {
  makeProfiles({"Anna"});
  openList();
  openDeleteDialog();
  padButton(SDL_CONTROLLER_BUTTON_A); // the focused no
  settle();
  // The pad's accept landed on no, so the profile is still there and the dialog can be opened a
  // second time for yes.
  EXPECT_EQ(list->getRowCount(), 1);
  openDeleteDialog();
  click(deletePlayer->getYesButton());
  settle();
  EXPECT_EQ(list->getRowCount(), 0);
  EXPECT_FALSE(list->getDoneButton()->isVisible());
  EXPECT_FALSE(list->getEditNameButton()->isVisible());
  EXPECT_TRUE(list->getNewPlayerButton()->isVisible());
  EXPECT_FALSE(exists(userPath(Profiles::eatenFileName("Anna"))));
}

// Which names the dialog takes: listed or save-file twins are refused, an
// unchanged rename passes.
TEST_F(ProfileScreensTest, NameRules) {
  // Two names whose save files coincide: 'B' * 33 + '0' == 'A' * 33 + 'Q'.
  ASSERT_EQ(Profiles::eatenFileName("PlayerB0"), Profiles::eatenFileName("PlayerAQ"));
  struct Case {
    const char *what;
    int mode;
    const char *typed;
    bool accepted;
    std::vector<std::string> namesAfter;
  };
  // The last case rests on the coinciding file names: 66 * 33 + 48 and 65 * 33 + 81 are both 2226.
  // PlayerAQ is not listed, yet taking it would make it share a save file with PlayerB0.
  const Case cases[] = {
      {"listed", EnterNameWindow::MODE_NEW, "Anna", false, {"Anna", "PlayerB0"}},
      {"both save files", EnterNameWindow::MODE_NEW, "Bert", false, {"Anna", "PlayerB0"}},
      {"one save file", EnterNameWindow::MODE_NEW, "Carl", true, {"Anna", "PlayerB0", "Carl"}},
      {"unchanged", EnterNameWindow::MODE_RENAME, "Anna", true, {"Anna", "PlayerB0"}},
      {"other case", EnterNameWindow::MODE_RENAME, "ANNA", true, {"ANNA", "PlayerB0"}},
      {"spaces", EnterNameWindow::MODE_NEW, "   ", true, {"Anna", "PlayerB0", "   "}},
      {"hash twin", EnterNameWindow::MODE_NEW, "PlayerAQ", false, {"Anna", "PlayerB0"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    makeProfiles({"Anna", "PlayerB0"});
    // Bert and Carl are not in the profile list; they have only files left in the folder. Bert has
    // both the eaten and the progress file and is refused, Carl has just one of them and is
    // accepted.
    writeFile(userPath(Profiles::eatenFileName("Bert")), "<eaten/>");
    writeFile(userPath(Profiles::progressFileName("Bert")), "<progress/>");
    writeFile(userPath(Profiles::eatenFileName("Carl")), "<eaten/>");
    // Gives Anna a real save before the dialog opens, so that the rename cases have content to
    // carry over to the new name.
    ASSERT_TRUE(TotalEntitiesEaten::getInstance()->saveAs(Profiles::eatenFileName("Anna")));
    const std::string annaFile = readFile(userPath(Profiles::eatenFileName("Anna")));
    openList();
    openNameDialog(c.mode == EnterNameWindow::MODE_NEW ? list->getNewPlayerButton() : list->getEditNameButton());
    EXPECT_EQ(enterName->getMode(), c.mode);
    EXPECT_EQ(enterName->getText(), c.mode == EnterNameWindow::MODE_NEW ? "" : "Anna");
    enterName->setText(c.typed);
    tapKey(SDL_SCANCODE_RETURN);
    frames(2);
    settle();
    // An accepted name closes the dialog and hands control back to the list. A refused one keeps
    // the dialog open with its notice and leaves the list inactive.
    EXPECT_EQ(enterName->isVisible(), !c.accepted);
    EXPECT_EQ(enterName->getExistsLabel()->isVisible(), !c.accepted);
    EXPECT_EQ(list->isAlwaysActive(), c.accepted);
    EXPECT_EQ(Profiles::getInstance()->getNames(), c.namesAfter);
    // A rename writes the list at once; a new name waits for done.
    if (c.accepted && c.mode == EnterNameWindow::MODE_RENAME) {
      // Reads the names back from the file, which shows that the rename was written without
      // pressing done.
      EXPECT_EQ(storedNames(), c.namesAfter);
      EXPECT_EQ(readFile(userPath(Profiles::eatenFileName(c.typed))), annaFile) << "the saves moved along";
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ProfileScreensTest, TypingTakesLettersDigitsAndSpacesAndEscapeCancels) {
  makeProfiles({"Anna"});
  openList();
  openNameDialog(list->getNewPlayerButton());
  EXPECT_FALSE(enterName->getOkButton()->isVisible()) << "nothing typed yet";
  tapKey(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(enterName->isCreatePending()) << "Return does nothing on an empty field";

  const SDL_Scancode keys[] = {SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_MINUS, SDL_SCANCODE_1,
                               SDL_SCANCODE_SPACE, SDL_SCANCODE_PERIOD, SDL_SCANCODE_C};
  // The loop itself runs no frames between the keys, so the field must take them in order from one
  // burst. Of the seven keys the minus and the period are dropped, which leaves "ab1 c".
  for (SDL_Scancode key : keys) {
    synthetic::key(key, true);
    synthetic::key(key, false);
  }
  frames(2);
  EXPECT_EQ(enterName->getText(), "ab1 c");
  EXPECT_TRUE(enterName->getOkButton()->isVisible());

  // A refused name shows the notice; the next key hides it.
  enterName->setText("Anna");
  // The ok button is hidden while the field is empty, so a frame runs after setText to let it
  // appear before the click.
  frames(1);
  click(enterName->getOkButton());
  EXPECT_TRUE(enterName->getExistsLabel()->isVisible());
  tapKey(SDL_SCANCODE_X);
  // The refused text stays in the field, so the next letter is added to its end.
  EXPECT_EQ(enterName->getText(), "Annax");
  EXPECT_FALSE(enterName->getExistsLabel()->isVisible());

  tapKey(SDL_SCANCODE_ESCAPE);
  settle();
  EXPECT_FALSE(enterName->isVisible());
  EXPECT_TRUE(list->isAlwaysActive());
  EXPECT_EQ(Profiles::getInstance()->getNames(), (std::vector<std::string>{"Anna"}));
}

TEST_F(ProfileScreensTest, ANewProfileIsSelectedButNotMadeActive) {
  makeProfiles({"Anna"});
  openList();
  openNameDialog(list->getNewPlayerButton());
  enterName->setText("Dora");
  frames(1);
  // The gamepad's accept presses the focused ok.
  padButton(SDL_CONTROLLER_BUTTON_A);
  frames(2);
  settle();
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Dora"}));
  EXPECT_EQ(list->getSelectedName(), "Dora");
  // Selecting the new row does not switch profiles; that is left to the done button.
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna");
}

TEST_F(ProfileScreensTest, ARenameKeepsTheActiveProfile) {
  makeProfiles({"Anna", "Bert"});
  openList();
  // Picks the row that is not active, so that the test can tell the renamed profile from the
  // active one.
  clickRow(1);
  openNameDialog(list->getEditNameButton());
  EXPECT_EQ(enterName->getOldName(), "Bert");
  enterName->setText("Cleo");
  frames(1);
  click(enterName->getOkButton());
  frames(2);
  settle();
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Cleo"}));
  EXPECT_EQ(list->getSelectedName(), "Cleo") << "the selection stays on the renamed row";
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna");
}

// The profiles refuse a creation the dialog had let pass (the list filled up
// in between): the dialog stays, ready for another name, and the log says why.
TEST_F(ProfileScreensTest, ARefusedCreationChangesNothing) {
  // Six profiles leave one free place. The click on ok only marks Zed's creation as pending, then
  // Yan takes the seventh place, and the frames that follow try to make Zed in a full list.
  makeProfiles({"P1", "P2", "P3", "P4", "P5", "P6"});
  openList();
  openNameDialog(list->getNewPlayerButton());
  enterName->setText("Zed");
  frames(1);
  click(enterName->getOkButton());
  ASSERT_TRUE(enterName->isCreatePending());
  ASSERT_TRUE(Profiles::getInstance()->addProfile("Yan"));
  frames(3);
  EXPECT_FALSE(enterName->isCreatePending());
  EXPECT_TRUE(enterName->isVisible());
  EXPECT_TRUE(enterName->isAlwaysActive());
  // Without a transition the dialog has not begun to slide out, so it stays usable where it is.
  EXPECT_EQ(enterName->getTransition(), nullptr);
  EXPECT_FALSE(list->isAlwaysActive());
  EXPECT_FALSE(Profiles::getInstance()->hasProfile("Zed"));
  EXPECT_NE(logText().find("no profile \"Zed\" was made: the list is full"), std::string::npos);
  // The dialog still answers.
  click(enterName->getCancelButton());
  settle();
  EXPECT_TRUE(list->isAlwaysActive());
}

// In a folder that takes no new file and lets none go, a rename and a
// deletion leave every file as it was.
TEST_F(ProfileScreensTest, AFolderThatRefusesWritesLosesNothing) {
  makeProfiles({"Anna", "Bert"});
  // Records a result and saves it, so that Anna's files hold something that could be lost. The
  // score of 777 is looked for again at the end.
  ASSERT_TRUE(LevelProgress::getInstance()->recordLevelResult(0, "pc_office1", 1, true, 777));
  ASSERT_TRUE(LevelProgress::getInstance()->save());
  ASSERT_TRUE(TotalEntitiesEaten::getInstance()->saveAs(Profiles::eatenFileName("Anna")));
  const std::string eaten = readFile(userPath(Profiles::eatenFileName("Anna")));
  const std::string progress = readFile(userPath(Profiles::progressFileName("Anna")));
  const std::string listFile = readFile(Profiles::profileListFileName());
  openList();

  // Frozen only after the saves are written and their bytes are read. The destructor thaws the
  // folder too, so a test that leaves early does not keep it locked.
  FrozenFolder frozen(userFolder);
  if (!frozen.isFrozen())
    GTEST_SKIP() << "the file system cannot freeze a folder";
  openNameDialog(list->getEditNameButton());
  enterName->setText("Zed");
  frames(1);
  click(enterName->getOkButton());
  frames(3);
  EXPECT_TRUE(enterName->isVisible()) << "the refused rename keeps the dialog";
  EXPECT_FALSE(enterName->isRenamePending());
  EXPECT_EQ(Profiles::getInstance()->getNames(), (std::vector<std::string>{"Anna", "Bert"}));
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna");
  EXPECT_NE(logText().find("the rename to \"Zed\" was refused"), std::string::npos);
  click(enterName->getCancelButton());
  settle();

  // Anna is still the selected row after the cancelled rename, so the deletion is tried on the
  // profile whose files were read above.
  openDeleteDialog();
  click(deletePlayer->getYesButton());
  settle();
  frozen.thaw();

  EXPECT_FALSE(exists(userPath(Profiles::eatenFileName("Zed"))));
  // An immutable folder blocks new, renamed and removed entries, but an existing file in it can
  // still be written in place. Comparing the bytes catches that, where a check for existence would
  // not.
  EXPECT_EQ(readFile(userPath(Profiles::eatenFileName("Anna"))), eaten);
  EXPECT_EQ(readFile(userPath(Profiles::progressFileName("Anna"))), progress);
  EXPECT_EQ(readFile(Profiles::profileListFileName()), listFile);
  // Read back as the next start reads them.
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Anna", "Bert"}));
  // The live object still holds the result in memory, so it is dropped to make the answer come
  // from the file.
  LevelProgress::deleteInstance();
  LevelProgress::getInstance()->load("Anna", "");
  // Both start with values other than the expected ones, so a lookup that fills in nothing cannot
  // pass.
  bool completed = false;
  int score = 0;
  EXPECT_TRUE(LevelProgress::getInstance()->getLevelResult(0, "pc_office1", 1, completed, score));
  EXPECT_TRUE(completed);
  EXPECT_EQ(score, 777);
}

} // namespace
