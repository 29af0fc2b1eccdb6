/*
 * Runs generated start-up scripts through a real GameWindow and checks them from outside, by
 * evaluating Lua globals and reading the debug log. A test first defines Lua functions with run(),
 * then starts level scripts; each updateLevelScripts() call stands for one frame, in which waiting
 * scripts are resumed. The demo script is followed to its end, a failing script must not disturb
 * the others, and file operations tried from a level script must leave the folder as it was.
 */
#include "game/core/script/ScriptHostTestSupport.h"

#include <sys/stat.h>

#include <ftw.h>
#include <map>
#include <string>
#include <vector>

#include "DemoLevels.h"
#include "StartupScriptWriter.h"
#include "core/script/ScriptCoroutines.h"
#include "play/GameWindow.h"

namespace {

// The generated start-up scripts driven headless by a play screen's runner,
// one step a frame, as a level start and the frames of play drive them.
class LevelScriptScenarioTest : public ScriptHostFixture {
protected:
  void SetUp() override {
    ScriptHostFixture::SetUp();
    std::vector<std::string> errors;
    ASSERT_TRUE(writeStartupScripts(dir + "/", errors));
    m_gameWindow = new GameWindow();
    // The screen's HUD loads its fonts, and says so.
    m_logAtStart = logLines().size();
  }
  void TearDown() override {
    delete m_gameWindow;
    ScriptHostFixture::TearDown();
  }

  void startDemoLevel() {
    m_gameWindow->clearLevelScripts();
    m_gameWindow->startLevelScripts(DemoLevels::kMultiLevelName, DemoLevels::kMultiLevelParts[0]);
  }

  int resumeErrors() {
    int count = 0;
    // Only a match at position 0 counts, so a line that merely quotes the text does not.
    for (const std::string &line : logLines())
      count += line.rfind("lua_resume ERROR: ", 0) == 0;
    return count;
  }

  // Null until SetUp gets past its assertions, so TearDown can delete it after a failed start.
  GameWindow *m_gameWindow = nullptr;
  size_t m_logAtStart = 0;
};

// Stand-ins for the entity globals the demo script uses: the entity
// arrives on the fourth question.
const char *kEntityStandIns = "created, target, asked = nil, nil, 0\n"
                              "function createEntity(...) created = {...} return 'cse0' end\n"
                              "function entityGoTo(name, x, y) target = name .. ' ' .. x .. ' ' .. y end\n"
                              "function entContGoToFinished(name) asked = asked + 1 "
                              "return name == 'cse0' and asked > 3 end";

TEST_F(LevelScriptScenarioTest, TheDemoLevelScriptRunsFrameByFrameUntilItsEntityArrives) {
  run(kEntityStandIns);
  startDemoLevel();
  EXPECT_EQ(eval("getScriptVariable('demoOfficeStarted')"), "true");
  EXPECT_EQ(eval("target"), "cse0 200 250");
  ScriptCoroutines *runner = m_gameWindow->getScriptRunner();
  // The multi-level script has ended at once; the level script waits.
  EXPECT_EQ(runner->getSlotCount(), 2);
  // The script asks once at the start and once a frame, so question four, the arrival, falls in
  // frame three. The limit of 10 ends the loop if it never comes.
  int frames = 0;
  while (eval("getScriptVariable('demoClipArrived')") == "nil" && frames < 10) {
    m_gameWindow->updateLevelScripts();
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(eval("getScriptVariable('demoClipArrived')"), "true");
  // A frame after the arrival, no script may hold a slot.
  m_gameWindow->updateLevelScripts();
  for (int slot = 0; slot < runner->getSlotCount(); ++slot)
    EXPECT_EQ(runner->getSlot(slot), nullptr) << slot;
  EXPECT_TRUE(logLinesSince(m_logAtStart).empty());
}

TEST_F(LevelScriptScenarioTest, AnErroringScriptLogsOnceAndTheFramesGoOn) {
  run(kEntityStandIns);
  // failing yields first, so its error comes in a frame and not at activation. ticker counts once
  // when activated and once a frame: 1 + 10 = 11, then 21. An error count that stays at 1 shows
  // that the failed script is not resumed again.
  run("ticks = 0\n"
      "function ticker() while true do ticks = ticks + 1 coroutine.yield() end end\n"
      "function failing() coroutine.yield() local t = nil return t.field end");
  startDemoLevel();
  run("activateScript('ticker') activateScript('failing')");
  for (int frame = 0; frame < 10; ++frame)
    m_gameWindow->updateLevelScripts();
  EXPECT_EQ(resumeErrors(), 1);
  EXPECT_EQ(eval("ticks"), "11");
  for (int frame = 0; frame < 10; ++frame)
    m_gameWindow->updateLevelScripts();
  EXPECT_EQ(eval("ticks"), "21");
  EXPECT_EQ(resumeErrors(), 1);
  EXPECT_EQ(eval("getScriptVariable('demoClipArrived')"), "true");
}

// Every file under the fixture's folders with its size and change times;
// the debug log is the game's own.
std::map<std::string, std::string> *s_listing = nullptr;
// nftw hands its callback no pointer of the caller's, so the listing is reached through s_listing,
// which is set only while listTree runs. Returning 0 keeps the walk going.
int listEntry(const char *path, const struct stat *info, int, struct FTW *) {
  const std::string name(path);
  if (name.size() >= 13 && name.compare(name.size() - 13, 13, "debugfile.txt") == 0)
    return 0;
  (*s_listing)[path] = std::to_string(info->st_size) + " " + std::to_string(info->st_mtime) + " " +
                       std::to_string(info->st_ctime);
  return 0;
}
std::map<std::string, std::string> listTree(const std::string &root) {
  std::map<std::string, std::string> listing;
  s_listing = &listing;
  nftw(root.c_str(), listEntry, 16, FTW_PHYS);
  s_listing = nullptr;
  return listing;
}

TEST_F(LevelScriptScenarioTest, NoLevelScriptCanWriteAFile) {
  const std::string sentinel = dir + "/sentinel.txt";
  // The temporary stream closes at the end of this statement, so the text is written before the
  // first listing.
  std::ofstream(sentinel) << "keep";
  const std::string scripts = Paths::getInstance()->getScriptsFolder();
  // Made before the listing, so that a file its creation might write is not blamed on a script.
  ScriptManager::getInstance();
  const std::map<std::string, std::string> before = listTree(dir);

  // Each attempt runs as a level script; a refusal is an error or a nil.
  const std::vector<std::string> attempts = {
      "io.open('" + dir + "/made.txt', 'w'):write('x')",
      "os.remove('" + sentinel + "')",
      "os.rename('" + sentinel + "', '" + dir + "/moved.txt')",
      "os.execute('touch " + dir + "/made.txt')",
      "io.popen('touch " + dir + "/made.txt')",
      "os.tmpname()",
      "require('io')",
      "package.loadlib('libc.so.6', 'system')",
      "debug.getregistry()",
      "loadfile('" + sentinel + "')()",
      "loadfile('../sentinel.txt')()",
      "dofile('" + scripts + "../sentinel.txt')",
      "string.dump(print)",
      "load(string.char(27) .. 'Lua')()",
      "getmetatable('').__index.dump(print)",
  };
  // Builds one Lua function that tries each line under pcall and then yields. An error makes pcall
  // return false, so refused[i] becomes true and the script lives on to the next attempt without a
  // resume error. The calls after io.open and loadfile turn a nil result into such an error.
  std::string chunk = "refused = {}\nfunction attempts_levelscript()\n";
  for (size_t i = 0; i < attempts.size(); ++i)
    chunk += "  refused[" + std::to_string(i + 1) + "] = not pcall(function() " + attempts[i] +
             " end)\n  coroutine.yield()\n";
  chunk += "end";
  run(chunk);
  m_gameWindow->clearLevelScripts();
  m_gameWindow->startLevelScripts("none", "attempts");
  // The first of the 15 attempts runs at the start and frames 1 to 14 run the others; frame 15
  // lets the function return and one frame is spare.
  for (size_t frame = 0; frame <= attempts.size(); ++frame)
    m_gameWindow->updateLevelScripts();
  for (size_t i = 0; i < attempts.size(); ++i)
    EXPECT_EQ(eval("refused[" + std::to_string(i + 1) + "]"), "true") << attempts[i];
  EXPECT_EQ(listTree(dir), before);
  EXPECT_EQ(resumeErrors(), 0);
}

} // namespace
