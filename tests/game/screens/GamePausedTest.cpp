/*
 * Drives the pause menu over a running demo level with keys, mouse clicks and a synthetic gamepad,
 * and checks what each choice does to the play window, the next screen, the music and the
 * mid-level save. The fixture puts the real play window and pause menu into a live manager, next
 * to spies that record how they were activated. Most tests call startAndPause, give one input,
 * then read activity flags, transition types and spy records. Tests with several cases call
 * TearDown and SetUp between them, so both must be repeatable within one test.
 */
#include "game/screens/MenuScreensSupport.h"
#include "game/screens/DrawnPixels.h"
#include "game/world/DemoTreeSupport.h"

#include <fstream>
#include <iterator>

#include "OfficeDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/MidLevelProgress.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/script/ScriptManager.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterTileImages.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "screens/GamePaused.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/ScreensForPlay.h"
#include "play/PowerHats.h"
#include "world/MultiLevel.h"
#include "text/Languages.h"

using namespace menutest;

namespace {

// A level of the demo tree running under the pause menu in a live manager,
// with the screens the menu hands over to as spies.
class GamePausedTest : public MenuFixture {
protected:
  void SetUp() override {
    // Written before the manager's folders are fixed.
    const std::string &tree = demoTree();
    ASSERT_FALSE(tree.empty());
    // What the tree's writers made on the way was made before the game's
    // folders pointed at the tree.
    StringTable::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    GrowthCurveManager::deleteInstance();
    SkeletonManager::deleteInstance();
    // SDL also reads its hints from the environment. With this one at 1, gamepad events arrive
    // even while the test window has no input focus.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    MenuFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be asked
    // about here before anything is built on top of it.
    if (HasFatalFailure())
      return;
    KMiscTools::setBasePath(tree.c_str());
    // Dropped after the base path changes, so that no instance made earlier carries on with the
    // old folders.
    Paths::deleteInstance();
    DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
    Profiles *profiles = Profiles::getInstance();
    ASSERT_TRUE(profiles->addProfile("Anna"));
    // storedSave loads the mid-level file under this same profile name, so the two must stay
    // equal.
    profiles->setActiveProfile("Anna");

    game = new GameWindow();
    paused = new GamePaused();
    // Each assignment inside push_back keeps a typed pointer for the tests, while the vector holds
    // the spy for adding to the manager and for deletion in TearDown.
    spies.push_back(loading = new Spy<LevelLoadingWindow>());
    spies.push_back(options = new Spy<OptionsWindow>());
    spies.push_back(levelSelect = new CountingLevelSelect());
    spies.push_back(mainMenu = new SpyScreen("mainmenu"));
    PlayScreenWindows::install(&screensForPlay);
    manager->addWindow(game);
    for (SpyRecord *spy : spies)
      manager->addWindow(spy->window);
    manager->addWindow(paused);
    // Comes after the last addWindow, when the play window, the spies and the pause menu are all
    // in the manager.
    manager->cacheMainWindows();
  }
  // Windows go before the singletons, and the hook to the play screens goes before the windows it
  // leads to.
  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    for (SDL_JoystickID id : pads)
      synthetic::detach(id);
    // pressStart attaches a pad only when this list is empty, so clearing it makes the next case
    // attach a fresh one.
    pads.clear();
    delete paused;
    for (SpyRecord *spy : spies)
      delete spy;
    spies.clear();
    options = nullptr;
    // game is still null if the first SetUp stopped before creating it. A window that still has a
    // parent is unlinked before it is deleted.
    if (game && game->getParent())
      game->getParent()->removeChild(game);
    delete game;
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    WaterTileImages::deleteInstance();
    DisplayModes::deleteInstance();
    IntroLoop::deleteInstance();
    MusicSystem::deleteInstance();
    MenuFixture::TearDown();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    GrowthCurveManager::deleteInstance();
    SpecialZoom::deleteInstance();
    AnimationDefs::deleteInstance();
    CombineEffects::deleteInstance();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
  }

  // Reads the option as it stands now, which can differ from the difficulty the running level was
  // loaded with; that one comes from game->getDifficulty().
  int difficulty() { return Options::getInstance()->getDifficulty(); }

  // Started afresh, then paused as the play screen pauses, the slide-in over.
  void startAndPause(const std::string &name) {
    // Saves are looked up by level name, difficulty and a third value that is 1 throughout these
    // tests. Without the removal, a save left by an earlier step could be there when the level
    // starts.
    MidLevelProgress::getInstance()->remove(name, difficulty(), 1);
    game->loadLevel(name, 1, 0);
    ASSERT_TRUE(game->hasMultiLevel()) << name;
    game->setVisible(true);
    game->setAlwaysActive(true);
    frames(2);
    game->pause();
    ASSERT_TRUE(game->isPaused());
    // Must outlast the slide-in, since the menu ignores resuming input until then; the null
    // transition below proves it is over. A failed assertion here leaves only this helper, and the
    // calling test goes on.
    waitSeconds(0.35);
    ASSERT_TRUE(paused->isVisible());
    ASSERT_EQ(paused->getTransition(), nullptr);
  }

  // A copy of the office demo with its first sub-level only.
  std::string writeOneRoomLevel() {
    std::ifstream in(MultiLevel::makeFilePath(OfficeDemo::kMultiLevelName), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // In "<level a/><level b/>" the second tag starts at 10 and its "/>" is at 18, so erase(10,
    // 10) leaves "<level a/>". Only the second tag is removed, so one remains only if the source
    // has exactly two; the restart test asserts that count. A failed search yields npos, which is
    // checked before the erase.
    const size_t first = text.find("<level ");
    const size_t second = text.find("<level ", first + 1);
    const size_t end = text.find("/>", second);
    if (first == std::string::npos || second == std::string::npos || end == std::string::npos)
      return "";
    text.erase(second, end + 2 - second);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anyone loads the level by the returned name.
    std::ofstream(MultiLevel::makeFilePath("pc_oneroom"), std::ios::binary | std::ios::trunc) << text;
    return "pc_oneroom";
  }

  // The player's mid-level file as the next start reads it.
  bool storedSave(const std::string &name) { return storedSave(name, difficulty()); }
  bool storedSave(const std::string &name, int atDifficulty) {
    // Dropping the instance forces a read from disk. Progress stored but not yet saved is lost
    // here, so callers run save() first, and later calls to getInstance() see what the file held.
    MidLevelProgress::deleteInstance();
    MidLevelProgress *fresh = MidLevelProgress::getInstance();
    fresh->load("Anna", "");
    return fresh->has(name, atDifficulty, 1);
  }

  void pressStart() {
    // The pad is attached on first use and then kept for the rest of the case. The two frames
    // after it let the game notice the new device before the button goes down.
    if (pads.empty()) {
      synthetic::attachPad(window, pads);
      frames(2);
    }
    ASSERT_FALSE(pads.empty()) << SDL_GetError();
    synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_START, true);
    frames(2);
    synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_START, false);
    frames(1);
  }

  // Has to be asked right after the input, while the menu's leaving transition still runs; the
  // pointer is tested before its two types are read.
  bool resumed() {
    return !game->isPaused() && game->isAlwaysActive() && !paused->isAlwaysActive() && paused->getTransition() &&
           paused->getTransition()->getType() == 10 && paused->getTransition()->getSecondType() == 7;
  }

  ScreensForPlay screensForPlay;
  GameWindow *game = nullptr;
  GamePaused *paused = nullptr;
  Spy<LevelLoadingWindow> *loading = nullptr;
  Spy<OptionsWindow> *options = nullptr;
  // Counts the refreshes the pause menu asks for.
  struct CountingLevelSelect : Spy<LevelSelect> {
    // Does not call the real refresh, so a test sees only that one was asked for.
    void refresh() override { ++refreshes; }
    int getRefreshCount() const { return refreshes; }
    int refreshes = 0;
  };
  CountingLevelSelect *levelSelect = nullptr;
  SpyScreen *mainMenu = nullptr;
};

TEST_F(GamePausedTest, BuiltWithItsFiveButtons) {
  EXPECT_EQ(paused->getName(), "gamepaused");
  EXPECT_EQ(paused->getResumeButton()->getText(), "Resume");
  EXPECT_EQ(paused->getRestartButton()->getText(), "Restart");
  EXPECT_EQ(paused->getOptionsButton()->getText(), "Options");
  EXPECT_EQ(paused->getLevelSelectButton()->getText(), "Level Select");
  EXPECT_EQ(paused->getMainMenuButton()->getText(), "Main Menu");
  EXPECT_EQ(paused->getResumeButton()->getFocusPriority(), 10);
  EXPECT_EQ(paused->getResumeButton()->getBackPriority(), 10);
  // The five buttons stand 130 apart from 90 down: 90, 220, 350, 480, 610. The casts give the list
  // one element type, which the braces need.
  int y = 90;
  for (PGUI::Window *b : {(PGUI::Window *)paused->getResumeButton(), (PGUI::Window *)paused->getRestartButton(),
                          (PGUI::Window *)paused->getOptionsButton(), (PGUI::Window *)paused->getLevelSelectButton(),
                          (PGUI::Window *)paused->getMainMenuButton()}) {
    EXPECT_EQ(b->getPixelOffsetY(), y);
    y += 130;
  }
  paused->getLevelSelectButton()->setVisible(false);
  paused->layoutButtons();
  EXPECT_TRUE(paused->getLevelSelectButton()->isVisible()) << "shown again at every pause";
}

TEST_F(GamePausedTest, EscapePAndStartResume) {
  enum Input { ESCAPE, P, START, CLICK };
  for (Input input : {ESCAPE, P, START, CLICK}) {
    SCOPED_TRACE(input);
    startAndPause(OfficeDemo::kMultiLevelName);
    if (input == ESCAPE)
      tapKey(SDL_SCANCODE_ESCAPE);
    else if (input == P)
      tapKey(SDL_SCANCODE_P);
    else if (input == START)
      pressStart();
    else
      click(paused->getResumeButton());
    EXPECT_TRUE(resumed());
    waitSeconds(0.35);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(game->isPaused()) << "the resuming key does not pause again";
    // The framework calls TearDown once more after the test body, so the last round must end with
    // a SetUp too; otherwise the same windows would be deleted twice.
    TearDown();
    SetUp();
  }
}

TEST_F(GamePausedTest, NothingResumesWhileTheMenuSlidesIn) {
  startAndPause(OfficeDemo::kMultiLevelName);
  paused->resume();
  waitSeconds(0.35);
  ASSERT_FALSE(paused->isVisible());
  // A second pause, this time without waiting, because startAndPause returns only when the
  // slide-in is over and this test needs to act during it.
  game->pause();
  ASSERT_NE(paused->getTransition(), nullptr);
  // Both keys go down and up before a single frame runs, to stay inside the slide-in. pressStart
  // then adds five frames: two after attaching, two held, one released.
  synthetic::key(SDL_SCANCODE_ESCAPE, true);
  synthetic::key(SDL_SCANCODE_ESCAPE, false);
  synthetic::key(SDL_SCANCODE_P, true);
  synthetic::key(SDL_SCANCODE_P, false);
  frames(1);
  pressStart();
  EXPECT_TRUE(game->isPaused());
  EXPECT_TRUE(paused->isAlwaysActive());
  waitSeconds(0.35);
  EXPECT_TRUE(paused->isVisible());
}

// Both ways of starting over: a one-room level loads again at once, a
// level of several rooms goes through the loading screen.
TEST_F(GamePausedTest, RestartDropsTheSaveBeforeTheLevelStartsAgain) {
  const std::string oneRoom = writeOneRoomLevel();
  ASSERT_FALSE(oneRoom.empty());
  ASSERT_EQ(countMultiLevelSubLevels(oneRoom), 1);
  ASSERT_GE(countMultiLevelSubLevels(OfficeDemo::kMultiLevelName), 2);
  for (const std::string &name : {oneRoom, std::string(OfficeDemo::kMultiLevelName)}) {
    SCOPED_TRACE(name);
    const bool direct = name == oneRoom;
    startAndPause(name);
    // Puts the progress in memory only. save() writes the file, and storedSave then proves that it
    // is really on disk.
    game->storeMidLevelProgress();
    MidLevelProgress::getInstance()->save();
    ASSERT_TRUE(storedSave(name));
    ASSERT_TRUE(game->getPlayer(0));
    const double startArea = game->getPlayer(0)->getArea();
    // Marks the run so that a reload can be told from a plain resume. With a start area of 100 the
    // player now has 400, and only a value from 90 to 110 passes after the direct restart.
    game->getPlayer(0)->setArea(startArea * 4.0);
    // The keys: the focus shows on resume, the next arrow moves it down.
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), paused->getResumeButton());
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), paused->getRestartButton());
    tapKey(SDL_SCANCODE_RETURN);
    frames(1);
    // Looks at the live instance, so it must come before the storedSave call at the end of the
    // round, which replaces that instance with one read from the file.
    EXPECT_FALSE(MidLevelProgress::getInstance()->has(name, difficulty(), 1));
    if (direct) {
      EXPECT_TRUE(resumed());
      ASSERT_TRUE(game->getPlayer(0));
      EXPECT_NEAR(game->getPlayer(0)->getArea(), startArea, startArea * 0.1) << "loaded again";
      EXPECT_EQ(loading->madeAlwaysActive, 0);
    } else {
      EXPECT_EQ(loading->getMode(), 1);
      EXPECT_EQ(loading->getLevelName(), name);
      // One activation and one transition: the loading screen is entered once, and the play window
      // leaves by a transition of its own.
      EXPECT_EQ(loading->madeAlwaysActive, 1);
      ASSERT_EQ(loading->transitionKinds.size(), 1u);
      EXPECT_EQ(loading->transitionKinds[0], 9);
      ASSERT_NE(game->getTransition(), nullptr);
      EXPECT_EQ(game->getTransition()->getType(), 4);
      EXPECT_FALSE(game->isAlwaysActive());
      EXPECT_FALSE(paused->isAlwaysActive());
    }
    EXPECT_FALSE(storedSave(name)) << "the file was written before the level started again";
    TearDown();
    SetUp();
  }
}

// The difficulty changed in the options while paused: the run being thrown
// away was saved under its own difficulty, and that save goes; another
// difficulty's save of the level stays.
TEST_F(GamePausedTest, RestartAfterADifficultyChangeDropsTheRunsOwnSave) {
  const std::string name = OfficeDemo::kMultiLevelName;
  // The remainder keeps the value within 0 to 4 and always different from the run's: 2 gives 3,
  // and 4 wraps to 0.
  const int runDifficulty = difficulty(), otherDifficulty = (runDifficulty + 1) % 5;
  Options::getInstance()->setDifficulty(otherDifficulty);
  game->loadLevel(name, 1, 0);
  game->storeMidLevelProgress();
  // Back to the run's difficulty before startAndPause, which removes only the save under the
  // current one. The save just stored under the other difficulty therefore survives.
  Options::getInstance()->setDifficulty(runDifficulty);
  startAndPause(name);
  ASSERT_EQ(game->getDifficulty(), runDifficulty);
  game->storeMidLevelProgress();
  MidLevelProgress::getInstance()->save();
  ASSERT_TRUE(storedSave(name, runDifficulty));
  ASSERT_TRUE(storedSave(name, otherDifficulty));
  // Now the option and the running level disagree. A restart that went by the option would remove
  // the other save and leave the run's own. The checks pass the difficulty explicitly, as
  // difficulty() now returns the other one.
  Options::getInstance()->setDifficulty(otherDifficulty);
  click(paused->getRestartButton());
  EXPECT_FALSE(storedSave(name, runDifficulty)) << "the level select would offer to continue it";
  EXPECT_TRUE(storedSave(name, otherDifficulty));
}

TEST_F(GamePausedTest, OptionsLevelSelectAndMainMenu) {
  struct Case {
    const char *button;
    const char *target;
    // Expected transition types: first and second of the pause menu, then that of the play window.
    // A menuSecond of 0 means the second type is not checked.
    int menuKind, menuSecond, gameKind;
  };
  for (Case c : {Case{"options", "optionswindow", 5, 0, 4}, Case{"levelselect", "levelselect", 7, 10, 5},
                 Case{"mainmenu", "mainmenu", 7, 10, 5}}) {
    SCOPED_TRACE(c.button);
    startAndPause(OfficeDemo::kMultiLevelName);
    game->storeMidLevelProgress();
    // A std::string, so that the comparisons below compare text and not pointers.
    std::string button = c.button;
    PGUI::Window *pressed = button == "options"       ? (PGUI::Window *)paused->getOptionsButton()
                            : button == "levelselect" ? (PGUI::Window *)paused->getLevelSelectButton()
                                                      : (PGUI::Window *)paused->getMainMenuButton();
    if (button == "mainmenu") {
      // The gamepad: the first press wakes the menu keys, the stick moves
      // the focus from resume down to main menu, accept presses it.
      synthetic::attachPad(window, pads);
      ASSERT_FALSE(pads.empty()) << SDL_GetError();
      frames(2);
      synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_A, true);
      frames(2);
      synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_A, false);
      frames(10);
      // Four steps lead from resume over restart, options and level select to main menu. The stick
      // returns to the centre after each push, so that each one counts as a single step.
      for (int i = 0; i < 4; i++) {
        synthetic::stick(pads[0], 0.0, 1.0);
        frames(2);
        synthetic::stick(pads[0], 0.0, 0.0);
        frames(2);
      }
      ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), pressed);
      synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_A, true);
      frames(2);
      synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_A, false);
      frames(1);
    } else {
      click(pressed);
    }
    SpyRecord *target = spy(c.target);
    ASSERT_NE(target, nullptr);
    // The target is activated at once, but its own transition is only looked at after the wait
    // below.
    EXPECT_EQ(target->madeAlwaysActive, 1);
    ASSERT_NE(paused->getTransition(), nullptr);
    EXPECT_EQ(paused->getTransition()->getType(), c.menuKind);
    if (c.menuSecond) {
      EXPECT_EQ(paused->getTransition()->getSecondType(), c.menuSecond);
    }
    ASSERT_NE(game->getTransition(), nullptr);
    EXPECT_EQ(game->getTransition()->getType(), c.gameKind);
    EXPECT_FALSE(game->isAlwaysActive());
    EXPECT_FALSE(paused->isAlwaysActive());
    if (button == "options") {
      EXPECT_EQ(options->getMode(), 0);
      EXPECT_FALSE(IntroLoop::getInstance()->isFadingIn()) << "the music is not touched";
    } else {
      // Leaving play for a menu screen brings the menu loop back and stops the music system's
      // automatic play; the options keep the level's music, as play can still go on from there.
      EXPECT_TRUE(IntroLoop::getInstance()->isFadingIn());
      EXPECT_FALSE(MusicSystem::getInstance()->isAutoPlay());
    }
    // Only the level select is refreshed, and once, as its list may have changed during play.
    EXPECT_EQ(levelSelect->getRefreshCount(), button == "levelselect" ? 1 : 0);
    waitSeconds(0.7);
    ASSERT_EQ(target->transitionKinds.size(), 1u);
    EXPECT_EQ(target->transitionKinds[0], 6);
    EXPECT_TRUE(target->window->isVisible());
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(MidLevelProgress::getInstance()->has(OfficeDemo::kMultiLevelName, difficulty(), 1))
        << "leaving keeps the save";
    TearDown();
    SetUp();
  }
}

class GamePausedPictureTest : public drawn::AtGameDisplay<GamePausedTest> {};

TEST_F(GamePausedPictureTest, TheTitleSitsInsideTheFrame) {
  // Shown directly, with no level loaded and no pause call, as only the drawn frame and title
  // matter here.
  paused->setVisible(true);
  paused->setAlwaysActive(true);
  frames(2);
  drawn::expectTitleInsideRim(window, paused->getFrame());
}

} // namespace
