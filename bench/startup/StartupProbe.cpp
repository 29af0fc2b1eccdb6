// The game's own program, started as a player starts it, that stops at the
// first frame which drew the logo screen: bench_startup times it from its
// launch. The only difference from the game's main is the services' hook.
//   startup_probe TREE_FOLDER REPORT_FD
// writes "NANOSECONDS WIDTH HEIGHT FULLSCREEN VSYNC" to REPORT_FD, the
// monotonic clock when the logo's first present ended (noted at the next
// frame's start, so that frame has not presented yet) and
// the window the game opened, then exits at once. With
// MUNCH_STARTUP_LOGO_FRAMES=N it goes on for N more frames first and adds
// the microseconds of the first logo frame and of the longest of the next N:
// a frame runs from the present before it (a loading bar's for the first)
// to its own, which the program stalls for.
#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KMiscTools.h"
#include "screens/GameShellServices.h"
#include "shell/Manager.h"
#include "shell/ProgramEntry.h"
#include "shell/SettingsAccess.h"
#include "windows/Window.h"

namespace {

int g_reportFd = -1;

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Ends of the last two presents (the probe links with --wrap for it).
long long g_lastPresent = 0, g_presentBefore = 0;

} // namespace

extern "C" void __real_SDL_RenderPresent(SDL_Renderer *renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer *renderer) {
  __real_SDL_RenderPresent(renderer);
  g_presentBefore = g_lastPresent;
  g_lastPresent = nowNs();
}

namespace {

class FirstLogoFrame : public GameShellServices {
public:
  // The end of a frame's update: the draw that follows shows the logo
  // screen when it is shown and was at this update.
  void updateMusic(double step) override {
    GameShellServices::updateMusic(step);
    if (m_logoDrawn)
      return;
    PGUI::Window *logos = Manager::getInstance()->getLogoScreens();
    m_logoDrawn = logos && logos->isVisible() && logos->wasVisibleAtLastUpdate();
  }
  // Early in the next frame's update, after its event pump: that frame has
  // been drawn and presented.
  void addLevelPlayTime() override {
    GameShellServices::addLevelPlayTime();
    if (!m_logoDrawn)
      return;
    long long frame = g_lastPresent - g_presentBefore;
    if (m_reached == 0) {
      m_reached = g_lastPresent;
      m_firstFrame = frame;
    } else {
      m_longestLater = std::max(m_longestLater, frame);
    }
    if (m_framesLeft-- > 0)
      return;
    PGUI::SettingsAccess *settings = PGUI::getSettings();
    char line[160];
    int length = snprintf(line, sizeof(line), "%lld %d %d %d %d %lld %lld\n", m_reached,
                          settings ? settings->getWidth() : 0, settings ? settings->getHeight() : 0,
                          settings && !settings->getWindowed() ? 1 : 0, settings && settings->getVsync() ? 1 : 0,
                          m_firstFrame / 1000, m_longestLater / 1000);
    if (write(g_reportFd, line, (size_t)length) != length)
      _exit(3);
    _exit(0);
  }

private:
  bool m_logoDrawn = false;
  long long m_reached = 0, m_firstFrame = 0, m_longestLater = 0;
  int m_framesLeft = std::getenv("MUNCH_STARTUP_LOGO_FRAMES") ? atoi(std::getenv("MUNCH_STARTUP_LOGO_FRAMES")) : 0;
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s TREE_FOLDER REPORT_FD\n", argv[0]);
    return 2;
  }
  g_reportFd = atoi(argv[2]);
  // The tree the benchmark wrote stands where the game finds its own, beside it.
  KMiscTools::initialize();
  KMiscTools::setBasePath(argv[1]);
  static FirstLogoFrame services;
  PGUI::setGameServices(&services);
  char *arguments[] = {argv[0], nullptr};
  programMain(1, arguments);
  // The program ended without drawing the logo.
  return 1;
}
