/*
 * Creates the window first and the other engine objects after it, and gathers logging, the
 * renderer choice and the naming of high-resolution files. A shared guard starts at -1 and becomes
 * 0 in createKWindow; until then createKGraphic and createKVertexList return null.
 */
#include "KEngine.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "KGraphicSDL.h"
#include "KVertexListSDL.h"
#include "KWindowSDL.h"

namespace {
int g_factoryGuard = -1;
char g_logBuffer[2048];
} // namespace

KWindow *createKWindow(int kind, bool flag) {
  if (kind != 0)
    return nullptr;
  KWindowSDL *w = new KWindowSDL(flag);
  g_factoryGuard = 0;
  return w;
}

KGraphic *createKGraphic() {
  if (g_factoryGuard != 0)
    return nullptr;
  return new KGraphicSDL();
}

KVertexList *createKVertexList() {
  if (g_factoryGuard != 0)
    return nullptr;
  return new KVertexListSDL();
}

int getKFactoryGuard() { return g_factoryGuard; }

void logMessage(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(g_logBuffer, sizeof(g_logBuffer), format, args);
  va_end(args);
  g_logBuffer[sizeof(g_logBuffer) - 1] = 0;
  SDL_Log("%s", g_logBuffer);
}

void enableLog(const char *, const char *, const char *, int) { SDL_Log("%s", "!!!enableLog stub."); }

// Accepts 0 to 2 and ignores other numbers. SDL reads this hint when it creates a renderer, so a
// later call does not change an existing one.
void setRenderDriver(int kind) {
  static const char *names[] = {"opengl", "direct3d", "metal"};
  if (kind < 0 || kind > 2)
    return;
  if (!SDL_SetHint(SDL_HINT_RENDER_DRIVER, names[kind]))
    logMessage("render_driver %s not supported", names[kind]);
}

// Turns art/a.png into art/ipad3res_a.png. The out buffer needs strlen(path) + 10 bytes: nine for
// the prefix, one for the ending zero.
void makeHiResFileName(char *out, const char *path) {
  const char *slash = strrchr(path, '/');
  const char *back = strrchr(path, '\\');
  const char *last = slash > back ? slash : back;
  size_t dirLen = last ? (size_t)(last - path) + 1 : 0;
  // The file part goes through a fixed work buffer; cut it rather than overflow.
  char work[1024];
  snprintf(work, sizeof(work), "%s", path + dirLen);
  memcpy(out, path, dirLen);
  strcpy(out + dirLen, "ipad3res_");
  strcpy(out + dirLen + 9, work);
}
