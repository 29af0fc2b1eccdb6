#include "game/play/PlayScreenFixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <lua.hpp>

#include <boost/shared_ptr.hpp>

#include "KGraphicSDL.h"
#include "KInput.h"
#include "OfficeDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"
#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterTileImages.h"
#include "game/entity/control/SyntheticInput.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "core/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "play/PowerHats.h"
#include "screens/ScreensForPlay.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

using namespace graphictest;

namespace {

const char *const kProfile = "tester";

// The office demo played from its start as the program plays it: the play
// screen and the level-end windows in the manager's tree, a profile whose
// progress files are written, and the frames run through the screen's own
// update with the keys pumped through SDL's queue.
class OfficeDemoPlayTest : public PlayScreenFixture {
protected:
  void SetUp() override {
    PlayScreenFixture::SetUp();
    if (HasFatalFailure())
      return;

    // A fresh profile each run.
    const std::string user = Paths::getInstance()->getUserFolder();
    for (const std::string &file : {Profiles::progressFileName(kProfile), Profiles::midLevelFileName(kProfile),
                                    Profiles::eatenFileName(kProfile)})
      std::remove((user + file + ".xml").c_str());
    Profiles::getInstance()->addProfile(kProfile);
    Profiles::getInstance()->setActiveProfile(kProfile);

    m_screen = new GameWindow();
    Manager *manager = Manager::getInstance();
    manager->addWindow(m_screen);
    PlayScreenWindows::install(&screensForPlay);
    m_windows = {new GamePaused(), new FailureWindow(), new VictoryWindow(), new ComicWindow(), new CreditsWindow()};
    for (PGUI::Window *w : m_windows)
      manager->addWindow(w);
  }
  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    if (Manager::exists()) {
      PGUI::Window *root = Manager::getInstance()->getRoot();
      for (PGUI::Window *w : m_windows) {
        root->removeChild(w);
        delete w;
      }
      if (m_screen)
        root->removeChild(m_screen);
    }
    delete m_screen;
    m_screen = nullptr;
    m_windows.clear();
    TotalEntitiesEaten::deleteInstance();
    Profiles::deleteInstance();
    PlayScreenFixture::TearDown();
  }

  void start(int players) {
    Options *options = Options::getInstance();
    options->setSavedSplitScreen(players > 1);
    options->setSavedSplitScreenHorizontal(false);
    m_screen->loadLevel(OfficeDemo::kMultiLevelName, players, -1);
    ASSERT_TRUE(m_screen->hasMultiLevel());
    ASSERT_EQ(m_screen->getPlayerEntityCount(), players);
    m_screen->setVisible(true);
    m_screen->setAlwaysActive(true);
    m_screen->setPaused(false);
  }

  void frame() {
    pumpFrame();
    m_screen->updateSelf();
  }
  // Frames for at most that many seconds, each after the callback; the
  // callback ends the play early by answering true.
  bool play(double seconds, const std::function<bool()> &until) {
    for (int i = 0; i * kFrame < seconds; ++i) {
      if (until())
        return true;
      frame();
    }
    return until();
  }
  static void key(SDL_Scancode code, bool down) { synthetic::key(code, down); }

  // The mouse steers player 1 (the keys are the focused window's, and a
  // headless window never has the focus): motion to the right each frame.
  static void steer(int dx, int dy) { synthetic::mouseMotion(dx, dy); }
  // Player 1 rolls right along the side room's row of clips to its trigger.
  void playIntoTheSecondRoom() {
    ASSERT_TRUE(play(60.0, [&] {
      steer(30, 0);
      return m_screen->getCurrentLevel()->getName() == OfficeDemo::kTopDownName;
    })) << "the side room's trigger was not reached, area " << m_screen->getPlayer(0)->getArea();
  }

  std::string user() const { return Paths::getInstance()->getUserFolder(); }
  // The profile's file copied aside as it is on disk now, for the readers;
  // empty when the game never wrote it.
  std::string copyAside(const std::string &file, const std::string &as) {
    if (!std::filesystem::exists(user() + file + ".xml"))
      return std::string();
    std::error_code error;
    std::filesystem::copy_file(user() + file + ".xml", user() + as + ".xml",
                               std::filesystem::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << file;
    return as;
  }
  bool midLevelRecordOnDisk(std::string &levelName) {
    const std::string copy = copyAside(Profiles::midLevelFileName(kProfile), "midlevel_readback");
    if (copy.empty())
      return false;
    MidLevelProgress::deleteInstance();
    MidLevelProgress *read = MidLevelProgress::getInstance();
    read->readXML(copy + ".xml");
    const MidLevelSave *save = read->find(OfficeDemo::kMultiLevelName, m_screen->getDifficulty(),
                                          m_screen->getNumPlayers());
    if (save)
      levelName = save->levelName;
    const bool found = save != nullptr;
    MidLevelProgress::deleteInstance();
    MidLevelProgress::getInstance()->load(kProfile, "");
    return found;
  }
  // The level result on disk: completed and score, and the star total.
  bool levelResultOnDisk(bool &completed, int &score, int &stars) {
    const std::string copy = copyAside(Profiles::progressFileName(kProfile), "progress_readbackpr");
    stars = 0;
    if (copy.empty())
      return false;
    LevelProgress::deleteInstance();
    LevelProgress *read = LevelProgress::getInstance();
    read->load("", "progress_readback");
    const bool found = read->getLevelResult(m_screen->getDifficulty(), OfficeDemo::kMultiLevelName,
                                            m_screen->getNumPlayers(), completed, score);
    stars = read->getStarTotal(m_screen->getDifficulty(), m_screen->getNumPlayers());
    return found;
  }

  ScreensForPlay screensForPlay;
  GameWindow *m_screen = nullptr;
  std::vector<PGUI::Window *> m_windows;
};

TEST_F(OfficeDemoPlayTest, OnePlayerWins) {
  start(1);
  playIntoTheSecondRoom();
  // The change wrote the run's place: the record names the floor once the
  // delayed write has run.
  steer(0, 0);
  play(6.0, [] { return false; });
  ASSERT_FALSE(m_screen->isWon());
  std::string saved;
  EXPECT_TRUE(midLevelRecordOnDisk(saved));
  EXPECT_EQ(saved, OfficeDemo::kTopDownName);

  ASSERT_TRUE(play(90.0, [&] {
    steer(30, 0);
    return m_screen->isWon();
  })) << "the floor's trigger was not reached, area " << m_screen->getPlayer(0)->getArea();
  steer(0, 0);
  VictoryWindow *victory = static_cast<VictoryWindow *>(Manager::getInstance()->findWindow("victorywindow"));
  ASSERT_TRUE(play(3.0, [&] { return victory->getState() == VictoryWindow::STATE_SCORED; })) << "the victory window was not filled";
  EXPECT_TRUE(m_screen->isPaused());
  EXPECT_GT(victory->getEatenTotal(), 0);

  bool completed = false;
  int score = 0, stars = 0;
  ASSERT_TRUE(levelResultOnDisk(completed, score, stars));
  EXPECT_TRUE(completed);
  EXPECT_EQ(score, victory->getTotalScore());
  EXPECT_EQ(stars, victory->getNewStarTotal());
  EXPECT_FALSE(midLevelRecordOnDisk(saved)) << "a won run leaves no record to resume";
}

} // namespace

namespace {

// Two players share the display side by side; player 1 rolls through both
// rooms while player 2 stands by, each view following its own player.
TEST_F(OfficeDemoPlayTest, TwoPlayersWinInSplitScreen) {
  start(2);
  ASSERT_EQ(m_screen->getCameraCount(), 2);
  playIntoTheSecondRoom();
  ASSERT_EQ(m_screen->getPlayerEntityCount(), 2);
  ASSERT_TRUE(m_screen->getPlayer(1));
  EXPECT_EQ(m_screen->getPlayer(1)->getLevel(), m_screen->getCurrentLevel()) << "both players moved on";
  steer(0, 0);
  play(6.0, [] { return false; });
  ASSERT_FALSE(m_screen->isWon());
  std::string saved;
  EXPECT_TRUE(midLevelRecordOnDisk(saved));
  EXPECT_EQ(saved, OfficeDemo::kTopDownName);

  ASSERT_TRUE(play(90.0, [&] {
    steer(30, 0);
    return m_screen->isWon();
  })) << "the floor's trigger was not reached, area " << m_screen->getPlayer(0)->getArea();
  steer(0, 0);
  ASSERT_EQ(m_screen->getCameraCount(), 2) << "the views stay split";
  EXPECT_FALSE(m_screen->getPlayer(1)->isOutOfPlay());
  VictoryWindow *victory = static_cast<VictoryWindow *>(Manager::getInstance()->findWindow("victorywindow"));
  ASSERT_TRUE(play(3.0, [&] { return victory->getState() == VictoryWindow::STATE_SCORED; }));

  bool completed = false;
  int score = 0, stars = 0;
  ASSERT_TRUE(levelResultOnDisk(completed, score, stars));
  EXPECT_TRUE(completed);
  EXPECT_EQ(score, victory->getTotalScore());
  EXPECT_EQ(stars, victory->getNewStarTotal());
  EXPECT_FALSE(midLevelRecordOnDisk(saved));
}

// A rival paperclip ball ten times the player's size, made by a script
// beside it: rolled into it, the player is eaten, the level is lost, the
// failure window comes in and nothing is recorded as won.
TEST_F(OfficeDemoPlayTest, OnePlayerIsEatenAndLoses) {
  start(1);
  const boost::shared_ptr<ElementEntity> player = m_screen->getPlayer(0);
  ElementEngine *engine = m_screen->getCurrentLevel()->getElementEngine();
  const int layer = engine->findLayerOfElement(player.get());
  ASSERT_GE(layer, 0);
  const Point2D at = player->getPosition();
  const std::string spawn = "createEntity('paperclipball_enemy1_1', " + std::to_string(at.x - 250.0) + ", " +
                            std::to_string(at.y - 60.0) + ", 0, 0, 0, " + std::to_string(player->getArea() * 10.0) +
                            ", 0, " + std::to_string(player->getPriority()) + ", 1, 1, " + std::to_string(layer) + ")";
  lua_State *state = ScriptManager::getInstance()->getState();
  ASSERT_EQ(luaL_dostring(state, spawn.c_str()), LUA_OK) << lua_tostring(state, -1);
  const bool lost = play(30.0, [&] {
    steer(-30, 0);
    return m_screen->isFailed();
  });
  ASSERT_TRUE(lost) << "the rival did not eat the player, at " << m_screen->getPlayer(0)->getPosition().x << ", "
                    << m_screen->getPlayer(0)->getPosition().y;
  steer(0, 0);
  EXPECT_FALSE(m_screen->isWon());
  EXPECT_EQ(m_screen->getCurrentLevel()->getName(), OfficeDemo::kSideName);
  FailureWindow *failure = static_cast<FailureWindow *>(Manager::getInstance()->findWindow("failurewindow"));
  EXPECT_EQ(failure->getReasonText(), StringTable::getInstance()->getString("failureeaten"));
  ASSERT_TRUE(play(1.0, [&] { return m_screen->getTransition() != nullptr; }));
  EXPECT_TRUE(m_screen->isPaused()) << "the fade-out freezes play";
  EXPECT_TRUE(failure->isAlwaysActive());

  std::string saved;
  EXPECT_FALSE(midLevelRecordOnDisk(saved)) << "a lost run leaves no record to resume";
  bool completed = true;
  int score = 0, stars = 0;
  if (levelResultOnDisk(completed, score, stars)) {
    EXPECT_FALSE(completed) << "a loss completes nothing";
  }
  EXPECT_EQ(stars, 0);
}

} // namespace
