#pragma once

#include <string>
#include <string_view>

#include "shell/ScriptAccess.h"
#include "core/script/BoundFunction.h"
#include "core/script/BoundMemberFunction.h"

class Comic;
class GameWindow;
class HttpRequest;
class LevelSelect;
class ScriptCoroutines;
class ScriptableEntities;
struct lua_State;

// The one Lua 5.3 state of the whole run with the script sandbox's libraries
// and the game's functions as Lua globals. Every bound global is a closure of
// callBoundFunction (or callBoundMemberFunction) whose one upvalue is a
// BoundFunction (or BoundMemberFunction) record; functions that need no
// object are plain closures. The host also keeps the Lua
// threads of running scripts alive in an anchor table of the registry.
class ScriptManager : public PGUI::ScriptAccess {
public:
  typedef int (*PlainFunction)(lua_State *state);

  // Builds the state on the first call.
  static ScriptManager *getInstance();
  static bool exists() { return s_instance != nullptr; }
  // Closes the state; nothing when there is no host.
  static void deleteInstance();
  // The getter that the game's set-up installs for the console.
  static PGUI::ScriptAccess *getScriptAccess();

  lua_State *getState() const { return m_state; }

  // Runs one script file on the main state; true when it loaded and ran
  // without error. A load or run-time error is logged as one line; the main
  // stack is left as it was.
  bool runFile(std::string path);

  // A new thread of the main state, anchored until released; the main stack
  // is left as it was.
  lua_State *newThread() override;
  // Drops the anchor; a thread without one changes nothing.
  void releaseThread(lua_State *thread);
  // lua_pcall without a message handler, within the instruction budget; its
  // status.
  int protectedCall(lua_State *state, int nargs, int nresults) override;
  // Calls body in protected mode on the state, within the instruction
  // budget, with data as its one argument (a light userdata); its status.
  // On success its nresults results are left, else its error object.
  // ranOut tells whether the failure was the budget's.
  static int callProtected(lua_State *state, int (*body)(lua_State *), void *data, int nresults,
                           bool *ranOut = nullptr);
  // Pushes the global of that name onto the state. A lookup that fails (a
  // globals table that refuses unknown names) pushes nil, as for a missing
  // name; only one that runs out of budget fails, leaving its error object.
  static int pushGlobal(lua_State *state, const std::string &name);

  std::string getActiveProfileName() override;
  // Needs the eaten-totals and level-progress files of the profile (or of
  // the file base, without a profile name).
  bool reloadProgress(const std::string &profileName, const std::string &fileBase) override;

  // A global without an object.
  void registerPlainFunction(const char *name, PlainFunction function);
  // A global bound to an object through a BoundFunction record.
  void registerBoundFunction(const char *name, void *object, BoundFunction::Function function);

  // The entity globals, bound to the registry of named entities; null binds
  // them to the process-wide registry.
  void registerEntityFunctions(ScriptableEntities *entities);

  // ---- Binding form, registrations and calls by name ----
  // A global bound to a member function of an object, through a
  // BoundMemberFunction record with the adjustment 0.
  template <class T, int (T::*Member)(lua_State *)> void registerBoundMemberFunction(const char *name, T *object) {
    registerMemberRecord(name, object, boundMemberThunk<T, Member>);
  }
  // The level-script runner's four globals.
  void registerGameWindowScriptFunctions(ScriptCoroutines *runner);
  // The comic's and the level selection's globals; their bodies join with
  // those screens.
  void registerComicFunctions(Comic *comic);
  // The play screen's 75 globals; null binds them to nothing, for a screen
  // that goes.
  void registerGameWindowFunctions(GameWindow *gameWindow);
  void registerLevelSelectFunctions(LevelSelect *levelSelect);

  // Calls the global of that name on the main state with no arguments and
  // no results. A failure (also a name that is no function) is logged as
  // one line and its error object popped, so the main stack stays as it
  // was; returns the status.
  int callGlobalFunction(const std::string &name);

  // A text argument; empty when it is missing or neither text nor a number.
  static std::string textArgument(lua_State *state, int index);
  // The same text as a view into Lua's own string, valid while that value
  // stays on the stack: for lookups that need no copy.
  static std::string_view textView(lua_State *state, int index);
  // The text of an error object: strings and numbers as text, anything else
  // named by its type.
  static std::string errorText(lua_State *state, int index);

  // ---- Host globals ----
  // Makes the request that printWebsite posts through (owned by the
  // caller); null brings back the real one.
  typedef HttpRequest *(*HttpRequestMaker)();
  static void setHttpRequestMaker(HttpRequestMaker maker);

  // Whether the thread has an entry in the anchor table.
  bool isThreadAnchored(lua_State *thread);

private:
  ScriptManager();
  ~ScriptManager() override;
  ScriptManager(const ScriptManager &) = delete;
  ScriptManager &operator=(const ScriptManager &) = delete;

  void create();
  void registerHostFunctions();
  // Registered after the entity globals, in the table's order.
  void registerSoundFunctions();
  void runStartupScripts();
  // Pushes the anchor table on the main stack.
  void pushAnchorTable();
  // Registers one global from a Registration record, in protected mode.
  void registerGlobal(const void *registration);
  // Writes the prefix and the error object on top of the main stack to the
  // debug log and pops it.
  void logError(const std::string &prefix);
  void registerMemberRecord(const char *name, void *object, BoundMemberFunction::Code code);

  static ScriptManager *s_instance;

  lua_State *m_state = nullptr;
};
