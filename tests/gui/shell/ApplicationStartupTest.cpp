#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/Application.h"
#include "data/DebugLog.h"
#include "online/FirstRunTracker.h"
#include "atlas/ImageMap.h"
#include "KWindow.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"

namespace {

struct FlagCase {
  const char *commandLine;
  bool firstRun;
  bool verbose;
  const char *logFile; // empty: no engine log
  int renderDriver;    // 1 Direct3D, 0 OpenGL
  bool mipmaps;
};

class StartupSwitchesTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(StartupSwitchesTest, FlagsAndVerboseDecision) {
  const FlagCase &c = GetParam();
  StartupSwitches s = readStartupSwitches(c.commandLine, c.firstRun, "/user/");
  EXPECT_EQ(s.verbose, c.verbose);
  EXPECT_EQ(s.engineLogPath, c.logFile[0] ? std::string("/user/") + c.logFile : std::string());
  EXPECT_EQ(s.renderDriver(), c.renderDriver);
  EXPECT_EQ(s.mipmapsAllowed, c.mipmaps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupSwitchesTest,
    ::testing::Values(
        // No flags on a later run: quiet, Direct3D, mipmaps.
        FlagCase{"", false, false, "", 1, true},
        // A first run is always verbose, with its own log file.
        FlagCase{"", true, true, "firstverboselog.txt", 1, true},
        FlagCase{"-verbose ", false, true, "verboselog.txt", 1, true},
        // The first run's file replaces the one chosen by -verbose.
        FlagCase{"-verbose ", true, true, "firstverboselog.txt", 1, true},
        // Flags are examined in a fixed order: -direct3d wins over an earlier -opengl.
        FlagCase{"-direct3d -opengl ", false, false, "", 1, true},
        FlagCase{"-opengl ", false, false, "", 0, true},
        FlagCase{"-opengl -metal ", false, false, "", 1, true},
        FlagCase{"-metal -opengl ", false, false, "", 1, true},
        // Plain substring search: a longer word or a flag inside another argument matches.
        FlagCase{"-openglx -nomipmapsplease ", false, false, "", 0, false},
        FlagCase{"x-verbosey ", false, true, "verboselog.txt", 1, true},
        // Case-sensitive.
        FlagCase{"-VERBOSE -OpenGL -NoMipmaps ", false, false, "", 1, true}),
    [](const ::testing::TestParamInfo<FlagCase> &info) { return "Case" + std::to_string(info.index); });

// The real start-up in a fresh user folder, without a game installed.
class StartApplicationTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/startup_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER), 0);
    m_userFolder = Paths::getInstance()->getUserFolder();
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  void markLaterRun() {
    XmlDocument doc;
    XmlElement root("firstruntracker");
    root.setString("firstrunsucceeded", "true");
    root.setString("uploadedfirstdebuglog", "false");
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_userFolder + "firstrun.xml"));
  }
  std::string debugFile() {
    std::ifstream in(m_userFolder + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_dir;
  std::string m_userFolder;
};

TEST_F(StartApplicationTest, FirstRunIsVerboseAndLogsOnlyTheCommandLine) {
  // The log's first line is numbered 1 in a new process only.
  if (isolation::handedToFreshProcess())
    return;
  KWindow *window = startApplication("");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(getStartupSwitches().verbose);
  EXPECT_EQ(getStartupSwitches().engineLogPath, m_userFolder + "firstverboselog.txt");
  EXPECT_TRUE(DebugLog::isVerbose());
  updateApplication();
  drawApplication();
  shutdownApplication();
  EXPECT_EQ(debugFile(), "1 commandLine: \n");
}

TEST_F(StartApplicationTest, VerboseFlagOnALaterRun) {
  // The log's first line is numbered 1 in a new process only.
  if (isolation::handedToFreshProcess())
    return;
  markLaterRun();
  KWindow *window = startApplication("-verbose -nomipmaps ");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(getStartupSwitches().engineLogPath, m_userFolder + "verboselog.txt");
  EXPECT_FALSE(ImageMap::areMipmapsAllowed());
  shutdownApplication();
  EXPECT_EQ(debugFile(), "1 commandLine: -verbose -nomipmaps \n");
}

TEST_F(StartApplicationTest, LaterRunLogsTheStartAndTheTeardown) {
  // The log's first line is numbered 1 in a new process only.
  if (isolation::handedToFreshProcess())
    return;
  markLaterRun();
  KWindow *window = startApplication("");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(DebugLog::isVerbose());
  EXPECT_TRUE(window->isFrameLimited());
  EXPECT_EQ(window->getFrameRate(), 60);
  updateApplication();
  drawApplication();
  shutdownApplication();
  std::string log = debugFile();
  EXPECT_EQ(log.find("1 commandLine: \n"), 0u);
  EXPECT_NE(log.find("CreateGameWindow success: true"), std::string::npos);
  // No asset tree next to the tests: the start-up says what is missing.
  EXPECT_NE(log.find("Missing asset: "), std::string::npos);
  EXPECT_NE(log.find("imagemaps.xml"), std::string::npos);
  size_t root = log.find("Delete root");
  size_t input = log.find("Delete PGUI::Input");
  ASSERT_NE(root, std::string::npos);
  ASSERT_NE(input, std::string::npos);
  EXPECT_LT(root, input);
}

TEST_F(StartApplicationTest, NoGameWindowMeansNoEngineWindowForTheLoop) {
  markLaterRun();
  // No video driver can start: neither attempt can make a window.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  EXPECT_EQ(startApplication(""), nullptr);
  ASSERT_TRUE(Manager::exists());
  EXPECT_FALSE(Manager::getInstance()->hasGameWindow());
  shutdownApplication();
  std::string log = debugFile();
  EXPECT_NE(log.find("CreateGameWindow success: false"), std::string::npos);
  EXPECT_NE(log.find("Try default res"), std::string::npos);
  EXPECT_NE(log.find("Second createGameWindow success: false"), std::string::npos);
}

} // namespace
