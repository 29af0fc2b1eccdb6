// The game's own program, started as a player starts it, that stops at the
// first frame which drew the logo screen: bench_startup times it from its
// launch. The only difference from the game's main is the services' hook.
//   startup_probe TREE_FOLDER REPORT_FD
// writes "NANOSECONDS WIDTH HEIGHT FULLSCREEN VSYNC" to REPORT_FD, the
// monotonic clock when the frame after the logo's first present began and
// the window the game opened, then exits at once.
#include <SDL.h>

#include <unistd.h>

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
    long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    PGUI::SettingsAccess *settings = PGUI::getSettings();
    char line[128];
    int length = snprintf(line, sizeof(line), "%lld %d %d %d %d\n", now, settings ? settings->getWidth() : 0,
                          settings ? settings->getHeight() : 0, settings && !settings->getWindowed() ? 1 : 0,
                          settings && settings->getVsync() ? 1 : 0);
    if (write(g_reportFd, line, (size_t)length) != length)
      _exit(3);
    _exit(0);
  }

private:
  bool m_logoDrawn = false;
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
