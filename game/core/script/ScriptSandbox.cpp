#include "core/script/ScriptSandbox.h"

#include <lua.hpp>

#include <cstdlib>
#include <string>

#include "data/Paths.h"

namespace {

// load(chunk [, chunkname [, mode [, env]]]) of the base library, with the
// mode held to text. The original is the closure's upvalue.
int textOnlyLoad(lua_State *state) {
  if (lua_gettop(state) < 3)
    lua_settop(state, 3);
  lua_pushliteral(state, "t");
  lua_replace(state, 3);
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

// The real path of a script named by a script, relative to the scripts
// folder or in full; empty when it leads out of the folder, through ".."
// or a link, or names nothing.
std::string scriptPath(const char *name) {
  const std::string folder = Paths::getInstance()->getScriptsFolder();
  const std::string path = name[0] == '/' ? std::string(name) : folder + name;
  char *real = realpath(path.c_str(), nullptr);
  char *realFolder = realpath(folder.c_str(), nullptr);
  std::string result;
  if (real && realFolder) {
    const std::string inside = std::string(realFolder) + "/";
    if (std::string(real).compare(0, inside.size(), inside) == 0)
      result = real;
  }
  free(real);
  free(realFolder);
  return result;
}

// Pushes the chunk of the named script, or the error message.
int loadScript(lua_State *state, const char *name) {
  if (!name) {
    lua_pushliteral(state, "name a script of the scripts folder");
    return LUA_ERRFILE;
  }
  const std::string path = scriptPath(name);
  if (path.empty()) {
    lua_pushfstring(state, "%s is not a script of the scripts folder", name);
    return LUA_ERRFILE;
  }
  return luaL_loadfilex(state, path.c_str(), "t");
}

// loadfile(name [, mode [, env]]): the chunk, or nil and the message.
int loadFile(lua_State *state) {
  const int env = !lua_isnone(state, 3) ? 3 : 0;
  if (loadScript(state, lua_tostring(state, 1)) != LUA_OK) {
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
  }
  if (env) {
    lua_pushvalue(state, env);
    if (!lua_setupvalue(state, -2, 1))
      lua_pop(state, 1);
  }
  return 1;
}

int doFileResults(lua_State *state, int, lua_KContext) { return lua_gettop(state) - 1; }

// dofile(name): the script's results; a load error is raised.
int doFile(lua_State *state) {
  const char *name = lua_tostring(state, 1);
  lua_settop(state, 1);
  if (loadScript(state, name) != LUA_OK)
    return lua_error(state);
  lua_callk(state, 0, LUA_MULTRET, 0, doFileResults);
  return doFileResults(state, 0, 0);
}

} // namespace

void openScriptSandbox(lua_State *state) {
  const luaL_Reg libraries[] = {{"_G", luaopen_base},           {LUA_COLIBNAME, luaopen_coroutine},
                                {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg &library : libraries) {
    luaL_requiref(state, library.name, library.func, 1);
    lua_pop(state, 1);
  }

  lua_pushcfunction(state, luaopen_os);
  lua_call(state, 0, 1);
  lua_newtable(state);
  for (const char *name : {"clock", "date", "difftime", "time"}) {
    lua_getfield(state, -2, name);
    lua_setfield(state, -2, name);
  }
  lua_setglobal(state, "os");
  lua_pop(state, 1);

  lua_getglobal(state, "string");
  lua_pushnil(state);
  lua_setfield(state, -2, "dump");
  lua_pop(state, 1);

  lua_getglobal(state, "load");
  lua_pushcclosure(state, textOnlyLoad, 1);
  lua_setglobal(state, "load");
  lua_register(state, "loadfile", loadFile);
  lua_register(state, "dofile", doFile);
}
