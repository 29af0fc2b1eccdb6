#pragma once

// Input the way SDL would deliver it, for tests that steer a player: key
// events on SDL's queue, the relative-mouse stand-in and virtual gamepads.

#include <SDL.h>

#include <vector>

#include "KInput.h"
#include "KWindow.h"
#include "game/entity/control/FakeRelativeMouse.h"

namespace synthetic {

// SDL's queue, as a key press would fill it.
inline void key(SDL_Scancode code, bool down) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

inline void mouseMotion(int dx, int dy) {
  FakeRelativeMouse::x = dx;
  FakeRelativeMouse::y = dy;
}

// A virtual gamepad, kept in pads; -1 when SDL cannot make one. The
// window's pump opens it.
inline SDL_JoystickID attachPad(KWindow *window, std::vector<SDL_JoystickID> &pads) {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0)
    return -1;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  pads.push_back(id);
  window->processEvents();
  updateConnectedGameControllers();
  return id;
}

inline void detach(SDL_JoystickID id) {
  for (int i = 0; i < SDL_NumJoysticks(); i++)
    if (SDL_JoystickGetDeviceInstanceID(i) == id)
      SDL_JoystickDetachVirtual(i);
}

// A stick deflection of -1..1 on each axis.
inline void stick(SDL_JoystickID id, double x, double y) {
  SDL_Joystick *joystick = SDL_JoystickFromInstanceID(id);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767.0));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767.0));
  SDL_JoystickUpdate();
}

inline void button(SDL_JoystickID id, int which, bool down) {
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), which, down ? 1 : 0);
  SDL_JoystickUpdate();
}

} // namespace synthetic
