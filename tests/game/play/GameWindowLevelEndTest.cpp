#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "KInput.h"
#include "OfficeDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterTileImages.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "input/Input.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "screens/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "screens/PowerHats.h"
#include "screens/SwitchToTabletWindow.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "world/ElementGooStart.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const int W = 1920, H = 1080;

class EndingScreen : public GameWindow {
public:
  void setSpecials(int level, int subLevel) {
    m_specialsEatenInLevel = level;
    m_specialsEatenInSubLevel = subLevel;
  }
  void setLevelTime(double seconds) { m_levelTime = seconds; }
  void setTimes(double won, double failed) {
    m_timeSinceWon = won;
    m_timeSinceFailed = failed;
  }
};

std::string readText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string replaced(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// The office demo started headless with the level-end windows in the
// manager's tree.
class GameWindowLevelEndTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    screen = new EndingScreen();
    Manager *manager = Manager::getInstance();
    windows = {new GamePaused(), new FailureWindow(), new VictoryWindow(), new ComicWindow(), new CreditsWindow()};
    for (PGUI::Window *w : windows)
      manager->addWindow(w);
  }
  void TearDown() override {
    PGUI::Window *root = Manager::getInstance()->getRoot();
    for (PGUI::Window *w : windows) {
      root->removeChild(w);
      delete w;
    }
    delete screen;
    g_stepTime = m_savedStep;
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    PGUI::Input::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    WaterTileImages::deleteInstance();
    Manager::deleteInstance();
    DemoTreeFixture::TearDown();
  }

  // A copy of the demo's multi-level under that name, with its first
  // occurrences of the texts replaced.
  void writeVariant(const std::string &name, const std::vector<std::pair<std::string, std::string>> &changes) {
    std::string text = readText(MultiLevel::makeFilePath(OfficeDemo::kMultiLevelName));
    ASSERT_FALSE(text.empty());
    for (const auto &c : changes) {
      ASSERT_NE(text.find(c.first), std::string::npos) << c.first;
      text = replaced(text, c.first, c.second);
    }
    std::ofstream(MultiLevel::makeFilePath(name), std::ios::binary | std::ios::trunc) << text;
  }
  // Started afresh: no record of an earlier run to resume.
  void start(const std::string &name, int players = 1) {
    MidLevelProgress::getInstance()->remove(name, Options::getInstance()->getDifficulty(), players);
    screen->loadLevel(name, players, -1);
    ASSERT_TRUE(screen->hasMultiLevel()) << name;
    screen->setVisible(true);
    screen->setAlwaysActive(true);
  }
  template <class T> T *window(const char *name) {
    return dynamic_cast<T *>(Manager::getInstance()->findWindow(name));
  }
  std::string logText() { return readText(Paths::getInstance()->getUserFolder() + "debugfile.txt"); }

  EndingScreen *screen = nullptr;
  std::vector<PGUI::Window *> windows;
  double m_savedStep = 0.0;
};

// What one test of the triggers does: move on, win, or nothing.
TEST_F(GameWindowLevelEndTest, TriggerDecisionTable) {
  struct Case {
    const char *what;
    int victoryType;
    const char *lastTrigger; // the last sub-level's "triggerspecial"
    bool onLast;
    double area;
    int specials;
    double levelTime;
    bool movesOn, wins;
  } cases[] = {
      {"the area trigger moves on to the next sub-level", 0, "-1", false, 700, 0, 5, true, false},
      {"below the trigger area nothing happens", 0, "-1", false, 500, 0, 5, false, false},
      {"the last sub-level's area wins a size level", 0, "-1", true, 400, 0, 5, false, true},
      {"a specials level is not won by size", 1, "-1", true, 400, 0, 5, false, false},
      {"specials of the last sub-level win even a size level", 0, "2", true, 10, 2, 5, false, true},
      {"too few specials of the last sub-level", 0, "2", true, 10000, 1, 5, false, false},
      {"a specials level is won after 2 s", 1, "-1", true, 10, 1, 2.0, false, true},
      {"but not before", 1, "-1", true, 10, 1, 1.99, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    writeVariant("pc_variant", {{"victorytype=\"0\"", "victorytype=\"" + std::to_string(c.victoryType) + "\""},
                                {"triggerspecial=\"-1\"", "triggerspecial=\"-1\""}});
    // The last sub-level's trigger count is the second "triggerspecial".
    std::string text = readText(MultiLevel::makeFilePath("pc_variant"));
    const size_t second = text.find("triggerspecial=\"-1\"", text.find("triggerspecial=\"-1\"") + 1);
    ASSERT_NE(second, std::string::npos);
    text.replace(second, std::string("triggerspecial=\"-1\"").size(), std::string("triggerspecial=\"") + c.lastTrigger + "\"");
    std::ofstream(MultiLevel::makeFilePath("pc_variant"), std::ios::trunc) << text;
    start("pc_variant");
    if (c.onLast) {
      screen->nextSubLevel();
      screen->getMultiLevel()->finishTransition();
    }
    Level *before = screen->getCurrentLevel();
    screen->getPlayer(0)->setArea(c.area);
    screen->setSpecials(c.specials, c.specials);
    screen->setLevelTime(c.levelTime);
    screen->checkSubLevelTriggers();
    if (!screen->isWon())
      screen->updateLevelEndTimers();
    EXPECT_EQ(screen->getCurrentLevel() != before, c.movesOn);
    EXPECT_EQ(screen->isWon(), c.wins);
  }
}

TEST_F(GameWindowLevelEndTest, TheWindowsComeHalfASecondAfterTheEnd) {
  start(OfficeDemo::kMultiLevelName);
  FailureWindow *failure = window<FailureWindow>("failurewindow");
  screen->setFailed(true);
  screen->setTimes(0.0, 0.5);
  screen->runLevelEndActions();
  EXPECT_EQ(screen->getTransition(), nullptr) << "not at 0.5 s";
  screen->setTimes(0.0, 0.51);
  screen->runLevelEndActions();
  ASSERT_NE(screen->getTransition(), nullptr);
  EXPECT_TRUE(screen->isPaused());
  EXPECT_TRUE(failure->isAlwaysActive());

  start(OfficeDemo::kMultiLevelName);
  VictoryWindow *victory = window<VictoryWindow>("victorywindow");
  screen->setWon(true);
  screen->setTimes(0.51, 0.0);
  screen->setLevelTime(61.2345);
  screen->runLevelEndActions();
  ASSERT_NE(screen->getTransition(), nullptr);
  EXPECT_TRUE(screen->isVictoryWindowPending());
  EXPECT_NE(victory->getState(), VictoryWindow::STATE_SCORED);
  screen->onTransitionFinished(false);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_SCORED) << "filled once the fade-out ends";
  EXPECT_FALSE(screen->isVictoryWindowPending());
  EXPECT_EQ(victory->getState(), 1);
  EXPECT_EQ(victory->getEatScore(), 0);
  // 100 points a second under the par time of 154 s.
  EXPECT_EQ(victory->getTimeScore(), (int)std::floor(100 / 1000.0 * (154000 - 61235) + 0.5));
}

TEST_F(GameWindowLevelEndTest, ComicAndCreditsComeBeforeTheVictoryWindow) {
  struct Case {
    const char *what;
    const char *name;
    const char *endFunction;
    bool comic, credits;
    int mode;
  } cases[] = {
      {"a comic, then the victory window", "pc_variant", "comic_office_end", true, false, ComicWindow::MODE_VICTORY},
      {"the game's end: the comic, then the credits", "co_goo1", "comic_office_end", true, false,
       ComicWindow::MODE_CREDITS},
      {"a comic set without an end function is not shown", "pc_variant", "", false, false, 0},
      {"the game's end without a comic rolls the credits", "co_goo1", "", false, true, 0},
      {"a plain level", "pc_variant", "", false, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Options::getInstance()->setPlayedCredits(false);
    writeVariant(c.name, {{"levelmusicscript=", std::string("comicendfunction=\"") + c.endFunction + "\" levelmusicscript="}});
    start(c.name);
    // The end function's comic, as a script's createComic sets it; it is
    // only loaded when the multi-level names an end function.
    screen->getComic()->clear();
    screen->getComic()->set("office_end", 2);
    screen->setWon(true);
    screen->setTimes(0.6, 0.0);
    screen->runLevelEndActions();
    EXPECT_EQ(screen->isComicPending(), c.comic);
    EXPECT_EQ(screen->isCreditsPending(), c.credits);
    EXPECT_TRUE(screen->isVictoryWindowPending());
    ComicWindow *comic = window<ComicWindow>("comicwindow");
    CreditsWindow *credits = window<CreditsWindow>("creditswindow");
    comic->setMode(0);
    credits->setAfterGameEnd(false);
    screen->onTransitionFinished(false);
    EXPECT_EQ(comic->getMode(), c.mode);
    EXPECT_EQ(comic->isAlwaysActive(), c.comic);
    EXPECT_EQ(credits->isAfterGameEnd(), c.credits);
    EXPECT_EQ(window<VictoryWindow>("victorywindow")->getState(), VictoryWindow::STATE_SCORED) << "the bookkeeping runs once either way";
    comic->setAlwaysActive(false);
  }
}

TEST_F(GameWindowLevelEndTest, TheBurstCountIsClamped) {
  struct Case {
    double perimeter;
    bool clay, paperclip;
    int count;
  } cases[] = {{24, false, false, 20}, {1000, false, false, 300}, {100, false, false, 50}, {48, true, false, 15},
               {1000, true, false, 200}, {400, false, true, 100}, {90, false, true, 23}};
  for (const Case &c : cases)
    EXPECT_EQ(GameWindow::burstParticleCount(c.perimeter, c.clay, c.paperclip), c.count) << c.perimeter;
}

TEST_F(GameWindowLevelEndTest, APlayerArrivesAtLeastAsBigAsTheTriggerScaledIntoTheNextSubLevel) {
  start(OfficeDemo::kMultiLevelName);
  MultiLevel *multi = screen->getMultiLevel();
  const double trigger = screen->getCurrentLevel()->getTriggerArea();
  const double r = multi->getLevel(0)->getScale() / multi->getLevel(1)->getScale();
  ASSERT_LT(500, trigger);
  screen->getPlayer(0)->setArea(500);
  screen->nextSubLevel();
  EXPECT_NEAR(screen->getPlayer(0)->getArea(), trigger * r * r, 1e-6);
  // From the side room to the floor seen from above: the start, without
  // "gootostart".
  boost::shared_ptr<ElementGooStart> start = screen->findSinglePlayerGooStart(screen->getCurrentLevel());
  ASSERT_TRUE(start);
  EXPECT_NEAR(screen->getPlayer(0)->getPosition().x, start->getPosition().x, 1e-6);
  EXPECT_NEAR(screen->getPlayer(0)->getPosition().y, start->getPosition().y, 1e-6);
}

TEST_F(GameWindowLevelEndTest, AChangeIsSavedAJumpIsNot) {
  MidLevelProgress *progress = MidLevelProgress::getInstance();
  start(OfficeDemo::kMultiLevelName);
  screen->nextSubLevel();
  const MidLevelSave *save = progress->find(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->levelName, OfficeDemo::kTopDownName);

  progress->remove(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1);
  start(OfficeDemo::kMultiLevelName);
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  EXPECT_EQ(screen->getCurrentLevel()->getName(), OfficeDemo::kTopDownName);
  EXPECT_FALSE(screen->getMultiLevel()->isInTransition());
  EXPECT_FALSE(progress->has(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1));
}

TEST_F(GameWindowLevelEndTest, AJumpToAnUnknownOrEarlierSubLevelIsLoggedAndChangesNothing) {
  start(OfficeDemo::kMultiLevelName);
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  Level *current = screen->getCurrentLevel();
  for (const char *name : {"no_such_room", OfficeDemo::kSideName}) {
    SCOPED_TRACE(name);
    screen->startOnSubLevel(name);
    EXPECT_EQ(screen->getCurrentLevel(), current);
    EXPECT_NE(logText().find(std::string("startOnSubLevel: no later sub-level named ") + name), std::string::npos);
  }
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  EXPECT_EQ(screen->getCurrentLevel(), current) << "the current one: nothing to do";
}

TEST_F(GameWindowLevelEndTest, SubLevelsAreCountedForBareNamesOnly) {
  EXPECT_EQ(countMultiLevelSubLevels(OfficeDemo::kMultiLevelName), 2);
  EXPECT_EQ(countMultiLevelSubLevels("no_such_multilevel"), 0);
  EXPECT_EQ(countMultiLevelSubLevels("../levels/multilevels/pc_level2"), 0);
  EXPECT_EQ(countMultiLevelSubLevels(""), 0);
}

// Mouse motion of the same length 50 each frame, early in the first run:
// each frame after the first is suspicious, and the tablet offer comes on
// the frame that brings the count to 61.
TEST_F(GameWindowLevelEndTest, TouchLikeMouseMotionOffersTheTabletControls) {
  start(OfficeDemo::kMultiLevelName);
  Options::getInstance()->setControlMethod(0);
  FakeRelativeMouse::armed = true;
  FakeRelativeMouse::x = 30;
  FakeRelativeMouse::y = 40;
  KInput::setRelativeMouseMode(true);
  PGUI::Input *input = PGUI::Input::getInstance();
  SwitchToTabletWindow *offer = screen->getSwitchToTabletWindow();
  int frames = 0, before = 0;
  while (!offer->isVisible() && frames < 100) {
    before = screen->getTouchSuspicion();
    input->update();
    screen->checkForTouchMouse();
    ++frames;
  }
  ASSERT_TRUE(offer->isVisible());
  EXPECT_EQ(before, 60) << "not yet at 60";
  EXPECT_EQ(screen->getTouchSuspicion(), 61);
  EXPECT_LE(frames, 63) << "one count per frame";
  // Frozen by the offer: no time passes, the points still show.
  const double played = screen->getPlayTime();
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), played);
  KInput::setRelativeMouseMode(false);
  FakeRelativeMouse::armed = false;
}

TEST_F(GameWindowLevelEndTest, PauseOpensThePauseMenuAndResumeUnfreezes) {
  start(OfficeDemo::kMultiLevelName);
  GamePaused *menu = window<GamePaused>("gamepaused");
  const int layouts = menu->getLayoutCount();
  screen->setTipShown(true);
  screen->pause();
  EXPECT_FALSE(screen->isPaused()) << "a tip on screen keeps the pause away";
  screen->setTipShown(false);
  screen->pause();
  EXPECT_TRUE(screen->isPaused());
  EXPECT_TRUE(menu->isAlwaysActive());
  EXPECT_EQ(menu->getLayoutCount(), layouts + 1);
  const double played = screen->getPlayTime();
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), played) << "a paused frame stands still";
  menu->resume();
  EXPECT_FALSE(screen->isPaused());
  screen->updateSelf();
  EXPECT_GT(screen->getPlayTime(), played);
}

} // namespace
