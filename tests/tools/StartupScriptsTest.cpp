#include "game/core/script/ScriptHostTestSupport.h"

#include <string>
#include <vector>

#include "DemoLevels.h"
#include "StartupScriptWriter.h"
#include "core/script/ScriptCoroutines.h"

namespace {

// The generated start-up scripts, run by the host from a tree written into
// the fixture's program folder.
class StartupScriptsTest : public ScriptHostFixture {
protected:
  void SetUp() override {
    ScriptHostFixture::SetUp();
    std::vector<std::string> errors;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
    // missing scripts.
    ASSERT_TRUE(writeStartupScripts(dir + "/", errors));
    EXPECT_TRUE(errors.empty());
  }
};

TEST_F(StartupScriptsTest, TheHostRunsThemWithoutALogLineAndTheyDefineTheGamesFunctions) {
  lua_State *s = L();
  EXPECT_EQ(lua_gettop(s), 0);
  EXPECT_TRUE(logLines().empty()) << logLines().front();

  const std::string levelScript = std::string(DemoLevels::kMultiLevelParts[0]) + "_levelscript";
  const std::string multiLevelScript = std::string(DemoLevels::kMultiLevelName) + "_multilevelscript";
  for (const std::string &name : {std::string("tips_office"), std::string("tips_boost"),
                                  std::string("comic_office_start"), std::string("comic_office_end"),
                                  std::string("levelmusic_default"), std::string("boostTipLaterInGame"),
                                  levelScript, multiLevelScript}) {
    SCOPED_TRACE(name);
    // A name that was never defined pushes nil, which fails the type check. The pop keeps the
    // stack level from one name to the next.
    lua_getglobal(s, name.c_str());
    EXPECT_EQ(lua_type(s, -1), LUA_TFUNCTION);
    lua_pop(s, 1);
  }
}

TEST_F(StartupScriptsTest, EachIsSourceTextThatTheHostRunsAlone) {
  ScriptManager *host = ScriptManager::getInstance();
  const std::string folder = Paths::getInstance()->getScriptsFolder();
  ASSERT_EQ(startupScripts().size(), 4u);
  const char *order[] = {"tips.lua", "comics.lua", "levelmusic.lua", "scriptlevels.lua"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_STREQ(startupScripts()[i].name, order[i]);
    // Precompiled Lua chunks begin with the escape byte, so another first character means source
    // text.
    EXPECT_NE(startupScripts()[i].text[0], '\x1b');
    EXPECT_TRUE(host->runFile(folder + order[i]));
  }
  EXPECT_TRUE(logLines().empty());
}

// The demo level's script with stand-ins for the entity functions: it makes
// one entity, sends it off and yields a frame at a time until it arrives.
TEST_F(StartupScriptsTest, TheDemoLevelScriptWaitsForItsEntityToArrive) {
  ScriptCoroutines runner;
  ScriptManager *host = ScriptManager::getInstance();
  host->registerGameWindowScriptFunctions(&runner);
  // Defined after the host's registration so that these globals replace functions of the same
  // name. The arrival check answers true from the fourth question: start asks once, the two
  // resumes in the loop ask the second and third time, and the next resume gets the true.
  run("created, target, asked = nil, nil, 0\n"
      "function createEntity(...) created = {...} return 'cse0' end\n"
      "function entityGoTo(name, x, y) target = name .. ' ' .. x .. ' ' .. y end\n"
      "function entContGoToFinished(name) asked = asked + 1 return name == 'cse0' and asked > 3 end");
  runner.start(std::string(DemoLevels::kMultiLevelParts[0]) + "_levelscript");
  EXPECT_EQ(eval("created[1]"), "paperclip_base");
  EXPECT_EQ(eval("#created"), "9");
  EXPECT_EQ(eval("target"), "cse0 200 250");
  EXPECT_EQ(eval("getScriptVariable('demoClip')"), "cse0");
  for (int frame = 0; frame < 2; ++frame) {
    runner.resumeAll();
    EXPECT_EQ(eval("getScriptVariable('demoClipArrived')"), "nil") << frame;
  }
  runner.resumeAll();
  EXPECT_EQ(eval("getScriptVariable('demoClipArrived')"), "true");
  // Slot 0 is looked at after a further resume, by which time the script has ended and left it.
  runner.resumeAll();
  EXPECT_EQ(runner.getSlot(0), nullptr);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(StartupScriptsTest, TheBoostTipShowsTheTipOnlyWhenNoneIsShown) {
  ScriptManager *host = ScriptManager::getInstance();
  run("shown, calls = false, {}\n"
      "for _, name in ipairs({'clearTipVars', 'setTipTitle', 'setTipText', 'activateTipWindow'}) do\n"
      "  _G[name] = function(...) calls[#calls + 1] = name .. '(' .. table.concat({...}, ',') .. ')' end\n"
      "end\n"
      "function isTipWindowVisible() return shown end");
  EXPECT_EQ(host->callGlobalFunction("boostTipLaterInGame"), LUA_OK);
  EXPECT_EQ(eval("table.concat(calls, ' ')"),
            "clearTipVars() setTipTitle(tip_boost_title) setTipText(tip_boost_text) activateTipWindow()");
  run("shown, calls = true, {}");
  EXPECT_EQ(host->callGlobalFunction("boostTipLaterInGame"), LUA_OK);
  EXPECT_EQ(eval("#calls"), "0");
  EXPECT_TRUE(logLines().empty());
}

} // namespace
