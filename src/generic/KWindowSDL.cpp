/*
 * Opens the game window through SDL2 with a renderer, turns SDL's events into KEvent records for
 * one callback, and keeps a fixed stack of 2D transforms. createGameWindow has to run first, since
 * drawing, clipping and presenting do nothing until there is a renderer. Created renderers are
 * numbered and listed, so that code holding a number can ask later whether its renderer still
 * lives. The current window pointers and the white texture are shared by the whole program, and a
 * window marked as a test window leaves them alone.
 */
#include "KWindowSDL.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KInput.h"
#include "KPixelShader.h"

KWindowSDL *KWindowSDL::s_graphicsWindow = nullptr;
KWindowSDL *KWindowSDL::s_rendererWindow = nullptr;
SDL_Texture *KWindowSDL::s_whiteTexture = nullptr;
// createGameWindow reads this for both the hint and the renderer flag, so it has to be set before
// the window is made.
bool KWindowSDL::s_verticalSync = false;
void (*KWindowSDL::s_audioOpenedHook)() = nullptr;

namespace {

// Pairs the address with a number because SDL may give a new renderer the address of a destroyed
// one. The address alone could not tell the two apart.
struct LiveRenderer {
  SDL_Renderer *renderer;
  unsigned number;
};

// Never destroyed: pictures freed during static destruction still ask it.
std::vector<LiveRenderer> &liveRenderers() {
  static std::vector<LiveRenderer> *list = new std::vector<LiveRenderer>();
  return *list;
}

// Incremented before use, so the first renderer gets 1 and 0 stays free to mean "no renderer".
unsigned g_lastRendererNumber = 0;

} // namespace

// Returns 0 for a null or unlisted renderer, a number that isRendererAlive reports as dead.
unsigned KWindowSDL::getRendererNumber(SDL_Renderer *renderer) {
  for (const LiveRenderer &live : liveRenderers())
    if (renderer && live.renderer == renderer)
      return live.number;
  return 0;
}

bool KWindowSDL::isRendererAlive(unsigned number) {
  for (const LiveRenderer &live : liveRenderers())
    if (number && live.number == number)
      return true;
  return false;
}

// The flag is ignored. What makes a test window is setTestWindow, called before createGameWindow.
KWindowSDL::KWindowSDL(bool) {}

// Tears down in order of dependence: the white texture, then the renderer, then the window.
// SDL_DestroyRenderer also frees the textures made from it, so destroying the white texture after
// it would touch freed memory.
KWindowSDL::~KWindowSDL() {
  m_eventCallback = nullptr;
  if (!m_testWindow) {
    KInput::closeGameControllers();
    if (s_graphicsWindow == this)
      s_graphicsWindow = nullptr;
    if (s_whiteTexture) {
      SDL_DestroyTexture(s_whiteTexture);
      s_whiteTexture = nullptr;
    }
    if (s_rendererWindow == this)
      s_rendererWindow = nullptr;
  }
  if (m_renderer) {
    // The entry goes before the renderer does, so from here on isRendererAlive answers false for
    // its number.
    std::vector<LiveRenderer> &live = liveRenderers();
    for (auto it = live.begin(); it != live.end(); ++it)
      if (it->number == m_rendererNumber) {
        live.erase(it);
        break;
      }
    // Destroyed while a picture is its target, the renderer leaks what SDL keeps for that target.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyRenderer(m_renderer);
  }
  if (m_window)
    SDL_DestroyWindow(m_window);
  // SDL and the mixer stay up: the program entry shuts them down at its end.
}

// A null driver means SDL's video part is not running. "dummy" and "offscreen" are SDL drivers
// that show nothing on a screen.
bool KWindowSDL::opensOnWindowSystem() {
  const char *driver = SDL_GetCurrentVideoDriver();
  return driver && SDL_strcasecmp(driver, "dummy") != 0 && SDL_strcasecmp(driver, "offscreen") != 0;
}

void KWindowSDL::disableIdleTimer(bool flag) { SDL_SetHint("SDL_IOS_IDLE_TIMER_DISABLED", flag ? "1" : "0"); }
void KWindowSDL::setFixedAspectRatio() { logMessage("%s", "!!!KWindowSDL::setFixedAspectRatio stub."); }
void KWindowSDL::setRequirements() { logMessage("%s", "!!!KWindowSDL::setRequirements stub."); }

// Asks about display 0, as the other desktop queries do. On failure each returns a fixed fallback,
// so callers need no error path.
int KWindowSDL::getDesktopWidth() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    logMessage("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
    return 1920;
  }
  return mode.w;
}

int KWindowSDL::getDesktopHeight() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    logMessage("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
    return 1080;
  }
  return mode.h;
}

// SDL gives 0 when it does not know the rate, and that 0 is passed on; 60 is returned only when
// the query fails.
int KWindowSDL::getDesktopRefreshRate() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    logMessage("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
    return 60;
  }
  return mode.refresh_rate;
}

// Asks for 30 rows more than the height: on a 1920x1080 desktop 1920x1050 fits and 1920x1051 does
// not. If the desktop cannot be read, every size is accepted.
bool KWindowSDL::desktopFits(int width, int height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    logMessage("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
    return true;
  }
  return mode.w >= width && mode.h >= height + 30;
}

// Returns false if the window or the renderer could not be made. The unnamed parameters are
// ignored.
bool KWindowSDL::createGameWindow(int width, int height, int, bool windowed, const char *title, int) {
  m_width = width;
  m_height = height;
  snprintf(m_windowName, sizeof(m_windowName), "%s", title ? title : "");
  // SDL reads this hint while creating a renderer, so it has to come first. It also reaches the
  // software fallback below, which is not passed the vsync flag.
  if (!SDL_SetHint(SDL_HINT_RENDER_VSYNC, s_verticalSync ? "1" : "0"))
    logMessage("%s", s_verticalSync ? "failed to enable vsync" : "failed to disable vsync");

  bool result = true;
  Uint32 windowFlags = SDL_WINDOW_SHOWN | (windowed ? 0 : SDL_WINDOW_FULLSCREEN);
  m_window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                              windowFlags);
  if (!m_window) {
    logMessage("Window could not be created! SDL_Error: %s\n", SDL_GetError());
    result = false;
  } else {
    Uint32 vsyncFlag = s_verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // The software renderer draws into the window's surface. Left to itself
    // SDL shows that surface through an OpenGL texture, which on a software
    // GL costs more than the drawing: the window system's own image is far
    // cheaper and shows the same pixels. A setting from outside still wins.
    const char *driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    // Records the first attempt only, so falling back to software leaves it false.
    // testAcceleration reads it from its test window.
    m_accelerationResult = m_renderer != nullptr;
    if (!m_renderer) {
      // No accelerated renderer (headless or no GPU driver): SDL's software renderer still draws everything.
      logMessage("Accelerated renderer unavailable (%s); falling back to the software renderer", SDL_GetError());
      // Drops the error of the first attempt, so a successful fallback leaves no stale message
      // behind.
      SDL_ClearError();
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
      m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    // A renderer named by SDL_RENDER_DRIVER comes whatever was asked for:
    // the software one needs the same care as the fallback.
    SDL_RendererInfo info;
    // Stays false when the renderer cannot be queried, and getDirectTarget then refuses direct
    // drawing.
    m_softwareRenderer = m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 &&
                         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!m_renderer) {
      logMessage("Renderer could not be created! SDL Error: %s\n", SDL_GetError());
      result = false;
    } else {
      m_rendererNumber = ++g_lastRendererNumber;
      liveRenderers().push_back({m_renderer, m_rendererNumber});
      // The device is the program's: a later game window uses the one that is open.
      if (!m_testWindow && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0 &&
          Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) < 0)
        logMessage("SDL_mixer could not initialize! SDL_mixer Error: %s\n", SDL_GetError());
      // Mix_QuerySpec returns how many times the device has been opened, so the hook also runs for
      // a later game window that found the audio already open.
      if (!m_testWindow && s_audioOpenedHook && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        s_audioOpenedHook();
    }
  }
  // A test window stops here, so the shared pointers, the white texture, the render target stack
  // and the key tables stay with the real window.
  if (m_testWindow)
    return result;

  // Reached even when creation failed, which is why the renderer is checked again below.
  s_graphicsWindow = this;
  if (m_renderer) {
    // One opaque white pixel; with every bit set the channel order makes no difference. The
    // surface only borrows this local variable, but the texture gets its own copy, so the variable
    // may go out of scope afterwards.
    Uint32 white = 0xffffffffu;
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(&white, 1, 1, 32, 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
      logMessage("Creating surface failed: %s", SDL_GetError());
    } else {
      if (s_whiteTexture)
        SDL_DestroyTexture(s_whiteTexture);
      // A texture can be drawn only by the renderer that made it, so each new game window needs
      // its own.
      s_whiteTexture = SDL_CreateTextureFromSurface(m_renderer, surface);
      if (!s_whiteTexture)
        logMessage("Unable to create white texture! SDL Error: %s\n", SDL_GetError());
      else
        SDL_SetTextureScaleMode(s_whiteTexture, SDL_ScaleModeNearest);
      SDL_FreeSurface(surface);
    }
  }
  KGraphicSDL::resetRenderTargetStack();
  KInput::initKeyTables(this);
  s_rendererWindow = this;
  return result;
}

// Does nothing unless vsync was chosen, so passing true cannot bring in waiting that the setting
// turned off.
void KWindowSDL::setPresentWaits(bool wait) {
  if (m_renderer && s_verticalSync)
    SDL_RenderSetVSync(m_renderer, wait ? 1 : 0);
}

// Returns false without a window or when SDL refuses the switch. The size is saved only on the
// step from windowed to full screen: an 800x600 window told twice to go full screen still comes
// back at 800x600, because the second call does not save the full screen size.
bool KWindowSDL::setFullScreen(bool flag) {
  if (!m_window)
    return false;
  const bool wasFullScreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
  // Window managers leave a window that comes back from full screen at the
  // desktop's size: the size it had before is put back by hand.
  if (flag && !wasFullScreen)
    SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
  if (SDL_SetWindowFullscreen(m_window, flag ? SDL_WINDOW_FULLSCREEN : 0) != 0)
    return false;
  if (!flag && wasFullScreen) {
    // A window made full screen at creation comes back at its created size.
    const int w = m_windowedWidth > 0 ? m_windowedWidth : m_width;
    const int h = m_windowedHeight > 0 ? m_windowedHeight : m_height;
    if (w > 0 && h > 0)
      SDL_SetWindowSize(m_window, w, h);
  }
  return true;
}

void KWindowSDL::setTitle(const char *) { logMessage("%s", "!!!KWindowSDL::setTitle stub."); }

// Only raises the quit flag; the window and renderer last until the destructor.
void KWindowSDL::terminate() {
  logMessage("%s", "!!!KWindowSDL::terminate stub.");
  setQuit(true);
}

bool KWindowSDL::hasFocus() {
  if (!m_window)
    return false;
  return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Opens a real 800x600 window and deletes it again, then keeps the answer so that later calls on
// this object open nothing.
bool KWindowSDL::testAcceleration() {
  if (!m_accelerationTested) {
    KWindowSDL *test = new KWindowSDL(false);
    // Has to come before createGameWindow and hold until the delete. Otherwise creation would take
    // over the shared pointers and the destructor would clear them and close the game controllers.
    test->setTestWindow(true);
    test->createGameWindow(800, 600, -1, true, "OpenGL acceleration test", 0);
    m_accelerationResult = test->m_accelerationResult;
    delete test;
    m_accelerationTested = true;
  }
  return m_accelerationResult;
}

void KWindowSDL::minimize() { logMessage("%s", "!!!KWindowSDL::minimize stub."); }
void KWindowSDL::restore() { logMessage("%s", "!!!KWindowSDL::restore stub."); }

void KWindowSDL::getWindowName(char *buffer, int length) {
  if (!buffer || length <= 0)
    return;
  // strncpy writes no terminator when the name fills the buffer, so the last byte is set by hand:
  // "Title" with length 4 gives "Tit".
  strncpy(buffer, m_windowName, (size_t)length);
  buffer[length - 1] = 0;
}

bool KWindowSDL::getSparePair(int *a, int *b) {
  if (a)
    *a = 0;
  if (b)
    *b = 0;
  return true;
}

void KWindowSDL::setFrameLimiter(bool flag, int value1, int value2) {
  m_frameLimited = flag;
  m_limiterValue1 = value1;
  m_limiterValue2 = value2;
}

// Zeroing the measured time makes getFrameTime return its default again.
int KWindowSDL::resetFrameTiming() {
  m_frameTimingValue = -1;
  m_frameTimingCount = 0;
  m_measuredFrameTime = 0.0;
  return 0;
}

// Until a time has been measured this gives about 16.67, the milliseconds of one frame at 60 per
// second, so callers may divide by the result.
double KWindowSDL::getFrameTime() { return m_measuredFrameTime > 0.0 ? m_measuredFrameTime : 1000.0 / 60.0; }

// Only stores the colour; setTransform applies it when asked to clear.
void KWindowSDL::setClearColor(float r, float g, float b, float a) {
  m_clearColour[0] = r;
  m_clearColour[1] = g;
  m_clearColour[2] = b;
  m_clearColour[3] = a;
}

// Takes the 2D part of the matrix and turns its y axis over, which negates the two mixed terms and
// the y shift. A shift by (10, 20) becomes tx 10, ty -20.
void KWindowSDL::pushTransform(const KMatrix4 &m) {
  // The stack is fixed; an unbalanced push is refused rather than written past the end.
  if (m_transformDepth >= TRANSFORM_STACK_SIZE - 1) {
    logMessage("%s", "KWindowSDL::pushTransform: transform stack full");
    return;
  }
  KAffine2D s;
  s.a = m.m[0];
  s.b = -m.m[4];
  s.tx = m.m[12];
  s.c = -m.m[1];
  s.d = m.m[5];
  s.ty = -m.m[13];
  // Each entry already contains all those below it, so the top one alone is the current transform
  // and popTransform only has to step down.
  const KAffine2D below = m_transformStack[m_transformDepth];
  m_transformDepth++;
  m_transformStack[m_transformDepth] = below * s;
}

// Entry 0 is the base transform and cannot be popped.
void KWindowSDL::popTransform() {
  if (m_transformDepth <= 0) {
    logMessage("%s", "KWindowSDL::popTransform: transform stack empty");
    return;
  }
  m_transformDepth--;
}

// Replaces the current entry instead of multiplying onto it; entries below stay as they are. The
// angle is in degrees. With angle 90 and scale 2 the entries become a 0, b -2, c 2, d 0, so the
// point (1, 0) lands at (x, y + 2).
void KWindowSDL::setTransform(float x, float y, float angle, float scale, bool clear) {
  KAffine2D &t = m_transformStack[m_transformDepth];
  t.setIdentity();
  t.tx = x;
  t.ty = y;
  float radians = angle * 0.0174533f;
  float C = std::cos(radians), S = std::sin(radians);
  // Worked out in locals because each formula reads entries that the assignments below overwrite.
  float a = t.a * C + t.b * S, b = t.b * C - t.a * S;
  float c = t.c * C + t.d * S, d = t.d * C - t.c * S;
  t.a = a * scale;
  t.b = b * scale;
  t.c = c * scale;
  t.d = d * scale;
  if (clear && m_renderer) {
    SDL_SetRenderDrawColor(m_renderer, kColourToByte(m_clearColour[0]), kColourToByte(m_clearColour[1]),
                           kColourToByte(m_clearColour[2]), kColourToByte(m_clearColour[3]));
    // SDL_RenderClear fills the whole target, ignoring the clip rectangle and the viewport.
    SDL_RenderClear(m_renderer);
  }
}

// Turns the y axis over as pushTransform does, but overwrites the current entry without combining
// it with the one below.
void KWindowSDL::setTransformFromMatrix(const KMatrix4 &m) {
  KAffine2D &t = m_transformStack[m_transformDepth];
  t.a = m.m[0];
  t.b = -m.m[4];
  t.tx = m.m[12];
  t.c = -m.m[1];
  t.d = m.m[5];
  t.ty = -m.m[13];
}

void KWindowSDL::setClipRect(bool enable, float x1, float y1, float x2, float y2) {
  if (!m_renderer)
    return;
  if (enable) {
    SDL_Rect r;
    // Takes two corners where SDL wants a size, and the casts cut off fractions: x1 10.6 and x2
    // 20.5 give x 10 and width 9.
    r.x = (int)x1;
    r.y = (int)y1;
    r.w = (int)(x2 - x1);
    r.h = (int)(y2 - y1);
    SDL_RenderSetClipRect(m_renderer, &r);
  } else {
    SDL_RenderSetClipRect(m_renderer, nullptr);
  }
}

void KWindowSDL::setClipRectScaled(bool enable, float x1, float y1, float x2, float y2) {
  const KAffine2D &t = getCurrentTransform();
  float fx = t.a + t.b + t.tx, fy = t.c + t.d + t.ty;
  setClipRect(enable, x1 * fx, y1 * fy, x2 * fx, y2 * fy);
}

void KWindowSDL::begin3d() { logMessage("%s", "!!!KGraphicCocos::begin3d stub."); }
void KWindowSDL::set3dMatrix() { logMessage("%s", "!!!KGraphicCocos::set3dMatrix stub."); }
void KWindowSDL::set3dAmbientLight() { logMessage("%s", "!!!KGraphicCocos::set3dAmbientLight stub."); }
void KWindowSDL::set3dLight() { logMessage("%s", "!!!KGraphicCocos::set3dLight stub."); }
void KWindowSDL::set3dMatColor() { logMessage("%s", "!!!KGraphicCocos::set3dMatColor stub."); }
void KWindowSDL::end3d() { logMessage("%s", "!!!KGraphicCocos::end3d stub."); }

// The event is a local of the caller, so a callback that needs it later must copy it.
void KWindowSDL::sendEvent(KEvent &event) {
  if (m_eventCallback)
    m_eventCallback(&event);
}

// Empties SDL's queue in one call. The record is zeroed for each event, so fields that a type does
// not use read as 0.
void KWindowSDL::processEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    KEvent ev;
    memset(&ev, 0, sizeof(ev));
    switch (e.type) {
    case SDL_QUIT:
      setQuit(true);
      break;
    case SDL_KEYDOWN: {
      int key = KInput::scancodeToKey(e.key.keysym.scancode);
      // The key state changes before the event goes out, so a callback that asks KInput already
      // sees the key as down.
      KInput::setKeyState(key, true);
      bool hasChar = false;
      ev.type = K_EVENT_KEYDOWN;
      ev.scancode = e.key.keysym.scancode;
      ev.key = key;
      // The key event carries the character without shift. The typed one, with shift applied,
      // follows as its own event if the key has a character.
      ev.character = (uint8_t)KInput::keyToChar(key, false, hasChar);
      sendEvent(ev);
      bool shift = KInput::isKeyDown(5) || KInput::isKeyDown(6);
      char typed = KInput::keyToChar(key, shift, hasChar);
      if (hasChar) {
        // Cleared again because the callback had a pointer to the record and may have changed it.
        memset(&ev, 0, sizeof(ev));
        ev.type = K_EVENT_CHAR;
        ev.scancode = e.key.keysym.scancode;
        ev.key = key;
        ev.character = (uint8_t)typed;
        sendEvent(ev);
      }
      break;
    }
    case SDL_KEYUP: {
      int key = KInput::scancodeToKey(e.key.keysym.scancode);
      KInput::setKeyState(key, false);
      bool hasChar = false;
      ev.type = K_EVENT_KEYUP;
      ev.scancode = e.key.keysym.scancode;
      ev.key = key;
      ev.character = (uint8_t)KInput::keyToChar(key, false, hasChar);
      sendEvent(ev);
      break;
    }
    case SDL_MOUSEMOTION:
      ev.type = K_EVENT_MOUSEMOVE;
      ev.mouseX = e.motion.x;
      ev.mouseY = e.motion.y;
      sendEvent(ev);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? K_EVENT_MOUSEDOWN : K_EVENT_MOUSEUP;
      ev.mouseX = e.button.x;
      ev.mouseY = e.button.y;
      // The numbering differs from SDL's, where middle is 2 and right is 3. Buttons other than
      // these three are sent as 0.
      ev.button = e.button.button == SDL_BUTTON_LEFT     ? 1
                  : e.button.button == SDL_BUTTON_RIGHT  ? 2
                  : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                         : 0;
      sendEvent(ev);
      break;
    case SDL_MOUSEWHEEL:
      ev.type = K_EVENT_WHEEL;
      // Only the vertical movement is passed on; a purely sideways scroll arrives as 0.
      ev.wheel = (int16_t)e.wheel.y;
      sendEvent(ev);
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      ev.type = K_EVENT_BACKGROUND;
      sendEvent(ev);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      ev.type = K_EVENT_FOREGROUND;
      sendEvent(ev);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      updateConnectedGameControllers();
      break;
    default:
      break;
    }
  }
}

// Hands out the window's own pixels for drawing without the renderer. Null means the caller has to
// draw through the renderer; a surface with an empty area means there is nothing to draw. The
// surface belongs to the window and must not be freed.
SDL_Surface *KWindowSDL::getDirectTarget(SDL_Rect &area) {
  area = {0, 0, 0, 0};
  if (!m_softwareRenderer || !m_renderer || !m_window || SDL_GetRenderTarget(m_renderer))
    return nullptr;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(m_renderer, &sx, &sy);
  // Only at scale 1 is one renderer unit one pixel of the surface.
  if (sx != 1.0f || sy != 1.0f)
    return nullptr;
  // The queue first: its draws may be the first since a resize, which
  // makes the renderer take the window's new surface.
  SDL_RenderFlush(m_renderer);
  // Asked for on each call, because resizing the window makes an earlier surface invalid.
  SDL_Surface *surface = SDL_GetWindowSurface(m_window);
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface))
    return nullptr;
  const Uint32 format = surface->format->format;
  // Both formats use 32 bits with red, green and blue in the same places, so one pixel layout
  // serves the caller.
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
    return nullptr;
  // What the renderer clips to: the viewport, within it the clip rectangle.
  SDL_Rect viewport;
  SDL_RenderGetViewport(m_renderer, &viewport);
  SDL_Rect shown = viewport;
  if (SDL_RenderIsClipEnabled(m_renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_renderer, &clip);
    // SDL gives the clip rectangle relative to the viewport: with the viewport at (100, 50), a
    // clip at (10, 10) starts at pixel (110, 60).
    clip.x += viewport.x;
    clip.y += viewport.y;
    if (!SDL_IntersectRect(&shown, &clip, &shown))
      shown = {0, 0, 0, 0};
  }
  // Cut to the surface as well, so that writing inside the area stays within its memory.
  const SDL_Rect whole = {0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&shown, &whole, &area))
    area = {0, 0, 0, 0};
  return surface;
}

// With vsync on, this is the call that waits for the display.
void KWindowSDL::flipBackBuffer(bool) {
  if (m_renderer)
    SDL_RenderPresent(m_renderer);
}

bool KWindowSDL::saveBackBuffer() {
  logMessage("%s", "!!!KWindowSDL::saveBackBuffer stub.");
  return false;
}

// Keeps the pointer without owning it, so the shader has to stay alive until it is replaced or
// cleared with null.
void KWindowSDL::setPixelShader(KPixelShader *shader, int, int) {
  m_pixelShader = shader;
  logMessage("%s", shader ? "!!!KPixelShaderSDL::setPixelShader stub." : "!!!KPixelShaderSDL::clearPixelShader stub.");
}

void KWindowSDL::forwardToPixelShader(int a, int b, int c) {
  if (m_pixelShader)
    m_pixelShader->setParameters(a, b, c);
}

// The record handed to the callback is a local, valid only during the call. If SDL cannot count
// the modes it returns a negative number and the loop never runs. One size may come several times
// with different refresh rates.
void KWindowSDL::enumerateDisplayModes(KDisplayModeCallback callback) {
  if (!callback)
    return;
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; i++) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0)
      continue;
    KDisplayMode out;
    out.width = mode.w;
    out.height = mode.h;
    int bpp = SDL_BITSPERPIXEL(mode.format);
    // SDL counts only the used bits, so a format with an unused fourth byte reports 24 although a
    // pixel takes 32.
    out.bitsPerPixel = bpp == 24 ? 32 : bpp;
    out.refreshRate = mode.refresh_rate;
    callback(&out);
  }
}

// If the window is already windowed, setFullScreen(false) does not touch its size, but the mark is
// still set.
void KWindowSDL::leaveFullScreenIfSet() {
  if (m_fullScreenPending) {
    setFullScreen(false);
    m_leftFullScreen = true;
  }
}
