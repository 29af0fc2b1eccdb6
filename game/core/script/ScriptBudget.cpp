#include "core/script/ScriptBudget.h"

#include <lua.hpp>

#include <vector>

namespace {

// Instructions between two looks at the budget: often enough to stop a
// runaway at once, rarely enough to cost nothing.
const int SLICE = 1000;

struct Entry {
  long long used = 0;
  bool ranOut = false;
};

// Innermost last. Everything runs on the main thread.
std::vector<Entry> s_entries;
long long s_limit = ScriptBudget::DEFAULT_LIMIT;

void countHook(lua_State *state, lua_Debug *) {
  // The spacing of this thread's hook is what ran since its last call.
  const int ran = lua_gethookcount(state);
  if (s_entries.empty()) {
    lua_sethook(state, countHook, LUA_MASKCOUNT, SLICE);
    return;
  }
  Entry &entry = s_entries.back();
  entry.used += ran;
  if (!entry.ranOut && entry.used <= s_limit) {
    if (ran != SLICE)
      lua_sethook(state, countHook, LUA_MASKCOUNT, SLICE);
    return;
  }
  entry.ranOut = true;
  // Every further instruction fails as well, so a script's own pcall cannot
  // catch the error and go on looping.
  lua_sethook(state, countHook, LUA_MASKCOUNT, 1);
  // Level 0 inside a hook is the running function: the line names the loop.
  luaL_where(state, 0);
  lua_pushfstring(state, "script stopped: it ran past %I instructions", (lua_Integer)s_limit);
  lua_concat(state, 2);
  lua_error(state);
}

} // namespace

void ScriptBudget::install(lua_State *state) {
  if (state)
    lua_sethook(state, countHook, LUA_MASKCOUNT, SLICE);
}

ScriptBudget::Scope::Scope(lua_State *state) : m_depth(s_entries.size()) {
  s_entries.push_back(Entry());
  install(state);
}

ScriptBudget::Scope::~Scope() { s_entries.resize(m_depth); }

bool ScriptBudget::Scope::ranOut() const { return m_depth < s_entries.size() && s_entries[m_depth].ranOut; }

void ScriptBudget::setLimit(long long instructions) { s_limit = instructions > 0 ? instructions : DEFAULT_LIMIT; }

long long ScriptBudget::getLimit() { return s_limit; }
