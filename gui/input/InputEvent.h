#pragma once

#include <cstdint>

namespace PGUI {

// The GUI's own event record, made from each engine event. The console,
// every window's onKey and the game's global key handler receive it.
struct InputEvent {
  // Kinds; -1 for an engine event that has no GUI kind.
  enum Kind {
    NONE = 0,
    MOUSE_MOVE = 1,
    MOUSE_UP = 2,
    MOUSE_DOWN = 3,
    CHARACTER = 4,
    KEY_DOWN = 5,
    KEY_UP = 6,
    WHEEL_UP = 8,
    WHEEL_DOWN = 9,
    FOREGROUND = 13,
    BACKGROUND = 14,
  };

  int32_t kind = NONE;
  // Mouse position in window pixels for the mouse kinds, 0 otherwise.
  int32_t x = 0, y = 0;
  // Copied from the engine record's touch fields; this engine leaves them 0.
  int32_t touchX = 0, touchY = 0, touchId = 0;
  // 127 (delete) arrives as 8 (backspace).
  uint8_t character = 0;
  // GUI key code for KEY_DOWN and KEY_UP only; -1 for keys the GUI does not
  // know. Meaningless for other kinds.
  int32_t key = -1;
  bool shift = false;
  bool control = false;
  bool alt = false; // never set
  // For MOUSE_DOWN and MOUSE_UP: 1 left, 2 right, 3 middle, 0 other.
  int32_t button = 0;

  bool isMouseKind() const { return kind == MOUSE_MOVE || kind == MOUSE_UP || kind == MOUSE_DOWN; }
};

} // namespace PGUI
