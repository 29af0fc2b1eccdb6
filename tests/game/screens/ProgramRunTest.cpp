#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include "play/GameWindow.h"
#include "shell/Manager.h"
#include "windows/Window.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Paths.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "shell/ProgramEntry.h"
#include "data/XmlDocument.h"
#include "screens/GameShellServices.h"

namespace {

// The game's own services, with a hook that counts the frames and asks the
// program to close after a number of them, as closing the window would.
class CountingServices : public GameShellServices {
public:
  int updates = 0;
  int quitAfter = 0;
  bool breakVideo = false;
  // What the first frame found of the entity definitions.
  int typesAtFirstFrame = -1;
  int paperclipBallTypeAtFirstFrame = -1;
  // The play screen the manager keeps, and whether it is the live one.
  bool playScreenAtFirstFrame = false;

  void createGameWindows() override {
    if (breakVideo) {
      // No video driver can start: neither window attempt can succeed.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    }
    GameShellServices::createGameWindows();
  }
  // Called once by every manager update.
  void updateMusic(double step) override {
    GameShellServices::updateMusic(step);
    if (updates == 0) {
      typesAtFirstFrame = EntityAICategories::getInstance()->getCount();
      paperclipBallTypeAtFirstFrame = ElementEntityDefs::getPaperclipBallTypeIndex();
      PGUI::Window *screen = Manager::getInstance()->getGameWindow();
      playScreenAtFirstFrame = screen && screen == GameWindow::getInstance() && !screen->isVisible() &&
                               screen->getParent() == Manager::getInstance()->getRoot();
    }
    if (++updates == quitAfter) {
      SDL_Event quit;
      SDL_zero(quit);
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
};

class ProgramRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/programrun_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    m_userFolder = Paths::getInstance()->getUserFolder();
    // A later run, so that the run is not verbose and the log shows it all.
    XmlDocument doc;
    XmlElement root("firstruntracker");
    root.setString("firstrunsucceeded", "true");
    root.setString("uploadedfirstdebuglog", "false");
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_userFolder + "firstrun.xml"));
    PGUI::setGameServices(&services);
  }
  void TearDown() override {
    PGUI::setGameServices(nullptr);
    // The broken-video run must not leave the program's later tests without a driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  int run() {
    char name[] = "munchora5";
    char *arguments[] = {name, nullptr};
    int result = programMain(1, arguments);
    // The program shuts down what it started, whichever way it ends.
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    return result;
  }
  std::string log() {
    std::ifstream in(m_userFolder + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  CountingServices services;
  std::string m_dir;
  std::string m_userFolder;
};

TEST_F(ProgramRunTest, RunsAFewHundredFramesThenQuitsCleanly) {
  // The program as a process runs it, from the log's first line.
  if (isolation::handedToFreshProcess())
    return;
  services.quitAfter = 240;
  EXPECT_EQ(run(), 0);
  // The frame whose event pump saw the quit still runs its update.
  EXPECT_EQ(services.updates, 241);

  std::string text = log();
  EXPECT_EQ(text.find("1 commandLine: \n"), 0u);
  // No asset tree lies beside the tests: the program ran anyway and said so.
  EXPECT_NE(text.find("Missing asset: "), std::string::npos);
  const char *order[] = {"Get Options Instance", "Maye init SplashAds", "Create Manager. Width:",
                         "CreateGameWindow success: true", "Init Root Window", "Play IntroLoop", "Create LogoScreen",
                         "Create GameWindow", "Create WorldSelect", "Create DeletePlayerWindow",
                         "Add All Windows", "Options->writeXML", "Write TotalEntitiesEaten", "Write LevelProgress",
                         "Delete LogoScreen", "Delete GameWindow", "Delete HubSelect", "Delete DeletePlayerWindow",
                         "Delete ScriptableEntities Instance", "Delete Profiles Instance", "Delete Options Instance", "Delete Cheats Instance",
                         "Delete LoadingDisplay Instance", "Delete IntroLoop Instance", "Delete ControllerOnMenus", "Delete FirstRunTracker",
                         "Delete Manager", "Delete root", "Delete tooltip", "Delete mouseCursor",
                         "Delete ImageMaps", "Delete Shapes", "Delete Input", "Delete PGUI::Input"};
  size_t at = 0;
  for (const char *line : order) {
    size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
  EXPECT_EQ(text.substr(text.size() - 20), " Delete PGUI::Input\n") << "the log ends with the teardown";
}

// The catalogue is built before the first frame and freed by the shutdown.
TEST_F(ProgramRunTest, TheEntityDefinitionsLiveForTheWholeRun) {
  services.quitAfter = 2;
  EXPECT_EQ(run(), 0);
  EXPECT_GT(services.typesAtFirstFrame, 0);
  EXPECT_TRUE(services.playScreenAtFirstFrame) << "made hidden, added to the root and found by its name";
  EXPECT_EQ(GameWindow::getInstance(), nullptr) << "deleted by the shutdown";
  EXPECT_NE(services.paperclipBallTypeAtFirstFrame, -1);
  // Deleted at shutdown: asking again makes empty ones.
  EXPECT_EQ(EntityAICategories::getInstance()->getCount(), 0);
  EXPECT_EQ(ElementEntityRefVarsManager::getInstance()->getCount(), 0);
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  std::string text = log();
  size_t deleted = text.find("Delete ElementEntityDefs Instance");
  EXPECT_NE(deleted, std::string::npos);
  EXPECT_LT(text.find("Delete EatenEntityDefs Instance"), text.find("Delete EntityAICategories Instance"));
}

TEST_F(ProgramRunTest, StopsWithAnErrorWhenNoGameWindowCanBeMade) {
  services.breakVideo = true;
  services.quitAfter = 1000000;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(services.updates, 0) << "no frame runs without a renderer";
  std::string text = log();
  EXPECT_NE(text.find("Second createGameWindow success: false"), std::string::npos);
  EXPECT_EQ(text.find("Play IntroLoop"), std::string::npos);
  EXPECT_NE(text.find("Delete Manager"), std::string::npos) << "the shutdown still ran";
}

} // namespace
