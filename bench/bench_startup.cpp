// The start-up to the logo's first frame on the asset tool's tree, against
// a bare SDL window with its renderer and first present. Peak RSS is
// reported as a counter (kB).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "AssetTreeWriter.h"
#include "KMiscTools.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "screens/GameShellServices.h"
#include "shell/ProgramEntry.h"

namespace {

typedef std::chrono::steady_clock Clock;

const std::string &tree() {
  static std::string base;
  if (base.empty()) {
    char pattern[] = "/tmp/benchstartup_XXXXXX";
    if (!mkdtemp(pattern))
      return base;
    std::string dir = pattern;
    static std::string removeDir = dir;
    std::atexit([] { std::system(("rm -rf '" + removeDir + "'").c_str()); });
    // Written by a child, so that the peak RSS read below is the start-up's
    // own and not the asset writer's.
    pid_t child = fork();
    if (child == 0) {
      AssetTreeWriter writer(dir + "/game/");
      writer.writeAll();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    std::system(("mkdir -p '" + dir + "/user'").c_str());
    Paths::deleteInstance();
    std::string user = Paths::getInstance()->getUserFolder();
    // A later run: not verbose.
    XmlDocument doc;
    XmlElement root("firstruntracker");
    root.setString("firstrunsucceeded", "true");
    root.setString("uploadedfirstdebuglog", "false");
    doc.setRoot(root);
    doc.saveFile(user + "firstrun.xml");
    base = dir + "/game/";
  }
  return base;
}

long peakRssKb() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Quits once the first frame has been drawn and presented: the second
// frame's update marks the time.
class FirstFrameServices : public GameShellServices {
public:
  int frames = 0;
  Clock::time_point firstFrameDone;
  void updateMusic(double step) override {
    GameShellServices::updateMusic(step);
    if (++frames == 2) {
      firstFrameDone = Clock::now();
      SDL_Event quit;
      SDL_zero(quit);
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
};

void BM_BareWindowFirstPresent(benchmark::State &state) {
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER);
    SDL_Window *window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
}
BENCHMARK(BM_BareWindowFirstPresent)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupToLogoFirstFrame(benchmark::State &state) {
  const std::string &base = tree();
  for (auto _ : state) {
    FirstFrameServices services;
    PGUI::setGameServices(&services);
    KMiscTools::initialize();
    KMiscTools::setBasePath(base.c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    char name[] = "munchora5";
    char *arguments[] = {name, nullptr};
    Clock::time_point start = Clock::now();
    programMain(1, arguments);
    state.SetIterationTime(std::chrono::duration<double>(services.firstFrameDone - start).count());
    PGUI::setGameServices(nullptr);
  }
  state.counters["peak_rss_kb"] = (double)peakRssKb();
}
BENCHMARK(BM_StartupToLogoFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
