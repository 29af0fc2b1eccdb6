#pragma once

#include <cstdint>

class KWindowSDL;

// Static input layer over SDL: mouse, engine key codes and their held states,
// typed characters, and up to 16 game controllers. All state is process-wide
// and main-thread only.
class KInput {
public:
  static const int MAX_CONTROLLERS = 16;
  static const int SCANCODE_COUNT = 512;
  static const int KEY_STATE_COUNT = 256;
  static const int OTHER_KEY = 107; // any key outside the table

  // Mouse position in the window, low 16 bits (0..65535).
  static int getMouseX();
  static int getMouseY();
  // Reads the relative motion; the first reading after relative mode is switched
  // on counts as no motion. Returns SDL's button mask.
  static uint32_t updateRelativeMouse();
  static int getRelativeMouseX();
  static int getRelativeMouseY();
  static void showPointer();
  static void hidePointer();
  static void setRelativeMouseMode(bool on);
  static bool isRelativeMouseMode();
  static void warpMouseToCentre();

  // Builds the key tables, clears the key states and opens the attached controllers.
  static void initKeyTables(KWindowSDL *window);
  static KWindowSDL *getInputWindow();
  // Engine key code of an SDL scancode; 107 for anything outside the table.
  static int scancodeToKey(int scancode);
  // Keys outside 0..255 are ignored.
  static void setKeyState(int key, bool down);
  static bool isKeyDown(int code);
  // Character of a key; '?' with hasChar false for keys without one.
  static char keyToChar(int code, bool shift, bool &hasChar);

  // Controllers: out-of-range slots, buttons and sticks answer the neutral value.
  static bool getJoystickButton(uint8_t slot, uint8_t button);
  static int getJoystickAxisX(uint8_t slot, int stick);
  static int getJoystickAxisY(uint8_t slot, int stick);
  static void rumbleJoystick(uint8_t slot, float strength, float seconds);
  static const char *getJoystickName(uint8_t slot);
  static const char *getJoystickCompanyName(uint8_t slot);
  // Window tear-down: closes every open controller, marks the table unready
  // and forgets the input window.
  static void closeGameControllers();
};

// Re-scans the attached game controllers (on start-up and on hot-plug).
void updateConnectedGameControllers();
