#pragma once

#include <string>

struct lua_State;

namespace PGUI {

// What the console uses of the game's script host, and of the progress
// records that its load and reload commands read again. The GUI never
// includes the game's headers: the game's script host implements this and
// the game's set-up installs a getter for it, which creates the host on
// first use (so the Lua state is made only when the first command runs).
class ScriptAccess {
public:
  virtual ~ScriptAccess();

  // A new thread of the host's state, kept alive by the host.
  virtual lua_State *newThread() = 0;
  // Calls, in protected mode on that state, the function below the nargs
  // arguments on top of its stack; 0 on success, else Lua's status.
  virtual int protectedCall(lua_State *state, int nargs, int nresults) = 0;

  // The active profile's name; empty when none is active.
  virtual std::string getActiveProfileName() { return std::string(); }
  // For the eaten totals, the mid-level progress and the level progress, in
  // this order: saves and unloads the record when it is loaded, then loads
  // it again for the profile name and file base. False, with nothing done,
  // when the progress files to read are not there.
  virtual bool reloadProgress(const std::string &, const std::string &) { return false; }
};

typedef ScriptAccess *(*ScriptHostGetter)();

// The host through the installed getter; null while none is installed.
ScriptAccess *getScriptHost();
// Null removes the getter.
void setScriptHostGetter(ScriptHostGetter getter);

} // namespace PGUI
