#pragma once

#include <SDL.h>

#include "KAffine2D.h"
#include "KWindow.h"

// The engine's only KWindow: one SDL window, its renderer, the audio device,
// the event pump and the 2D transform and clip state of drawing.
class KWindowSDL : public KWindow {
public:
  static const int TRANSFORM_STACK_SIZE = 5;

  // The flag is accepted from the factory; it selects nothing.
  explicit KWindowSDL(bool kindFlag = false);
  ~KWindowSDL() override;

  void disableIdleTimer(bool flag) override;
  void setFixedAspectRatio() override;
  void setRequirements() override;
  void noOpA() override {}
  void takeTextA(int, const char *) override {}
  void takeTextB(const char *) override {}
  void noOpB() override {}
  int getDesktopWidth() override;
  int getDesktopHeight() override;
  int getDesktopRefreshRate() override;
  bool desktopFits(int width, int height) override;
  bool createGameWindow(int width, int height, int depth, bool windowed, const char *title,
                        int reserved = 0) override;
  void setHiRes(bool flag) override { m_hiRes = flag; }
  bool isHiRes() override { return m_hiRes; }
  void setScale(float scale) override { m_scale = scale; }
  float getScale() override { return m_scale; }
  bool setFullScreen(bool flag) override;
  void setTitle(const char *title) override;
  void setSpareFactor(float f) override { m_spareFactor = f; }
  void noOpC() override {}
  void noOpD(bool) override {}
  bool isQuitRequested() override { return m_quit; }
  void setQuit(bool flag) override { m_quit = flag; }
  void terminate() override;
  bool hasFocus() override;
  bool testAcceleration() override;
  bool getSpareFlagA() override { return false; }
  void minimize() override;
  void restore() override;
  int getWindowWidth() override { return m_width; }
  int getWindowHeight() override { return m_height; }
  int getSpareValueA() override { return m_spareA; }
  int getSpareValueB() override { return m_spareB; }
  int getSpareValueC() override { return m_spareC; }
  int returnsMinusOne() override { return -1; }
  int returnsZero() override { return 0; }
  void getWindowName(char *buffer, int length) override;
  bool getSparePair(int *a, int *b) override;
  bool getSpareFlagB() override { return false; }
  void noOpE() override {}
  void setFrameRate(int rate) override { m_frameRate = rate; }
  int getFrameRate() override { return m_frameRate; }
  void setFrameLimiter(bool flag, int value1, int value2) override;
  bool isFrameLimited() override { return m_frameLimited; }
  int getFrameLimiterValue1() override { return m_limiterValue1; }
  int getFrameLimiterValue2() override { return m_limiterValue2; }
  int resetFrameTiming() override;
  double getFrameTime() override;
  void setClearColor(float r, float g, float b, float a) override;
  void pushTransform(const KMatrix4 &matrix) override;
  void popTransform() override;
  void setTransform(float x, float y, float angle, float scale, bool clear) override;
  void resetTransform() override { setTransform(0, 0, 0, 1, false); }
  void setTransformFromMatrix(const KMatrix4 &matrix) override;
  void setClipRect(bool enable, float x1, float y1, float x2, float y2) override;
  void setClipRectScaled(bool enable, float x1, float y1, float x2, float y2) override;
  void begin3d() override;
  void set3dMatrix() override;
  void set3dAmbientLight() override;
  void set3dLight() override;
  void set3dMatColor() override;
  void end3d() override;
  void processEvents() override;
  void flipBackBuffer(bool flag = false) override;
  void setEventCallback(KEventCallback callback) override { m_eventCallback = callback; }
  void setSpareFlagC(bool flag) override { m_spareFlagC = flag; }
  bool isForeground() override { return hasFocus(); }
  bool saveBackBuffer() override;
  void setPixelShader(KPixelShader *shader, int a, int b) override;
  void forwardToPixelShader(int a, int b, int c) override;
  void enumerateDisplayModes(KDisplayModeCallback callback) override;
  bool getSpareFlagD() override { return m_spareFlagD; }
  void setSpareFlagD(bool flag) override { m_spareFlagD = flag; }
  void leaveFullScreenIfSet() override;
  float getSpareScale() override { return 1.0f; }

  // Engine-internal access for pictures, vertex lists, input and system services.
  SDL_Renderer *getRenderer() const { return m_renderer; }
  SDL_Window *getSDLWindow() const { return m_window; }
  const KAffine2D &getCurrentTransform() const { return m_transformStack[m_transformDepth]; }
  int getTransformDepth() const { return m_transformDepth; }
  // True when the accelerated renderer was refused and SDL's software renderer is in use.
  bool isSoftwareRenderer() const { return m_softwareRenderer; }
  // The software renderer's own target when it draws, unscaled, to this
  // window: the window's surface of 32-bit pixels (0xAARRGGBB or 0x00RRGGBB)
  // with the queued draws done, and in area the part of it the viewport and
  // clip rectangle leave (empty when none). Null elsewhere: pictures blended
  // straight into it skip SDL's per-pixel blend.
  SDL_Surface *getDirectTarget(SDL_Rect &area);

  // SDL frees a renderer's textures with it, and a later renderer may get the
  // same address. Every renderer a window makes gets a new number instead,
  // which textures keep to know whether they still exist.
  static unsigned getRendererNumber(SDL_Renderer *renderer); // 0 when no window owns it
  static bool isRendererAlive(unsigned number);

  static KWindowSDL *getGraphicsWindow() { return s_graphicsWindow; }
  static KWindowSDL *getRendererWindow() { return s_rendererWindow; }
  static SDL_Texture *getWhiteTexture() { return s_whiteTexture; }
  // Set by the application manager from the settings before the window is created.
  static void setVerticalSync(bool on) { s_verticalSync = on; }
  static bool getVerticalSync() { return s_verticalSync; }
  // Called by a game window right after it has opened the audio device (or
  // found it open), for work that needs the device's format; null for none.
  static void setAudioOpenedHook(void (*hook)()) { s_audioOpenedHook = hook; }
  // Whether SDL's video driver shows windows through a window system (not
  // the dummy or off-screen one): opening a game window then waits on it.
  static bool opensOnWindowSystem();
  // Whether a present waits for the display's refresh as the setting asks
  // (true) or not (false); nothing when the setting turned the wait off or
  // the renderer cannot change it.
  void setPresentWaits(bool wait);

private:
  void setTestWindow(bool flag) { m_testWindow = flag; }
  void sendEvent(KEvent &event);

  bool m_testWindow = false;
  float m_scale = 1.0f;
  int m_spareA = 0, m_spareB = 0, m_spareC = -1;
  bool m_fullScreenPending = false;
  bool m_leftFullScreen = false;
  int m_frameRate = 0;
  int m_frameTimingValue = -1;
  int m_frameTimingCount = 0;
  double m_measuredFrameTime = 0.0;
  bool m_quit = false;
  float m_spareFactor = 1.0f;
  float m_clearColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  KEventCallback m_eventCallback = nullptr;
  char m_windowName[256] = {0};
  bool m_accelerationTested = false;
  bool m_accelerationResult = false;
  bool m_spareFlagC = false;
  bool m_spareFlagD = false;
  KPixelShader *m_pixelShader = nullptr;
  KMatrix4 m_matrix3dA, m_matrix3dB;
  bool m_hiRes = false;
  bool m_frameLimited = false;
  int m_limiterValue1 = -1, m_limiterValue2 = -1;
  SDL_Window *m_window = nullptr;
  SDL_Renderer *m_renderer = nullptr;
  unsigned m_rendererNumber = 0;
  bool m_softwareRenderer = false;
  int m_width = -1, m_height = -1;
  // The size before the last switch to full screen; -1 until one.
  int m_windowedWidth = -1, m_windowedHeight = -1;
  int m_transformDepth = 0;
  KAffine2D m_transformStack[TRANSFORM_STACK_SIZE];

  static KWindowSDL *s_graphicsWindow;
  static KWindowSDL *s_rendererWindow;
  static SDL_Texture *s_whiteTexture;
  static bool s_verticalSync;
  static void (*s_audioOpenedHook)();
};
