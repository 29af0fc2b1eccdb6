#pragma once

#include <cstdint>

// Engine event types produced by the window's event pump.
enum {
  K_EVENT_MOUSEMOVE = 1,
  K_EVENT_MOUSEUP = 2,
  K_EVENT_MOUSEDOWN = 3,
  K_EVENT_CHAR = 5,
  K_EVENT_KEYDOWN = 6,
  K_EVENT_KEYUP = 7,
  K_EVENT_WHEEL = 11,
  K_EVENT_FOREGROUND = 13,
  K_EVENT_BACKGROUND = 14,
};

// Cleared to zero before it is filled; fields an event does not set read 0.
struct KEvent {
  int32_t type;
  int32_t mouseX, mouseY;
  int32_t button;    // 1 left, 2 right, 3 middle, 0 other
  int16_t wheel;     // vertical wheel movement
  uint8_t character; // ASCII of the key
  int32_t scancode;  // SDL scancode
  int32_t unused0;
  int32_t key;       // engine key code 0..107
  int32_t touchX, touchY, touchId; // copied by the shell's translation; never set here
  int32_t unused1;
};

typedef void (*KEventCallback)(KEvent *event);

// Record handed to the display-mode enumeration callback.
struct KDisplayMode {
  int32_t width, height;
  int32_t bitsPerPixel; // 24 is reported as 32
  int32_t refreshRate;
};

typedef bool (*KDisplayModeCallback)(const KDisplayMode *mode);
