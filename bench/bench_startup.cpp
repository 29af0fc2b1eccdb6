// The start-up as a player meets it: from the launch of a fresh process to
// the first frame that drew the logo, against a fresh process that opens a
// bare SDL window of the same size with the same renderer and presents once.
// Both run headless (SDL's dummy drivers) and under an Xvfb the benchmark
// starts itself, with the renderer SDL picks there. The two programs
// alternate launch by launch, so both sides see the same load; the counters
// give the median and spread of the per-launch ratios (FrameRatios.h), the
// start-up's own milliseconds and its peak resident memory (kB).
// MUNCH_STARTUP_BASELINE_PROBE names another build's probe to launch in the
// same rotation: over_baseline is then the per-launch ratio of this build's
// start-up to that one's, and baseline_ms its milliseconds.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "FrameRatios.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"

extern char **environ;

namespace {

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void removeAtExit(const std::string &dir) {
  static std::vector<std::string> dirs;
  if (dirs.empty())
    std::atexit([] {
      for (const std::string &d : dirs)
        std::system(("rm -rf '" + d + "'").c_str());
    });
  dirs.push_back(dir);
}

// The asset tool's tree and a user folder that has had its first run, so
// that the start-up is a later one (not verbose), as most are.
const std::string &tree() {
  static std::string base;
  if (!base.empty())
    return base;
  char pattern[] = "/tmp/benchstartup_XXXXXX";
  if (!mkdtemp(pattern))
    return base;
  std::string dir = pattern;
  removeAtExit(dir);
  // Written by a child: the benchmark's own process stays small.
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
  XmlDocument doc;
  XmlElement root("firstruntracker");
  root.setString("firstrunsucceeded", "true");
  root.setString("uploadedfirstdebuglog", "false");
  doc.setRoot(root);
  doc.saveFile(user + "firstrun.xml");
  Paths::deleteInstance();
  base = dir + "/game/";
  return base;
}

// The environment of this process with the given variables replaced.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>> &set) {
  std::vector<std::string> out;
  for (char **e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const auto &s : set)
      if (entry.compare(0, s.first.size() + 1, s.first + "=") == 0)
        replaced = true;
    if (!replaced)
      out.push_back(entry);
  }
  for (const auto &s : set)
    out.push_back(s.first + "=" + s.second);
  return out;
}

std::vector<char *> pointers(std::vector<std::string> &strings) {
  std::vector<char *> out;
  for (std::string &s : strings)
    out.push_back(&s[0]);
  out.push_back(nullptr);
  return out;
}

struct Launch {
  bool ok = false;
  double seconds = 0.0;
  std::string report; // the line after the clock
  long maxRssKb = 0;
};

// Starts the program, with the write end of a pipe as its last argument, and
// waits for the line it reports: a monotonic clock reading, then anything.
Launch launch(std::vector<std::string> arguments, std::vector<std::string> environment) {
  Launch result;
  int fds[2];
  if (pipe(fds) != 0)
    return result;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  arguments.push_back(std::to_string(fds[1]));
  std::vector<char *> argv = pointers(arguments), envp = pointers(environment);
  // What the programs print would bury the benchmark's table.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long start = nowNs();
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (failed) {
    close(fds[0]);
    return result;
  }
  std::string text;
  char buffer[256];
  for (;;) {
    struct pollfd p = {fds[0], POLLIN, 0};
    // A program that hangs is stopped rather than waited for without end.
    if (poll(&p, 1, 60000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    ssize_t n = read(fds[0], buffer, sizeof(buffer));
    if (n <= 0)
      break;
    text.append(buffer, (size_t)n);
  }
  close(fds[0]);
  int status = 0;
  struct rusage usage;
  memset(&usage, 0, sizeof(usage));
  wait4(pid, &status, 0, &usage);
  result.maxRssKb = usage.ru_maxrss;
  std::istringstream in(text);
  long long reported = 0;
  if (!(in >> reported) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return result;
  std::getline(in, result.report);
  result.seconds = (reported - start) * 1e-9;
  result.ok = true;
  return result;
}

// An X server of the benchmark's own, 1920 x 1080, on a free display.
class XServer {
public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0)
      return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                          "1920x1080x24", "-nolisten", "tcp"};
    std::vector<char *> argv = pointers(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
      m_pid = 0;
      close(fds[0]);
      return;
    }
    std::string number;
    char c;
    struct pollfd p = {fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(fds[0]);
    if (!number.empty())
      m_display = ":" + number;
  }
  ~XServer() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  const std::string &display() const { return m_display; }

private:
  pid_t m_pid = 0;
  std::string m_display;
};

XServer &xServer() {
  static XServer server;
  return server;
}

// The probes' environment, headless or on the benchmark's Xvfb, with the
// extra settings; false (the benchmark skipped) when either is missing.
bool probeEnvironment(benchmark::State &state, bool onX,
                      std::vector<std::pair<std::string, std::string>> set,
                      std::vector<std::string> &environment) {
  if (tree().empty()) {
    state.SkipWithError("no asset tree");
    return false;
  }
  set.push_back({"SDL_AUDIODRIVER", "dummy"});
  if (onX) {
    if (xServer().display().empty()) {
      state.SkipWithError("no Xvfb to start");
      return false;
    }
    set.push_back({"DISPLAY", xServer().display()});
    set.push_back({"SDL_VIDEODRIVER", "x11"});
  } else {
    set.push_back({"SDL_VIDEODRIVER", "dummy"});
  }
  environment = environmentWith(set);
  return true;
}

// Argument 0: headless; 1: under Xvfb with the renderer SDL picks there.
void BM_LaunchToFirstLogoFrame(benchmark::State &state) {
  const bool onX = state.range(0) == 1;
  const std::string &base = tree();
  std::vector<std::string> environment;
  if (!probeEnvironment(state, onX, {}, environment))
    return;
  // MUNCH_STARTUP_PROBE names another build's probe, to compare the two.
  const char *other = std::getenv("MUNCH_STARTUP_PROBE");
  const std::vector<std::string> probe = {other && *other ? other : STARTUP_PROBE, base};

  // The first start warms the file cache and tells the window the game opens.
  Launch warm = launch(probe, environment);
  std::istringstream mode(warm.report);
  std::string width, height, fullscreen, vsync;
  if (!warm.ok || !(mode >> width >> height >> fullscreen >> vsync)) {
    state.SkipWithError("the game did not reach its first logo frame");
    return;
  }
  const std::vector<std::string> bare = {STARTUP_BARE_WINDOW, width, height, fullscreen, vsync};
  const char *baselineProbe = std::getenv("MUNCH_STARTUP_BASELINE_PROBE");
  const bool withBaseline = baselineProbe && *baselineProbe;
  const std::vector<std::string> baseline = {withBaseline ? baselineProbe : "", base};
  if (withBaseline && !launch(baseline, environment).ok) {
    state.SkipWithError("the baseline did not reach its first logo frame");
    return;
  }

  FrameRatios ratios, launchMs, bareMs, overBaseline, baselineMs;
  long peakRss = 0;
  bool firstGame = true;
  for (auto _ : state) {
    Launch game, window, other;
    // The order turns round each time, so none always meets a warmer machine.
    if (firstGame) {
      game = launch(probe, environment);
      if (withBaseline)
        other = launch(baseline, environment);
      window = launch(bare, environment);
    } else {
      window = launch(bare, environment);
      if (withBaseline)
        other = launch(baseline, environment);
      game = launch(probe, environment);
    }
    firstGame = !firstGame;
    if (!game.ok || !window.ok || (withBaseline && !other.ok)) {
      state.SkipWithError("a launch failed");
      return;
    }
    if (withBaseline) {
      overBaseline.add(game.seconds, other.seconds);
      baselineMs.add(other.seconds, 1e-3);
    }
    state.SetIterationTime(game.seconds);
    ratios.add(game.seconds, window.seconds);
    launchMs.add(game.seconds, 1e-3);
    bareMs.add(window.seconds, 1e-3);
    peakRss = std::max(peakRss, game.maxRssKb);
  }
  ratios.report(state, "over_bare_window", onX ? 1.2 : 0.0);
  launchMs.report(state, "launch_ms", onX ? 0.0 : 150.0);
  bareMs.report(state, "bare_ms", 0.0);
  if (withBaseline) {
    overBaseline.report(state, "over_baseline", 0.0);
    baselineMs.report(state, "baseline_ms", 0.0);
  }
  state.counters["peak_rss_kb"] = (double)peakRss;
  state.SetLabel(std::string(onX ? "Xvfb" : "headless") + ", window " + width + "x" + height +
                 (fullscreen == "1" ? " fullscreen" : " windowed"));
}
BENCHMARK(BM_LaunchToFirstLogoFrame)
    ->ArgName("xvfb")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

// The frames of the first logo, launch after launch: the first logo frame
// and the longest of the four seconds after it, each from the present
// before it to its own (the probe's MUNCH_STARTUP_LOGO_FRAMES).
void BM_LogoFrames(benchmark::State &state) {
  const bool onX = state.range(0) == 1;
  const std::string &base = tree();
  std::vector<std::string> environment;
  if (!probeEnvironment(state, onX, {{"MUNCH_STARTUP_LOGO_FRAMES", "240"}}, environment))
    return;
  const char *other = std::getenv("MUNCH_STARTUP_PROBE");
  const std::vector<std::string> probe = {other && *other ? other : STARTUP_PROBE, base};
  // MUNCH_STARTUP_BASELINE_PROBE: another build's, launched in turn with this one.
  const char *baselineProbe = std::getenv("MUNCH_STARTUP_BASELINE_PROBE");
  const bool withBaseline = baselineProbe && *baselineProbe;
  const std::vector<std::string> baseline = {withBaseline ? baselineProbe : "", base};
  auto frames = [&](const std::vector<std::string> &program, long long &firstUs, long long &longestUs) {
    Launch game = launch(program, environment);
    std::istringstream in(game.report);
    std::string skip;
    return game.ok && (in >> skip >> skip >> skip >> skip >> firstUs >> longestUs);
  };
  FrameRatios firstMs, longestMs, baselineFirstMs, baselineLongestMs;
  bool firstGame = true;
  for (auto _ : state) {
    long long firstUs = 0, longestUs = 0, baseFirstUs = 0, baseLongestUs = 0;
    bool ok = true;
    if (firstGame || !withBaseline) {
      ok = frames(probe, firstUs, longestUs) && (!withBaseline || frames(baseline, baseFirstUs, baseLongestUs));
    } else {
      ok = frames(baseline, baseFirstUs, baseLongestUs) && frames(probe, firstUs, longestUs);
    }
    firstGame = !firstGame;
    if (!ok) {
      state.SkipWithError("the game did not report its logo frames");
      return;
    }
    state.SetIterationTime(firstUs * 1e-6);
    firstMs.add((double)firstUs, 1e3);
    longestMs.add((double)longestUs, 1e3);
    if (withBaseline) {
      baselineFirstMs.add((double)baseFirstUs, 1e3);
      baselineLongestMs.add((double)baseLongestUs, 1e3);
    }
  }
  firstMs.report(state, "first_logo_frame_ms", 0.0);
  longestMs.report(state, "longest_later_frame_ms", 0.0);
  if (withBaseline) {
    baselineFirstMs.report(state, "baseline_first_logo_frame_ms", 0.0);
    baselineLongestMs.report(state, "baseline_longest_later_frame_ms", 0.0);
  }
  state.SetLabel(onX ? "Xvfb" : "headless");
}
BENCHMARK(BM_LogoFrames)->ArgName("xvfb")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
