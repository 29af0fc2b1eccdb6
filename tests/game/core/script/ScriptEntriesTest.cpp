#include "game/core/script/ScriptHostTestSupport.h"

#include <string>
#include <vector>

#include "core/script/ScriptBudget.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"

namespace {

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A host whose first start-up script is written before the host is made,
// and a runner bound to it as the play screen binds its own.
class ScriptEntryFixture : public ScriptHostFixture {
protected:
  ScriptCoroutines *runner = nullptr;

  void TearDown() override {
    if (runner) {
      runner->clear();
      delete runner;
    }
    ScriptBudget::setLimit(0);
    ScriptHostFixture::TearDown();
  }
  void makeHost(const std::string &tips) {
    writeScript("tips.lua", tips);
    ScriptManager::getInstance();
    runner = new ScriptCoroutines();
    ScriptManager::getInstance()->registerGameWindowScriptFunctions(runner);
  }
  std::vector<std::string> linesWith(size_t since, const std::string &part) {
    std::vector<std::string> found;
    for (const std::string &line : logLinesSince(since))
      if (contains(line, part))
        found.push_back(line);
    return found;
  }
};

// The strict-globals idiom: reading a name that is not there is an error.
const char *const STRICT = "function present() presentRan = true; coroutine.yield() end\n"
                           "function greet(who) greeted = who end\n"
                           "setmetatable(_G, {__index = function(_, k) error('undefined ' .. k, 2) end})\n";

using StrictGlobalsTest = ScriptEntryFixture;

TEST_F(StrictGlobalsTest, AMissingNameIsMissingAsWithoutTheIdiom) {
  makeHost(STRICT);
  ScriptManager *host = ScriptManager::getInstance();
  const int top = lua_gettop(L());
  const size_t before = logLines().size();

  // A level without a level script: nothing runs and nothing is logged.
  runner->start("nolevel_levelscript");
  EXPECT_EQ(runner->getSlotCount(), 0);
  EXPECT_TRUE(logLinesSince(before).empty());

  // A message to a missing function fails in its resume, with Lua's message.
  ScriptMessage message;
  message.name = "nosuchfunction";
  runner->startMessage(message);
  std::vector<std::string> lines = linesWith(before, "lua_resume ERROR: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "attempt to call a nil value")) << lines[0];

  // A missing tip or music function.
  EXPECT_NE(host->callGlobalFunction("nosuchtip"), LUA_OK);
  lines = linesWith(before, "Lua error in nosuchtip: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "attempt to call a nil value")) << lines[0];
  EXPECT_EQ(lua_gettop(L()), top);

  // Names that are there still work.
  runner->resumeAll();
  runner->start("present");
  EXPECT_EQ(eval("presentRan"), "true");
  EXPECT_NE(runner->getSlot(0), nullptr);
  message.name = "greet";
  message.args.resize(1);
  message.args[0].text = "you";
  runner->startMessage(message);
  EXPECT_EQ(eval("greeted"), "you");
  EXPECT_EQ(host->callGlobalFunction("greet"), LUA_OK);
  EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(StrictGlobalsTest, AGlobalThatRefusesNewNamesRefusesRegistrationsWithALine) {
  // The play screen and the level selection register their globals after
  // the start-up scripts have run, as makeHost does for the runner.
  makeHost(std::string(STRICT) + "getmetatable(_G).__newindex = function(_, k) error('undeclared ' .. k, 2) end\n");
  ScriptManager *host = ScriptManager::getInstance();
  const int top = lua_gettop(L());
  std::vector<std::string> lines = linesWith(0, "Lua error registering activateScript: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "undeclared activateScript")) << lines[0];
  host->registerLevelSelectFunctions(nullptr);
  EXPECT_EQ(linesWith(0, "Lua error registering loadLevel: ").size(), 1u);
  EXPECT_EQ(lua_gettop(L()), top);
  // The names the host made before the scripts ran are still there.
  EXPECT_EQ(eval("type(distanceBetweenPoints)"), "function");
}

// A small budget keeps the runaway scripts quick.
class ScriptBudgetTest : public ScriptEntryFixture {
protected:
  static const long long LIMIT = 200000;
  void SetUp() override {
    ScriptEntryFixture::SetUp();
    ScriptBudget::setLimit(LIMIT);
  }
};

TEST_F(ScriptBudgetTest, AStartupScriptThatNeverReturnsIsStoppedAndTheNextOnesRun) {
  writeScript("comics.lua", "comicsRan = true");
  writeScript("scriptlevels.lua", "function late() return 1 end");
  makeHost("tipsRan = true\nwhile true do end");
  EXPECT_EQ(eval("tipsRan"), "true");
  EXPECT_EQ(eval("comicsRan"), "true");
  EXPECT_EQ(eval("type(late)"), "function");
  std::vector<std::string> lines = linesWith(0, "ran past");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "tips.lua:2:")) << lines[0];
  EXPECT_EQ(lua_gettop(L()), 0);
}

// Ways a script can keep running: each ends with one logged error and the
// game goes on.
TEST_F(ScriptBudgetTest, ARunawayLevelScriptEndsWithOneErrorAndTheOthersGoOn) {
  makeHost("function steady() while true do steps = (steps or 0) + 1; coroutine.yield() end end\n"
           "function spin() while true do end end\n"
           "function spinAfterAStep() coroutine.yield(); local n = 0; while true do n = n + 1 end end\n"
           // Bounded, so that a budget its own pcall could hold off ends
           // without an error instead of hanging the test.
           "function catches() for i = 1, 10000 do pcall(function() while true do end end) end end\n"
           "function catchesWithXpcall() for i = 1, 10000 do xpcall(spin, function(e) return e end) end end\n"
           "function spinsInItsOwnCoroutine() coroutine.wrap(spin)() end\n"
           "function recurses() local function f() return f() end return f() end\n");
  struct Case {
    const char *name;
    int resumes; // passes before the runaway step
  } cases[] = {
      {"spin", 0}, {"spinAfterAStep", 1}, {"catches", 0}, {"catchesWithXpcall", 0}, {"spinsInItsOwnCoroutine", 0},
      {"recurses", 0},
  };
  runner->start("steady");
  int steadySteps = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = logLines().size();
    runner->start(c.name);
    for (int i = 0; i < c.resumes; ++i) {
      EXPECT_TRUE(linesWith(before, "lua_resume ERROR: ").empty());
      runner->resumeAll();
      ++steadySteps;
    }
    std::vector<std::string> lines = linesWith(before, "lua_resume ERROR: ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(contains(lines[0], "ran past 200000 instructions")) << lines[0];
    runner->resumeAll();
    ++steadySteps;
    ASSERT_GT(runner->getSlotCount(), 0);
    EXPECT_NE(runner->getSlot(0), nullptr) << "steady keeps its slot";
    EXPECT_EQ(linesWith(before, "lua_resume ERROR: ").size(), 1u) << "the runaway is gone";
  }
  EXPECT_EQ(eval("steps"), std::to_string(steadySteps));
}

TEST_F(ScriptBudgetTest, TheBudgetIsCountedPerStep) {
  // About half the budget in every step, for twenty steps.
  makeHost("function busy() for step = 1, 20 do local n = 0; for i = 1, 50000 do n = n + i end; "
           "done = step; coroutine.yield() end end");
  const size_t before = logLines().size();
  runner->start("busy");
  for (int i = 0; i < 20; ++i)
    runner->resumeAll();
  EXPECT_EQ(eval("done"), "20");
  EXPECT_TRUE(logLinesSince(before).empty());
}

TEST_F(ScriptBudgetTest, CallsByNameAndLookupsAreStoppedToo) {
  makeHost("function spin() while true do end end\n"
           "function fine() fineRan = true end\n"
           "function endlessLookup() setmetatable(_G, {__index = function() while true do end end}) end\n");
  ScriptManager *host = ScriptManager::getInstance();
  const int top = lua_gettop(L());
  size_t before = logLines().size();
  EXPECT_NE(host->callGlobalFunction("spin"), LUA_OK);
  std::vector<std::string> lines = linesWith(before, "Lua error in spin: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "ran past")) << lines[0];
  EXPECT_EQ(host->callGlobalFunction("fine"), LUA_OK) << "the next call has a budget of its own";
  EXPECT_EQ(eval("fineRan"), "true");

  // A globals table whose lookup never ends: start, a message and a call by
  // name each log the overrun.
  EXPECT_EQ(host->callGlobalFunction("endlessLookup"), LUA_OK);
  before = logLines().size();
  runner->start("missing");
  ScriptMessage message;
  message.name = "missing";
  runner->startMessage(message);
  EXPECT_EQ(linesWith(before, "lua_resume ERROR: ").size(), 2u);
  EXPECT_EQ(runner->getSlotCount(), 0);
  host->callGlobalFunction("missing");
  lines = linesWith(before, "Lua error in missing: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], "ran past")) << lines[0];
  EXPECT_EQ(linesWith(before, "ran past").size(), 3u);
  EXPECT_EQ(lua_gettop(L()), top);
}

} // namespace
