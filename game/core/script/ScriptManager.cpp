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
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptSandbox.h"
#include "core/script/ScriptableEntities.h"
#include "core/TotalEntitiesEaten.h"
#include "screens/Comic.h"

ScriptManager *ScriptManager::s_instance = nullptr;

namespace {

// Only the address matters: it keys the thread anchor table in the registry.
const char kAnchorKey[] = "k";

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
  openScriptSandbox(m_state);
  registerHostFunctions();
  registerEntityFunctions(ScriptableEntities::getInstance());
  registerSoundFunctions();
  runStartupScripts();

  lua_pushlightuserdata(m_state, (void *)kAnchorKey);
  lua_newtable(m_state);
  lua_rawset(m_state, LUA_REGISTRYINDEX);
}

void ScriptManager::runStartupScripts() {
  std::string folder = Paths::getInstance()->getScriptsFolder();
  for (const char *name : {"tips.lua", "comics.lua", "levelmusic.lua", "scriptlevels.lua"})
    runFile(folder + name);
}

void ScriptManager::registerPlainFunction(const char *name, PlainFunction function) {
  if (!m_state)
    return;
  lua_pushcclosure(m_state, function, 0);
  lua_setglobal(m_state, name);
}

void ScriptManager::registerBoundFunction(const char *name, void *object, BoundFunction::Function function) {
  if (!m_state)
    return;
  BoundFunction *record = static_cast<BoundFunction *>(lua_newuserdata(m_state, sizeof(BoundFunction)));
  record->object = object;
  record->function = function;
  lua_pushcclosure(m_state, callBoundFunction, 1);
  lua_setglobal(m_state, name);
}

void ScriptManager::registerMemberRecord(const char *name, void *object, BoundMemberFunction::Code code) {
  if (!m_state)
    return;
  BoundMemberFunction *record =
      static_cast<BoundMemberFunction *>(lua_newuserdata(m_state, sizeof(BoundMemberFunction)));
  record->object = object;
  record->code = code;
  record->adjustment = 0;
  lua_pushcclosure(m_state, callBoundMemberFunction, 1);
  lua_setglobal(m_state, name);
}

void ScriptManager::registerGameWindowScriptFunctions(ScriptCoroutines *runner) {
  registerBoundFunction("activateScript", runner, ScriptCoroutines::luaActivateScript);
  registerBoundFunction("activateScriptMessage", runner, ScriptCoroutines::luaActivateScriptMessage);
  registerBoundFunction("setScriptVariable", runner, ScriptCoroutines::luaSetScriptVariable);
  registerBoundFunction("getScriptVariable", runner, ScriptCoroutines::luaGetScriptVariable);
}

void ScriptManager::registerComicFunctions(Comic *comic) {
  registerBoundFunction("createComic", comic, Comic::luaCreateComic);
}

int ScriptManager::callGlobalFunction(const std::string &name) {
  if (!m_state)
    return LUA_ERRRUN;
  const int top = lua_gettop(m_state);
  lua_getglobal(m_state, name.c_str());
  const int status = protectedCall(m_state, 0, 0);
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
  if (lua_type(state, index) == LUA_TSTRING || lua_type(state, index) == LUA_TNUMBER)
    return textArgument(state, index);
  return std::string("(error object is a ") + luaL_typename(state, index) + " value)";
}

bool ScriptManager::runFile(std::string path) {
  if (!m_state || path.empty() || !fileExists(path))
    return false;
  int top = lua_gettop(m_state);
  // Script files are source text: a damaged precompiled chunk could bring
  // the interpreter down.
  int status = luaL_loadfilex(m_state, path.c_str(), "t");
  if (status == LUA_OK)
    status = protectedCall(m_state, 0, 1);
  // A start-up script that fails half-way leaves the game without the
  // functions it had yet to define; the line says why.
  if (status != LUA_OK)
    DebugLog::getInstance()->write(errorText(m_state, -1));
  lua_settop(m_state, top);
  return status == LUA_OK;
}

void ScriptManager::pushAnchorTable() {
  lua_pushlightuserdata(m_state, (void *)kAnchorKey);
  lua_rawget(m_state, LUA_REGISTRYINDEX);
}

lua_State *ScriptManager::newThread() {
  if (!m_state)
    return nullptr;
  lua_State *thread = lua_newthread(m_state);
  pushAnchorTable();
  lua_pushlightuserdata(m_state, thread);
  lua_pushvalue(m_state, -3);
  lua_rawset(m_state, -3);
  lua_pop(m_state, 2);
  return thread;
}

void ScriptManager::releaseThread(lua_State *thread) {
  if (!m_state || !thread)
    return;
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
