#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "entity/ElementEntity.h"

// What a bound entity query costs a script against the cheapest global
// there is. Both run as a level script calls them, one Lua call at a time
// from a Lua loop: the plain global pushes two numbers; the bound query
// reads a name, looks it up among 200 named entities and pushes the
// entity's position. The target is at most 4 times the plain global.

namespace {

const int NAMED = 200;
const int CALLS = 1000;

int pushTwoNumbers(lua_State *state) {
  lua_pushnumber(state, 1.0);
  lua_pushnumber(state, 2.0);
  return 2;
}

struct ScriptWorld {
  ScriptWorld() {
    ScriptManager::getInstance()->registerPlainFunction("twoNumbers", pushTwoNumbers);
    for (int i = 0; i < NAMED; ++i) {
      boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
      e->setInstanceName("entity" + std::to_string(i));
      e->setPosition(Point2D(i, -i));
      ScriptableEntities::getInstance()->addEntity(e);
      entities.push_back(e);
    }
  }
  ~ScriptWorld() {
    ScriptManager::deleteInstance();
    ScriptableEntities::deleteInstance();
  }
  // A loop of CALLS calls, compiled once.
  int compile(const std::string &call) {
    lua_State *s = ScriptManager::getInstance()->getState();
    luaL_loadstring(s, ("for i = 1, " + std::to_string(CALLS) + " do local x, y = " + call + " end").c_str());
    return luaL_ref(s, LUA_REGISTRYINDEX);
  }
  void run(int chunk) {
    lua_State *s = ScriptManager::getInstance()->getState();
    lua_rawgeti(s, LUA_REGISTRYINDEX, chunk);
    lua_pcall(s, 0, 0, 0);
  }
  std::vector<boost::shared_ptr<ElementEntity>> entities;
};

void BM_PlainGlobalPushingTwoNumbers(benchmark::State &state) {
  ScriptWorld world;
  const int chunk = world.compile("twoNumbers('entity123')");
  for (auto _ : state)
    world.run(chunk);
  state.SetItemsProcessed(state.iterations() * CALLS);
}
BENCHMARK(BM_PlainGlobalPushingTwoNumbers);

void BM_BoundEntityQuery(benchmark::State &state) {
  ScriptWorld world;
  const int chunk = world.compile("getEntityPos('entity123')");
  for (auto _ : state)
    world.run(chunk);
  state.SetItemsProcessed(state.iterations() * CALLS);
}
BENCHMARK(BM_BoundEntityQuery);

} // namespace
