/*
 * Drives ScriptCoroutines through the Lua globals bound to it and through its own methods, and
 * checks when each script runs, which slot it holds and what is logged. start and activateScript
 * run a script's first step at once, while activateScriptMessage only queues a call until
 * runMessages. resumeAll makes one pass over the slots, resuming suspended scripts and freeing the
 * slots of those that ended or failed. Scripts report back through Lua globals, which the tests
 * read with eval, so these show exactly how many steps have run.
 */
#include "game/core/script/ScriptHostTestSupport.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"

namespace {

// A runner bound to the host as the play screen binds its own, with the
// engine log caught.
class ScriptCoroutinesTest : public ScriptHostFixture {
protected:
  ScriptCoroutines *runner = nullptr;
  // Static so that the SDL callback below, a lambda without captures, can reach it.
  static std::vector<std::string> engineLog;
  SDL_LogOutputFunction savedOutput = nullptr;
  void *savedData = nullptr;

  // The base set-up must come first, because it sets the folders that the host uses when
  // getInstance makes it here.
  void SetUp() override {
    ScriptHostFixture::SetUp();
    runner = new ScriptCoroutines();
    ScriptManager::getInstance()->registerGameWindowScriptFunctions(runner);
    // The list is shared by all tests of the class, so lines from an earlier test must go.
    engineLog.clear();
    SDL_LogGetOutputFunction(&savedOutput, &savedData);
    SDL_LogSetOutputFunction([](void *, int, SDL_LogPriority, const char *message) { engineLog.push_back(message); },
                             nullptr);
  }
  // The runner goes before the base tear-down deletes the host, since clear also releases the
  // threads anchored there. SDL's own output function is put back first, so nothing is caught
  // after the test.
  void TearDown() override {
    SDL_LogSetOutputFunction(savedOutput, savedData);
    runner->clear();
    delete runner;
    ScriptHostFixture::TearDown();
  }

  // Indexes of the slots that hold a thread. A freed slot still counts in getSlotCount but reads
  // as null, so the two can differ.
  std::vector<int> takenSlots() const {
    std::vector<int> taken;
    for (int i = 0; i < runner->getSlotCount(); ++i)
      if (runner->getSlot(i))
        taken.push_back(i);
    return taken;
  }
  // Texts of the resume errors logged since the given count, in order. The 18 is the length of
  // "lua_resume ERROR: ", used both to match the prefix and to cut it off.
  std::vector<std::string> resumeErrors(size_t since) {
    std::vector<std::string> errors;
    for (const std::string &line : logLinesSince(since))
      if (line.compare(0, 18, "lua_resume ERROR: ") == 0)
        errors.push_back(line.substr(18));
    return errors;
  }
};

std::vector<std::string> ScriptCoroutinesTest::engineLog;

TEST_F(ScriptCoroutinesTest, AMessagesArgumentsEndAtTheFirstNonValue) {
  // The nil ends the list after three values, so the 5 behind it is dropped and count becomes 3.
  run("function got(...) count = select('#', ...); a, b, c = ...; kinds = type(a) .. type(b) .. type(c) end\n"
      "activateScriptMessage('got', 1, 'two', true, nil, 5)");
  EXPECT_EQ(runner->getMessageCount(), 1);
  EXPECT_EQ(eval("count"), "nil") << "queued, not started";
  runner->runMessages();
  EXPECT_EQ(runner->getMessageCount(), 0);
  EXPECT_EQ(eval("count"), "3");
  EXPECT_EQ(eval("kinds"), "numberstringboolean");
  EXPECT_EQ(eval("b"), "two");
  EXPECT_EQ(eval("c"), "true");

  // Text that Lua can read as a number arrives as a float, so '7' shows as 7.0 and ' 0x10 ' as
  // 16.0. A table in first place ends the list at once, and the 1 after it is not passed.
  struct Case {
    const char *arguments;
    const char *seen;
  } cases[] = {
      {"'7'", "number 7.0"},      {"' 0x10 '", "number 16.0"}, {"'seven'", "string seven"},
      {"false", "boolean false"}, {"2.5", "number 2.5"},       {"{}, 1", "none"},
  };
  run("function typed(...) if select('#', ...) == 0 then seen = 'none' else local x = ... "
      "seen = type(x) .. ' ' .. tostring(x) end end");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    // Resets seen first, so a message that never ran cannot pass on the previous case's result.
    run(std::string("seen = nil activateScriptMessage('typed', ") + c.arguments + ")");
    runner->runMessages();
    EXPECT_EQ(eval("seen"), c.seen);
  }
}

TEST_F(ScriptCoroutinesTest, MessagesQueuedWhileRunningStartInTheSameCall) {
  // first queues second and then yields. The same runMessages call must still start second, while
  // the rest of first waits for resumeAll.
  run("order = ''\n"
      "function first() order = order .. 'first '; activateScriptMessage('second', 'x'); coroutine.yield() "
      "order = order .. 'again ' end\n"
      "function second(x) order = order .. 'second' .. x end\n"
      "activateScriptMessage('first')");
  runner->runMessages();
  EXPECT_EQ(eval("order"), "first secondx");
  EXPECT_TRUE(engineLog.empty()) << "no function-name line for messages";
  runner->resumeAll();
  EXPECT_EQ(eval("order"), "first secondxagain ");
}

TEST_F(ScriptCoroutinesTest, VariablesKeepTheirKindAndOutliveClear) {
  struct Case {
    const char *value;
    const char *read;
  } cases[] = {
      {"false", "boolean false"}, {"true", "boolean true"},  {"'12'", "number 12.0"}, {"3", "number 3.0"},
      {"'text'", "string text"},  {"nil", "string "},        {"{}", "string "},      {"print", "string "},
      {"", "string "},
  };
  // An anonymous function called on the spot, because eval puts "return" before the chunk and so
  // accepts only an expression. A value that is neither text, number nor boolean reads back as
  // empty text, shown as "string " with nothing after it.
  const char *reader = "(function() local v = getScriptVariable('v') return type(v) .. ' ' .. tostring(v) end)()";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    // Set over a number first: a non-value must not keep half of it.
    run("setScriptVariable('v', 99)");
    // The comma is left out for the empty case, which calls setScriptVariable with the name alone.
    run(std::string("setScriptVariable('v'") + (*c.value ? ", " : "") + c.value + ")");
    EXPECT_EQ(eval(reader), c.read);
  }
  // A name that was never set gives no result at all, unlike one set to nil, which gives an empty
  // text.
  EXPECT_EQ(eval("select('#', getScriptVariable('never set'))"), "0");
  EXPECT_EQ(eval("select('#', getScriptVariable())"), "0");

  run("setScriptVariable('kept', 'yes')");
  runner->clear();
  EXPECT_EQ(eval("getScriptVariable('kept')"), "yes");
}

TEST_F(ScriptCoroutinesTest, StartLogsTheNameAsTextAndRunsTheFirstStep) {
  // The first yield passes three values that nobody takes, and the script must still resume
  // normally. The odd name contains printf conversions, so it shows whether the name is logged as
  // plain text or used as a format.
  run("steps = 0\n"
      "function walk() steps = steps + 1; coroutine.yield(1, 2, 3); steps = steps + 1; coroutine.yield() "
      "steps = steps + 1 end\n"
      "_G['odd%s%n'] = function() end");
  runner->start("walk");
  EXPECT_EQ(eval("steps"), "1");
  ASSERT_EQ(engineLog.size(), 1u);
  EXPECT_EQ(engineLog[0], "lua functionName: walk");
  ASSERT_EQ(takenSlots(), std::vector<int>{0});
  lua_State *thread = runner->getSlot(0);
  EXPECT_TRUE(ScriptManager::getInstance()->isThreadAnchored(thread));

  runner->resumeAll();
  EXPECT_EQ(eval("steps"), "2");
  EXPECT_EQ(takenSlots(), std::vector<int>{0});
  runner->resumeAll();
  EXPECT_EQ(eval("steps"), "3");
  EXPECT_TRUE(takenSlots().empty()) << "ended and dropped in the same pass";
  EXPECT_FALSE(ScriptManager::getInstance()->isThreadAnchored(thread));

  runner->start("odd%s%n");
  ASSERT_EQ(engineLog.size(), 2u);
  EXPECT_EQ(engineLog[1], "lua functionName: odd%s%n");
}

TEST_F(ScriptCoroutinesTest, NamesThatAreNoFunctionStartNothing) {
  run("notAFunction = 1");
  const size_t before = logLines().size();
  for (const char *call : {"activateScript('missing')", "activateScript('notAFunction')", "activateScript()",
                           "activateScript({})"}) {
    SCOPED_TRACE(call);
    run(call);
    // A count of 0 means that no slot was even created, which is stricter than finding them all
    // empty.
    EXPECT_EQ(runner->getSlotCount(), 0);
  }
  EXPECT_TRUE(logLinesSince(before).empty());
  EXPECT_TRUE(engineLog.empty());

  // A message is started regardless and fails with Lua's message.
  run("activateScriptMessage('missing', 1)");
  runner->runMessages();
  std::vector<std::string> errors = resumeErrors(before);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("attempt to call a nil value"), std::string::npos) << errors[0];
}

TEST_F(ScriptCoroutinesTest, AnErrorLogsOnceAndItsSlotIsFreedByTheNextPass) {
  run("function failsAtOnce() error('at once') end\n"
      "function failsLater() coroutine.yield() error('later') end\n"
      "function throwsTable() error({}) end\n"
      "function keepsGoing() while true do steps = (steps or 0) + 1; coroutine.yield() end end");
  const size_t before = logLines().size();
  runner->start("keepsGoing");
  runner->start("failsAtOnce");
  runner->start("failsLater");
  runner->start("throwsTable");
  // Only failsAtOnce and throwsTable fail in their first step, while failsLater is still waiting
  // at its yield.
  std::vector<std::string> errors = resumeErrors(before);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("at once"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "(error object is a table value)");
  EXPECT_EQ(takenSlots(), (std::vector<int>{0, 1, 2, 3})) << "failed scripts keep their slot until the pass";

  runner->resumeAll();
  errors = resumeErrors(before);
  ASSERT_EQ(errors.size(), 3u) << "the failed ones are not resumed again";
  EXPECT_NE(errors[2].find("later"), std::string::npos) << errors[2];
  // failsLater fails during this pass and its slot is freed in the same pass, along with those of
  // the two that failed in start.
  EXPECT_EQ(takenSlots(), std::vector<int>{0});
  EXPECT_EQ(eval("steps"), "2") << "the others go on";

  runner->resumeAll();
  EXPECT_EQ(resumeErrors(before).size(), 3u);
  EXPECT_EQ(eval("steps"), "3");
}

TEST_F(ScriptCoroutinesTest, EndedSlotsAreReusedFromTheFirstAndNeverShrinkBeforeClear) {
  run("function quick() done = (done or 0) + 1 end\n"
      "function slow() coroutine.yield() end");
  for (int i = 0; i < 20; ++i)
    run("activateScript('quick')");
  EXPECT_EQ(eval("done"), "20") << "each ran in full inside activateScript";
  // Ended scripts hold their slots until resumeAll, so the twenty starts cannot share one.
  EXPECT_EQ(runner->getSlotCount(), 20) << "each kept its slot until the pass";

  runner->resumeAll();
  EXPECT_EQ(runner->getSlotCount(), 20);
  EXPECT_TRUE(takenSlots().empty());

  // All twenty slots are free now, and the search begins at the first, so these two take 0 and 1.
  runner->start("slow");
  runner->start("slow");
  EXPECT_EQ(takenSlots(), (std::vector<int>{0, 1}));
  // Copied before clear, after which the slots can no longer be asked for their threads.
  std::vector<lua_State *> threads = {runner->getSlot(0), runner->getSlot(1)};

  runner->clear();
  EXPECT_EQ(runner->getSlotCount(), 0);
  for (lua_State *thread : threads)
    EXPECT_FALSE(ScriptManager::getInstance()->isThreadAnchored(thread));
}

// A script that starts another inside a pass: a higher slot runs again in
// the same pass, a lower one waits for the next.
TEST_F(ScriptCoroutinesTest, ScriptsStartedDuringAPassTakeTheFirstFreeSlot) {
  run("log = ''\n"
      "function child(tag) return function() while true do log = log .. tag; coroutine.yield() end end end\n"
      "high = child('h') low = child('l')\n"
      "function parent(name) coroutine.yield(); log = log .. 'P'; activateScript(name); coroutine.yield() end\n"
      "function parentHigh() parent('high') end\n"
      "function parentLow() parent('low') end\n"
      "function quick() end");

  // The parent holds slot 0, so the child it starts during the pass takes slot 1. The child logs
  // one h when started and another when the pass reaches slot 1.
  runner->start("parentHigh");
  runner->resumeAll();
  EXPECT_EQ(eval("log"), "Phh") << "started, then resumed again in the same pass";
  EXPECT_EQ(takenSlots(), (std::vector<int>{0, 1}));

  runner->clear();
  run("log = ''");
  // quick ends at once but keeps slot 0, which pushes the parent to slot 1. The pass then frees
  // slot 0 before resuming the parent, so the child lands behind the point the pass has reached
  // and logs only one l.
  runner->start("quick");
  runner->start("parentLow");
  EXPECT_EQ(takenSlots(), (std::vector<int>{0, 1}));
  runner->resumeAll();
  EXPECT_EQ(eval("log"), "Pl") << "slot 0 was freed before the parent ran";
  EXPECT_EQ(takenSlots(), (std::vector<int>{0, 1}));
  runner->resumeAll();
  EXPECT_EQ(eval("log"), "Pll");
}

// A script that starts itself would otherwise recurse until the program's
// stack runs out.
TEST_F(ScriptCoroutinesTest, ScriptsStartingThemselvesStopAtLuasNestingLimit) {
  run("depth = 0\n"
      "function again() depth = depth + 1; activateScript('again') end");
  const size_t before = logLines().size();
  runner->start("again");
  std::vector<std::string> errors = resumeErrors(before);
  // Only the innermost start fails. The levels around it get control back from activateScript and
  // end normally, so there is one error and not one for each level.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("C stack overflow"), std::string::npos) << errors[0];
  const int depth = std::stoi(eval("depth"));
  // The bounds are wide because the exact depth depends on Lua's own limit. They only show that
  // nesting worked and that it stopped.
  EXPECT_GT(depth, 10);
  EXPECT_LT(depth, 1000);
  runner->resumeAll();
  EXPECT_TRUE(takenSlots().empty());
}

TEST_F(ScriptCoroutinesTest, ClearDropsScriptsAndMessages) {
  run("function slow() coroutine.yield() ran = true end\n"
      "activateScriptMessage('slow')");
  runner->start("slow");
  // Removes the queued call only, and the script already started stays suspended in its slot.
  runner->clearMessages();
  EXPECT_EQ(runner->getMessageCount(), 0);
  run("activateScriptMessage('slow')");
  runner->clear();
  EXPECT_EQ(runner->getMessageCount(), 0);
  EXPECT_EQ(runner->getSlotCount(), 0);
  runner->resumeAll();
  runner->runMessages();
  // ran is set only after the yield, so it would be true if clear had left the suspended script to
  // be resumed.
  EXPECT_EQ(eval("ran"), "nil");
}

} // namespace
