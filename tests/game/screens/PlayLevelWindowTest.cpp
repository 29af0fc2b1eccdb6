/*
 * Follows a level from its panel or the continue prompt to the loading screen, the start comic or
 * back to the level select. Which way a start goes depends on two things: a class-wide flag saying
 * that some level has already started in this run, and the number of rooms in the level. Tests set
 * or read that flag on purpose, then check the chained fade, the owner of the input and what the
 * game has loaded. Level progress and mid-level saves are shared through singletons, so tests that
 * depend on them prepare them first.
 */
#include "game/screens/PromptsSupport.h"
#include "game/screens/DrawnPixels.h"

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/HubLevels.h"
#include "core/LevelEntry.h"
#include "data/Utilities.h"
#include "screens/BigStarWindow.h"
#include "play/Comic.h"
#include "play/TipWindow.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "world/MultiLevel.h"

using namespace promptstest;

namespace {

class PlayLevelWindowTest : public PromptsFixture {
protected:
  // Puts a window up without any transition, so the transition a test finds afterwards was caused
  // by its own click or key.
  void show(PGUI::Window *w) {
    w->setVisible(true);
    w->setAlwaysActive(true);
    frames(2);
  }
  LevelEntry *entry(const char *name) { return LevelDefinitions::getInstance()->findLevel(name); }
  // The level the tests start: one sub-level, a start comic and a tip.
  const char *level() const { return Paperclip3Demo::kMultiLevelName; }
  // Press and release get two frames each, so the two states are seen one after the other and not
  // merged into one.
  void pressPadAccept(SDL_JoystickID pad) {
    synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, true);
    frames(2);
    synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, false);
    frames(2);
  }
  // The handover on a prompt: a fade-out chained to a fade-in on target.
  static void expectFadeTo(PGUI::Window *from, PGUI::Window *target) {
    // The ASSERT lines leave only this helper, not the calling test, which carries on after a
    // failure here.
    PGUI::Transition *t = from->getTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getType(), PGUI::Transition::OVERLAY_IN);
    EXPECT_DOUBLE_EQ(t->getDuration(), 0.25);
    ASSERT_NE(t->getNext(), nullptr);
    EXPECT_EQ(t->getNext()->getType(), PGUI::Transition::OVERLAY_OUT);
    // The chain spans two windows: the first half runs on the window being left, the second on its
    // target.
    EXPECT_EQ(t->getNextWindow(), target);
    EXPECT_FALSE(from->isAlwaysActive());
  }
};

TEST_F(PlayLevelWindowTest, ThePanelShowsTheThresholdsTheStarsEarnedAndTheBestScore) {
  LevelEntry *e = entry(level());
  ASSERT_NE(e, nullptr);
  const int d = difficulty();
  e->setStarScores(d, 30000, 20000, 10000);
  // The thresholds are read back from the entry, so the cases compare with what the panel itself
  // will read.
  const int one = e->getOneStarScore(d), two = e->getTwoStarScore(d), three = e->getThreeStarScore(d);
  struct Case {
    const char *what;
    bool record;
    bool completed;
    int score;
    // Stars light from the first upwards, so 2 lights one and two but not three. The uncompleted
    // case has a three-star score and still expects 0, which shows that completion counts and not
    // the score alone.
    int lit;
    std::string label;
  } cases[] = {
      {"never played", false, false, 0, 0, "Best Score: -"},
      {"started, not completed", true, false, three, 0, "Best Score: -"},
      {"two stars", true, true, two, 2, "Best Score: " + intToGroupedString(two)},
      {"three stars, grouped digits", true, true, 1234567, 3, "Best Score: 1,234,567"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Progress is loaded anew for each case, so a result recorded by the case before doesn't light
    // stars in this one.
    LevelProgress::getInstance()->load(kProfile, "");
    if (c.record) {
      ASSERT_TRUE(LevelProgress::getInstance()->recordLevelResult(d, level(), 1, c.completed, c.score));
    }
    play->setLevel(level(), 1, 0);
    EXPECT_EQ(play->getFrame()->getTitle(), "PAPERCLIP PILE") << "the display name, not the level's own";
    EXPECT_EQ(play->getOneStar()->getNumber(), one);
    EXPECT_EQ(play->getTwoStars()->getNumber(), two);
    EXPECT_EQ(play->getThreeStars()->getNumber(), three);
    EXPECT_EQ(play->getOneStar()->isLit(), c.lit >= 1);
    EXPECT_EQ(play->getTwoStars()->isLit(), c.lit >= 2);
    EXPECT_EQ(play->getThreeStars()->isLit(), c.lit >= 3);
    EXPECT_EQ(play->getBestScoreLabel()->getText(), c.label);
    // The box below the title, the frame around box and button.
    const int header = play->getFrame()->getHeaderHeight();
    EXPECT_EQ(play->getBox()->getPixelOffsetY(), header + 20);
    // From the top: header, a gap of 20, the box, another 20, the button and 25 below it. A change
    // to one of these spacings has to be made here as well.
    EXPECT_EQ(play->getFrame()->getPixelHeight(),
              header + 20 + PlayLevelWindow::BOX_HEIGHT + 20 + play->getPlayButton()->getPixelHeight() + 25);
    // Removes the profile's progress file, which the load at the start of the next case would
    // otherwise pick up.
    std::remove((Paths::getInstance()->getUserFolder() + Profiles::progressFileName(kProfile) + ".xml").c_str());
  }
}

TEST_F(PlayLevelWindowTest, TheFirstStartLoadsThenASingleLevelStartsAtOnceByMouse) {
  play->setLevel(level(), 1, 0);
  show(play);
  click(play->getPlayButton());
  // The flag belongs to the class, not to this window, so it also changes how a start from the
  // continue prompt behaves.
  EXPECT_TRUE(PlayLevelWindow::hasLevelStartedOnce());
  EXPECT_FALSE(game->hasMultiLevel()) << "the loading screen starts the level";
  EXPECT_EQ(loading->getMode(), 0);
  EXPECT_EQ(loading->getLevelName(), level());
  EXPECT_EQ(loading->getNumPlayers(), 1);
  EXPECT_EQ(loading->getWorld(), 0);
  EXPECT_EQ(lastKind(loading), PGUI::Transition::FADE_IN);
  EXPECT_TRUE(loading->isAlwaysActive());
  ASSERT_NE(play->getTransition(), nullptr);
  EXPECT_EQ(play->getTransition()->getType(), PGUI::Transition::HIDE);
  EXPECT_FALSE(play->isAlwaysActive());
  EXPECT_NE(logText().find("\n\nSetTransitionToLevel: pc_paperclip3part1"), std::string::npos);
  // The loading screen's own start is not waited for here.
  loading->setMode(-1);
  waitSeconds(0.3);
  EXPECT_FALSE(play->isVisible());

  // Back from a level: the second start of a one-room level skips the loading screen.
  loading->setAlwaysActive(false);
  loading->setVisible(false);
  // The list still holds the first start's fade-in; it is cleared so that an empty list after the
  // second click means the loading screen was skipped.
  loading->transitionKinds.clear();
  game->setPaused(true);
  show(play);
  click(play->getPlayButton());
  EXPECT_TRUE(loading->transitionKinds.empty());
  ASSERT_TRUE(game->hasMultiLevel());
  EXPECT_EQ(game->getMultiLevelName(), level());
  // The level's start comic comes first; its end starts play.
  EXPECT_TRUE(game->isPaused());
  EXPECT_TRUE(comic->isAlwaysActive());
  expectFadeTo(play, comic);
  // The level's songs and nothing else.
  const std::vector<int> songs = MusicSystem::getInstance()->getAllowedSongs();
  // The allowed songs must equal the level's list exactly, so songs permitted before the start may
  // not remain.
  EXPECT_EQ(songs, game->getMultiLevel()->getAllowedSongs());
  ASSERT_EQ(songs.size(), 2u);
  EXPECT_EQ(songs[0], songIdFromName(Paperclip3Demo::kSongs[0]));
  EXPECT_EQ(songs[1], songIdFromName(Paperclip3Demo::kSongs[1]));
  EXPECT_TRUE(MusicSystem::getInstance()->isAutoPlay());
  // Outlasts the 0.25 s fade-out, after which the comic has taken the panel's place.
  waitSeconds(0.6);
  EXPECT_TRUE(comic->isVisible());
  EXPECT_FALSE(play->isVisible());
}

TEST_F(PlayLevelWindowTest, ALevelOfSeveralRoomsAlwaysLoadsStartedByKeys) {
  // With the flag already set, a first start is ruled out as the reason for loading; the number of
  // rooms is the only one left.
  PlayLevelWindow::setLevelStartedOnce(true);
  play->setLevel(OfficeDemo::kMultiLevelName, 1, 0);
  show(play);
  tapKey(SDL_SCANCODE_DOWN);
  EXPECT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), play->getPlayButton()) << "Play has the focus";
  tapKey(SDL_SCANCODE_RETURN);
  EXPECT_EQ(loading->getLevelName(), OfficeDemo::kMultiLevelName);
  EXPECT_EQ(lastKind(loading), PGUI::Transition::FADE_IN);
  EXPECT_FALSE(game->hasMultiLevel());
}

TEST_F(PlayLevelWindowTest, AStartComicComesFirstAndKeepsTheGamePausedStartedByPad) {
  const SDL_JoystickID pad = synthetic::attachPad(window, pads);
  // A missing pad fails this test, unlike the options screen's pad test, which skips.
  ASSERT_GE(pad, 0) << SDL_GetError();
  PlayLevelWindow::setLevelStartedOnce(true);
  // The comic the level's script asks for.
  game->getComic()->set(Paperclip3Demo::kComicBaseName, Paperclip3Demo::kComicPanels);
  game->setPaused(true);
  play->setLevel(level(), 1, 0);
  show(play);
  // Accept is tried up to three times, as an early press may go to handing control to the pad. The
  // loop stops once the level is loaded, so no further press reaches the comic.
  for (int i = 0; i < 3 && !game->hasMultiLevel(); ++i)
    pressPadAccept(pad);
  ASSERT_TRUE(game->hasMultiLevel());
  EXPECT_TRUE(game->isPaused()) << "the comic's end starts play";
  EXPECT_FALSE(game->isAlwaysActive());
  EXPECT_EQ(comic->getMode(), ComicWindow::MODE_NONE);
  // The comic window shows the game's own comic object, the one prepared above.
  EXPECT_EQ(comic->getComic(), game->getComic());
  EXPECT_TRUE(comic->isVisible());
  EXPECT_TRUE(comic->isAlwaysActive());
  expectFadeTo(play, comic);
}

TEST_F(PlayLevelWindowTest, TheFirstStartOfALevelClearsItsNewMark) {
  // The large star total opens the side levels, but the entries' flags follow only after
  // refreshLevelStates, so the order matters.
  LevelProgress::getInstance()->setStarTotal(difficulty(), 1, 100000);
  LevelDefinitions::getInstance()->refreshLevelStates();
  HubLevels *hub = LevelDefinitions::getInstance()->getHub(0);
  ASSERT_NE(hub, nullptr);
  ASSERT_GT(hub->getSideLevelCount(), 0);
  LevelEntry *side = hub->getSideLevel(0);
  ASSERT_TRUE(side->getSecondStateFlag(1)) << "an open side level never played is new";
  ASSERT_FALSE(side->getStateFlag(1));
  play->setLevel(side->getName(), 1, 0);
  show(play);
  click(play->getPlayButton());
  EXPECT_FALSE(side->getSecondStateFlag(1));
  // Starting is enough to leave a result in the profile; the level has not been played to an end
  // here.
  EXPECT_TRUE(LevelProgress::getInstance()->hasLevelResult(difficulty(), side->getName(), 1));

  // No level set: nothing starts, and the profile gets no nameless result.
  PlayLevelWindow fresh;
  // The click above set the flag and filled the loading screen's list. Both are reset so that the
  // checks below speak only for the window without a level.
  PlayLevelWindow::setLevelStartedOnce(false);
  loading->transitionKinds.clear();
  fresh.SetTransitionToLevel();
  EXPECT_FALSE(LevelProgress::getInstance()->hasLevelResult(difficulty(), "", 1));
  EXPECT_TRUE(loading->transitionKinds.empty());
  EXPECT_FALSE(PlayLevelWindow::hasLevelStartedOnce());
}

TEST_F(PlayLevelWindowTest, BackFadesOverToTheLevelSelect) {
  play->setLevel(level(), 1, 0);
  show(play);
  click(play->getFrame()->getBackButton());
  expectFadeTo(play, select);
  EXPECT_TRUE(select->isAlwaysActive());
  waitSeconds(0.6);
  EXPECT_TRUE(select->isVisible());
  EXPECT_FALSE(play->isVisible());
  EXPECT_FALSE(game->hasMultiLevel());
}

TEST_F(PlayLevelWindowTest, ContinueNamesTheLevelRestartDropsTheSaveAndBackLeaves) {
  cont->setLevel(level(), 1, 0);
  const std::string message = cont->getTextBox()->getText();
  EXPECT_NE(message.find("Paperclip Pile"), std::string::npos) << message;
  // The message must show the display name; the level's internal name may not appear anywhere in
  // it.
  EXPECT_EQ(message.find(level()), std::string::npos) << message;

  writeMidLevelSave(level(), 1);
  // Confirms that the save exists, so its absence after the click is the restart button's doing.
  ASSERT_TRUE(MidLevelProgress::getInstance()->has(level(), difficulty(), 1));
  show(cont);
  click(cont->getRestartButton());
  EXPECT_FALSE(MidLevelProgress::getInstance()->has(level(), difficulty(), 1));
  EXPECT_EQ(play->getLevelName(), level());
  EXPECT_TRUE(play->isAlwaysActive());
  expectFadeTo(cont, play);
  waitSeconds(0.6);
  EXPECT_TRUE(play->isVisible());

  // Continue on the first start of the run loads, even for one room.
  ASSERT_FALSE(PlayLevelWindow::hasLevelStartedOnce());
  // The panel is put away by hand, so that the click goes to the prompt and not to the window that
  // replaced it.
  play->setAlwaysActive(false);
  play->setVisible(false);
  show(cont);
  click(cont->getContinueButton());
  EXPECT_EQ(loading->getMode(), 0);
  EXPECT_EQ(loading->getLevelName(), level());
  ASSERT_NE(cont->getTransition(), nullptr);
  EXPECT_EQ(cont->getTransition()->getType(), PGUI::Transition::HIDE);
  EXPECT_TRUE(PlayLevelWindow::hasLevelStartedOnce());
  EXPECT_FALSE(game->hasMultiLevel());
  waitSeconds(0.3);
}

// Back from the continue prompt, before anything started.
TEST_F(PlayLevelWindowTest, ContinueBackLeavesForTheLevelSelect) {
  cont->setLevel(level(), 1, 0);
  show(cont);
  click(cont->getFrame()->getBackButton());
  expectFadeTo(cont, select);
}

TEST_F(PlayLevelWindowTest, TheDemoLevelBringsItsTipSongsAndPictures) {
  for (const char *cell : {"gui_pause", "eatslice", "donteatslice", "eatcircle", "donteatcircle"})
    EXPECT_TRUE(ImageMaps::getInstance()->namedCellExists(cell)) << cell;
  const LevelEntry *e = entry(level());
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->getStateFlag(1)) << "open to a new profile";
  EXPECT_EQ(countMultiLevelSubLevels(level()), 1);

  // Loads the level directly, without panel or loading screen, to look at what its script sets up.
  game->loadLevel(level(), 1, 0);
  ASSERT_TRUE(game->hasMultiLevel());
  TipWindow *tip = game->getTipWindow();
  EXPECT_EQ(tip->getEatEntityCount(), 2);
  EXPECT_EQ(tip->getDontEatEntityCount(), 1);
  // A tip window with creature rows draws its picture under the rows'
  // panels, where only its edges would show.
  EXPECT_EQ(tip->getImageName(), "") << "a picture beside the rows";
  EXPECT_EQ(tip->getText(), StringTable::getInstance()->getString("tip_pc_paperclip3part1_text"))
      << "the script's key, looked up";
  EXPECT_EQ(tip->getTitleText(), "Grow!");
  EXPECT_EQ(game->getMultiLevel()->getComicStartFunction(), "comicstart_pc_paperclip3part1");
  EXPECT_EQ(game->getMultiLevel()->getAllowedSongs().size(), 2u);
}

// Runs the same fixture at the game's display size for the test that measures drawn pixels.
class PlayLevelPictureTest : public drawn::AtGameDisplay<PlayLevelWindowTest> {};

// The frame's title is the level's name, laid out between the side margins.
TEST_F(PlayLevelPictureTest, TheLevelsNameSitsInsideTheFrame) {
  play->setLevel(level(), 1, 0);
  show(play);
  drawn::expectTitleInsideRim(window, play->getFrame());
}

} // namespace
