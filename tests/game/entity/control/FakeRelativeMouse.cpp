/*
 * Defines SDL_GetRelativeMouseState in the test binary itself, answering from the armed fake or
 * else passing the call on.
 */
#include "game/entity/control/FakeRelativeMouse.h"

#include <SDL.h>
#include <dlfcn.h>

bool FakeRelativeMouse::armed = false;
int FakeRelativeMouse::x = 0;
int FakeRelativeMouse::y = 0;

extern "C" Uint32 SDL_GetRelativeMouseState(int *x, int *y) {
  if (FakeRelativeMouse::armed) {
    if (x)
      *x = FakeRelativeMouse::x;
    if (y)
      *y = FakeRelativeMouse::y;
    return 0;
  }
  typedef Uint32 (*RealFn)(int *, int *);
  // RTLD_NEXT looks past this definition, which would otherwise call itself; the result is kept
  // for later calls.
  static RealFn real = (RealFn)dlsym(RTLD_NEXT, "SDL_GetRelativeMouseState");
  if (!real) {
    if (x)
      *x = 0;
    if (y)
      *y = 0;
    return 0;
  }
  return real(x, y);
}
