#pragma once

#include <deque>
#include <string>
#include <vector>

#include "input/Listener.h"

class Manager;
struct lua_State;

namespace PGUI {

class TextButton;
class Window;
struct InputEvent;

// The developer's Lua console drawn over the top of the screen: a prompt
// line whose statements run in the game's Lua state, the last lines that
// scripts printed with cout, a command history kept across runs and three
// on-screen buttons (Up, Down, Close) for use without a keyboard. The
// manager owns it, updates it and draws it last; while it is open it takes
// every event instead of the window tree.
class ConsolePrompt : public Listener {
public:
  static const int HISTORY_LIMIT = 500;

  // The buttons join the manager's root when a manager is given.
  explicit ConsolePrompt(Manager *manager);
  ~ConsolePrompt() override;
  ConsolePrompt(const ConsolePrompt &) = delete;
  ConsolePrompt &operator=(const ConsolePrompt &) = delete;

  void onButtonClicked(Window *sender) override;

  bool isOpen() const { return m_open; }
  // Shows or hides the buttons with it and writes the history file.
  void setOpen(bool open);
  // Only typed characters and pressed keys do anything.
  void onEvent(InputEvent &event);
  // Caret blink and the requested reload or load; only while open. A load
  // or reload whose files are not there does nothing and says so.
  void update();
  // Only while open; in screen pixels.
  void draw();

  // One output line; the oldest goes beyond 15.
  void addLine(const std::string &text);
  // Every piece between line feeds becomes a line.
  void print(const std::string &text);

  void historyOlder();
  void historyNewer();
  // Runs the line without its prompt and starts a fresh line.
  void submitLine();
  void runCommand(const std::string &command);

  // The history file in the user folder.
  void loadHistory();
  void saveHistory();
  std::string getHistoryPath() const;

  // The console's Lua globals: cout(value), load(name) and reload(). The
  // script host binds them to this object; each returns no value.
  int luaCout(lua_State *state);
  int luaLoad(lua_State *state);
  int luaReload(lua_State *state);

  // Plain accessors.
  const std::string &getLine() const { return m_line; }
  int getCursor() const { return m_cursor; }
  bool isCursorShown() const { return m_cursorShown; }
  const std::deque<std::string> &getOutputLines() const { return m_outputLines; }
  const std::vector<std::string> &getHistory() const { return m_history; }
  int getHistoryIndex() const { return m_historyIndex; }
  bool isReloadRequested() const { return m_reloadRequested; }
  bool isLoadRequested() const { return m_loadRequested; }
  const std::string &getLoadName() const { return m_loadName; }
  lua_State *getThread() const { return m_thread; }
  TextButton *getUpButton() const { return m_upButton; }
  TextButton *getDownButton() const { return m_downButton; }
  TextButton *getCloseButton() const { return m_closeButton; }
  // The most output lines kept: area height / line step - 1.
  int getMaxOutputLines() const { return m_areaHeight / m_lineStep - 1; }

private:
  TextButton *makeButton(const char *caption, int x, int y);
  void insertAtCursor(const std::string &text);
  void setLineFromHistory(int index);
  void carryOutRequests();

  Manager *m_manager = nullptr;
  lua_State *m_thread = nullptr;
  TextButton *m_upButton = nullptr;
  TextButton *m_downButton = nullptr;
  TextButton *m_closeButton = nullptr;
  std::string m_line = ">";
  int m_cursor = 1;
  bool m_cursorShown = true;
  double m_blinkTime = 0.0;
  std::deque<std::string> m_outputLines;
  bool m_reloadRequested = false;
  bool m_loadRequested = false;
  std::string m_loadName;
  std::vector<std::string> m_history;
  int m_historyIndex = 0;
  int m_areaHeight = 250;
  int m_lineStep = 15;
  bool m_open = false;
  std::string m_historyFileName = "consoleprompthistory.bin";
  int m_historyFileVersion = 0;
};

} // namespace PGUI
