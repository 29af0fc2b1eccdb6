// The game's own program, started as a player starts it, that opens one level
// from the main menu as the level select does, plays it and then reports the
// process's memory: how much a player's game holds in that level.
//   crowded_level_probe TREE_FOLDER LEVEL FRAMES
// prints "peak_mb RSS_PEAK rss_mb RSS" (VmHWM and VmRSS of /proc/self/status,
// in MiB) once the level has played FRAMES frames, then exits at once.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KMiscTools.h"
#include "play/GameWindow.h"
#include "screens/GameShellServices.h"
#include "screens/PlayLevelWindow.h"
#include "shell/Manager.h"
#include "shell/ProgramEntry.h"
#include "windows/Window.h"

namespace {

// A line "NAME: N kB" of /proc/self/status, in MiB; -1 when missing.
double statusMiB(const char *name) {
  FILE *f = std::fopen("/proc/self/status", "r");
  if (!f)
    return -1.0;
  char line[256];
  double value = -1.0;
  const size_t length = std::strlen(name);
  while (std::fgets(line, sizeof(line), f))
    if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
      value = std::atof(line + length + 1) / 1024.0;
      break;
    }
  std::fclose(f);
  return value;
}

class PlayThenReport : public GameShellServices {
public:
  PlayThenReport(const char *level, int frames) : m_level(level), m_frames(frames) {}

  void updateMusic(double step) override {
    GameShellServices::updateMusic(step);
    Manager *manager = Manager::getInstance();
    if (!m_started) {
      PGUI::Window *menu = manager->findWindow("mainmenu");
      if (menu && menu->isVisible()) {
        m_started = true;
        PlayLevelWindow::startOrLoad(menu, m_level, 1, -1);
      } else if (++m_waited > 3600) {
        std::fprintf(stderr, "no main menu\n");
        _exit(1);
      }
      return;
    }
    GameWindow *game = dynamic_cast<GameWindow *>(manager->findWindow("gamewindow"));
    if (!game || !game->isVisible() || !game->getCurrentLevel())
      return;
    // A player reads the first tip and plays on.
    game->setTipShown(false);
    if (++m_played < m_frames)
      return;
    std::printf("peak_mb %.1f rss_mb %.1f\n", statusMiB("VmHWM"), statusMiB("VmRSS"));
    std::fflush(stdout);
    _exit(0);
  }

private:
  std::string m_level;
  int m_frames;
  bool m_started = false;
  int m_waited = 0;
  int m_played = 0;
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s TREE_FOLDER LEVEL FRAMES\n", argv[0]);
    return 2;
  }
  KMiscTools::initialize();
  KMiscTools::setBasePath(argv[1]);
  static PlayThenReport services(argv[2], std::atoi(argv[3]));
  PGUI::setGameServices(&services);
  char *arguments[] = {argv[0], nullptr};
  programMain(1, arguments);
  // The program ended before the level had played.
  return 1;
}
