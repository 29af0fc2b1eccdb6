/*
 * Checks the Lua host behind ScriptManager, first on its own through ScriptHostFixture and then
 * wired to a console through ShellFixture. Most tests hand a Lua expression to eval and compare
 * the text that comes back, so a float shows as 5.0 and a missing value as nil. The host, timer,
 * string table, profiles and progress records are singletons: what one step sets the next one
 * sees, and it has to be freed before another test starts. Console tests install
 * ScriptManager::getScriptAccess as the host getter before their first command. The last group
 * adds a profile with files on disk and follows what load and reload do to them.
 */
#include "gui/input/ShellInputSupport.h"
#include "game/core/script/ScriptHostTestSupport.h"

#include <lua.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "widgets/ConsolePrompt.h"
#include "shell/ScriptAccess.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "core/script/BoundFunction.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Profiles.h"
#include "core/script/ScriptBudget.h"
#include "core/script/ScriptManager.h"
#include "core/TotalEntitiesEaten.h"

using namespace shelltest;

namespace {

class ScriptManagerTest : public ScriptHostFixture {
protected:
  // A precompiled chunk, made by a state of its own: the host's has no
  // string.dump.
  static std::string bytecodeOf(const char *source) {
    // The source is compiled here but not called, so it has no effect until something loads the
    // returned bytes and runs them.
    lua_State *other = luaL_newstate();
    std::string bytes;
    EXPECT_EQ(luaL_loadstring(other, source), LUA_OK);
    // The final 0 keeps the debug information in the chunk.
    lua_dump(
        other,
        [](lua_State *, const void *data, size_t size, void *out) {
          // lua_dump hands the chunk over in pieces, so each piece is appended. The size is passed
          // along because bytecode can hold zero bytes.
          static_cast<std::string *>(out)->append(static_cast<const char *>(data), size);
          // Zero tells lua_dump to go on; another value would end the dump early.
          return 0;
        },
        &bytes, 0);
    lua_close(other);
    return bytes;
  }

  // Returns the number of entries in the host's anchor table, or -1 if the registry has no such
  // table, so an empty table (0) can be told from a missing one. The stack is left as it was
  // found.
  int anchorCount() {
    lua_State *s = L();
    // The anchor table is the registry's only plain table under a light
    // userdata key.
    int count = -1;
    // A nil key starts the walk. Each lua_next takes the old key off the stack and pushes the next
    // key and value, or pushes nothing at the end.
    lua_pushnil(s);
    while (lua_next(s, LUA_REGISTRYINDEX)) {
      bool plainTable = false;
      if (lua_istable(s, -1)) {
        // lua_getmetatable pushes something only when there is a metatable, so only that branch
        // has anything to pop.
        if (lua_getmetatable(s, -1))
          lua_pop(s, 1);
        else
          plainTable = true;
      }
      if (lua_type(s, -2) == LUA_TLIGHTUSERDATA && plainTable) {
        // A second table that fits the description would make the count ambiguous; count is no
        // longer -1 by then and the test fails here.
        EXPECT_EQ(count, -1);
        count = 0;
        lua_pushnil(s);
        // The inner key now lies on top, so the anchor table is at -2.
        while (lua_next(s, -2)) {
          count++;
          lua_pop(s, 1);
        }
      }
      // Drops the value and leaves the key, which the next lua_next needs.
      lua_pop(s, 1);
    }
    return count;
  }
};

// A plain global is a C function without upvalues. A bound one carries a single upvalue, a
// userdata holding a BoundFunction whose object is the singleton the call goes to.
TEST_F(ScriptManagerTest, HostGlobalsUseTheBindingForm) {
  lua_State *s = L();
  int top = lua_gettop(s);
  struct Case {
    const char *name;
    bool bound;
    // Null in a bound row means that the binding exists but has no object behind it.
    void *object;
  } cases[] = {
      {"rotatePoint", false, nullptr},
      {"randomInt", false, nullptr},
      {"randomDouble", false, nullptr},
      {"distanceBetweenPoints", false, nullptr},
      {"intToFrancs", false, nullptr},
      {"intToCommaString", false, nullptr},
      {"getDeltaT", true, Timer::getInstance()},
      {"getSpeed", true, Timer::getInstance()},
      {"setSpeed", true, Timer::getInstance()},
      {"getString", true, StringTable::getInstance()},
      {"printUnusedStrings", true, StringTable::getInstance()},
      // No manager, so no console to bind.
      {"cout", true, nullptr},
      {"load", true, nullptr},
      {"reload", true, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    lua_getglobal(s, c.name);
    ASSERT_EQ(lua_type(s, -1), LUA_TFUNCTION);
    EXPECT_TRUE(lua_iscfunction(s, -1));
    // Pushes the upvalue only if there is one. That is why the bound branch pops it and the other
    // branch has nothing to pop.
    const char *upvalue = lua_getupvalue(s, -1, 1);
    if (c.bound) {
      ASSERT_NE(upvalue, nullptr);
      ASSERT_EQ(lua_type(s, -1), LUA_TUSERDATA);
      // The block must be exactly one BoundFunction, since the cast two lines down reads it as
      // such.
      EXPECT_EQ(lua_rawlen(s, -1), sizeof(BoundFunction));
      EXPECT_FALSE(lua_getmetatable(s, -1));
      EXPECT_EQ(static_cast<BoundFunction *>(lua_touserdata(s, -1))->object, c.object);
      lua_pop(s, 1);
      EXPECT_EQ(lua_getupvalue(s, -1, 2), nullptr);
    } else {
      EXPECT_EQ(upvalue, nullptr);
    }
    lua_pop(s, 1);
  }
  EXPECT_EQ(lua_gettop(s), top);
  // Unbound console globals are harmless.
  EXPECT_EQ(eval("cout('x') or load('y') or reload() or 'fine'"), "fine");
}

TEST_F(ScriptManagerTest, HostGlobalsAnswerFromTheirObjects) {
  // The 3-4-5 triangle; the result is a float, so it prints as 5.0 and not 5.
  EXPECT_EQ(eval("distanceBetweenPoints(0, 0, 3, 4)"), "5.0");
  // Turning (1, 0) by 90 gives (0, -1), so the angle is in degrees and a positive one leads
  // towards negative y. The tolerance is needed because the cosine of 90 degrees does not come out
  // as exactly 0 in floating point.
  EXPECT_EQ(eval("(function() local x, y = rotatePoint(1, 0, 90) return math.abs(x) < 1e-9 and math.abs(y + 1) < 1e-9 "
                 "end)()"),
            "true");
  Timer::getInstance()->setSpeed(2.0);
  EXPECT_EQ(eval("getSpeed()"), "2.0");
  EXPECT_EQ(eval("getDeltaT()"), "0.032");
  // A speed of 0 is not taken: the next read still gives 2.0. The "or 1" gives the expression a
  // value even if setSpeed returns none.
  eval("setSpeed(0) or 1");
  EXPECT_EQ(eval("getSpeed()"), "2.0");
  eval("setSpeed(0.5) or 1");
  EXPECT_DOUBLE_EQ(Timer::getInstance()->getSpeed(), 0.5);
  EXPECT_EQ(eval("getString('no such key')"), "#####");
  // The upper bound is excluded, so 3, 4, 5 and 6 are the possible results. One draw checks the
  // range, not the spread.
  EXPECT_EQ(eval("(function() local r = randomInt(3, 7) return r >= 3 and r < 7 and r == math.floor(r) end)()"),
            "true");
}

// The host keeps a new thread alive through its anchor table. Releasing the thread removes that
// entry, and the next collection may then free it.
TEST_F(ScriptManagerTest, AnchoredThreadsSurviveCollectionUntilReleased) {
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *s = L();
  int top = lua_gettop(s);
  EXPECT_EQ(anchorCount(), 0);
  lua_State *thread = host->newThread();
  ASSERT_NE(thread, nullptr);
  // newThread leaves nothing on the main stack, so the stack is not what keeps the thread alive in
  // the checks below.
  EXPECT_EQ(lua_gettop(s), top);
  EXPECT_TRUE(host->isThreadAnchored(thread));
  EXPECT_EQ(anchorCount(), 1);

  // Watch the thread through a weak table only.
  ASSERT_EQ(luaL_dostring(s, "watch = setmetatable({}, {__mode = 'v'})"), LUA_OK);
  lua_getglobal(s, "watch");
  // lua_pushthread puts the thread on its own stack, and lua_xmove carries it over to the main
  // stack, where lua_rawseti can store it in the weak table.
  lua_pushthread(thread);
  lua_xmove(thread, s, 1);
  lua_rawseti(s, -2, 1);
  lua_pop(s, 1);

  lua_gc(s, LUA_GCCOLLECT, 0);
  // The weak table does not count as a reference, so a thread still found here was kept by its
  // anchor.
  EXPECT_EQ(eval("type(watch[1])"), "thread");

  host->releaseThread(thread);
  EXPECT_FALSE(host->isThreadAnchored(thread));
  EXPECT_EQ(anchorCount(), 0);
  // Releasing twice must do nothing. This has to come before the collection below, after which the
  // pointer is no longer valid.
  host->releaseThread(thread);
  int dummy;
  // The address belongs to an int, not to a Lua state, so releaseThread may compare the pointer
  // but must not read through it.
  host->releaseThread(reinterpret_cast<lua_State *>(&dummy));
  EXPECT_EQ(anchorCount(), 0);
  lua_gc(s, LUA_GCCOLLECT, 0);
  EXPECT_EQ(eval("type(watch[1])"), "nil");
  EXPECT_EQ(lua_gettop(s), top);
}

// Each case checks three things: the result of runFile, the lines it added to the log, and that
// the stack has its old height even when the script returned a value or failed.
TEST_F(ScriptManagerTest, RunFileLogsEachFailureOnceAndKeepsTheStack) {
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *s = L();
  int top = lua_gettop(s);
  std::string folder = Paths::getInstance()->getScriptsFolder();
  // The returned string shows that results of a script are dropped from the stack.
  writeScript("good.lua", "ran = (ran or 0) + 1\nreturn 'result'");
  writeScript("broken.lua", "x = = 1");
  writeScript("fails.lua", "local t = nil\nreturn t.field");
  // The error value is a table without a message, so the log has to carry a replacement text.
  writeScript("throws.lua", "error({})");
  struct Case {
    std::string path;
    bool result;
    const char *logged; // nullptr: no line
  } cases[] = {
      {folder + "good.lua", true, nullptr},
      {folder + "missing.lua", false, nullptr},
      {"", false, nullptr},
      {folder + "broken.lua", false, "broken.lua:1:"},
      {folder + "fails.lua", false, "fails.lua:2: attempt to index"},
      {folder + "throws.lua", false, "(error object is a table value)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    // The log keeps growing over the cases, so each one looks only at the lines added after this
    // point.
    size_t before = logLines().size();
    EXPECT_EQ(host->runFile(c.path), c.result);
    std::vector<std::string> lines = logLinesSince(before);
    if (!c.logged) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
    EXPECT_EQ(lua_gettop(s), top);
  }
  // The global survives the call and has been raised once, so good.lua ran exactly one time.
  EXPECT_EQ(eval("ran"), "1");

  // A precompiled chunk is not run.
  writeScript("compiled.lua", bytecodeOf("pwned = 1"));
  EXPECT_FALSE(host->runFile(folder + "compiled.lua"));
  // Still nil, so the chunk was turned down before its first instruction and did not merely fail
  // while running.
  EXPECT_EQ(eval("pwned"), "nil");
}

// The scripts and the console reach only the script libraries: nothing
// that runs programs, touches files or loads precompiled chunks.
TEST_F(ScriptManagerTest, ScriptsRunInASandbox) {
  struct Case {
    const char *expression;
    const char *value;
  } cases[] = {
      {"io", "nil"},
      {"package", "nil"},
      {"require", "nil"},
      {"debug", "nil"},
      {"os.execute", "nil"},
      {"os.remove", "nil"},
      {"os.rename", "nil"},
      {"os.exit", "nil"},
      {"os.getenv", "nil"},
      {"os.tmpname", "nil"},
      {"string.dump", "nil"},
      {"('').dump", "nil"},
      {"type(os.time())", "number"},
      {"type(os.clock())", "number"},
      {"os.date('!%Y', 0)", "1970"},
      {"os.difftime(5, 2)", "3.0"},
      {"coroutine.resume(coroutine.create(function() return 1 end))", "true"},
      {"table.concat({1, 2}, ',')", "1,2"},
      {"string.format('%03d', 7)", "007"},
      {"math.floor(2.5)", "2"},
      {"utf8.char(65)", "A"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(eval(c.expression), c.value) << c.expression;
}

TEST_F(ScriptManagerTest, LoadingFunctionsTakeTextOnlyAndFilesOnlyFromTheScriptsFolder) {
  const std::string folder = Paths::getInstance()->getScriptsFolder();
  writeScript("inside.lua", "inside = (inside or 0) + 1 return 'in'");
  writeScript("compiled.lua", bytecodeOf("pwned = 'compiled file'"));
  // This file lies outside the scripts folder, and running it would set pwned.
  std::ofstream(dir + "/outside.lua") << "pwned = 'outside'";
  // The link lies inside the scripts folder but points out of it. It is refused below, so a name
  // inside the folder is not enough: where it leads counts as well.
  ASSERT_EQ(symlink((dir + "/outside.lua").c_str(), (folder + "link.lua").c_str()), 0);
  // Paths go in as globals and are not pasted into the Lua source, so their characters need no
  // escaping.
  lua_pushstring(L(), (folder + "inside.lua").c_str());
  lua_setglobal(L(), "insidePath");

  // Inside the folder, by name or by full path.
  EXPECT_EQ(eval("dofile('inside.lua')"), "in");
  EXPECT_EQ(eval("dofile(insidePath)"), "in");
  EXPECT_EQ(eval("loadfile('inside.lua')()"), "in");
  // This call has an empty table as its globals, so the script counts in that table. The global
  // count below is therefore 3, from the three calls before, and not 4.
  EXPECT_EQ(eval("loadfile('inside.lua', 't', {})()"), "in");
  EXPECT_EQ(eval("inside"), "3");

  // In order: a precompiled file, a relative path that climbs out of the folder, a full path
  // outside it, a link leading out, and a file that does not exist.
  const std::string refused[] = {"compiled.lua", "../../../outside.lua", dir + "/outside.lua", "link.lua",
                                 "missing.lua"};
  for (const std::string &name : refused) {
    SCOPED_TRACE(name);
    lua_pushlstring(L(), name.data(), name.size());
    lua_setglobal(L(), "name");
    // dofile raises an error where loadfile returns nil, hence the pcall. The outer parentheses
    // cut its results down to the first one.
    EXPECT_EQ(eval("(pcall(dofile, name))"), "false");
    EXPECT_EQ(eval("loadfile(name)"), "nil");
    // Asking for binary mode must not open a way in for the precompiled file.
    EXPECT_EQ(eval("loadfile(name, 'b')"), "nil");
  }
  EXPECT_EQ(eval("(pcall(dofile))"), "false") << "no reading from the standard input";
  EXPECT_EQ(eval("loadfile()"), "nil");

  // Chunks handed over as text.
  const std::string bytes = bytecodeOf("pwned = 'compiled text'");
  // Pushed with its length, as the bytes may contain zeros that would end a C string early.
  lua_pushlstring(L(), bytes.data(), bytes.size());
  lua_setglobal(L(), "chunk");
  // f is called only if load gave a function back, so a refusal does not raise an error here. What
  // counts is the next check.
  EXPECT_EQ(eval("(function() local f = load(chunk) if type(f) == 'function' then f() end return 1 end)()"), "1");
  // Each chunk that had to be refused would have set pwned, so this covers the files above as well
  // as the text.
  EXPECT_EQ(eval("pwned"), "nil");
}

// The scripts build up one global string, which shows their order. They must be on disk before the
// host is first used, since it runs them when it starts.
TEST_F(ScriptManagerTest, StartupScriptsRunInOrderPastFailures) {
  writeScript("tips.lua", "order = 'tips'");
  // Appends before it fails: what a script did up to its error stays, and the next script still
  // runs.
  writeScript("comics.lua", "order = order .. ' comics'; error('stop')");
  writeScript("scriptlevels.lua", "order = order .. ' levels'; return 1, 2");
  // levelmusic.lua is missing and skipped.
  lua_State *s = L();
  // scriptlevels.lua returns two values, and neither may be left on the stack.
  EXPECT_EQ(lua_gettop(s), 0);
  EXPECT_EQ(eval("order"), "tips comics levels");
  EXPECT_EQ(anchorCount(), 0);
  std::vector<std::string> lines = logLines();
  ASSERT_EQ(lines.size(), 1u) << "the failing script, once";
  EXPECT_NE(lines[0].find("comics.lua:1: stop"), std::string::npos) << lines[0];
}

// The host bound to the manager's console, reached as the game installs it.
class ScriptConsoleTest : public ShellFixture {
protected:
  // The getter goes first, because a call through it would make a new host after the old one is
  // deleted. The instruction limit is static and would carry over into later tests, so it is set
  // back to 0.
  void TearDown() override {
    PGUI::setScriptHostGetter(nullptr);
    ScriptManager::deleteInstance();
    ScriptBudget::setLimit(0);
    ShellFixture::TearDown();
  }
};

TEST_F(ScriptConsoleTest, ConsoleCommandsRunInTheHostsState) {
  Manager *manager = makeManager();
  PGUI::ConsolePrompt *console = manager->getConsolePrompt();
  PGUI::setScriptHostGetter(ScriptManager::getScriptAccess);
  EXPECT_FALSE(ScriptManager::exists()); // made by the first command
  manager->setConsoleVisible(true);
  console->runCommand("cout(distanceBetweenPoints(0, 0, 6, 8))");
  ASSERT_TRUE(ScriptManager::exists());
  ASSERT_FALSE(console->getOutputLines().empty());
  // The 6-8-10 triangle, printed as a float.
  EXPECT_EQ(console->getOutputLines().back(), "10.0");
  // The console keeps a bare pointer to its thread, so the anchor is needed to stop a collection
  // from freeing it.
  EXPECT_TRUE(ScriptManager::getInstance()->isThreadAnchored(console->getThread()));

  // A name with a path in it is not accepted, so no request is raised.
  console->runCommand("load('../elsewhere')");
  EXPECT_FALSE(console->isLoadRequested());
  // runCommand by itself only raises the request flag. The command helper further down also calls
  // update, which carries the request out.
  console->runCommand("load('backup')");
  EXPECT_TRUE(console->isLoadRequested());
  console->runCommand("reload()");
  EXPECT_TRUE(console->isReloadRequested());
}

// A command that never ends is stopped like a script; the console's error
// lines give numbers as Lua writes them.
TEST_F(ScriptConsoleTest, ACommandThatNeverEndsIsStoppedAndTheNextOneRuns) {
  Manager *manager = makeManager();
  PGUI::ConsolePrompt *console = manager->getConsolePrompt();
  PGUI::setScriptHostGetter(ScriptManager::getScriptAccess);
  // The budget counts instructions and not time, so the loops below end at the same point on a
  // slow machine.
  ScriptBudget::setLimit(200000);
  console->runCommand("while true do end");
  // pcall must not swallow the stop. If it did, cout would run and the second error line would be
  // missing.
  console->runCommand("pcall(function() while true do end end) cout('not reached')");
  // Lua adds no position to error values that are not strings, so the number alone is logged.
  console->runCommand("error(5)");
  console->runCommand("error(2.5)");
  // Lua writes floats with 14 significant digits, so 9007199254740992 becomes 9.007199254741e+15.
  console->runCommand("error(2^53)");
  console->runCommand("error(2.0)");
  console->runCommand("cout('after')");
  std::vector<std::string> errors;
  std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
  // Keeps the text behind the marker, which is 11 characters long.
  for (std::string line; std::getline(in, line);)
    if (line.find("Lua Error: ") != std::string::npos)
      errors.push_back(line.substr(line.find("Lua Error: ") + 11));
  // Two stopped commands and four error calls make six lines; the cout at the end adds none.
  ASSERT_EQ(errors.size(), 6u);
  EXPECT_NE(errors[0].find("ran past 200000 instructions"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("ran past 200000 instructions"), std::string::npos) << errors[1];
  EXPECT_EQ(errors[2], "5");
  EXPECT_EQ(errors[3], "2.5");
  EXPECT_EQ(errors[4], "9.007199254741e+15");
  EXPECT_EQ(errors[5], "2.0");
  ASSERT_FALSE(console->getOutputLines().empty());
  EXPECT_EQ(console->getOutputLines().back(), "after");
  // Failed commands must not leave values on the console's thread, or they would pile up over a
  // session.
  EXPECT_EQ(lua_gettop(console->getThread()), 0);
}

TEST_F(ScriptConsoleTest, ReloadReadsTheThreeRecordsAgain) {
  ScriptManager *host = ScriptManager::getInstance();
  EXPECT_EQ(host->getActiveProfileName(), "");
  // With no files under the name, or with no name at all, the reload fails and the records stay
  // unloaded.
  EXPECT_FALSE(host->reloadProgress("", "nothere"));
  EXPECT_FALSE(host->reloadProgress("", ""));
  EXPECT_FALSE(TotalEntitiesEaten::getInstance()->isLoaded());
  EXPECT_FALSE(LevelProgress::getInstance()->isLoaded());

  const std::string user = Paths::getInstance()->getUserFolder();
  // Only two of the three files are written. The mid-level record still counts as loaded below, so
  // its missing file is not a failure.
  std::ofstream(user + "backupea.xml") << "<eatenentities/>";
  std::ofstream(user + "backuppr.xml") << "<levelprogress/>";
  EXPECT_TRUE(host->reloadProgress("", "backup"));
  EXPECT_TRUE(TotalEntitiesEaten::getInstance()->isLoaded());
  EXPECT_TRUE(MidLevelProgress::getInstance()->isLoaded());
  EXPECT_TRUE(LevelProgress::getInstance()->isLoaded());
  // Loaded records are unloaded first; loading twice does not stack up.
  EXPECT_TRUE(host->reloadProgress("", "backup"));
  EXPECT_TRUE(LevelProgress::getInstance()->isLoaded());
  // The teardown of ScriptConsoleTest does not free the records or the profiles, so this test does
  // it.
  LevelProgress::deleteInstance();
  MidLevelProgress::deleteInstance();
  TotalEntitiesEaten::deleteInstance();
  Profiles::deleteInstance();
}

// The console's load and reload with the real host and an active profile
// that has played.
class ConsoleProgressTest : public ScriptConsoleTest {
protected:
  PGUI::ConsolePrompt *console = nullptr;

  void SetUp() override {
    ScriptConsoleTest::SetUp();
    // A fatal assertion leaves only the function it is in, so without this check the setup would
    // go on with a half-built fixture.
    if (HasFatalFailure())
      return;
    console = makeManager()->getConsolePrompt();
    PGUI::setScriptHostGetter(ScriptManager::getScriptAccess);
    // The list has to be on disk before readXML, which makes Anna the active profile.
    writeUserFile(Profiles::profileListFileName(), "<profiles active=\"Anna\"><profile name=\"Anna\"/></profiles>");
    ASSERT_TRUE(Profiles::getInstance()->readXML());
  }
  // Closing the records saves them, so it comes first, while the profiles and the shell fixture
  // are still there.
  void TearDown() override {
    closeRecords();
    Profiles::deleteInstance();
    ScriptConsoleTest::TearDown();
  }

  // What the game does at shutdown: every record saved and freed.
  static void closeRecords() {
    LevelProgress::deleteInstance();
    MidLevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
  }
  static void loadRecords(const std::string &profile) {
    TotalEntitiesEaten::getInstance()->load(profile, "");
    MidLevelProgress::getInstance()->load(profile, "");
    LevelProgress::getInstance()->load(profile, "");
  }
  static std::string userFile(const std::string &name) { return Paths::getInstance()->getUserFolder() + name; }
  static void writeUserFile(const std::string &path, const std::string &text) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // next line reads it.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool exists(const std::string &path) { return std::ifstream(path).good(); }

  // Anna has won a level and stored a run; her three files are written.
  void annaHasPlayed() {
    writeUserFile(userFile(Profiles::midLevelFileName("Anna") + ".xml"),
                  "<midlevelprogress><midlevel multilevelname=\"run\" difficulty=\"normal\"/></midlevelprogress>");
    loadRecords("Anna");
    LevelProgress::getInstance()->recordLevelResult(2, "pc_maze1", 1, true, 700);
    ASSERT_TRUE(LevelProgress::getInstance()->save());
    ASSERT_TRUE(TotalEntitiesEaten::getInstance()->saveAfterLevel());
  }
  // The order is eaten, mid-level, progress, and a later test picks the mid-level text by index 1.
  // A file that cannot be opened reads as empty text.
  std::vector<std::string> annasFiles() {
    return {readFile(userFile(Profiles::eatenFileName("Anna") + ".xml")),
            readFile(userFile(Profiles::midLevelFileName("Anna") + ".xml")),
            readFile(userFile(Profiles::progressFileName("Anna") + ".xml"))};
  }
  void command(const std::string &line) {
    console->runCommand(line);
    // update acts on the request that the command left behind.
    console->update();
  }
  std::string lastLine() const {
    return console->getOutputLines().empty() ? std::string() : console->getOutputLines().back();
  }
};

// A script that calls load as Lua's own, or a load of files that are not
// there, reads nothing and so never leads to a save over the profile.
TEST_F(ConsoleProgressTest, ALoadOfFilesThatAreNotThereChangesNothing) {
  annaHasPlayed();
  const std::vector<std::string> before = annasFiles();
  Manager::getInstance()->setConsoleVisible(true);
  // The host's load takes its argument as the name of saved files, so the first line does not
  // compile the Lua text but looks for files of that name.
  for (const char *line : {"x = load('return 41 + 1')", "load('nothere')"}) {
    SCOPED_TRACE(line);
    command(line);
    EXPECT_FALSE(console->isLoadRequested());
    EXPECT_NE(lastLine().find("nothing loaded"), std::string::npos) << lastLine();
    EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_maze1", 1));
    EXPECT_TRUE(MidLevelProgress::getInstance()->has("run", 2, 1));
  }
  // Closing writes the records out, so a record emptied by the failed load would show up as a
  // changed file.
  closeRecords();
  EXPECT_EQ(annasFiles(), before);
}

TEST_F(ConsoleProgressTest, AReloadWithoutTheProfilesFilesDoesNothing) {
  loadRecords("Anna");
  // This result exists in memory alone, as Anna has no files yet. A reload that dropped the
  // records first would lose it.
  LevelProgress::getInstance()->recordLevelResult(2, "pc_maze1", 1, true, 700);
  Manager::getInstance()->setConsoleVisible(true);
  command("reload()");
  EXPECT_FALSE(console->isReloadRequested());
  EXPECT_NE(lastLine().find("nothing reloaded"), std::string::npos) << lastLine();
  EXPECT_FALSE(exists(userFile(Profiles::progressFileName("Anna") + ".xml")));
  EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_maze1", 1));

  // With the files there, reload reads them again.
  annaHasPlayed();
  // Not saved by the test. It can survive the reload only if the records are written before they
  // are read again.
  LevelProgress::getInstance()->recordLevelResult(2, "pc_maze2", 1, true, 700);
  command("reload()");
  EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_maze2", 1)) << "saved, then read again";
  EXPECT_TRUE(MidLevelProgress::getInstance()->has("run", 2, 1));
}

// A load of another player's files takes over the records it read; the
// mid-level record, which a load never reads, keeps the profile's file.
TEST_F(ConsoleProgressTest, ALoadNeverSavesARecordItDidNotReadOverTheProfile) {
  annaHasPlayed();
  const std::string midLevelBefore = annasFiles()[1];
  writeUserFile(userFile("backupea.xml"), "<eatenentities/>");
  // The tc value is computed by LevelProgress itself for a score of 0, so the entry stays valid if
  // the way it is computed changes.
  writeUserFile(userFile("backuppr.xml"),
                "<levelprogress><level name=\"pc_level2\" difficulty=\"normal\" numplayers=\"1\" completed=\"true\" "
                "score=\"0\" tc=\"" +
                    std::to_string(LevelProgress::integrityValue("pc_level2", 0)) + "\"/></levelprogress>");
  Manager::getInstance()->setConsoleVisible(true);
  command("load('backup')");
  EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_level2", 1));
  // The loaded record replaces Anna's and is not merged with it.
  EXPECT_FALSE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_maze1", 1));
  EXPECT_FALSE(MidLevelProgress::getInstance()->has("run", 2, 1));
  // The mid-level record was emptied by the load and not read again, so it refuses to save.
  // Without that, closing the records would write the empty one over Anna's file.
  EXPECT_FALSE(MidLevelProgress::getInstance()->save());
  closeRecords();
  EXPECT_EQ(annasFiles()[1], midLevelBefore);
}

} // namespace
