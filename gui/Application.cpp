/*
 * Opens the one game window and keeps it for the frame and shutdown functions, which do nothing
 * useful until startApplication has succeeded.
 */
#include "Application.h"

#include <ctime>

#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "RandomNumbers.h"

// Until the manager exists the shell opens the window itself and clears it each frame.
static KWindow *s_window = nullptr;

// Null when no window could be made. The caller must not delete the result: shutdownApplication
// does.
KWindow *startApplication(const char *commandLine) {
  logMessage("commandLine: %s", commandLine ? commandLine : "");
  seedRandomNumbers((unsigned int)time(nullptr));
  KMiscTools::initialize();
  s_window = createKWindow(0);
  if (!s_window)
    return nullptr;
  s_window->createGameWindow(1280, 720, 32, true, "Munchora 5");
  s_window->setFrameRate(60);
  s_window->setFrameLimiter(true, 16, 1);
  s_window->setClearColor(0.31f, 0.65f, 0.51f, 1.0f);
  s_window->resetTransform();
  return s_window;
}

void updateApplication() {}

void drawApplication() {
  if (s_window)
    s_window->setTransform(0, 0, 0, 1, true);
}

void shutdownApplication() {
  delete s_window;
  // Cleared so that a later draw or second shutdown finds no window.
  s_window = nullptr;
}
