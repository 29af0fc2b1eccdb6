#pragma once

// A play screen driven through its Lua globals: the test sets its level,
// cameras, players and multi-level, and runs chunks on the one Lua state.

#include "game/entity/control/ControllerTestSupport.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include <lua.hpp>

#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "entity/looks/ParticleEngine.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "play/PointsRecord.h"
#include "world/ViewFromCamera.h"
#include "play/TipWindow.h"
#include "shell/Manager.h"
#include "world/ElementDefinedArea.h"
#include "world/Layer.h"
#include "world/MultiLevel.h"

// A play screen whose level, cameras, players and multi-level the test
// sets; the globals reach it through the one Lua state.
class ScriptedScreen : public GameWindow {
public:
  void play(Level *level, int numPlayers) {
    m_currentLevel = level;
    m_numPlayers = numPlayers;
  }
  Camera &addCamera(const Point2D &position, double scale) {
    m_cameras.push_back(new Camera());
    m_cameras.back()->setPosition(position);
    m_cameras.back()->setScale(scale);
    return *m_cameras.back();
  }
  // A multi-level read from a file of no sub-levels.
  void readMultiLevel(const std::string &path) {
    delete m_multiLevel;
    m_multiLevel = new MultiLevel(this);
    m_multiLevel->readXml(path);
  }
  void setPlayerVelocityAtStep(int index, const Point2D &velocity) { m_playerVelocities[index] = velocity; }
  bool failedByScript() const { return m_failedByScript; }
  const std::string &scriptFailText() const { return m_scriptFailText; }
  int specialsInSubLevel() const { return m_specialsEatenInSubLevel; }
};

// An 800 x 600 display; players are round creatures of width 40.
class ScriptFunctionsTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    Manager::setScreenInsets(0, 0, 0, 0);
    clock.reset();
    screen.reset(new ScriptedScreen());
  }
  void TearDown() override {
    screen.reset();
    ScriptableEntities::deleteInstance();
    ScriptManager::deleteInstance();
    ControllerWorld::TearDown();
  }

  lua_State *L() { return ScriptManager::getInstance()->getState(); }

  // The results of a chunk, joined by blanks; a Lua error fails the test.
  std::string eval(const std::string &chunk) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_loadstring(s, ("return " + chunk).c_str()), LUA_OK) << chunk;
    EXPECT_EQ(lua_pcall(s, 0, LUA_MULTRET, 0), LUA_OK) << chunk << ": " << lua_tostring(s, -1);
    std::string text;
    for (int i = top + 1; i <= lua_gettop(s); ++i) {
      size_t length = 0;
      const char *value = luaL_tolstring(s, i, &length);
      text += (i > top + 1 ? " " : "") + std::string(value, length);
      lua_pop(s, 1);
    }
    lua_settop(s, top);
    return text;
  }
  double number(const std::string &chunk) { return std::stod(eval(chunk)); }
  // Statements; a Lua error fails the test.
  void run(const std::string &chunk) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_dostring(s, chunk.c_str()), LUA_OK) << chunk << ": " << lua_tostring(s, -1);
    lua_settop(s, top);
  }

  boost::shared_ptr<ElementEntity> player(double x, double y) {
    boost::shared_ptr<ElementEntity> p = place("goo", x, y, 40.0);
    screen->addPlayer(p);
    return p;
  }

  std::unique_ptr<ScriptedScreen> screen;
};

