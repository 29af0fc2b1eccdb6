#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/script/ScriptValue.h"

struct lua_State;

// Runs level scripts as coroutines of the script host, one step a frame.
// Every started script has a thread of its own in a slot; a finished or
// failed thread keeps its slot until the next resume pass frees it, and
// freed slots are reused from the first. Scripts can start others at once
// or queue them, and keep named values for the life of the runner.
class ScriptCoroutines {
public:
  ScriptCoroutines() = default;
  // No Lua calls: at shutdown the state is closed right after.
  ~ScriptCoroutines() = default;
  ScriptCoroutines(const ScriptCoroutines &) = delete;
  ScriptCoroutines &operator=(const ScriptCoroutines &) = delete;

  // Starts the global function of that name and runs its first step; a
  // name that is no function starts nothing. A script starting another
  // passes its own state, so a chain of scripts that start each other runs
  // into Lua's nesting limit (and fails with a log line) rather than
  // through the machine's stack.
  void start(std::string name, lua_State *from = nullptr);
  // Starts the message's function with its arguments, named or not.
  void startMessage(ScriptMessage message, lua_State *from = nullptr);
  // Starts every queued message, also those queued meanwhile.
  void runMessages();
  // One step of every suspended script; drops the ended ones.
  void resumeAll();
  // Drops every script and message; the variables stay.
  void clear();
  void clearMessages() { m_messages.clear(); }
  // The first free slot, appended when none is free.
  int freeSlot();

  void queueMessage(ScriptMessage message) { m_messages.push_back(std::move(message)); }
  void setVariable(const std::string &name, const ScriptValue &value) { m_variables[name] = value; }
  // False for a name never set.
  bool getVariable(const std::string &name, ScriptValue &value) const;

  int getSlotCount() const { return (int)m_threads.size(); }
  lua_State *getSlot(int index) const { return m_threads[(size_t)index]; }
  int getMessageCount() const { return (int)m_messages.size(); }

  // The Lua globals, bound to a runner.
  static int luaActivateScript(void *runner, lua_State *state);
  static int luaActivateScriptMessage(void *runner, lua_State *state);
  static int luaSetScriptVariable(void *runner, lua_State *state);
  static int luaGetScriptVariable(void *runner, lua_State *state);

private:
  // Resumes the thread with nargs arguments on its stack; an error is
  // logged and its object popped. The new status.
  static int resume(lua_State *thread, lua_State *from, int nargs);

  std::vector<lua_State *> m_threads;
  std::deque<ScriptMessage> m_messages;
  std::map<std::string, ScriptValue> m_variables;
};
