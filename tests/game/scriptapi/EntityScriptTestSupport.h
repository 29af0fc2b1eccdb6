#pragma once

// The script host with the entity globals over a scratch program folder,
// and, on request, a play screen playing a chain of three sub-levels with
// real Box2D worlds. Lua chunks run on the main state; their results come
// back as text, one word per value.

#include "game/entity/PlayScreenDoubles.h"
#include "game/world/LevelTestSupport.h"

#include <lua.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "entity/CombineEffects.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

namespace entityscripttest {

// The play screen with a multi-level of its own.
class ScriptGameWindow : public RecordingGameWindow {
public:
  void play(MultiLevel *multiLevel) {
    m_multiLevel = multiLevel;
    m_currentLevel = multiLevel->getCurrentLevel();
  }
  int count(const std::string &name) const {
    int n = 0;
    for (const HandOver &call : calls)
      n += call.name == name ? 1 : 0;
    return n;
  }
};

// "x y" as the chunks' results show them.
inline std::string text(const Point2D &p) {
  char out[64];
  std::snprintf(out, sizeof(out), "%g %g", p.x, p.y);
  return out;
}

// A round entity whose collision circle is its width, without damping.
inline boost::shared_ptr<ElementEntity> roundEntity(const std::string &name, double width) {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setName(name, false);
  e->setNatWidth(100);
  e->setNatDiameter(100);
  e->setWidth(width);
  e->setSizeFromWidth();
  boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  e->getCollisionShapes()->addShape(circle);
  e->setWaterLinearDamping(0.0f);
  e->setWaterAngularDamping(0.0f);
  e->setAirLinearDamping(0.0f);
  e->setAirAngularDamping(0.0f);
  return e;
}

// Sub-level scales 1, 4 and 10 (ratios 0.25 and 0.4) and the places of the
// inner sub-levels inside the outer ones.
const double kSubLevelScale[] = {1.0, 4.0, 10.0};
const Point2D kSubLevelPlace[] = {Point2D(100, 200), Point2D(-40, 30), Point2D(0, 0)};
// Each sub-level has two layers; the character layer is layer 1.
const int kCharacterLayer = 1;

class EntityScriptTest : public LevelFolderTest {
protected:
  void SetUp() override {
    LevelFolderTest::SetUp();
    g_stepTime = 0.016;
    ScriptManager::getInstance();
  }
  void TearDown() override {
    delete window;
    window = nullptr;
    ScriptManager::deleteInstance();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    CombineEffects::deleteInstance();
    Timer::deleteInstance();
    StringTable::deleteInstance();
    LevelFolderTest::TearDown();
  }

  lua_State *L() { return ScriptManager::getInstance()->getState(); }

  // Runs the chunk; its results as words: numbers by %g, booleans, strings
  // in quotes, nil. A Lua error fails the test.
  std::string run(const std::string &chunk) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    std::string out;
    if (luaL_loadstring(s, chunk.c_str()) != LUA_OK || lua_pcall(s, 0, LUA_MULTRET, 0) != LUA_OK) {
      ADD_FAILURE() << chunk << ": " << lua_tostring(s, -1);
      lua_settop(s, top);
      return out;
    }
    for (int i = top + 1; i <= lua_gettop(s); ++i) {
      if (!out.empty())
        out += ' ';
      switch (lua_type(s, i)) {
      case LUA_TNUMBER: {
        char text[64];
        std::snprintf(text, sizeof(text), "%g", lua_tonumber(s, i));
        out += text;
        break;
      }
      case LUA_TBOOLEAN:
        out += lua_toboolean(s, i) ? "true" : "false";
        break;
      case LUA_TSTRING:
        out += std::string("'") + lua_tostring(s, i) + "'";
        break;
      default:
        out += lua_typename(s, lua_type(s, i));
      }
    }
    lua_settop(s, top);
    return out;
  }
  double number(const std::string &expression) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_loadstring(s, ("return " + expression).c_str()), LUA_OK);
    EXPECT_EQ(lua_pcall(s, 0, 1, 0), LUA_OK) << expression;
    const double value = lua_tonumber(s, -1);
    lua_settop(s, top);
    return value;
  }

  // The play screen playing the first of three sub-levels.
  void startPlay() {
    std::string multi = "<multilevel>";
    for (int i = 0; i < 3; ++i) {
      const std::string name = "sub" + std::to_string(i);
      writeLevelFile(name + ".xml", "<level characterlayernum=\"1\"><elementengine><layer/><layer/>"
                                    "</elementengine></level>");
      std::ostringstream level;
      level << "<level name=\"" << name << "\" mantissa=\"" << kSubLevelScale[i] << "\" posx=\""
            << kSubLevelPlace[i].x << "\" posy=\"" << kSubLevelPlace[i].y << "\"/>";
      multi += level.str();
    }
    writeLevelFile("multilevels/chain.xml", multi + "</multilevel>");
    window = new ScriptGameWindow();
    MultiLevel *multiLevel = new MultiLevel(window);
    multiLevel->load("chain");
    ASSERT_EQ(multiLevel->getNumLevels(), 3);
    window->play(multiLevel);
  }
  Level *level() const { return window->getCurrentLevel(); }
  ElementEngine *engine() const { return level()->getElementEngine(); }

  // A round entity in the character layer of the current sub-level,
  // registered under its name and updated every step.
  boost::shared_ptr<ElementEntity> placed(const std::string &name, double x, double y,
                                          double width = 20.0) {
    boost::shared_ptr<ElementEntity> e = roundEntity(name, width);
    e->setInstanceName(name);
    e->setPosition(Point2D(x, y));
    e->setLevel(level());
    e->setAlwaysUpdated(true);
    EXPECT_TRUE(engine()->addElement(e, kCharacterLayer, false));
    ScriptableEntities::getInstance()->addEntity(e);
    return e;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine()->update(nullptr, 0);
  }

  ScriptGameWindow *window = nullptr;
};

} // namespace entityscripttest
