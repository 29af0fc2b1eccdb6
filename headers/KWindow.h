/*
 * Declares, without any state of its own, the calls through which the engine opens a window, pumps
 * its events, sets transform and clip state, and presents frames. Everything but the destructor is
 * pure virtual, so a method added here must also be implemented in KWindowSDL before that class
 * can be created. Several entries are plain stubs or stored values there, and callers should not
 * expect an effect from them.
 */
#pragma once

#include "KEvent.h"
#include "KMatrix4.h"
#include "KObjectBase.h"

class KPixelShader;

// The game window interface; KWindowSDL is its only implementation.
class KWindow : public KObjectBase {
public:
  // Virtual so that deleting through a KWindow pointer also runs the implementation's destructor.
  virtual ~KWindow() {}
  virtual void disableIdleTimer(bool flag) = 0;
  virtual void setFixedAspectRatio() = 0;
  virtual void setRequirements() = 0;
  virtual void noOpA() = 0;
  virtual void takeTextA(int value, const char *text) = 0;
  virtual void takeTextB(const char *text) = 0;
  virtual void noOpB() = 0;
  virtual int getDesktopWidth() = 0;
  virtual int getDesktopHeight() = 0;
  virtual int getDesktopRefreshRate() = 0;
  virtual bool desktopFits(int width, int height) = 0;
  // Default arguments follow the static type of the call, so the 0 here and the one in KWindowSDL
  // must stay equal.
  virtual bool createGameWindow(int width, int height, int depth, bool windowed, const char *title,
                                int reserved = 0) = 0;
  virtual void setHiRes(bool flag) = 0;
  virtual bool isHiRes() = 0;
  virtual void setScale(float scale) = 0;
  virtual float getScale() = 0;
  virtual bool setFullScreen(bool flag) = 0;
  virtual void setTitle(const char *title) = 0;
  virtual void setSpareFactor(float f) = 0;
  virtual void noOpC() = 0;
  virtual void noOpD(bool flag) = 0;
  virtual bool isQuitRequested() = 0;
  // KWindowSDL only stores the flag; the window closes only if a caller polls isQuitRequested and
  // acts on it.
  virtual void setQuit(bool flag) = 0;
  virtual void terminate() = 0;
  virtual bool hasFocus() = 0;
  virtual bool testAcceleration() = 0;
  virtual bool getSpareFlagA() = 0;
  virtual void minimize() = 0;
  virtual void restore() = 0;
  // KWindowSDL starts width and height at -1, so a caller that asks too early must not use them as
  // a size.
  virtual int getWindowWidth() = 0;
  virtual int getWindowHeight() = 0;
  virtual int getSpareValueA() = 0;
  virtual int getSpareValueB() = 0;
  virtual int getSpareValueC() = 0;
  virtual int returnsMinusOne() = 0;
  virtual int returnsZero() = 0;
  virtual void getWindowName(char *buffer, int length) = 0;
  virtual bool getSparePair(int *a, int *b) = 0;
  virtual bool getSpareFlagB() = 0;
  virtual void noOpE() = 0;
  virtual void setFrameRate(int rate) = 0;
  virtual int getFrameRate() = 0;
  virtual void setFrameLimiter(bool flag, int value1, int value2) = 0;
  virtual bool isFrameLimited() = 0;
  virtual int getFrameLimiterValue1() = 0;
  virtual int getFrameLimiterValue2() = 0;
  virtual int resetFrameTiming() = 0;
  virtual double getFrameTime() = 0;
  virtual void setClearColor(float r, float g, float b, float a) = 0;
  // KWindowSDL keeps five entries and starts at depth 0, so valid depths are 0 to 4: the base
  // transform and four pushes above it.
  virtual void pushTransform(const KMatrix4 &matrix) = 0;
  virtual void popTransform() = 0;
  virtual void setTransform(float x, float y, float angle, float scale, bool clear) = 0;
  virtual void resetTransform() = 0;
  virtual void setTransformFromMatrix(const KMatrix4 &matrix) = 0;
  virtual void setClipRect(bool enable, float x1, float y1, float x2, float y2) = 0;
  virtual void setClipRectScaled(bool enable, float x1, float y1, float x2, float y2) = 0;
  virtual void begin3d() = 0;
  virtual void set3dMatrix() = 0;
  virtual void set3dAmbientLight() = 0;
  virtual void set3dLight() = 0;
  virtual void set3dMatColor() = 0;
  virtual void end3d() = 0;
  virtual void processEvents() = 0;
  virtual void flipBackBuffer(bool flag = false) = 0;
  // There is one slot: a new callback replaces the earlier one.
  virtual void setEventCallback(KEventCallback callback) = 0;
  virtual void setSpareFlagC(bool flag) = 0;
  virtual bool isForeground() = 0;
  virtual bool saveBackBuffer() = 0;
  virtual void setPixelShader(KPixelShader *shader, int a, int b) = 0;
  virtual void forwardToPixelShader(int a, int b, int c) = 0;
  virtual void enumerateDisplayModes(KDisplayModeCallback callback) = 0;
  virtual bool getSpareFlagD() = 0;
  virtual void setSpareFlagD(bool flag) = 0;
  virtual void leaveFullScreenIfSet() = 0;
  // KWindowSDL answers 1 whatever setScale was given.
  virtual float getSpareScale() = 0;
};
