/*
 * Edits a command line, runs it as Lua and shows the output above it. Events reach the console
 * through a plain function and a file-wide pointer, which the constructor sets and the destructor
 * clears. A submitted line is echoed, added to the history and run on one Lua thread that is kept
 * between commands. Scripts only leave requests to load or reload, and update carries them out
 * later, while the console is open. The line keeps its prompt character at index 0, and the cursor
 * stays at 1 or beyond; editing, history and submitting all rely on that.
 */
#include "widgets/ConsolePrompt.h"

#include <SDL.h>

#include <algorithm>
#include <lua.hpp>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "input/EventDispatch.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "shell/GameServices.h"
#include "input/InputEvent.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "data/Utilities.h"
#include "shell/ScriptAccess.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "shell/Timer.h"
#include "windows/Window.h"

namespace PGUI {

namespace {

const int KEY_LEFT = 0;
const int KEY_UP = 1;
const int KEY_DOWN = 2;
const int KEY_RIGHT = 3;
const int KEY_RETURN = 7;
const unsigned char BACKSPACE = 8;
// The key that opens and closes the console never reaches the line.
const unsigned char CONSOLE_KEY = '`';
// The width of the underline cursor at the end of the line, in pixels.
const int END_CURSOR_WIDTH = 8;

// The console that takes the events while it is open.
ConsolePrompt *s_eventConsole = nullptr;

// The handler is a plain function without an object, so it finds the console through the pointer;
// with none registered the event is dropped.
void consoleEventHandler(InputEvent &event) {
  if (s_eventConsole)
    s_eventConsole->onEvent(event);
}

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Progress files are named, never located: a name that could reach outside
// the user folder is refused.
bool isBareFileName(const std::string &name) {
  // An empty name is refused too, which is how luaLoad turns away arguments that are neither
  // strings nor numbers.
  if (name.empty())
    return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
    return false;
  if (name.find("..") != std::string::npos)
    return false;
  // A drive letter makes a path of it.
  if (name.find(':') != std::string::npos)
    return false;
  return true;
}

} // namespace

ConsolePrompt::ConsolePrompt(Manager *manager) : m_manager(manager) {
  m_upButton = makeButton("Up", 50, 50);
  m_downButton = makeButton("Down", 50, 150);
  m_closeButton = makeButton("Close", 250, 50);
  loadHistory();
  s_eventConsole = this;
  setConsoleEventHandler(consoleEventHandler);
}

ConsolePrompt::~ConsolePrompt() {
  saveHistory();
  // Unhooks only if this console is still the registered one; a console constructed later has
  // taken over both pointer and handler and must keep them.
  if (s_eventConsole == this) {
    s_eventConsole = nullptr;
    setConsoleEventHandler(nullptr);
  }
  // The manager deletes its root before the console; while the root is
  // still there the buttons leave it first.
  Window *root = m_manager ? m_manager->getRoot() : nullptr;
  for (TextButton *button : {m_upButton, m_downButton, m_closeButton}) {
    if (root && button->getParent() == root)
      root->removeChild(button);
    delete button;
  }
  m_upButton = m_downButton = m_closeButton = nullptr;
}

// The button starts hidden and appears with setOpen. The console keeps the pointer and deletes the
// button itself, even though the root window may hold it as a child.
TextButton *ConsolePrompt::makeButton(const char *caption, int x, int y) {
  TextButton *button = new TextButton(TextButton::KIND_NORMAL, nullptr);
  button->setText(caption);
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setAlignment(Window::ALIGN_RIGHT, Window::ALIGN_TOP);
  button->setPixelSize(200, 30);
  button->setPixelOffset(x, y);
  button->setAlwaysOnTop(true);
  button->setVisible(false);
  button->setListener(this);
  if (m_manager && m_manager->getRoot())
    m_manager->getRoot()->addChild(button);
  return button;
}

void ConsolePrompt::setOpen(bool open) {
  m_open = open;
  for (TextButton *button : {m_upButton, m_downButton, m_closeButton})
    button->setVisible(open);
  saveHistory();
}

void ConsolePrompt::onButtonClicked(Window *sender) {
  if (sender == m_upButton) {
    historyOlder();
  } else if (sender == m_downButton) {
    historyNewer();
  } else if (sender == m_closeButton) {
    // Close hands the play screen back its script-driven state; the console
    // itself stays open.
    GameServices *services = getGameServices();
    if (m_manager && m_manager->findWindow("gamewindow") && services)
      services->consoleCloseAction();
  }
}

// --- Editing -------------------------------------------------------------

void ConsolePrompt::insertAtCursor(const std::string &text) {
  // The cursor is a byte index into the line, prompt included, so it runs from 1 to the line's
  // size. Inserting "ab" at 1 into ">x" gives ">abx" and moves the cursor to 3.
  m_line.insert((size_t)m_cursor, text);
  m_cursor += (int)text.size();
}

void ConsolePrompt::onEvent(InputEvent &event) {
  if (event.kind == InputEvent::CHARACTER) {
    unsigned char c = event.character;
    // Tested before the printable range, or Ctrl+V would type a letter. Pasted text goes in whole,
    // without the character filter that typed input passes through. SDL allocates the clipboard
    // text, so SDL_free has to release it.
    if ((c == 'v' || c == 'V') && event.control) {
      if (SDL_HasClipboardText()) {
        char *text = SDL_GetClipboardText();
        if (text) {
          insertAtCursor(text);
          SDL_free(text);
        }
      }
    } else if (c == CONSOLE_KEY) {
      // Opens and closes the console.
    } else if (c >= 0x20 && c <= 0x7e && c != '\\') {
      insertAtCursor(std::string(1, (char)c));
    } else if (c == BACKSPACE && m_cursor >= 2) {
      // The prompt stays.
      m_line.erase((size_t)m_cursor - 1, 1);
      m_cursor--;
    }
  } else if (event.kind == InputEvent::KEY_DOWN) {
    switch (event.key) {
    case KEY_RETURN:
      submitLine();
      break;
    case KEY_UP:
      historyOlder();
      break;
    case KEY_DOWN:
      historyNewer();
      break;
    case KEY_LEFT:
      if (m_cursor > 1)
        m_cursor--;
      break;
    case KEY_RIGHT:
      if (m_cursor < (int)m_line.size())
        m_cursor++;
      break;
    default:
      break;
    }
  }
}

// An index outside the history gives the bare prompt; historyNewer uses this for the position
// after the newest command.
void ConsolePrompt::setLineFromHistory(int index) {
  if (index >= 0 && index < (int)m_history.size())
    m_line = ">" + m_history[index];
  else
    m_line = ">";
}

void ConsolePrompt::historyOlder() {
  // Stops at the oldest command. With an empty history the index is 0 and not below the size, so
  // the typed line stays and only the cursor moves to its end.
  m_historyIndex = std::max(m_historyIndex - 1, 0);
  if (m_historyIndex < (int)m_history.size())
    setLineFromHistory(m_historyIndex);
  m_cursor = (int)m_line.size();
}

void ConsolePrompt::historyNewer() {
  // May go one past the last command: with three commands, index 3 is the empty line after the
  // newest.
  m_historyIndex = std::min(m_historyIndex + 1, (int)m_history.size());
  setLineFromHistory(m_historyIndex);
  m_cursor = (int)m_line.size();
}

// --- Running -------------------------------------------------------------

void ConsolePrompt::submitLine() {
  // Drops the prompt character. The line is echoed before the command runs, so anything the
  // command prints appears beneath it.
  std::string command = m_line.substr(1);
  addLine(m_line);
  m_line = ">";
  m_cursor = 1;
  runCommand(command);
}

void ConsolePrompt::runCommand(const std::string &command) {
  // Recorded before anything can fail, so commands with errors can be recalled and corrected.
  // Empty and repeated commands are kept as well. The index then points past the end, and one step
  // back brings up this command.
  m_history.push_back(command);
  m_historyIndex = (int)m_history.size();

  ScriptAccess *host = getScriptHost();
  if (!host)
    return;
  // Made at the first command and reused afterwards; if creation fails, the next command tries
  // again.
  if (!m_thread)
    m_thread = host->newThread();
  if (!m_thread)
    return;

  // Typed or pasted lines are source text only, never precompiled chunks.
  int status = luaL_loadbufferx(m_thread, command.data(), command.size(), command.c_str(), "t");
  // The call happens only if the chunk compiled. Syntax and runtime errors then share the report
  // below, which reads the error value from the top of the stack.
  if (status == LUA_OK)
    status = host->protectedCall(m_thread, 0, 1);
  if (status != LUA_OK) {
    // Errors go to the debug log, not to the console's output. An error value that is neither a
    // string nor a number, such as a table, is not logged.
    int type = lua_type(m_thread, -1);
    if (type == LUA_TSTRING) {
      size_t length = 0;
      const char *message = lua_tolstring(m_thread, -1, &length);
      log("Lua Error: " + std::string(message, length));
    } else if (type == LUA_TNUMBER) {
      log("Lua Error: " + luaNumberText(m_thread, -1));
    }
  }
  // Every command starts on an empty stack, whatever the last one left.
  lua_settop(m_thread, 0);
}

// --- Output --------------------------------------------------------------

void ConsolePrompt::addLine(const std::string &text) {
  m_outputLines.push_back(text);
  // With an area of 250 and a step of 15 the limit is 250 / 15 - 1 = 15 lines. They fill the area
  // down to 225, which leaves room for the prompt line.
  while ((int)m_outputLines.size() > getMaxOutputLines())
    m_outputLines.pop_front();
}

void ConsolePrompt::print(const std::string &text) {
  // A trailing line feed adds an empty line: "a\nb\n" yields "a", "b" and "". Empty text yields
  // one empty line.
  size_t start = 0;
  for (;;) {
    size_t feed = text.find('\n', start);
    if (feed == std::string::npos) {
      addLine(text.substr(start));
      return;
    }
    addLine(text.substr(start, feed - start));
    start = feed + 1;
  }
}

// --- Frame ---------------------------------------------------------------

void ConsolePrompt::update() {
  if (!m_open)
    return;
  m_blinkTime += Timer::getInstance()->getFrameTime();
  // The cursor stays visible for 0.5 and hidden for 0.1 of the timer's units, and the count
  // restarts at each change.
  if ((m_cursorShown && m_blinkTime > 0.5) || (!m_cursorShown && m_blinkTime > 0.1)) {
    m_cursorShown = !m_cursorShown;
    m_blinkTime = 0.0;
  }
  carryOutRequests();
}

// One request is handled per call, reload first. If both are set, the load waits for the next
// update.
void ConsolePrompt::carryOutRequests() {
  // A load that finds no files changes nothing: the records it would have
  // emptied must not be saved over the profile's files.
  if (m_reloadRequested) {
    // The string table is reloaded whether or not the profile turns out to have progress files.
    StringTable::getInstance()->reload();
    ScriptAccess *host = getScriptHost();
    if (host && !host->reloadProgress(host->getActiveProfileName(), ""))
      print("reload: the active profile has no progress files; nothing reloaded");
    m_reloadRequested = false;
  } else if (m_loadRequested) {
    ScriptAccess *host = getScriptHost();
    if (host && !host->reloadProgress("", m_loadName))
      print("load: no progress files named " + m_loadName + "; nothing loaded");
    m_loadRequested = false;
  }
}

void ConsolePrompt::draw() {
  if (!m_open)
    return;
  SettingsAccess *settings = getSettings();
  int width = settings ? settings->getWidth() : 0;
  Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, width, m_areaHeight, 0, 0, 0.1, 0.7);

  Font *font = Fonts::getInstance()->getFont(0);
  if (!font)
    return;
  int y = 0;
  font->setColour(1, 1, 1, 0.7f);
  for (const std::string &line : m_outputLines) {
    font->drawText(line, 0, y);
    y += m_lineStep;
  }
  font->setColour(1, 1, 1, 1);
  font->drawText(m_line, 0, y);
  if (m_cursorShown) {
    // The underline starts where the text before the cursor ends and is as wide as the character
    // at the cursor. For ">ab" with the cursor at 2 it starts after ">a" and spans "b".
    int d = font->getTextWidth(m_line.substr(0, (size_t)m_cursor));
    int w = m_cursor < (int)m_line.size() ? font->getTextWidth(m_line.substr((size_t)m_cursor, 1))
                                          : END_CURSOR_WIDTH;
    int h = font->getHeight();
    Shapes::getInstance()->drawLine(nullptr, d, y + h, d + w, y + h, 1, 1, 1, 1);
  }
}

// --- History file --------------------------------------------------------

std::string ConsolePrompt::getHistoryPath() const {
  return Paths::getInstance()->getUserFolder() + m_historyFileName;
}

// Reads the layout that saveHistory writes: version, count, then the strings. The version is read
// only to get past it. A file that cannot be opened leaves the history as it is, without a
// message.
void ConsolePrompt::loadHistory() {
  BinaryFile in;
  if (!in.openForRead(getHistoryPath()))
    return;
  in.readInt(); // version
  // Each command takes at least its length and its NUL.
  int32_t count = in.readCount(5);
  // Commands are collected here first, so a file that breaks off halfway adds none of them to the
  // history.
  std::vector<std::string> commands;
  if (in.ok() && count <= HISTORY_LIMIT) {
    for (int32_t i = 0; i < count && in.ok(); i++)
      commands.push_back(in.readString());
  }
  if (!in.ok() || count > HISTORY_LIMIT) {
    log(m_historyFileName + " is corrupt; the console history starts empty");
    return;
  }
  m_history.insert(m_history.end(), commands.begin(), commands.end());
}

void ConsolePrompt::saveHistory() {
  BinaryFile out;
  if (!out.openForWrite(getHistoryPath()))
    return;
  int total = (int)m_history.size();
  // Only the newest commands are written: of 620, the first 120 are skipped and 500 saved. A
  // larger count would make loadHistory reject the file. The history in memory is not trimmed.
  int first = std::max(0, total - HISTORY_LIMIT);
  out.writeInt(m_historyFileVersion);
  out.writeInt(total - first);
  for (int i = first; i < total; i++)
    out.writeString(m_history[i]);
  out.close();
}

// --- Lua globals ---------------------------------------------------------

int ConsolePrompt::luaCout(lua_State *state) {
  // Values other than strings, numbers and booleans leave the text empty and print an empty line,
  // as does a missing argument.
  std::string text;
  int type = lua_type(state, 1);
  if (type == LUA_TSTRING || type == LUA_TNUMBER) {
    size_t length = 0;
    const char *value = lua_tolstring(state, 1, &length);
    text.assign(value, length);
  } else if (type == LUA_TBOOLEAN) {
    text = lua_toboolean(state, 1) ? "true" : "false";
  }
  print(text);
  return 0;
}

int ConsolePrompt::luaLoad(lua_State *state) {
  int type = lua_type(state, 1);
  std::string name;
  if (type == LUA_TSTRING || type == LUA_TNUMBER) {
    size_t length = 0;
    const char *value = lua_tolstring(state, 1, &length);
    name.assign(value, length);
  }
  if (!isBareFileName(name)) {
    print("load refused: give a bare file name, without folders");
    return 0;
  }
  // Only noted here, so the calling script runs on before anything is loaded. A second call before
  // the next update replaces the name.
  m_loadName = name;
  m_loadRequested = true;
  return 0;
}

int ConsolePrompt::luaReload(lua_State *) {
  m_reloadRequested = true;
  return 0;
}

} // namespace PGUI
