#include "core/script/ScriptCoroutines.h"

#include <lua.hpp>

#include "KEngine.h"
#include "core/script/ScriptBudget.h"
#include "core/script/ScriptManager.h"
#include "data/DebugLog.h"

namespace {

// A value argument: false, leaving the value as it was, when it is none
// (nil, missing, a table and such).
bool readValue(lua_State *state, int index, ScriptValue &value) {
  if (lua_type(state, index) == LUA_TBOOLEAN) {
    value.kind = ScriptValue::FLAG;
    value.flag = lua_toboolean(state, index) != 0;
  } else if (lua_isnumber(state, index)) {
    value.kind = ScriptValue::NUMBER;
    value.number = lua_tonumberx(state, index, nullptr);
  } else if (lua_isstring(state, index)) {
    value.kind = ScriptValue::TEXT;
    value.text = ScriptManager::textArgument(state, index);
  } else {
    return false;
  }
  return true;
}

void pushValue(lua_State *state, const ScriptValue &value) {
  if (value.kind == ScriptValue::FLAG)
    lua_pushboolean(state, value.flag);
  else if (value.kind == ScriptValue::NUMBER)
    lua_pushnumber(state, value.number);
  else
    lua_pushlstring(state, value.text.data(), value.text.size());
}

// Runs protected: a text argument is made in Lua's memory.
int pushArgumentsBody(lua_State *state) {
  const ScriptMessage *message = static_cast<const ScriptMessage *>(lua_touserdata(state, 1));
  if (!lua_checkstack(state, (int)message->args.size()))
    return luaL_error(state, "too many arguments for %s", message->name.c_str());
  for (const ScriptValue &value : message->args)
    pushValue(state, value);
  return (int)message->args.size();
}

void logResumeError(lua_State *thread) {
  DebugLog::getInstance()->write("lua_resume ERROR: " + ScriptManager::errorText(thread, -1));
  lua_pop(thread, 1);
}

} // namespace

int ScriptCoroutines::resume(lua_State *thread, lua_State *from, int nargs) {
  int status = LUA_OK;
  {
    // Each step has a budget of its own.
    ScriptBudget::Scope budget(thread);
    status = lua_resume(thread, from, nargs);
  }
  if (status == LUA_YIELD) {
    // What the script yielded is of no use to anyone; the next resume
    // starts from a clean stack.
    lua_settop(thread, 0);
  } else if (status != LUA_OK) {
    logResumeError(thread);
  }
  return status;
}

void ScriptCoroutines::start(std::string name, lua_State *from) {
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *thread = host->newThread();
  if (!thread)
    return;
  // Only a lookup that ran out of budget fails; that is worth a line.
  if (ScriptManager::pushGlobal(thread, name) != LUA_OK) {
    logResumeError(thread);
    host->releaseThread(thread);
    return;
  }
  if (!lua_isfunction(thread, -1)) {
    host->releaseThread(thread);
    return;
  }
  logMessage("lua functionName: %s", name.c_str());
  resume(thread, from, 0);
  // Started scripts run first and take a slot after, so one they start
  // themselves comes before them.
  const int slot = freeSlot();
  m_threads[(size_t)slot] = thread;
}

void ScriptCoroutines::startMessage(ScriptMessage message, lua_State *from) {
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *thread = host->newThread();
  if (!thread)
    return;
  // A name that is no function fails in the resume, with Lua's message.
  if (ScriptManager::pushGlobal(thread, message.name) != LUA_OK ||
      ScriptManager::callProtected(thread, pushArgumentsBody, &message, LUA_MULTRET) != LUA_OK) {
    logResumeError(thread);
    host->releaseThread(thread);
    return;
  }
  resume(thread, from, (int)message.args.size());
  const int slot = freeSlot();
  m_threads[(size_t)slot] = thread;
}

void ScriptCoroutines::runMessages() {
  while (!m_messages.empty()) {
    // A copy: the started script may queue more and so move the queue.
    ScriptMessage front = m_messages.front();
    startMessage(front);
    m_messages.pop_front();
  }
}

void ScriptCoroutines::resumeAll() {
  // By index, reading the size at every step: a script may start another
  // during the pass and so grow the slot array.
  for (size_t i = 0; i < m_threads.size(); ++i) {
    lua_State *thread = m_threads[i];
    if (!thread)
      continue;
    if (lua_status(thread) == LUA_YIELD)
      resume(thread, nullptr, 0);
    if (lua_status(thread) != LUA_YIELD) {
      ScriptManager::getInstance()->releaseThread(thread);
      m_threads[i] = nullptr;
    }
  }
}

void ScriptCoroutines::clear() {
  m_messages.clear();
  if (ScriptManager::exists())
    for (lua_State *thread : m_threads)
      if (thread)
        ScriptManager::getInstance()->releaseThread(thread);
  m_threads.clear();
}

int ScriptCoroutines::freeSlot() {
  for (size_t i = 0; i < m_threads.size(); ++i)
    if (!m_threads[i])
      return (int)i;
  m_threads.push_back(nullptr);
  return (int)m_threads.size() - 1;
}

bool ScriptCoroutines::getVariable(const std::string &name, ScriptValue &value) const {
  auto found = m_variables.find(name);
  if (found == m_variables.end())
    return false;
  value = found->second;
  return true;
}

// Without a play screen the four globals are bound to no runner and do
// nothing.
int ScriptCoroutines::luaActivateScript(void *runner, lua_State *state) {
  if (!runner)
    return 0;
  static_cast<ScriptCoroutines *>(runner)->start(ScriptManager::textArgument(state, 1), state);
  return 0;
}

int ScriptCoroutines::luaActivateScriptMessage(void *runner, lua_State *state) {
  if (!runner)
    return 0;
  ScriptMessage message;
  message.name = ScriptManager::textArgument(state, 1);
  for (int index = 2;; ++index) {
    ScriptValue value;
    if (!readValue(state, index, value))
      break;
    message.args.push_back(value);
  }
  static_cast<ScriptCoroutines *>(runner)->queueMessage(std::move(message));
  return 0;
}

int ScriptCoroutines::luaSetScriptVariable(void *runner, lua_State *state) {
  // Anything but a value is kept as the empty value rather than as half of
  // one.
  if (!runner)
    return 0;
  ScriptValue value;
  readValue(state, 2, value);
  static_cast<ScriptCoroutines *>(runner)->setVariable(ScriptManager::textArgument(state, 1), value);
  return 0;
}

int ScriptCoroutines::luaGetScriptVariable(void *runner, lua_State *state) {
  ScriptValue value;
  if (!runner || !static_cast<ScriptCoroutines *>(runner)->getVariable(ScriptManager::textArgument(state, 1), value))
    return 0;
  pushValue(state, value);
  return 1;
}
