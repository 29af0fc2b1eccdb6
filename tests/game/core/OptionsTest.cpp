/*
 * Checks the game's settings, from reading options.xml to writing it back, together with the small
 * functions around them. Options is a singleton: creating it reads the file, replaces values it
 * cannot use, counts the run and writes the file again, so a test puts its file in place first and
 * deletes the instance to simulate a new start. The display modes must be set up before that,
 * because the stored mode is checked against them. Several tests make the reading or the writing
 * fail and check that the player's file survives. The last ones cover the script functions and the
 * control method used by two players.
 */
#include "core/Options.h"
#include "core/DisplayModes.h"
#include "core/PlayersInPlay.h"
#include "core/SaveFileCopy.h"

#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "gui/data/UnopenableFileSupport.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The refresh rate is fixed at 60; the tests vary size and depth.
KDisplayMode mode(int w, int h, int bpp) { return KDisplayMode{w, h, bpp, 60}; }

// A 1920 x 1080 desktop offering a handful of modes; the user folder lies in
// a temporary folder.
class OptionsTest : public ::testing::Test {
protected:
  // Leaves Options uncreated, so that a test can still write a file for it to read.
  void SetUp() override {
    // mkdtemp() replaces the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/options_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Must be set before Paths is first asked for the user folder, which is worked out from it.
    // TearDown() deletes Paths so that the next test gets its own folder.
    setenv("XDG_DATA_HOME", (m_dir + "/userdata").c_str(), 1);
    m_user = Paths::getInstance()->getUserFolder();
    m_file = m_user + "options.xml";
    DisplayModes::createInstance(1920, 1080,
                                 {mode(1920, 1080, 32), mode(1366, 768, 32), mode(1280, 800, 32),
                                  mode(1024, 768, 32), mode(800, 600, 16)});
  }
  void TearDown() override {
    Options::deleteInstance();
    DisplayModes::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  void writeFile(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // Returns an empty string for a file that is missing or cannot be opened, so a caller that needs
  // the file to exist has to check that separately.
  std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // A fresh start: the settings are read, checked and written back.
  Options *restart() {
    // Changes that have to survive must be written with writeXML() before this call.
    Options::deleteInstance();
    return Options::getInstance();
  }

  std::string m_dir;
  std::string m_user;
  std::string m_file;
};

TEST_F(OptionsTest, TableOfOptionsFiles) {
  // One row gives the content of a file and what the settings must be after a start with it. A
  // display mode that is offered is taken over; otherwise the desktop's 1920 x 1080 at 32 bits
  // applies.
  struct Case {
    const char *what;
    const char *content; // null: no file
    int width, height, depth;
    // Falls back together with the size: the row with 1234 x 567 asks for a window, yet ends up
    // full screen.
    bool windowed;
    // numRuns includes the present start: a stored 4 gives 5, a missing value gives 1, and
    // 2147483647 stays as it is instead of overflowing. Difficulty is 2 without a usable file, but
    // 0 if there is a root whose difficulty is missing or misspelt, such as "Hard".
    int numRuns, difficulty;
    // Values outside their range move to the nearest end: volumes and sensitivities lie in 0 to 1,
    // so 1.5 becomes 1.0 and -2 becomes 0; the two times lie in 0 to 1e9. Text that is no number,
    // "nan" included, keeps the default.
    double music, effect, sensitivity, trackpad, tpt, tigt;
    // 0 without a controlmethod element, but 1 for a name that is not known, such as "Touch" with
    // a capital.
    int controlMethod;
    // True if a mode was stored but is not offered at that size and depth. A file without a
    // display element falls back silently.
    bool failedResolution;
    // True for content that cannot be parsed, which includes an empty file. Well-formed text
    // without a root does not count as damaged.
    bool keptAsBad;
  } cases[] = {
      {"missing", nullptr, 1920, 1080, 32, false, 1, 2, 0.7, 0.7, 0.5, 0.25, 0, 0, 0, false, false},
      {"no root", "<?xml version=\"1.0\" ?>\n<!-- nothing -->\n", 1920, 1080, 32, false, 1, 2, 0.7, 0.7, 0.5, 0.25,
       0, 0, 0, false, false},
      {"empty root: no difficulty reads as very easy", "<options/>", 1920, 1080, 32, false, 1, 0, 0.7, 0.7, 0.5,
       0.25, 0, 0, 0, false, false},
      {"partial", "<options difficulty=\"hard\" tpt=\"12.5\"><sound musicvolume=\"0.25\"/></options>", 1920, 1080, 32,
       false, 1, 3, 0.25, 0.7, 0.5, 0.25, 12.5, 0, 0, false, false},
      {"out of range",
       "<options difficulty=\"veryhard\" tpt=\"2e9\" tigt=\"-5\" trackpadsensitivity=\"7\">"
       "<sound musicvolume=\"1.5\" effectvolume=\"-0.5\"/><control sensitivity=\"-2\"/></options>",
       1920, 1080, 32, false, 1, 4, 1.0, 0.0, 0.0, 1.0, 1e9, 0, 0, false, false},
      {"not numbers keep the defaults",
       "<options difficulty=\"Hard\" tpt=\"nan\" trackpadsensitivity=\"lots\">"
       "<sound musicvolume=\"nan\" effectvolume=\"loud\"/><control sensitivity=\"nan\"/>"
       "<controlmethod type=\"Touch\"/></options>",
       1920, 1080, 32, false, 1, 0, 0.7, 0.7, 0.5, 0.25, 0, 0, 1, false, false},
      {"offered display mode, windowed",
       "<options difficulty=\"easy\"><display width=\"1280\" height=\"800\" depth=\"32\" windowed=\"true\" "
       "numruns=\"4\"/><controlmethod type=\"touch\"/></options>",
       1280, 800, 32, true, 5, 1, 0.7, 0.7, 0.5, 0.25, 0, 0, 2, false, false},
      {"offered display mode at 16 bits",
       "<options><display width=\"800\" height=\"600\" depth=\"16\" windowed=\"false\" numruns=\"2147483647\"/>"
       "</options>",
       800, 600, 16, false, 2147483647, 0, 0.7, 0.7, 0.5, 0.25, 0, 0, 0, false, false},
      {"display mode not offered",
       "<options difficulty=\"normal\"><display width=\"1234\" height=\"567\" depth=\"32\" windowed=\"true\"/>"
       "</options>",
       1920, 1080, 32, false, 1, 2, 0.7, 0.7, 0.5, 0.25, 0, 0, 0, true, false},
      {"offered size at a depth not offered",
       "<options><display width=\"1280\" height=\"800\" depth=\"24\"/></options>", 1920, 1080, 32, false, 1, 0, 0.7,
       0.7, 0.5, 0.25, 0, 0, 0, true, false},
      {"unreadable", "<options difficulty=\"hard\"><display width=", 1920, 1080, 32, false, 1, 2, 0.7, 0.7, 0.5, 0.25,
       0, 0, 0, false, true},
      {"empty file", "", 1920, 1080, 32, false, 1, 2, 0.7, 0.7, 0.5, 0.25, 0, 0, 0, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Both the instance and the files of the row before have to go, or this row would see old
    // settings or an old copy.
    Options::deleteInstance();
    std::remove(m_file.c_str());
    std::remove((m_file + ".bad").c_str());
    if (c.content)
      writeFile(m_file, c.content);

    // Created just before the start, so that it catches the messages of this row's reading.
    LogCapture log;
    Options *o = Options::getInstance();
    EXPECT_EQ(o->getWidth(), c.width);
    EXPECT_EQ(o->getHeight(), c.height);
    // In a window there is no full-screen depth and -1 is returned; the saved depth below keeps
    // the real value.
    EXPECT_EQ(o->getFullscreenDepth(), c.windowed ? -1 : c.depth);
    EXPECT_EQ(o->getWindowed(), c.windowed);
    EXPECT_EQ(o->getSavedWidth(), c.width);
    EXPECT_EQ(o->getSavedHeight(), c.height);
    EXPECT_EQ(o->getSavedDepth(), c.depth);
    EXPECT_EQ(o->getNumRuns(), c.numRuns);
    EXPECT_EQ(o->getRunCount(), c.numRuns);
    EXPECT_EQ(o->getDifficulty(), c.difficulty);
    EXPECT_DOUBLE_EQ(o->getMusicVolume(), c.music);
    EXPECT_DOUBLE_EQ(o->getEffectVolume(), c.effect);
    EXPECT_DOUBLE_EQ(o->getSensitivity(), c.sensitivity);
    EXPECT_DOUBLE_EQ(o->getTrackpadSensitivity(), c.trackpad);
    EXPECT_DOUBLE_EQ(o->getTotalPlayTime(), c.tpt);
    EXPECT_DOUBLE_EQ(o->getTotalInGameTime(), c.tigt);
    EXPECT_EQ(o->getControlMethod(), c.controlMethod);
    EXPECT_EQ(log.has("failed resolution, setting to default"), c.failedResolution);

    // The start writes the file back at once, readable, with the run counted.
    XmlDocument doc;
    doc.loadFile(m_file);
    ASSERT_TRUE(doc.isLoaded());
    XmlElement display = doc.getRoot().nextChild("display");
    // No row expects -1, so a value that was not read cannot pass by chance.
    int runs = -1, width = -1;
    display.getInt("numruns", runs);
    display.getInt("width", width);
    EXPECT_EQ(runs, c.numRuns);
    EXPECT_EQ(width, c.width);

    if (c.keptAsBad) {
      EXPECT_EQ(readFile(m_file + ".bad"), c.content) << "the unreadable file is kept";
      EXPECT_TRUE(log.has("kept as"));
    } else {
      // stat() fails when there is no such file: a readable file leaves no copy behind.
      struct stat st;
      EXPECT_NE(stat((m_file + ".bad").c_str(), &st), 0);
    }
  }
}

TEST_F(OptionsTest, ValuesSurviveAWriteAndARestart) {
  Options *o = Options::getInstance();
  // This size and depth are among the modes of SetUp(). Any other mode would be replaced by the
  // default at the restart.
  o->setSavedWidth(1366);
  o->setSavedHeight(768);
  o->setSavedDepth(32);
  o->setSavedVsync(false);
  o->setSavedWindowed(false);
  o->setSavedSplitScreen(true);
  o->setSavedSplitScreenHorizontal(true);
  o->setSavedHighResTextures(true);
  o->setHighDetail(false);
  o->setShowPoints(true);
  o->setDifficulty(3);
  o->setCustomCursor(false);
  o->setPlayedCredits(true);
  o->setProbablyTablet(true);
  o->setAllowAttractToEdible(false);
  o->setSensitivity(0.8);
  o->setControlMethod(CONTROL_TRACKPAD);
  o->setMusicVolume(0.3);
  o->setEffectVolume(0.9);
  o->countLevelPlayed();
  o->countLevelPlayed();
  o->addPlayTime();
  o->addInGameTime();
  // Taken before the write, so the checks below also show that neither writing nor restarting adds
  // to the time.
  const double playTime = o->getTotalPlayTime();
  EXPECT_GT(playTime, 0.0);
  ASSERT_TRUE(o->writeXML());

  o = restart();
  // The saved choice becomes the active one at a start.
  EXPECT_EQ(o->getWidth(), 1366);
  EXPECT_EQ(o->getHeight(), 768);
  EXPECT_FALSE(o->getVsync());
  EXPECT_TRUE(o->getSplitScreen());
  EXPECT_FALSE(o->isSplitScreenVertical());
  o->setSavedSplitScreen(false);
  EXPECT_TRUE(o->getSplitScreen()) << "a new split-screen choice waits for a level load";
  o->applyDisplayChoice();
  EXPECT_FALSE(o->getSplitScreen());
  EXPECT_TRUE(o->getHighResTextures());
  EXPECT_EQ(o->getTextureLevel(), 2);
  EXPECT_FALSE(o->getHighDetail());
  EXPECT_FALSE(o->getDetailFlag0());
  EXPECT_FALSE(o->getDetailFlag2());
  EXPECT_TRUE(o->getShowPoints());
  EXPECT_EQ(o->getDifficulty(), 3);
  // Difficulty 3 corresponds to a value of 400.
  EXPECT_DOUBLE_EQ(o->getDifficultyValue(), 400.0);
  EXPECT_FALSE(o->getCustomCursor());
  EXPECT_TRUE(o->getPlayedCredits());
  EXPECT_TRUE(o->getProbablyTablet());
  EXPECT_FALSE(o->getAllowAttractToEdible());
  EXPECT_DOUBLE_EQ(o->getSensitivity(), 0.8);
  EXPECT_EQ(o->getControlMethod(), CONTROL_TRACKPAD);
  EXPECT_DOUBLE_EQ(o->getMusicVolume(), 0.3);
  EXPECT_DOUBLE_EQ(o->getEffectVolume(), 0.9);
  EXPECT_EQ(o->getNumLevelsPlayed(), 2);
  EXPECT_DOUBLE_EQ(o->getTotalPlayTime(), playTime);
  // Both totals were raised one after the other from zero and are expected to be equal.
  EXPECT_DOUBLE_EQ(o->getTotalInGameTime(), playTime);
  // The first start counted one run and the restart the second.
  EXPECT_EQ(o->getNumRuns(), 2);
}

// Players' existing files depend on these names, so a renamed key would lose the setting. Values
// are given where the default is plain text or a whole number.
TEST_F(OptionsTest, FileKeepsItsElementAndAttributeNames) {
  Options::getInstance();
  XmlDocument doc;
  doc.loadFile(m_file);
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  EXPECT_EQ(root.getName(), "options");
  struct Key {
    const char *child; // null: the root
    const char *name;
    const char *value; // null: any
  } keys[] = {
      {nullptr, "lih", nullptr},
      {nullptr, "tpt", nullptr},
      {nullptr, "tigt", nullptr},
      {"display", "width", "1920"},
      {"display", "height", "1080"},
      {"display", "depth", "32"},
      {"display", "vsync", nullptr},
      {"display", "windowed", "false"},
      {"display", "splitscreen", "false"},
      {"display", "splitscreenhorizontal", "false"},
      {"display", "numruns", "1"},
      {"display", "numthreefing", "0"},
      {"control", "sensitivity", nullptr},
      {"control", "joystickonnew2", "true"},
      {nullptr, "numlevelsplayed", "0"},
      {nullptr, "shownunlockedbonus", "false"},
      {nullptr, "probablytablet", "false"},
      {nullptr, "allowattracttoedible", "true"},
      {nullptr, "highrestextures", "false"},
      {nullptr, "highdetail", "true"},
      {nullptr, "showpoints", "false"},
      {nullptr, "customcursor", "true"},
      {nullptr, "difficulty", "normal"},
      {nullptr, "playedcredits", "false"},
      {"sound", "musicvolume", nullptr},
      {"sound", "effectvolume", nullptr},
      {"controlmethod", "type", "mousekeyboard"},
      {"defaultcontrolmethod", "type", "none"},
      {"tilt", "calangle", nullptr},
      {"tilt", "sens", nullptr},
      {"controljoystick", "floating", "true"},
      {"controljoystick", "joysticksize", nullptr},
      {nullptr, "trackpadsensitivity", nullptr},
  };
  for (const Key &k : keys) {
    XmlElement element = root;
    if (k.child) {
      // nextChild() continues from the last child found. Without the reset, the second key of the
      // same element would look past it and fail.
      root.resetChildCursor();
      element = root.nextChild(k.child);
      ASSERT_TRUE(element.isValid()) << k.child;
    }
    std::string value;
    // getString() returns 0 when the attribute is there.
    ASSERT_EQ(element.getString(k.name, value), 0) << (k.child ? k.child : "options") << " " << k.name;
    if (k.value) {
      EXPECT_EQ(value, k.value) << k.name;
    }
  }
  std::string prefix;
  root.getString("lih", prefix);
  // The "lih" attribute holds the prefix of the save files, five characters long.
  EXPECT_EQ(prefix, Options::getInstance()->getSaveFilePrefix());
  EXPECT_EQ(prefix.size(), 5u);
}

TEST_F(OptionsTest, DefaultDisplayModeFollowsTheDesktop) {
  // Sizes are tried in a fixed order that depends on the desktop, and the first one offered wins,
  // whatever its place in the list. A desktop size that is not among those tried is passed over:
  // 2560 x 1440 is offered in the last row, yet 800 x 600 comes out.
  struct Case {
    const char *what;
    int desktopWidth, desktopHeight;
    std::vector<KDisplayMode> modes;
    int width, height, depth;
  } cases[] = {
      {"wide desktop", 1920, 1080, {mode(1024, 768, 32), mode(1920, 1080, 32)}, 1920, 1080, 32},
      {"1280 x 800 comes before any wide size", 1280, 800, {mode(1920, 1080, 32), mode(1280, 800, 32)}, 1280, 800,
       32},
      {"1440 x 900", 1440, 900, {mode(1920, 1080, 32), mode(1440, 900, 16)}, 1440, 900, 16},
      {"1366 x 768", 1366, 768, {mode(1024, 768, 32), mode(1366, 768, 32)}, 1366, 768, 32},
      {"narrow desktop never tries 1920 x 1080", 1600, 1200, {mode(1920, 1080, 32), mode(1024, 768, 32)}, 1024, 768,
       32},
      {"wide desktop falls back to 1366 x 768 at 16 bits", 1920, 1080, {mode(1366, 768, 16)}, 1366, 768, 16},
      {"nothing reported: the list's own 1024 x 768", 1920, 1080, {}, 1024, 768, 32},
      {"no tried size offered", 2560, 1440, {mode(2560, 1440, 32)}, 800, 600, 32},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Options::deleteInstance();
    // The start before wrote its mode to the file. Unless that is removed, the stored mode would
    // be used and no default would be chosen.
    std::remove(m_file.c_str());
    DisplayModes::createInstance(c.desktopWidth, c.desktopHeight, c.modes);
    Options *o = Options::getInstance();
    EXPECT_EQ(o->getWidth(), c.width);
    EXPECT_EQ(o->getHeight(), c.height);
    EXPECT_EQ(o->getFullscreenDepth(), c.depth);
    EXPECT_FALSE(o->getWindowed());
    EXPECT_EQ(o->getActiveWidth(), c.width);
  }
}

TEST_F(OptionsTest, SetDefaultDisplayModeAlsoSetsTheSavedChoice) {
  Options *o = Options::getInstance();
  o->setSavedWidth(800);
  o->setSavedHeight(600);
  o->setSavedWindowed(true);
  o->setWindowed(true);
  // One call has to undo both kinds of change made above: the saved choice and the active window
  // setting.
  o->setDefaultDisplayMode();
  EXPECT_EQ(o->getSavedWidth(), 1920);
  EXPECT_EQ(o->getSavedHeight(), 1080);
  EXPECT_EQ(o->getSavedDepth(), 32);
  EXPECT_FALSE(o->getSavedWindowed());
  EXPECT_FALSE(o->getWindowed());
}

TEST_F(OptionsTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
  Options *o = Options::getInstance();
  // The start has already written the file, with the default difficulty.
  const std::string before = readFile(m_file);
  ASSERT_FALSE(before.empty());
  // A folder where the temporary file should go makes the save fail.
  ASSERT_EQ(mkdir((m_file + ".tmp").c_str(), 0700), 0);
  o->setDifficulty(4);
  LogCapture log;
  EXPECT_FALSE(o->writeXML());
  EXPECT_TRUE(log.has("options.xml could not be saved"));
  EXPECT_EQ(readFile(m_file), before);
  EXPECT_EQ(o->getDifficulty(), 4) << "the value in memory stays";
}

TEST_F(OptionsTest, SaveInterruptedAfterItsTemporaryFileLeavesTheOldFileReadable) {
  Options *o = Options::getInstance();
  o->setDifficulty(3);
  ASSERT_TRUE(o->writeXML());
  const std::string before = readFile(m_file);
  // As the limit is set in a child, the parent can still write the leftover file and restart
  // below. Its own copy of the settings keeps difficulty 3.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The disk fills up half-way through the next save.
    signal(SIGXFSZ, SIG_IGN);
    // Half the size of the last save is less than the new one needs, so writing breaks off
    // part-way. SIGXFSZ is ignored, which turns this into an error that writeXML() can return.
    struct rlimit limit = {before.size() / 2, before.size() / 2};
    setrlimit(RLIMIT_FSIZE, &limit);
    o->setDifficulty(0);
    // Code 0 stands for a save that reported its failure.
    _exit(o->writeXML() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off save is reported";
  EXPECT_EQ(readFile(m_file), before);

  // What a crash between writing the temporary file and its rename leaves.
  writeFile(m_file + ".tmp", "<options difficulty=\"veryeasy\"><display wid");
  o = restart();
  // Difficulty 3 comes from options.xml; the leftover, which names another one, is not read.
  EXPECT_EQ(o->getDifficulty(), 3);
}

TEST_F(OptionsTest, UnreadableFileThatCannotBeMovedAsideIsNeverReplaced) {
  const std::string broken = "<options difficulty=";
  writeFile(m_file, broken);
  // A non-empty folder in the way of every copy's name.
  for (int n = 0; n < kDamagedCopies; ++n) {
    // The names run ".bad", ".bad.1", ".bad.2" and so on, up to kDamagedCopies of them.
    const std::string name = m_file + ".bad" + (n ? "." + std::to_string(n) : std::string());
    ASSERT_EQ(mkdir(name.c_str(), 0700), 0);
    writeFile(name + "/x", "x");
  }
  LogCapture log;
  Options *o = Options::getInstance();
  // The game still starts, with the default difficulty.
  EXPECT_EQ(o->getDifficulty(), 2);
  EXPECT_EQ(readFile(m_file), broken);
  // Since the damaged text could not be kept elsewhere, later writes in this run are refused too;
  // otherwise the first change of a setting would destroy it.
  EXPECT_FALSE(o->writeXML());
  EXPECT_EQ(readFile(m_file), broken);
  EXPECT_TRUE(log.has("left as it is"));
}

TEST_F(OptionsTest, ASecondDamagedFileKeepsTheFirstCopy) {
  const std::string first = "<options difficulty=\"hard\"><display wid";
  const std::string second = "<options difficulty=\"easy\"><sound music";
  writeFile(m_file, first);
  Options::getInstance();
  Options::deleteInstance();
  // The start above moved the first damaged file aside and wrote a good one, which is now damaged
  // in turn. As ".bad" is taken, the second copy gets the next number.
  writeFile(m_file, second);
  Options::getInstance();
  EXPECT_EQ(readFile(m_file + ".bad"), first);
  EXPECT_EQ(readFile(m_file + ".bad.1"), second);
}

// Settings that are there but cannot be opened are neither replaced nor
// moved aside: this run plays with the defaults and the file comes back as
// it was once it can be read.
TEST_F(OptionsTest, AFileThatCannotBeOpenedIsLeftInPlace) {
  Options *o = Options::getInstance();
  // Differs from the default of 2, so the checks can tell the stored settings from the defaults.
  o->setDifficulty(3);
  ASSERT_TRUE(o->writeXML());
  Options::deleteInstance();
  const std::string before = readFile(m_file);
  {
    NoFileModeOverride noOverride;
    makeUnopenable(m_file);
    LogCapture log;
    o = Options::getInstance();
    EXPECT_EQ(o->getDifficulty(), 2);
    EXPECT_FALSE(o->writeXML());
    EXPECT_TRUE(log.has("options.xml"));
    // Deleted inside the block, so that the run with the defaults is over before the file can be
    // opened again.
    Options::deleteInstance();
  }
  EXPECT_EQ(readFile(m_file), before);
  EXPECT_FALSE(std::ifstream(m_file + ".bad").good());
  // Gives the file its normal mode back, so that the restart can read it and find difficulty 3.
  ASSERT_EQ(chmod(m_file.c_str(), 0644), 0);
  EXPECT_EQ(restart()->getDifficulty(), 3);
}

TEST_F(OptionsTest, SaveFilesAreTheUserFilesThatBeginWithThePrefix) {
  Options *o = Options::getInstance();
  const std::string prefix = o->getSaveFilePrefix();
  ASSERT_EQ(prefix.size(), 5u);
  EXPECT_FALSE(o->hasMoreSaveFiles()) << "nothing listed yet";
  for (const std::string &name : {prefix + "b.xml", prefix + "a", prefix, prefix.substr(0, 4), "x" + prefix,
                                  std::string("profiles.xml")})
    writeFile(m_user + name, "x");
  // The name begins with the prefix, but a folder is no save file and must not be listed.
  mkdir((m_user + prefix + "folder").c_str(), 0700);

  o->listSaveFiles();
  std::vector<std::string> listed;
  while (o->hasMoreSaveFiles())
    listed.push_back(o->nextSaveFile());
  // The files were created in another order, so this also checks that the list is sorted. A name
  // equal to the prefix counts; four of its characters, or the prefix further along in the name,
  // do not.
  EXPECT_EQ(listed, (std::vector<std::string>{prefix, prefix + "a", prefix + "b.xml"}));
  EXPECT_EQ(o->nextSaveFile(), "") << "past the end";
}

TEST(OptionsFunctions, VolumeCurve) {
  struct Case {
    // Near both ends the curve snaps to its limit: 0.03 gives 0 and 0.99 gives 1. In between it is
    // a power, so 0.5 gives about 0.315, and input outside 0 to 1 gives the nearer end.
    double x, expected;
  } cases[] = {{0.0, 0.0}, {0.03, 0.0}, {0.5, std::pow(0.5, 1.6666)}, {0.99, 1.0}, {1.5, 1.0}, {-1, 0.0}};
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(volumeCurve(c.x), c.expected) << c.x;
    EXPECT_NEAR(volumeCurveF((float)c.x), (float)c.expected, 1e-6) << c.x;
  }
}

TEST(OptionsFunctions, DisplayModeSizeLimits) {
  // The limits themselves are allowed: 800 x 600 up to 4096 x 2160. One pixel beyond in either
  // direction is refused.
  EXPECT_TRUE(isDisplayModeAllowed(800, 600, false));
  EXPECT_TRUE(isDisplayModeAllowed(4096, 2160, false));
  EXPECT_FALSE(isDisplayModeAllowed(799, 600, false));
  EXPECT_FALSE(isDisplayModeAllowed(800, 599, false));
  EXPECT_FALSE(isDisplayModeAllowed(4097, 2160, false));
  EXPECT_FALSE(isDisplayModeAllowed(800, 2161, false));
}

TEST(OptionsFunctions, ControlMethodNames) {
  // The position in this array is the number of the method, so the order matters. Numbers outside
  // it give the name of method 1, and unknown names give 1.
  const char *names[] = {"mousekeyboard", "accelerometer", "touch", "joystick", "physicaljoystick",
                         "thrust",        "slide",         "trackpad", "none"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(controlMethodName(i), names[i]);
    EXPECT_EQ(controlMethodFromName(names[i]), i);
  }
  EXPECT_EQ(controlMethodName(9), "accelerometer");
  EXPECT_EQ(controlMethodName(-1), "accelerometer");
  EXPECT_EQ(controlMethodFromName("Touch"), 1);
  EXPECT_EQ(controlMethodFromName(""), 1);
}

TEST_F(OptionsTest, EffectVolumeIsCurvedAfterItsScale) {
  Options *o = Options::getInstance();
  // The default effect volume of 0.7 is first scaled by 0.7, which makes 0.49, and then curved.
  // Curving first would give another result. The music volume is curved without a scale.
  EXPECT_DOUBLE_EQ(o->getEffectVolumeCurved(), volumeCurve(0.49));
  EXPECT_DOUBLE_EQ(o->getMusicVolumeCurved(), volumeCurve(0.7));
}

TEST_F(OptionsTest, ScriptFunctions) {
  Options *o = Options::getInstance();
  lua_State *L = luaL_newstate();
  // Calls f with the args values already on the stack. The function is pushed last but Lua wants
  // it below its arguments: with one argument, value then function becomes function then value.
  // The caller pops the results.
  auto call = [L](lua_CFunction f, int args, int results) {
    lua_pushcfunction(L, f);
    lua_insert(L, -(args + 1));
    lua_call(L, args, results);
  };

  struct VolumeCase {
    double in, stored;
  } volumes[] = {{1.5, 1.0}, {-1.0, 0.0}, {0.4, 0.4}};
  for (const VolumeCase &v : volumes) {
    lua_pushnumber(L, v.in);
    call(Options::luaSetMusicVolume, 1, 0);
    EXPECT_DOUBLE_EQ(o->getMusicVolume(), v.stored) << v.in;
    call(Options::luaGetMusicVolume, 0, 1);
    EXPECT_DOUBLE_EQ(lua_tonumber(L, -1), v.stored);
    lua_pop(L, 1);
  }

  struct MethodCase {
    const char *name;
    int method;
    // Expected for touch and trackpad, but not for the mouse or for an unknown name, which is
    // stored as method 1.
    bool threeFingerPause;
  } methods[] = {{"touch", 2, true}, {"trackpad", 7, true}, {"mousekeyboard", 0, false}, {"Touch", 1, false}};
  for (const MethodCase &m : methods) {
    lua_pushstring(L, m.name);
    call(Options::luaSetControlMethod, 1, 0);
    EXPECT_EQ(o->getControlMethod(), m.method) << m.name;
    call(Options::luaGetControlMethod, 0, 1);
    // Copied into a std::string at once, because Lua's text may go away after the pop.
    EXPECT_EQ(std::string(lua_tostring(L, -1)), controlMethodName(m.method));
    lua_pop(L, 1);
    call(Options::luaIsThreeFingerTapPauseOnlyMode, 0, 1);
    EXPECT_EQ(lua_toboolean(L, -1) != 0, m.threeFingerPause) << m.name;
    lua_pop(L, 1);
  }

  call(Options::luaGetWidth, 0, 1);
  EXPECT_EQ(lua_tonumber(L, -1), 1920);
  lua_pop(L, 1);
  call(Options::luaGetGraphicsQuality, 0, 1);
  EXPECT_EQ(lua_tonumber(L, -1), 100);
  lua_pop(L, 1);
  lua_pushboolean(L, 0);
  call(Options::luaSetBloodOn, 1, 0);
  // Passing false from a script leaves this setting on.
  EXPECT_TRUE(o->getBloodOn());
  lua_close(L);
}

} // namespace

namespace {

// Lets a test choose the number of players; the count is asked for through the PlayersInPlay
// interface.
struct PlayersOnScreen : PlayersInPlay {
  int players = 1;
  int getNumPlayers() const override { return players; }
};

} // namespace

// Two players on the live play screen share the mouse and the keyboard;
// with one, or once that screen is gone, the chosen method counts again.
TEST_F(OptionsTest, TwoPlayersInPlaySteerByMouseAndKeyboard) {
  Options *o = Options::getInstance();
  o->setControlMethod(CONTROL_TRACKPAD);
  PlayersOnScreen screen;
  PlayersInPlay::install(&screen);
  EXPECT_EQ(o->getEffectiveControlMethod(), CONTROL_TRACKPAD);
  // The installed object is asked again at the next call, so changing the count is enough and it
  // need not be installed anew.
  screen.players = 2;
  EXPECT_EQ(o->getEffectiveControlMethod(), CONTROL_MOUSEKEYBOARD);
  // screen is a local object, so it must be taken out before it goes out of scope. Its count is
  // still 2 here, which shows that a removed screen no longer matters.
  PlayersInPlay::remove(&screen);
  EXPECT_EQ(o->getEffectiveControlMethod(), CONTROL_TRACKPAD);
}
