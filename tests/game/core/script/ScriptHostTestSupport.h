#pragma once

// The script host over a program folder and a user folder in a temporary
// folder; the host and its singletons are deleted again after each test.

#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "KMiscTools.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"

class ScriptHostFixture : public ::testing::Test {
protected:
  std::string dir;

  void SetUp() override {
    char pattern[] = "/tmp/scripthost_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/").c_str());
  }

  void TearDown() override {
    ScriptableEntities::deleteInstance();
    ScriptManager::deleteInstance();
    Timer::deleteInstance();
    StringTable::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  lua_State *L() { return ScriptManager::getInstance()->getState(); }

  // Runs a chunk on the main state and returns its one result as text.
  std::string eval(const std::string &chunk) {
    lua_State *s = L();
    int top = lua_gettop(s);
    EXPECT_EQ(luaL_loadstring(s, ("return " + chunk).c_str()), LUA_OK) << chunk;
    EXPECT_EQ(lua_pcall(s, 0, 1, 0), LUA_OK) << lua_tostring(s, -1);
    size_t length = 0;
    const char *text = luaL_tolstring(s, -1, &length);
    std::string result(text ? text : "", length);
    lua_settop(s, top);
    return result;
  }

  // Runs statements on the main state.
  void run(const std::string &chunk) {
    lua_State *s = L();
    int top = lua_gettop(s);
    EXPECT_EQ(luaL_dostring(s, chunk.c_str()), LUA_OK) << lua_tostring(s, -1);
    lua_settop(s, top);
  }

  void writeScript(const std::string &name, const std::string &text) {
    std::string folder = Paths::getInstance()->getScriptsFolder();
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::ofstream(folder + name, std::ios::binary) << text;
  }

  // The debug log's lines without their numbers.
  std::vector<std::string> logLines() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      size_t blank = line.find(' ');
      lines.push_back(blank == std::string::npos ? std::string() : line.substr(blank + 1));
    }
    return lines;
  }
  // The lines written since the count was taken.
  std::vector<std::string> logLinesSince(size_t count) {
    std::vector<std::string> lines = logLines();
    return count < lines.size() ? std::vector<std::string>(lines.begin() + (long)count, lines.end())
                                : std::vector<std::string>();
  }
};
