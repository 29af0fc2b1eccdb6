/*
 * Registers C++ functions as Lua globals on the host, calls them from small Lua chunks and checks
 * both the results and the state left behind. Most tests note the main stack's height first and
 * compare it afterwards, because a registration or call that leaks a value would shift what later
 * code finds there. Failures are checked through the debug log, by counting its lines before a
 * call and reading only the newer ones. The bound objects are locals of each test, so calls to
 * them must stay inside that test.
 */
#include "game/core/script/ScriptHostTestSupport.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "core/script/BoundFunction.h"
#include "core/script/BoundMemberFunction.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"

namespace {

// A class whose member functions sit in a second base, so that an object
// handed over at the wrong address answers with the wrong fields.
struct Tally {
  virtual ~Tally() = default;
  int hits = 0;
};
struct Greeter {
  std::string greeting;
  int greet(lua_State *state) {
    lua_pushstring(state, greeting.c_str());
    return 1;
  }
};
// Tally comes first and is not empty, so the Greeter part starts at a different address from the
// Creature itself. Calling greet with the unconverted Creature address would read the wrong memory
// as greeting.
struct Creature : Tally, Greeter {
  int count(lua_State *state) {
    lua_pushinteger(state, ++hits);
    return 1;
  }
  // Pushes a value before throwing, so the test can tell whether a half-finished result leaks out
  // to the script.
  int fail(lua_State *state) {
    lua_pushinteger(state, 1);
    throw std::runtime_error("no room");
  }
};

// Throws an int, which has no what() text, so the log line expected for it carries no reason.
int throwsUnknown(void *, lua_State *) { throw 7; }
int pushesTwo(void *, lua_State *state) {
  lua_pushnumber(state, 1);
  lua_pushnumber(state, 2);
  return 2;
}

class ScriptBindingTest : public ScriptHostFixture {};

TEST_F(ScriptBindingTest, MemberFormRunsOnTheBoundObjectItself) {
  ScriptManager *host = ScriptManager::getInstance();
  Creature first, second;
  first.greeting = "first";
  second.greeting = "second";
  lua_State *s = L();
  const int top = lua_gettop(s);
  host->registerBoundMemberFunction<Creature, &Creature::count>("countFirst", &first);
  host->registerBoundMemberFunction<Creature, &Creature::count>("countSecond", &second);
  // Bound as a Greeter, so the record must hold the address of second's Greeter part, which is
  // checked below.
  host->registerBoundMemberFunction<Greeter, &Greeter::greet>("greetSecond", &second);
  EXPECT_EQ(lua_gettop(s), top);

  EXPECT_EQ(eval("countFirst()"), "1");
  EXPECT_EQ(eval("countFirst()"), "2");
  EXPECT_EQ(eval("countSecond()"), "1");
  EXPECT_EQ(eval("greetSecond()"), "second");
  EXPECT_EQ(first.hits, 2);
  EXPECT_EQ(second.hits, 1);

  // The one upvalue is the record: object, code, adjustment 0.
  lua_getglobal(s, "greetSecond");
  // Pushes the upvalue above the function. The name returned for a C function's upvalue is an
  // empty string, while null means there is no such upvalue.
  ASSERT_NE(lua_getupvalue(s, -1, 1), nullptr);
  ASSERT_EQ(lua_type(s, -1), LUA_TUSERDATA);
  EXPECT_EQ(lua_rawlen(s, -1), sizeof(BoundMemberFunction));
  // Without a metatable there is no __gc, so Lua frees the record as plain memory and runs no
  // destructor.
  EXPECT_FALSE(lua_getmetatable(s, -1));
  const BoundMemberFunction *record = static_cast<const BoundMemberFunction *>(lua_touserdata(s, -1));
  EXPECT_EQ(record->object, static_cast<void *>(static_cast<Greeter *>(&second)));
  EXPECT_EQ(record->adjustment, 0);
  // Brings the function back to the top, since the next lookup expects it at index -1.
  lua_pop(s, 1);
  EXPECT_EQ(lua_getupvalue(s, -1, 2), nullptr);
  lua_settop(s, top);
}

// Lua is C: an exception through its frames would end the program.
TEST_F(ScriptBindingTest, AThrowingBoundFunctionReturnsNothingAndLogsOnce) {
  ScriptManager *host = ScriptManager::getInstance();
  Creature creature;
  host->registerBoundMemberFunction<Creature, &Creature::fail>("fail", &creature);
  host->registerBoundFunction("throwsUnknown", nullptr, throwsUnknown);
  struct Case {
    const char *call;
    const char *logged;
  } cases[] = {
      {"fail", "script function failed: no room"},
      {"throwsUnknown", "script function failed"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    const size_t before = logLines().size();
    // select('#', ...) counts the results, which tells no result apart from a single nil. For fail
    // the count must be 0 although it had pushed a 1 before throwing.
    EXPECT_EQ(eval(std::string("select('#', ") + c.call + "())"), "0");
    std::vector<std::string> lines = logLinesSince(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.logged);
  }
  EXPECT_EQ(eval("(pcall(fail))"), "true") << "no Lua error either";
}

TEST_F(ScriptBindingTest, RegistrationsLeaveTheMainStackAsItWas) {
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *s = L();
  // With a known value on top, the test notices a registration that pops too much and pushes
  // something else, which the height alone would not show.
  lua_pushliteral(s, "marker");
  const int top = lua_gettop(s);
  ScriptCoroutines runner;
  host->registerPlainFunction("plain", [](lua_State *) { return 0; });
  host->registerBoundFunction("bound", nullptr, pushesTwo);
  host->registerGameWindowScriptFunctions(&runner);
  host->registerEntityFunctions(ScriptableEntities::getInstance());
  // The null objects are enough here because the functions are only registered and none of them is
  // called.
  host->registerComicFunctions(nullptr);
  host->registerGameWindowFunctions(nullptr);
  host->registerLevelSelectFunctions(nullptr);
  EXPECT_EQ(lua_gettop(s), top);
  EXPECT_STREQ(lua_tostring(s, -1), "marker");
  // Drops the marker, so top - 1 is the base height that the loop below returns to.
  lua_settop(s, top - 1);

  for (const char *name : {"activateScript", "activateScriptMessage", "setScriptVariable", "getScriptVariable"}) {
    SCOPED_TRACE(name);
    lua_getglobal(s, name);
    ASSERT_TRUE(lua_iscfunction(s, -1));
    ASSERT_NE(lua_getupvalue(s, -1, 1), nullptr);
    EXPECT_EQ(lua_rawlen(s, -1), sizeof(BoundFunction));
    // All four globals must carry the same runner, each in a record of its own upvalue.
    EXPECT_EQ(static_cast<BoundFunction *>(lua_touserdata(s, -1))->object, &runner);
    lua_settop(s, top - 1);
  }
}

TEST_F(ScriptBindingTest, ACallByNameLogsAFailureAndPopsItsError) {
  ScriptManager *host = ScriptManager::getInstance();
  // The chunk is loaded from a string, so Lua names it after its first line. brokenTip stands on
  // the third line, which gives the ":3:" expected in its error.
  run("calls = 0\n"
      "function tip() calls = calls + 1 end\n"
      "function brokenTip() calls = calls + 1; local t = nil; return t.x end\n"
      "function throwsTable() error({}) end\n"
      "notAFunction = 3");
  lua_State *s = L();
  const int top = lua_gettop(s);
  struct Case {
    const char *name;
    bool ok;
    const char *logged;
  } cases[] = {
      {"tip", true, nullptr},
      {"brokenTip", false, "Lua error in brokenTip: [string \"calls = 0...\"]:3: attempt to index"},
      {"throwsTable", false, "Lua error in throwsTable: (error object is a table value)"},
      {"noSuchTip", false, "Lua error in noSuchTip: attempt to call a nil value"},
      {"notAFunction", false, "Lua error in notAFunction: attempt to call a number value"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Twice: a failing tip function is called again and again in play.
    for (int i = 0; i < 2; ++i) {
      const size_t before = logLines().size();
      EXPECT_EQ(host->callGlobalFunction(c.name) == LUA_OK, c.ok);
      std::vector<std::string> lines = logLinesSince(before);
      if (!c.logged) {
        EXPECT_TRUE(lines.empty());
      } else {
        ASSERT_EQ(lines.size(), 1u);
        // Compares only the start of the line, as Lua may add details such as the variable's name
        // after it.
        EXPECT_EQ(lines[0].compare(0, strlen(c.logged), c.logged), 0) << lines[0];
      }
      EXPECT_EQ(lua_gettop(s), top);
    }
  }
  // tip and brokenTip run twice each and both count before anything can fail, which makes 4. The
  // other three names never touch the counter.
  EXPECT_EQ(eval("calls"), "4");
}

// Text that a script leaves out or gives as something else reads as an
// empty name, never as a null pointer.
TEST_F(ScriptBindingTest, TextArgumentsReadEmptyUnlessTextOrNumber) {
  ScriptManager *host = ScriptManager::getInstance();
  // Gives back exactly what textArgument read, with its length, so a zero byte inside the text
  // survives the round trip.
  host->registerBoundFunction("echo", nullptr, [](void *, lua_State *state) {
    const std::string text = ScriptManager::textArgument(state, 1);
    lua_pushlstring(state, text.data(), text.size());
    return 1;
  });
  struct Case {
    const char *arguments;
    // A std::string rather than a char pointer, because the expected "a\0b" is three bytes long
    // and would otherwise end after the first.
    std::string text;
  } cases[] = {
      {"", ""},          {"nil", ""},       {"{}", ""},
      {"print", ""},     {"true", ""},      {"coroutine.create(print)", ""},
      {"'cse4'", "cse4"}, {"12", "12"},     {"1.5", "1.5"},
      {"'a\\0b'", std::string("a\0b", 3)},
      {"setmetatable({}, {__tostring = function() return 'x' end})", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(eval(std::string("echo(") + c.arguments + ")"), c.text);
  }
}

} // namespace
