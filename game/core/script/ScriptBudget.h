#pragma once

#include <cstddef>

struct lua_State;

// The instruction budget of each entry from the game into Lua: a script that
// loops without end would otherwise hold the game for good. A counting hook
// charges what runs to the innermost entry; past its budget the running
// script fails with a Lua error, like any other. The hook passes from a
// state to the threads made from it, so coroutines that scripts make
// themselves are charged to the entry that resumes them.
class ScriptBudget {
public:
  // Far beyond what any script of the game needs in one call or one step
  // (a frame has time for a few million); a runaway holds the game for
  // about half a second.
  static const long long DEFAULT_LIMIT = 100000000;

  // Puts the counting hook on a state (and so on every thread made from it
  // later).
  static void install(lua_State *state);

  // One entry: a fresh budget for the thread it runs on, until it ends.
  class Scope {
  public:
    explicit Scope(lua_State *state);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
    // The budget ran out inside this entry.
    bool ranOut() const;

  private:
    std::size_t m_depth;
  };

  // Tests shorten it; 0 or less brings back the default.
  static void setLimit(long long instructions);
  static long long getLimit();
};
