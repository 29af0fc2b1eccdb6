/*
 * Tests the in-game console against a real Lua state owned by a fake script host. Typed events
 * edit the line, Return runs it on a Lua thread that the host hands out, and the globals cout,
 * load and reload lead back into the same console. The load and reload calls merely leave a
 * request, which the console's update later passes to the host's reloadProgress. History is
 * written to a file when the console is hidden and read by the constructor of the next console.
 * The host must outlive the console, because the console keeps a thread of the host's state.
 */
#include "gui/input/ShellInputSupport.h"

#include <cstdio>
#include <functional>
#include <memory>

#include <lua.hpp>

#include "data/BinaryFile.h"
#include "widgets/ConsolePrompt.h"
#include "input/EventDispatch.h"
#include "shell/ScriptAccess.h"
#include "widgets/TextButton.h"
#include "windows/Window.h"

using namespace shelltest;
using PGUI::ConsolePrompt;
using PGUI::InputEvent;

namespace {

// A script host of its own: one Lua state with the console's three globals
// bound to a console, recording what the console asks of the game.
struct FakeHost : PGUI::ScriptAccess {
  // Owned: created in the constructor and closed in the destructor, which also frees the threads
  // made from it.
  lua_State *state = nullptr;
  int threadsMade = 0;
  std::string activeProfile = "Pat";
  std::vector<std::pair<std::string, std::string>> reloads;
  bool filesThere = true;

  FakeHost() {
    state = luaL_newstate();
    luaL_openlibs(state);
  }
  ~FakeHost() override { lua_close(state); }

  lua_State *newThread() override {
    threadsMade++;
    lua_State *thread = lua_newthread(state);
    // Takes the thread off the main stack and anchors it in the registry. Without the reference
    // Lua could collect it while the console still holds the pointer. It is never released, so it
    // lives until lua_close.
    luaL_ref(state, LUA_REGISTRYINDEX);
    return thread;
  }
  // No message handler is given, so the error value reaches the caller exactly as the script
  // raised it, be it a string or a table.
  int protectedCall(lua_State *s, int nargs, int nresults) override { return lua_pcall(s, nargs, nresults, 0); }
  std::string getActiveProfileName() override { return activeProfile; }
  // Records the request and answers with filesThere, which lets a test play the case of missing
  // files.
  bool reloadProgress(const std::string &profile, const std::string &file) override {
    reloads.emplace_back(profile, file);
    return filesThere;
  }

  static ConsolePrompt *console(lua_State *s) {
    // The upvalue is the light userdata that bind stored in the closure; this is how a plain C
    // function finds its console.
    return static_cast<ConsolePrompt *>(lua_touserdata(s, lua_upvalueindex(1)));
  }
  static int cout(lua_State *s) { return console(s)->luaCout(s); }
  static int load(lua_State *s) { return console(s)->luaLoad(s); }
  static int reload(lua_State *s) { return console(s)->luaReload(s); }

  void bind(ConsolePrompt *c) {
    // The globals are set on the main state but seen from its threads too, as these share one
    // global table. Binding comes after luaL_openlibs, so this "load" replaces Lua's own function
    // of that name.
    const std::pair<const char *, lua_CFunction> globals[] = {{"cout", cout}, {"load", load}, {"reload", reload}};
    for (const auto &g : globals) {
      lua_pushlightuserdata(state, c);
      lua_pushcclosure(state, g.second, 1);
      lua_setglobal(state, g.first);
    }
  }
  int global(const char *name) {
    lua_getglobal(state, name);
    // A global that is unset or not a number reads as 0, so a test can't tell a missing global
    // from one holding 0.
    int value = (int)lua_tointeger(state, -1);
    lua_pop(state, 1);
    return value;
  }
};

// fakeHost is a plain function and can't capture the fixture, so it finds the current host here.
// SetUp and TearDown keep the pointer in step with the host's lifetime.
FakeHost *g_host = nullptr;
PGUI::ScriptAccess *fakeHost() { return g_host; }

struct CloseRecorder : FakeServices {
  int closeActions = 0;
  void consoleCloseAction() override { closeActions++; }
};

InputEvent typed(unsigned char c, bool control = false) {
  InputEvent e;
  e.kind = InputEvent::CHARACTER;
  e.character = c;
  e.control = control;
  return e;
}

InputEvent key(int code) {
  InputEvent e;
  e.kind = InputEvent::KEY_DOWN;
  e.key = code;
  return e;
}

const int KEY_LEFT = 0, KEY_UP = 1, KEY_DOWN = 2, KEY_RIGHT = 3, KEY_RETURN = 7;

// The manager's console with the fake host installed.
class ConsolePromptTest : public ShellFixture {
protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves that function alone, so this one has to check
    // before going on.
    if (HasFatalFailure())
      return;
    PGUI::setGameServices(&closeRecorder);
    host.reset(new FakeHost());
    g_host = host.get();
    PGUI::setScriptHostGetter(fakeHost);
  }

  void TearDown() override {
    // The getter goes first, so nothing can ask for the host during teardown. The host itself is
    // freed after the base teardown, since the console may still hold a thread of its Lua state.
    PGUI::setScriptHostGetter(nullptr);
    console = nullptr;
    ShellFixture::TearDown();
    host.reset();
    g_host = nullptr;
  }

  // Binds the globals before the console is shown, so the first command can already use them.
  // EXPECT is used because ASSERT needs a function that returns void.
  ConsolePrompt *open() {
    Manager *manager = makeManager();
    console = manager->getConsolePrompt();
    EXPECT_NE(console, nullptr);
    host->bind(console);
    manager->setConsoleVisible(true);
    return console;
  }

  void type(const std::string &text) {
    for (char c : text) {
      InputEvent e = typed((unsigned char)c);
      console->onEvent(e);
    }
  }
  void press(int code) {
    InputEvent e = key(code);
    console->onEvent(e);
  }
  // Goes through the event path: the typed line is echoed to the output, and backslashes are lost
  // on the way. Calling runCommand directly does neither, which matters when output lines are
  // counted.
  void run(const std::string &command) {
    type(command);
    press(KEY_RETURN);
  }
  std::vector<std::string> outputLines() {
    return std::vector<std::string>(console->getOutputLines().begin(), console->getOutputLines().end());
  }
  std::string historyPath() { return Paths::getInstance()->getUserFolder() + "consoleprompthistory.bin"; }

  CloseRecorder closeRecorder;
  std::unique_ptr<FakeHost> host;
  ConsolePrompt *console = nullptr;
};

TEST_F(ConsolePromptTest, EditingKeepsThePrompt) {
  open();
  // The cursor counts from the start of the line, with the prompt at index 0. After "x" and Left
  // it is at 1, and "y" goes in there, giving ">yx" with the cursor at 2.
  type("x");
  press(KEY_LEFT);
  type("y");
  EXPECT_EQ(console->getLine(), ">yx");
  EXPECT_EQ(console->getCursor(), 2);
  press(KEY_LEFT);
  press(KEY_LEFT);
  // One press more than needed: the cursor stops at 1, behind the prompt, and a backspace there
  // must not delete the prompt.
  press(KEY_LEFT);
  EXPECT_EQ(console->getCursor(), 1);
  type("\b");
  EXPECT_EQ(console->getLine(), ">yx");
  press(KEY_RIGHT);
  press(KEY_RIGHT);
  // Likewise one press too many on the right: the cursor stops at 3, the length of ">yx".
  press(KEY_RIGHT);
  EXPECT_EQ(console->getCursor(), 3);
  type("\b");
  EXPECT_EQ(console->getLine(), ">y");
  // The console key, the backslash and control bytes stay out.
  type("`\\\t");
  InputEvent high = typed(0xe9);
  console->onEvent(high);
  EXPECT_EQ(console->getLine(), ">y");
}

TEST_F(ConsolePromptTest, ControlVPastesTheClipboard) {
  open();
  type("a");
  press(KEY_LEFT);
  // Pasted at the cursor, not at the end: 8 characters from position 1 leave the cursor at 9,
  // before the "a".
  ASSERT_EQ(SDL_SetClipboardText("print(1)"), 0) << SDL_GetError();
  InputEvent paste = typed('v', true);
  console->onEvent(paste);
  EXPECT_EQ(console->getLine(), ">print(1)a");
  EXPECT_EQ(console->getCursor(), 9);
  // An empty clipboard leaves the line as it was.
  ASSERT_EQ(SDL_SetClipboardText(""), 0);
  console->onEvent(paste);
  EXPECT_EQ(console->getLine(), ">print(1)a");
}

TEST_F(ConsolePromptTest, OpenConsoleTakesTheEventsInsteadOfTheWindowTree) {
  open();
  InputEvent e = typed('q');
  dispatchEvent(e);
  EXPECT_EQ(console->getLine(), ">q");
  EXPECT_EQ(closeRecorder.globalEvents.size(), 1u); // the game still sees it last
  Manager::getInstance()->setConsoleVisible(false);
  // Once hidden, the console gets no events but keeps its line.
  dispatchEvent(e);
  EXPECT_EQ(console->getLine(), ">q");
}

TEST_F(ConsolePromptTest, OutputKeepsTheLast15Lines) {
  open();
  EXPECT_EQ(console->getMaxOutputLines(), 15);
  for (int i = 1; i <= 16; i++)
    console->addLine("line " + std::to_string(i));
  ASSERT_EQ(console->getOutputLines().size(), 15u);
  EXPECT_EQ(console->getOutputLines().front(), "line 2");
  EXPECT_EQ(console->getOutputLines().back(), "line 16");
}

TEST_F(ConsolePromptTest, CoutPrintsOneLinePerLineFeed) {
  open();
  struct Case {
    const char *command;
    std::vector<std::string> lines;
  } cases[] = {
      {"cout('two\\nwords')", {"two", "words"}},
      {"cout('ends\\n')", {"ends", ""}},
      {"cout({})", {""}},
      {"cout(true)", {"true"}},
      {"cout(false)", {"false"}},
      {"cout(12)", {"12"}},
      {"cout(1.5)", {"1.5"}},
      {"cout()", {""}},
  };
  for (const Case &c : cases) {
    // Run as pasted: the prompt takes no typed backslash.
    size_t before = console->getOutputLines().size();
    console->runCommand(c.command);
    std::vector<std::string> all = outputLines();
    // Holds while the output stays within its 15 lines; the cases add 10 in all. With more than 5
    // further lines, old ones would drop out and this sum would fail.
    ASSERT_EQ(all.size(), before + c.lines.size()) << c.command;
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.lines) << c.command;
  }
  // All commands share one Lua thread, made once.
  EXPECT_EQ(host->threadsMade, 1);
}

TEST_F(ConsolePromptTest, ErrorsGoToTheLogAndEveryCommandStartsOnAnEmptyStack) {
  open();
  run("x = 41 + 1");
  EXPECT_EQ(host->global("x"), 42);
  run("error('boom')");
  run("this is not lua");
  // An error value that isn't a string is not logged, so three failed commands before the last
  // one... leave two log entries.
  run("error({})");
  run("return 1, 2, 3");
  ASSERT_NE(console->getThread(), nullptr);
  // Results such as 1, 2, 3 must be dropped after a run, or the stack would grow with each
  // command.
  EXPECT_EQ(lua_gettop(console->getThread()), 0);

  std::vector<std::string> errors;
  for (const std::string &line : logLines())
    if (line.compare(0, 11, "Lua Error: ") == 0)
      errors.push_back(line);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // The command text itself serves as the chunk name, so a message shows which command failed.
  EXPECT_NE(errors[0].find("[string \"error('boom')\"]:1:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("syntax error"), std::string::npos) << errors[1];
  // Results and errors stay out of the console: only the typed lines show.
  EXPECT_EQ(outputLines(), (std::vector<std::string>{">x = 41 + 1", ">error('boom')", ">this is not lua",
                                                    ">error({})", ">return 1, 2, 3"}));
}

TEST_F(ConsolePromptTest, PrecompiledChunksAreNotLoaded) {
  open();
  // Bytecode of a chunk that would set a global.
  ASSERT_EQ(luaL_loadstring(host->state, "pwned = 1"), LUA_OK);
  lua_getglobal(host->state, "string");
  lua_getfield(host->state, -1, "dump");
  // The stack holds the chunk, the string table and dump, so -3 is the chunk. It has been compiled
  // but never run, and pwned is still unset.
  lua_pushvalue(host->state, -3);
  ASSERT_EQ(lua_pcall(host->state, 1, 1, 0), LUA_OK);
  size_t length = 0;
  const char *bytes = lua_tolstring(host->state, -1, &length);
  // Copied by length because bytecode contains zero bytes, and before lua_settop because the
  // pointer is good only while the string is on the stack.
  std::string bytecode(bytes, length);
  lua_settop(host->state, 0);

  console->runCommand(bytecode);
  EXPECT_EQ(host->global("pwned"), 0);
  bool logged = false;
  // Lua refuses with a message naming a binary chunk when asked to load text alone.
  for (const std::string &line : logLines())
    if (line.compare(0, 11, "Lua Error: ") == 0 && line.find("binary") != std::string::npos)
      logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(ConsolePromptTest, HistoryWalksOlderAndNewer) {
  open();
  // Empty history: Up keeps the line with the cursor at its end, Down clears it.
  type("abc");
  press(KEY_LEFT);
  press(KEY_UP);
  EXPECT_EQ(console->getLine(), ">abc");
  EXPECT_EQ(console->getCursor(), 4);
  press(KEY_DOWN);
  EXPECT_EQ(console->getLine(), ">");

  run("a = 1");
  run("b = 2");
  // The index stands one past the newest entry. Up then goes to entry 1, then 0, and stays there;
  // Down returns through entry 1 to the empty line and stays.
  EXPECT_EQ(console->getHistoryIndex(), 2);
  const char *expected[] = {">b = 2", ">a = 1", ">a = 1"};
  for (const char *line : expected) {
    press(KEY_UP);
    EXPECT_EQ(console->getLine(), line);
    EXPECT_EQ(console->getCursor(), (int)console->getLine().size());
  }
  press(KEY_DOWN);
  EXPECT_EQ(console->getLine(), ">b = 2");
  press(KEY_DOWN);
  EXPECT_EQ(console->getLine(), ">");
  press(KEY_DOWN);
  EXPECT_EQ(console->getLine(), ">");

  // The on-screen buttons do the same.
  console->onButtonClicked(console->getUpButton());
  EXPECT_EQ(console->getLine(), ">b = 2");
  console->onButtonClicked(console->getDownButton());
  EXPECT_EQ(console->getLine(), ">");
}

TEST_F(ConsolePromptTest, HistoryFileKeepsTheNewest500) {
  open();
  // Most lines such as "c0" are not valid Lua, yet failed commands enter the history too. Of c0 to
  // c599 the newest 500 start at c100.
  for (int i = 0; i < 600; i++)
    console->runCommand("c" + std::to_string(i));
  // Hiding the console is what writes the file read below.
  Manager::getInstance()->setConsoleVisible(false);

  BinaryFile in;
  ASSERT_TRUE(in.openForRead(historyPath()));
  // The layout is an int, 0 here, then the count, then the strings from oldest to newest.
  EXPECT_EQ(in.readInt(), 0);
  ASSERT_EQ(in.readInt(), 500);
  EXPECT_EQ(in.readString(), "c100");
  // Skips the 498 entries between the first and the last.
  for (int i = 101; i < 599; i++)
    in.readString();
  EXPECT_EQ(in.readString(), "c599");
  EXPECT_TRUE(in.close());

  // A new console reads them back, oldest first, and Up starts at the oldest.
  Manager::deleteInstance();
  ConsolePrompt fresh(nullptr);
  ASSERT_EQ(fresh.getHistory().size(), 500u);
  EXPECT_EQ(fresh.getHistory().front(), "c100");
  EXPECT_EQ(fresh.getHistory().back(), "c599");
  fresh.historyOlder();
  EXPECT_EQ(fresh.getLine(), ">c100");
}

TEST_F(ConsolePromptTest, CorruptHistoryFileGivesAnEmptyHistory) {
  struct Case {
    const char *name;
    std::function<void(BinaryFile &)> write;
  } cases[] = {
      {"too many", [](BinaryFile &f) {
         // Well formed apart from its count, which is one over the limit of 500.
         f.writeInt(0);
         f.writeInt(501);
         for (int i = 0; i < 501; i++)
           f.writeString("x");
       }},
      {"negative count", [](BinaryFile &f) {
         f.writeInt(0);
         f.writeInt(-1);
       }},
      {"count beyond the file", [](BinaryFile &f) {
         f.writeInt(0);
         f.writeInt(400);
         f.writeString("only one");
       }},
      {"string cut short", [](BinaryFile &f) {
         f.writeInt(0);
         f.writeInt(2);
         f.writeString("whole");
         // Stands where the second string's length belongs and promises far more bytes than
         // follow.
         f.writeInt(1000);
         f.writeString("cut");
       }},
      {"no count", [](BinaryFile &f) { f.writeInt(0); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The block ends the writer's life before the console opens the same file.
      BinaryFile out;
      ASSERT_TRUE(out.openForWrite(historyPath()));
      c.write(out);
      ASSERT_TRUE(out.close());
    }
    ConsolePrompt fresh(nullptr);
    EXPECT_TRUE(fresh.getHistory().empty());
  }
  int corruptLines = 0;
  for (const std::string &line : logLines())
    if (line.find("consoleprompthistory.bin is corrupt") != std::string::npos)
      corruptLines++;
  EXPECT_EQ(corruptLines, 5);

  // A missing file is no corruption.
  std::remove(historyPath().c_str());
  ConsolePrompt missing(nullptr);
  EXPECT_TRUE(missing.getHistory().empty());
}

TEST_F(ConsolePromptTest, LoadTakesABareNameOnly) {
  open();
  // Covers both slashes, a drive colon, the parent folder, an empty name and arguments that aren't
  // strings. The backslash is escaped twice, once for C++ and once for Lua, so the name is a\b.
  const char *refused[] = {"load('../../etc/passwd')", "load('saves/alice')", "load('/tmp/alice')",
                           "load('C:alice')", "load('a\\\\b')", "load('')", "load()", "load({})",
                           "load('..')"};
  for (const char *command : refused) {
    console->runCommand(command);
    EXPECT_FALSE(console->isLoadRequested()) << command;
    EXPECT_EQ(outputLines().back(), "load refused: give a bare file name, without folders") << command;
  }
  // A refused name must leave no request behind for update to pass on.
  console->update();
  EXPECT_TRUE(host->reloads.empty());

  run("load('backup1')");
  EXPECT_TRUE(console->isLoadRequested());
  EXPECT_EQ(console->getLoadName(), "backup1");
  console->update();
  EXPECT_FALSE(console->isLoadRequested());
  ASSERT_EQ(host->reloads.size(), 1u);
  // A load carries an empty profile and the file name; a reload carries the active profile and an
  // empty file name.
  EXPECT_EQ(host->reloads[0], std::make_pair(std::string(), std::string("backup1")));
}

TEST_F(ConsolePromptTest, ReloadWaitsUntilTheConsoleIsOpen) {
  open();
  run("reload()");
  Manager::getInstance()->setConsoleVisible(false);
  // While the console is hidden, update keeps the request and doesn't drop it.
  console->update();
  EXPECT_TRUE(console->isReloadRequested());
  EXPECT_TRUE(host->reloads.empty());
  Manager::getInstance()->setConsoleVisible(true);
  console->update();
  EXPECT_FALSE(console->isReloadRequested());
  ASSERT_EQ(host->reloads.size(), 1u);
  EXPECT_EQ(host->reloads[0], std::make_pair(std::string("Pat"), std::string()));
}

TEST_F(ConsolePromptTest, ALoadOrReloadWithoutFilesSaysSo) {
  open();
  host->filesThere = false;
  const size_t before = outputLines().size();
  run("load('backup1')");
  console->update();
  run("reload()");
  console->update();
  ASSERT_EQ(host->reloads.size(), 2u);
  const std::vector<std::string> lines = outputLines();
  // Each command adds its echoed line and then the message from update, so the messages sit at
  // before + 1 and before + 3.
  ASSERT_EQ(lines.size(), before + 4);
  EXPECT_EQ(lines[before + 1], "load: no progress files named backup1; nothing loaded");
  EXPECT_EQ(lines[before + 3], "reload: the active profile has no progress files; nothing reloaded");
}

TEST_F(ConsolePromptTest, ButtonsShowWithTheConsoleAndCloseActsOnThePlayScreen) {
  Manager *manager = makeManager();
  console = manager->getConsolePrompt();
  PGUI::Window *root = manager->getRoot();
  for (PGUI::TextButton *button : {console->getUpButton(), console->getDownButton(), console->getCloseButton()}) {
    // The buttons hang on the root and not on the console, so the console has to show and hide
    // them itself.
    EXPECT_EQ(button->getParent(), root);
    EXPECT_TRUE(button->isAlwaysOnTop());
    EXPECT_FALSE(button->isVisible());
  }
  EXPECT_EQ(console->getUpButton()->getText(), "Up");
  EXPECT_EQ(console->getCloseButton()->getText(), "Close");
  manager->setConsoleVisible(true);
  EXPECT_TRUE(console->getCloseButton()->isVisible());

  console->onButtonClicked(console->getCloseButton());
  EXPECT_EQ(closeRecorder.closeActions, 0); // no play screen
  PGUI::Window playScreen;
  playScreen.setName("gamewindow");
  manager->addWindow(&playScreen);
  console->onButtonClicked(console->getCloseButton());
  EXPECT_EQ(closeRecorder.closeActions, 1);
  // The button leaves the console open; closing is left to consoleCloseAction.
  EXPECT_TRUE(manager->isConsoleVisible());
  // The window lives on this function's stack, so it must leave the tree before it goes out of
  // scope.
  root->removeChild(&playScreen);

  manager->setConsoleVisible(false);
  EXPECT_FALSE(console->getUpButton()->isVisible());
}

TEST_F(ConsolePromptTest, CursorBlinksSlowlyOnAndQuicklyOff) {
  open();
  EXPECT_TRUE(console->isCursorShown());
  uint32_t now = 5000;
  // Sets the timer's starting point, so that each later update adds exactly 40 ms.
  Timer::getInstance()->update(now);
  std::vector<int> flipFrames;
  bool shown = console->isCursorShown();
  for (int frame = 1; frame <= 40; frame++) {
    now += 40;
    Timer::getInstance()->update(now);
    console->update();
    if (console->isCursorShown() != shown) {
      shown = console->isCursorShown();
      flipFrames.push_back(frame);
    }
  }
  // Shown for 13 frames of 0.04 s (more than 0.5 s), hidden for 3 (more than 0.1 s).
  ASSERT_GE(flipFrames.size(), 3u);
  // 12 frames make 0.48 s and 13 make 0.52 s, the first above 0.5. Hiding lasts 3 frames, 0.12 s,
  // hence 16, and the next shown spell ends at 16 + 13 = 29.
  EXPECT_EQ(flipFrames[0], 13);
  EXPECT_EQ(flipFrames[1], 16);
  EXPECT_EQ(flipFrames[2], 29);
}

} // namespace
