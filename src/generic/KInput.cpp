/*
 * Translates between SDL input and the engine's own key codes, and keeps the key states, the
 * relative mouse movement and the open game controllers in file-level variables. initKeyTables has
 * to run first: it builds the scancode lookup, remembers the window and allows controllers to be
 * opened. updateConnectedGameControllers then refreshes the slots that the joystick calls read,
 * and closeGameControllers ends this until the next set-up. Calls that meet an empty slot or an
 * unknown key return a neutral value instead of failing.
 */
#include "KInput.h"

#include <SDL.h>

#include <cstring>

#include "KEngine.h"
#include "KWindowSDL.h"

namespace {

const int KEY_CODES = 108; // 0..106 plus 107 for every other key

// SDL scancode of each engine key code; 0 where the code has no key.
const int kKeyScancodes[KEY_CODES] = {
    SDL_SCANCODE_LEFT,        SDL_SCANCODE_UP,          SDL_SCANCODE_DOWN,       SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_SPACE,       SDL_SCANCODE_LSHIFT,      SDL_SCANCODE_RSHIFT,     SDL_SCANCODE_RETURN,
    SDL_SCANCODE_RCTRL,       SDL_SCANCODE_LCTRL,       SDL_SCANCODE_F1,         SDL_SCANCODE_F2,
    SDL_SCANCODE_F3,          SDL_SCANCODE_F4,          SDL_SCANCODE_F5,         SDL_SCANCODE_F6,
    SDL_SCANCODE_F7,          SDL_SCANCODE_F8,          SDL_SCANCODE_F9,         SDL_SCANCODE_F10,
    SDL_SCANCODE_F11,         SDL_SCANCODE_F12,         SDL_SCANCODE_BACKSPACE,  SDL_SCANCODE_TAB,
    SDL_SCANCODE_ESCAPE,      SDL_SCANCODE_A,           SDL_SCANCODE_B,          SDL_SCANCODE_C,
    SDL_SCANCODE_D,           SDL_SCANCODE_E,           SDL_SCANCODE_F,          SDL_SCANCODE_G,
    SDL_SCANCODE_H,           SDL_SCANCODE_I,           SDL_SCANCODE_J,          SDL_SCANCODE_K,
    SDL_SCANCODE_L,           SDL_SCANCODE_M,           SDL_SCANCODE_N,          SDL_SCANCODE_O,
    SDL_SCANCODE_P,           SDL_SCANCODE_Q,           SDL_SCANCODE_R,          SDL_SCANCODE_S,
    SDL_SCANCODE_T,           SDL_SCANCODE_U,           SDL_SCANCODE_V,          SDL_SCANCODE_W,
    SDL_SCANCODE_X,           SDL_SCANCODE_Y,           SDL_SCANCODE_Z,          SDL_SCANCODE_0,
    SDL_SCANCODE_1,           SDL_SCANCODE_2,           SDL_SCANCODE_3,          SDL_SCANCODE_4,
    SDL_SCANCODE_5,           SDL_SCANCODE_6,           SDL_SCANCODE_7,          SDL_SCANCODE_8,
    SDL_SCANCODE_9,           SDL_SCANCODE_KP_0,        SDL_SCANCODE_KP_1,       SDL_SCANCODE_KP_2,
    SDL_SCANCODE_KP_3,        SDL_SCANCODE_KP_4,        SDL_SCANCODE_KP_5,       SDL_SCANCODE_KP_6,
    SDL_SCANCODE_KP_7,        SDL_SCANCODE_KP_8,        SDL_SCANCODE_KP_9,       SDL_SCANCODE_KP_MULTIPLY,
    SDL_SCANCODE_KP_PLUS,     SDL_SCANCODE_KP_MINUS,    SDL_SCANCODE_KP_DECIMAL, SDL_SCANCODE_KP_DIVIDE,
    SDL_SCANCODE_CLEAR,       SDL_SCANCODE_MENU,        SDL_SCANCODE_LGUI,       SDL_SCANCODE_RGUI,
    SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_SCROLLLOCK, 0 /* 82 */,              0 /* 83 */,
    SDL_SCANCODE_COMMA,       SDL_SCANCODE_MINUS,       SDL_SCANCODE_PERIOD,     0 /* 87 */,
    SDL_SCANCODE_GRAVE,       0 /* 89 */,               0 /* 90 */,              0 /* 91 */,
    0 /* 92 */,               SDL_SCANCODE_END,         SDL_SCANCODE_HOME,       SDL_SCANCODE_DELETE,
    SDL_SCANCODE_INSERT,      0 /* 97 */,               SDL_SCANCODE_PRIOR,      0 /* 99 */,
    SDL_SCANCODE_EQUALS,      SDL_SCANCODE_APOSTROPHE,  SDL_SCANCODE_SLASH,      SDL_SCANCODE_BACKSLASH,
    SDL_SCANCODE_SEMICOLON,   SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
    0 /* 107: any other key */,
};

const char kShiftedDigits[] = ")!@#$%^&*(";

struct Punctuation {
  int code;
  char plain, shifted;
};
const Punctuation kPunctuation[] = {
    {84, ',', '<'},  {85, '-', '_'}, {86, '.', '>'},  {100, '=', '+'}, {101, '\'', '"'},
    {102, '/', '?'}, {103, '\\', '|'}, {104, ';', ':'}, {105, '[', '{'}, {106, ']', '}'},
};

// Indexed by the value of SDL_GameControllerType, so the order must follow that enumeration.
const char *const kControllerTypeNames[] = {
    "unknown",         "XBOX360",      "XBOXONE",      "PS3",
    "PS4",             "NintendoSwitchPro", "Virtual", "PS5",
    "AmazonLuna",      "GoogleStadia", "NvidiaShield", "NintendoSwitchJoyconLeft",
    "NintendoSwitchJoyconRight", "NintendoSwitchJoyconPair",
};

KWindowSDL *g_inputWindow = nullptr;
int g_keyToScancode[KEY_CODES] = {0};
int g_scancodeToKey[KInput::SCANCODE_COUNT];
// Until the lookup is built it holds zeros, and 0 is the code of the left arrow. Without this flag
// an early scancodeToKey would report that key for everything.
bool g_scancodeTableBuilt = false;
unsigned char g_keyStates[KInput::KEY_STATE_COUNT] = {0};

int g_relativeX = 0, g_relativeY = 0;
bool g_skipRelative = false;

SDL_GameController *g_controllers[KInput::MAX_CONTROLLERS] = {nullptr};
bool g_controllersReady = false;

SDL_GameController *controllerAt(uint8_t slot) {
  if (slot >= KInput::MAX_CONTROLLERS)
    return nullptr;
  return g_controllers[slot];
}

// Shifts SDL's range of -32768 to 32767 up to 0 to 65535. The centre becomes 32768, which is also
// the answer for an empty slot, so a missing controller looks like a stick at rest.
int axisValue(uint8_t slot, SDL_GameControllerAxis axis) {
  SDL_GameController *c = controllerAt(slot);
  if (!c)
    return 32768;
  return (int)SDL_GameControllerGetAxis(c, axis) + 32768;
}

} // namespace

int KInput::getMouseX() {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // Keeps the low 16 bits, so a negative position of -1 comes back as 65535.
  return x & 0xFFFF;
}

int KInput::getMouseY() {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return y & 0xFFFF;
}

// SDL reports the movement since the previous call and then starts again from zero. Call this once
// per frame and let the two getters read the stored result; a second call would replace the
// movement with what little came after the first.
uint32_t KInput::updateRelativeMouse() {
  uint32_t buttons = SDL_GetRelativeMouseState(&g_relativeX, &g_relativeY);
  // The first reading after relative mode is switched on holds the jump from
  // the absolute position, not a movement of the player.
  if (g_skipRelative) {
    g_relativeX = 0;
    g_relativeY = 0;
    g_skipRelative = false;
  }
  return buttons;
}

int KInput::getRelativeMouseX() { return g_relativeX; }
int KInput::getRelativeMouseY() { return g_relativeY; }

void KInput::showPointer() { SDL_ShowCursor(1); }
void KInput::hidePointer() { SDL_ShowCursor(0); }

void KInput::setRelativeMouseMode(bool on) {
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
  // Set on each request to switch on, even if the mode is on already, so the next reading is
  // dropped in that case too.
  if (on)
    g_skipRelative = true;
}

bool KInput::isRelativeMouseMode() { return SDL_GetRelativeMouseMode() == SDL_TRUE; }

void KInput::warpMouseToCentre() {
  if (!g_inputWindow)
    return;
  SDL_WarpMouseInWindow(g_inputWindow->getSDLWindow(), g_inputWindow->getWindowWidth() / 2,
                        g_inputWindow->getWindowHeight() / 2);
}

void KInput::initKeyTables(KWindowSDL *window) {
  // A second set-up must not leak the controllers of the first.
  KInput::closeGameControllers();
  g_inputWindow = window;
  for (int code = 0; code < KEY_CODES; code++)
    g_keyToScancode[code] = kKeyScancodes[code];
  // Start with every scancode as OTHER_KEY, then overwrite those that have a code. SDL_SCANCODE_A
  // is 4, so entry 4 ends up as 25.
  for (int i = 0; i < SCANCODE_COUNT; i++)
    g_scancodeToKey[i] = OTHER_KEY;
  for (int code = 0; code < KEY_CODES; code++) {
    int sc = g_keyToScancode[code];
    // Codes without a key all hold 0 and are skipped; otherwise scancode 0 would turn into the
    // last of them.
    if (sc > 0 && sc < SCANCODE_COUNT)
      g_scancodeToKey[sc] = code;
  }
  g_scancodeTableBuilt = true;
  memset(g_keyStates, 0, sizeof(g_keyStates));
  // Must be set before the scan, which returns at once while it is false.
  g_controllersReady = true;
  updateConnectedGameControllers();
}

KWindowSDL *KInput::getInputWindow() { return g_inputWindow; }

int KInput::scancodeToKey(int scancode) {
  if (!g_scancodeTableBuilt || scancode < 0 || scancode >= SCANCODE_COUNT)
    return OTHER_KEY;
  return g_scancodeToKey[scancode];
}

void KInput::setKeyState(int key, bool down) {
  if (key < 0 || key >= KEY_STATE_COUNT)
    return;
  g_keyStates[key] = down ? 1 : 0;
}

bool KInput::isKeyDown(int code) {
  // OTHER_KEY is shared by all keys without a code, so its state cannot name one key and reads as
  // up.
  if (code < 0 || code >= OTHER_KEY)
    return false;
  return g_keyStates[code] != 0;
}

// hasChar tells whether the result is a real character. A code without one returns '?', which is
// also what the shifted slash gives, so callers have to test the flag.
char KInput::keyToChar(int code, bool shift, bool &hasChar) {
  hasChar = true;
  if (code == 4)
    return ' ';
  if (code == 22)
    return 8;
  if (code >= 25 && code <= 50)
    return (char)((shift ? 'A' : 'a') + (code - 25));
  if (code >= 51 && code <= 70) {
    // Both digit groups fold onto 0 to 9. Code 65 is keypad 4: (65 - 51) % 10 is 4, giving '4', or
    // '$' with shift.
    int digit = (code - 51) % 10;
    return shift ? kShiftedDigits[digit] : (char)('0' + digit);
  }
  for (const Punctuation &p : kPunctuation)
    if (p.code == code)
      return shift ? p.shifted : p.plain;
  hasChar = false;
  return '?';
}

bool KInput::getJoystickButton(uint8_t slot, uint8_t button) {
  SDL_GameController *c = controllerAt(slot);
  if (!c || button >= SDL_CONTROLLER_BUTTON_MAX)
    return false;
  return SDL_GameControllerGetButton(c, (SDL_GameControllerButton)button) != 0;
}

int KInput::getJoystickAxisX(uint8_t slot, int stick) {
  if (stick == 0)
    return axisValue(slot, SDL_CONTROLLER_AXIS_LEFTX);
  if (stick == 1)
    return axisValue(slot, SDL_CONTROLLER_AXIS_RIGHTX);
  return 32768;
}

int KInput::getJoystickAxisY(uint8_t slot, int stick) {
  if (stick == 0)
    return axisValue(slot, SDL_CONTROLLER_AXIS_LEFTY);
  if (stick == 1)
    return axisValue(slot, SDL_CONTROLLER_AXIS_RIGHTY);
  return 32768;
}

void KInput::rumbleJoystick(uint8_t slot, float strength, float seconds) {
  (void)strength;
  SDL_GameController *c = controllerAt(slot);
  if (!c || !SDL_GameControllerHasRumble(c))
    return;
  // SDL reads a duration of 0 as "until stopped": a time that truncates to no
  // milliseconds (or is negative) rumbles not at all rather than for ever.
  float ms = seconds * 1000.0f;
  // Written as a negated comparison so that a NaN time is turned away as well.
  if (!(ms >= 1.0f))
    return;
  // Converting a float beyond the range of Uint32 is undefined, so long times are capped first.
  // 1.5 seconds gives 1500.
  Uint32 duration = ms >= 4294967295.0f ? 0xFFFFFFFFu : (Uint32)ms;
  SDL_GameControllerRumble(c, 65535, 65535, duration);
}

// "unknown" means that SDL could not tell the type; "unknown2" means an empty slot or a type
// beyond the end of the table.
const char *KInput::getJoystickName(uint8_t slot) {
  SDL_GameController *c = controllerAt(slot);
  if (!c)
    return "unknown2";
  int type = (int)SDL_GameControllerGetType(c);
  const int count = (int)(sizeof(kControllerTypeNames) / sizeof(kControllerTypeNames[0]));
  if (type < 0 || type >= count)
    return "unknown2";
  return kControllerTypeNames[type];
}

const char *KInput::getJoystickCompanyName(uint8_t) { return "unknown"; }

void KInput::closeGameControllers() {
  // Taken by reference so that the slot itself is cleared and no closed pointer stays behind.
  for (SDL_GameController *&c : g_controllers) {
    if (c)
      SDL_GameControllerClose(c);
    c = nullptr;
  }
  g_controllersReady = false;
  // This is the window's tear-down: the mouse warp must not reach a deleted window.
  g_inputWindow = nullptr;
}

// Brings the slots in line with what is plugged in: closes detached controllers, opens new ones,
// then closes the gaps. Slot numbers can therefore change after an unplug, and callers should not
// treat them as fixed to a device.
void updateConnectedGameControllers() {
  if (!g_controllersReady)
    return;
  // Report only what goes wrong in this re-scan, not an older error of another call.
  SDL_ClearError();
  // Detached controllers go first so that their slots are free for new ones in the same scan.
  for (SDL_GameController *&c : g_controllers) {
    if (c && !SDL_GameControllerGetAttached(c)) {
      SDL_GameControllerClose(c);
      c = nullptr;
    }
  }
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count; i++) {
    if (!SDL_IsGameController(i))
      continue;
    SDL_GameController *opened = SDL_GameControllerOpen(i);
    if (!opened)
      continue;
    bool held = false;
    for (SDL_GameController *c : g_controllers)
      if (c == opened)
        held = true;
    if (held) {
      // SDL hands back the open controller with one more reference; drop it so
      // that the single close on unplug frees the device.
      SDL_GameControllerClose(opened);
      continue;
    }
    bool kept = false;
    // The first gap is taken, which can put a new controller ahead of older ones. With all slots
    // occupied it is closed again below, so no unused handle stays open.
    for (SDL_GameController *&c : g_controllers) {
      if (!c) {
        c = opened;
        kept = true;
        break;
      }
    }
    if (!kept)
      SDL_GameControllerClose(opened);
  }
  // Pack the occupied slots to the front, keeping their order.
  int next = 0;
  for (int i = 0; i < KInput::MAX_CONTROLLERS; i++) {
    if (g_controllers[i]) {
      SDL_GameController *c = g_controllers[i];
      // Clear before storing: when i equals next, the other order would wipe the controller just
      // written. Slots of empty, A, empty, B become A, B.
      g_controllers[i] = nullptr;
      g_controllers[next++] = c;
    }
  }
  const char *err = SDL_GetError();
  if (err && err[0]) {
    logMessage("updateConnectedGameControllers SDL Error: %s\n", err);
    SDL_ClearError();
  }
}
