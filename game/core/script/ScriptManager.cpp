#include "core/script/ScriptManager.h"

#include <lua.hpp>

#include "widgets/ConsolePrompt.h"
#include "data/DebugLog.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "data/Utilities.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Profiles.h"
#include "core/script/ScriptBudget.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptSandbox.h"
#include "core/TotalEntitiesEaten.h"

ScriptManager *ScriptManager::s_instance = nullptr;

namespace {

// Only the address matters: it keys the thread anchor table in the registry.
const char kAnchorKey[] = "k";

void pushAnchorTableOf(lua_State *state) {
  lua_pushlightuserdata(state, (void *)kAnchorKey);
  lua_rawget(state, LUA_REGISTRYINDEX);
}

// The bodies below run inside callProtected, their data the light userdata
// at index 1: a global's metamethods, a finalizer that a collection starts
// or a lack of memory then fail as a Lua error instead of ending the game.

int openSandboxBody(lua_State *state) {
  openScriptSandbox(state);
  return 0;
}

int createAnchorTableBody(lua_State *state) {
  lua_pushlightuserdata(state, (void *)kAnchorKey);
  lua_newtable(state);
  lua_rawset(state, LUA_REGISTRYINDEX);
  return 0;
}

int newThreadBody(lua_State *state) {
  lua_State **made = static_cast<lua_State **>(lua_touserdata(state, 1));
  lua_State *thread = lua_newthread(state);
  pushAnchorTableOf(state);
  lua_pushlightuserdata(state, thread);
  lua_pushvalue(state, -3);
  lua_rawset(state, -3);
  *made = thread;
  return 0;
}

int getGlobalBody(lua_State *state) {
  lua_getglobal(state, static_cast<const char *>(lua_touserdata(state, 1)));
  return 1;
}

int runFileBody(lua_State *state) {
  if (luaL_loadfilex(state, static_cast<const char *>(lua_touserdata(state, 1)), "t") != LUA_OK)
    return lua_error(state);
  lua_call(state, 0, 1);
  return 1;
}

struct Registration {
  enum Kind { PLAIN, BOUND, MEMBER } kind;
  const char *name;
  ScriptManager::PlainFunction plain;
  void *object;
  BoundFunction::Function function;
  BoundMemberFunction::Code code;
};

int registerBody(lua_State *state) {
  const Registration *r = static_cast<const Registration *>(lua_touserdata(state, 1));
  if (r->kind == Registration::PLAIN) {
    lua_pushcclosure(state, r->plain, 0);
  } else if (r->kind == Registration::BOUND) {
    BoundFunction *record = static_cast<BoundFunction *>(lua_newuserdata(state, sizeof(BoundFunction)));
    record->object = r->object;
    record->function = r->function;
    lua_pushcclosure(state, callBoundFunction, 1);
  } else {
    BoundMemberFunction *record =
        static_cast<BoundMemberFunction *>(lua_newuserdata(state, sizeof(BoundMemberFunction)));
    record->object = r->object;
    record->code = r->code;
    record->adjustment = 0;
    lua_pushcclosure(state, callBoundMemberFunction, 1);
  }
  lua_setglobal(state, r->name);
  return 0;
}

} // namespace

ScriptManager *ScriptManager::getInstance() {
  if (!s_instance) {
    s_instance = new ScriptManager();
    s_instance->create();
  }
  return s_instance;
}

void ScriptManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

PGUI::ScriptAccess *ScriptManager::getScriptAccess() { return getInstance(); }

ScriptManager::ScriptManager() {}

ScriptManager::~ScriptManager() {
  if (m_state) {
    // Finalizers run here too, each inside Lua's own protected call, but
    // one that never ends still meets the budget.
    ScriptBudget::Scope budget(m_state);
    lua_gc(m_state, LUA_GCCOLLECT, 0);
    lua_close(m_state);
    m_state = nullptr;
  }
}

void ScriptManager::create() {
  m_state = luaL_newstate();
  if (!m_state) {
    DebugLog::getInstance()->write("ScriptManager: no memory for the Lua state");
    return;
  }
  ScriptBudget::install(m_state);
  if (callProtected(m_state, openSandboxBody, nullptr, 0) != LUA_OK)
    logError("Lua error opening the libraries: ");
  registerHostFunctions();
  registerEntityFunctions(nullptr);
  registerSoundFunctions();
  runStartupScripts();

  if (callProtected(m_state, createAnchorTableBody, nullptr, 0) != LUA_OK)
    logError("Lua error making the thread anchors: ");
}

int ScriptManager::callProtected(lua_State *state, lua_CFunction body, void *data, int nresults, bool *ranOut) {
  if (ranOut)
    *ranOut = false;
  // Room for the body and its data, and for its results.
  if (!lua_checkstack(state, 2 + (nresults > 0 ? nresults : 0)))
    return LUA_ERRMEM;
  ScriptBudget::Scope budget(state);
  lua_pushcfunction(state, body);
  lua_pushlightuserdata(state, data);
  const int status = lua_pcall(state, 1, nresults, 0);
  if (ranOut)
    *ranOut = budget.ranOut();
  return status;
}

int ScriptManager::pushGlobal(lua_State *state, const std::string &name) {
  bool ranOut = false;
  const int status = callProtected(state, getGlobalBody, (void *)name.c_str(), 1, &ranOut);
  if (status == LUA_OK || ranOut)
    return status;
  // A globals table that refuses unknown names answers with an error.
  lua_pop(state, 1);
  lua_pushnil(state);
  return LUA_OK;
}

void ScriptManager::logError(const std::string &prefix) {
  DebugLog::getInstance()->write(prefix + errorText(m_state, -1));
  lua_pop(m_state, 1);
}

void ScriptManager::registerGlobal(const void *registration) {
  if (!m_state)
    return;
  const Registration *r = static_cast<const Registration *>(registration);
  if (callProtected(m_state, registerBody, const_cast<void *>(registration), 0) != LUA_OK)
    logError(std::string("Lua error registering ") + r->name + ": ");
}

void ScriptManager::runStartupScripts() {
  std::string folder = Paths::getInstance()->getScriptsFolder();
  for (const char *name : {"tips.lua", "comics.lua", "levelmusic.lua", "scriptlevels.lua"})
    runFile(folder + name);
}

void ScriptManager::registerPlainFunction(const char *name, PlainFunction function) {
  const Registration r = {Registration::PLAIN, name, function, nullptr, nullptr, nullptr};
  registerGlobal(&r);
}

void ScriptManager::registerBoundFunction(const char *name, void *object, BoundFunction::Function function) {
  const Registration r = {Registration::BOUND, name, nullptr, object, function, nullptr};
  registerGlobal(&r);
}

void ScriptManager::registerMemberRecord(const char *name, void *object, BoundMemberFunction::Code code) {
  const Registration r = {Registration::MEMBER, name, nullptr, object, nullptr, code};
  registerGlobal(&r);
}

void ScriptManager::registerGameWindowScriptFunctions(ScriptCoroutines *runner) {
  registerBoundFunction("activateScript", runner, ScriptCoroutines::luaActivateScript);
  registerBoundFunction("activateScriptMessage", runner, ScriptCoroutines::luaActivateScriptMessage);
  registerBoundFunction("setScriptVariable", runner, ScriptCoroutines::luaSetScriptVariable);
  registerBoundFunction("getScriptVariable", runner, ScriptCoroutines::luaGetScriptVariable);
}

int ScriptManager::callGlobalFunction(const std::string &name) {
  if (!m_state)
    return LUA_ERRRUN;
  const int top = lua_gettop(m_state);
  int status = pushGlobal(m_state, name);
  if (status == LUA_OK)
    status = protectedCall(m_state, 0, 0);
  // Left on the stack, the error object of a tip function that fails on
  // every call would pile up on the main stack for the whole run.
  if (status != LUA_OK)
    DebugLog::getInstance()->write("Lua error in " + name + ": " + errorText(m_state, -1));
  lua_settop(m_state, top);
  return status;
}

std::string ScriptManager::textArgument(lua_State *state, int index) { return std::string(textView(state, index)); }

std::string_view ScriptManager::textView(lua_State *state, int index) {
  // lua_tolstring answers null for anything but a string or a number (no
  // metamethods either), so it needs no type test first.
  size_t length = 0;
  const char *text = lua_tolstring(state, index, &length);
  return text ? std::string_view(text, length) : std::string_view();
}

std::string ScriptManager::errorText(lua_State *state, int index) {
  if (lua_type(state, index) == LUA_TSTRING)
    return textArgument(state, index);
  if (lua_type(state, index) == LUA_TNUMBER)
    return luaNumberText(state, index);
  return std::string("(error object is a ") + luaL_typename(state, index) + " value)";
}

bool ScriptManager::runFile(std::string path) {
  if (!m_state || path.empty() || !fileExists(path))
    return false;
  int top = lua_gettop(m_state);
  // Script files are source text (the body loads them so): a damaged
  // precompiled chunk could bring the interpreter down.
  const int status = callProtected(m_state, runFileBody, (void *)path.c_str(), 1);
  // A start-up script that fails half-way leaves the game without the
  // functions it had yet to define; the line says why.
  if (status != LUA_OK)
    DebugLog::getInstance()->write(errorText(m_state, -1));
  lua_settop(m_state, top);
  return status == LUA_OK;
}

void ScriptManager::pushAnchorTable() { pushAnchorTableOf(m_state); }

lua_State *ScriptManager::newThread() {
  if (!m_state)
    return nullptr;
  lua_State *thread = nullptr;
  if (callProtected(m_state, newThreadBody, &thread, 0) != LUA_OK) {
    logError("Lua error making a thread: ");
    return nullptr;
  }
  return thread;
}

void ScriptManager::releaseThread(lua_State *thread) {
  if (!m_state || !thread || !isThreadAnchored(thread))
    return;
  // Clearing a key that is there neither allocates nor calls into Lua.
  pushAnchorTable();
  lua_pushlightuserdata(m_state, thread);
  lua_pushnil(m_state);
  lua_rawset(m_state, -3);
  lua_pop(m_state, 1);
}

bool ScriptManager::isThreadAnchored(lua_State *thread) {
  if (!m_state || !thread)
    return false;
  pushAnchorTable();
  lua_pushlightuserdata(m_state, thread);
  lua_rawget(m_state, -2);
  bool anchored = !lua_isnil(m_state, -1);
  lua_pop(m_state, 2);
  return anchored;
}

int ScriptManager::protectedCall(lua_State *state, int nargs, int nresults) {
  ScriptBudget::Scope budget(state);
  return lua_pcall(state, nargs, nresults, 0);
}

std::string ScriptManager::getActiveProfileName() { return Profiles::getInstance()->getActiveName(); }

bool ScriptManager::reloadProgress(const std::string &profileName, const std::string &fileBase) {
  // Records that read nothing would be saved, empty, over the profile's files.
  const std::string folder = Paths::getInstance()->getUserFolder();
  const std::string eatenFile = profileName.empty() ? fileBase + "ea" : Profiles::eatenFileName(profileName);
  const std::string progressFile =
      profileName.empty() ? fileBase + "pr" : Profiles::progressFileName(profileName);
  if ((profileName.empty() && fileBase.empty()) || !fileExists(folder + eatenFile + ".xml") ||
      !fileExists(folder + progressFile + ".xml"))
    return false;

  TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
  if (eaten->isLoaded())
    eaten->unload();
  eaten->load(profileName, fileBase);

  MidLevelProgress *midLevel = MidLevelProgress::getInstance();
  if (midLevel->isLoaded())
    midLevel->unload();
  midLevel->load(profileName, fileBase);

  LevelProgress *progress = LevelProgress::getInstance();
  if (progress->isLoaded())
    progress->unload();
  progress->load(profileName, fileBase);
  return true;
}
