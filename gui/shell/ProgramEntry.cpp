#include "shell/ProgramEntry.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "atlas/ImageMaps.h"
#include "shell/Application.h"
#include "shell/FrameLimiter.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KSampleReadAhead.h"
#include "KWindow.h"

std::string joinCommandLine(int count, char **arguments) {
  char buffer[1000];
  memset(buffer, 0, sizeof(buffer));
  size_t used = 0;
  for (int i = 1; i < count; i++) {
    const char *arg = arguments[i] ? arguments[i] : "";
    size_t len = strlen(arg);
    // An over-long list is cut at whole arguments; the buffer never overflows.
    if (used + len + 1 > sizeof(buffer) - 1)
      break;
    memcpy(buffer + used, arg, len);
    used += len;
    buffer[used++] = ' ';
  }
  buffer[used] = 0;
  return std::string(buffer);
}

static KWindow *g_engineWindow = nullptr;

// SDL and the audio device live for the whole run; game windows come and go.
static void stopSDL() {
  KSampleReadAhead::dropAll();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

int programMain(int count, char **arguments) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) < 0) {
    logMessage("SDL could not initialize! SDL_Error: %s\n", SDL_GetError());
    return 1;
  }
  const char *driver = SDL_GetCurrentAudioDriver();
  if (driver)
    SDL_Log("Current SDL audio driver: %s\n", driver);
  else
    SDL_Log("No audio driver is currently initialized\n");

  KMiscTools::initialize();
  std::string commandLine = joinCommandLine(count, arguments);
  g_engineWindow = startApplication(commandLine.c_str());
  // Without a game window and its renderer there is nothing to run on.
  if (!g_engineWindow) {
    logMessage("%s", "The game window could not be created, not even with the default display mode; "
                     "the program stops.");
    shutdownApplication();
    stopSDL();
    return 1;
  }

  if (g_engineWindow->isFrameLimited()) {
    // The first frames wait with atlases decoded and not yet uploaded: their
    // textures are made in that wait rather than in the frame that first
    // draws them. A decoding still running is not waited for.
    bool firstFrameOut = false, keptApartLeft = true;
    FrameLimiter limiter([] { return (uint32_t)SDL_GetTicks(); }, [](uint32_t ms) { SDL_Delay(ms); },
                         [&firstFrameOut] {
                           ImageMaps *maps = ImageMaps::getExisting();
                           return maps && maps->settleOneDecoded(firstFrameOut);
                         });
    do {
      limiter.waitForFrame(g_engineWindow->getFrameRate());
      g_engineWindow->processEvents();
      updateApplication();
      drawApplication();
      g_engineWindow->flipBackBuffer(false);
      firstFrameOut = true;
      // Too big for a frame's spare time: made a step a frame right after
      // the first, long before a screen needs them.
      if (keptApartLeft) {
        ImageMaps *maps = ImageMaps::getExisting();
        keptApartLeft = maps && maps->stepKeptApart();
      }
    } while (!g_engineWindow->isQuitRequested());
  } else {
    do {
      g_engineWindow->processEvents();
      updateApplication();
      drawApplication();
      g_engineWindow->flipBackBuffer(false);
    } while (!g_engineWindow->isQuitRequested());
  }

  shutdownApplication();
  stopSDL();
  return 0;
}
