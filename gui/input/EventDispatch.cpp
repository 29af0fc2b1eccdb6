/*
 * Carries each engine event into the GUI: onEngineEvent translates the record with the help of two
 * kind tables, then dispatchEvent hands it to its receivers in turn. The mouse-button state and
 * the menu navigation are updated before the console or the window tree sees the event, so
 * handlers there find them current. The global game handler comes last.
 */
#include "input/EventDispatch.h"

#include "input/ControllerOnMenus.h"
#include "shell/GameServices.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "KEvent.h"
#include "shell/Manager.h"
#include "windows/Window.h"

using PGUI::InputEvent;

namespace {

// Both tables share this size, as the highest engine type listed below is 106.
const int KIND_TABLE_SIZE = 107;
const int ENGINE_WHEEL = 11;
const int KEY_TAB = 23;
const int KEY_1 = 52;

struct KindTables {
  int toEngine[KIND_TABLE_SIZE];
  int toGui[KIND_TABLE_SIZE];

  KindTables() {
    for (int i = 0; i < KIND_TABLE_SIZE; i++)
      toEngine[i] = toGui[i] = -1;
    // GUI kind -> engine type. The wheel (11) has no fixed entry: its
    // direction decides between kinds 8 and 9.
    const int pairs[][2] = {{0, 0},    {1, 1},    {2, 2},    {3, 3},    {4, 5},
                            {5, 6},    {6, 7},    {7, 8},    {13, 13},  {14, 14},
                            {15, 100}, {16, 101}, {17, 103}, {18, 104}, {19, 105},
                            {20, 106}};
    for (const auto &p : pairs)
      toEngine[p[0]] = p[1];
    // Inverts the first table. Kind 4 pairs with type 5, so toGui[5] is 4 while toEngine[5] is 6:
    // the two numberings must not be mixed. Entries without a pair stay -1.
    for (int kind = 0; kind < KIND_TABLE_SIZE; kind++) {
      int type = toEngine[kind];
      if (type >= 0 && type < KIND_TABLE_SIZE)
        toGui[type] = kind;
    }
  }
};

const KindTables &kindTables() {
  static const KindTables tables;
  return tables;
}

ConsoleEventHandler s_consoleHandler = nullptr;

} // namespace

int guiKindToEngineType(int kind) {
  if (kind < 0 || kind >= KIND_TABLE_SIZE)
    return -1;
  return kindTables().toEngine[kind];
}

int engineTypeToGuiKind(int type) {
  if (type < 0 || type >= KIND_TABLE_SIZE)
    return -1;
  return kindTables().toGui[type];
}

void setConsoleEventHandler(ConsoleEventHandler handler) { s_consoleHandler = handler; }

bool onEngineEvent(KEvent *engineEvent) {
  if (!engineEvent)
    return true;
  InputEvent event;
  translateEvent(event, *engineEvent);
  dispatchEvent(event);
  return true;
}

void translateEvent(InputEvent &event, const KEvent &engineEvent) {
  int kind = engineTypeToGuiKind(engineEvent.type);
  // The table gives -1 for the wheel type, so its sign picks the kind here; a wheel value of 0
  // becomes NONE.
  if (kind == -1 && engineEvent.type == ENGINE_WHEEL)
    kind = engineEvent.wheel > 0 ? InputEvent::WHEEL_UP
                                 : (engineEvent.wheel < 0 ? InputEvent::WHEEL_DOWN : InputEvent::NONE);
  event.kind = kind;

  event.button = 0;
  if (kind == InputEvent::MOUSE_UP || kind == InputEvent::MOUSE_DOWN) {
    int b = engineEvent.button;
    // A button outside 1 to 3 becomes 0, which dispatchEvent matches to no button.
    event.button = (b >= 1 && b <= 3) ? b : 0;
  }

  event.x = engineEvent.mouseX;
  event.y = engineEvent.mouseY;
  event.touchX = engineEvent.touchX;
  event.touchY = engineEvent.touchY;
  event.touchId = engineEvent.touchId;
  // ASCII delete (127) is turned into backspace (8), so receivers need to handle only one of them.
  event.character = engineEvent.character == 127 ? 8 : engineEvent.character;

  PGUI::Input *input = PGUI::Input::getInstance();
  event.key = -1;
  if (kind == InputEvent::KEY_DOWN || kind == InputEvent::KEY_UP)
    event.key = input->translateKey(engineEvent.key);

  // Modifiers come from the key state at this moment, not from the engine record, and read as up
  // while the window lacks focus.
  event.shift = input->isKeyDown(5) || input->isKeyDown(6);
  event.control = input->isKeyDown(9) || input->isKeyDown(8);
  event.alt = false;
}

void dispatchEvent(InputEvent &event) {
  if (!Manager::exists())
    return;
  Manager *manager = Manager::getInstance();
  if (manager->areEventsBlocked())
    return;

  PGUI::Input *input = PGUI::Input::getInstance();
  // The shortcut does not swallow the key; the event continues below.
  if (event.kind == InputEvent::KEY_DOWN && event.key == KEY_1 && input->isKeyDown(KEY_TAB))
    manager->toggleFrameRateLabels();

  // Recorded before the console check, so the button state stays right while the console is open.
  if (event.kind == InputEvent::MOUSE_DOWN) {
    if (event.button == 1)
      input->onLeftButtonDown();
    else if (event.button == 2)
      input->onRightButtonDown();
    else if (event.button == 3)
      input->onMiddleButtonDown();
  } else if (event.kind == InputEvent::MOUSE_UP) {
    if (event.button == 1)
      input->onLeftButtonUp();
    else if (event.button == 2)
      input->onRightButtonUp();
    else if (event.button == 3)
      input->onMiddleButtonUp();
  }

  if (event.kind == InputEvent::MOUSE_MOVE || event.kind == InputEvent::MOUSE_UP ||
      event.kind == InputEvent::MOUSE_DOWN || event.kind == 15)
    PGUI::ControllerOnMenus::getInstance()->onMouseUsed();
  // The console keeps its keys to itself, and on the play screen the keys
  // steer and pause the game; a paused one leaves them to the menu over it.
  PGUI::Window *play = manager->getGameWindow();
  // Must precede the window tree: onKey only stores Return, and a window that handles it below can
  // still cancel it with dropKeyAccept before the next update.
  if (!manager->isConsoleVisible() && !(play && play->isVisible() && play->isAlwaysActive()))
    PGUI::ControllerOnMenus::getInstance()->onKey(event);

  if (manager->isConsoleVisible()) {
    // Without a handler, an open console still keeps the event from the windows.
    if (s_consoleHandler)
      s_consoleHandler(event);
  } else if (PGUI::Window *root = manager->getRoot()) {
    root->onKey(event);
  }

  // The game sees every event last, whoever took it.
  if (PGUI::GameServices *services = PGUI::getGameServices())
    services->onGlobalKey(event);
}
